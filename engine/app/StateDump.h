#pragma once
// StateDump: the game state as JSON, written at exit for tests and tools (--dump-state).
// The engine contributes the clock and the object tree; game systems add named sections.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class Scene;

class StateDump {
public:
    using Section = std::function<nlohmann::json(Scene&)>;

    void AddSection(std::string name, Section section);
    nlohmann::json Build(Scene& scene) const;
    // False with a message naming the file when it cannot be written.
    bool WriteTo(const std::filesystem::path& file, Scene& scene, std::string& error) const;

private:
    std::vector<std::pair<std::string, Section>> _sections;
};

}  // namespace engine
