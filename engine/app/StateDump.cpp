/*
 * Gathers the clock, the object tree and the registered sections into one JSON value and writes it
 * to a file. WriteTo opens the file and then calls Build, which walks the root transforms through
 * the recursive DumpObject and runs the sections last, against the same scene.
 */
#include "engine/app/StateDump.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Scene.h"
#include "engine/core/TypeName.h"

namespace engine {
namespace {

nlohmann::json DumpObject(const GameObject& object) {
    nlohmann::json node;
    node["name"] = object.Name();
    node["active"] = object.ActiveSelf();
    const Vector3 p = object.transform().Position();
    node["position"] = {p.x, p.y, p.z};
    nlohmann::json components = nlohmann::json::array();
    for (const auto& c : object.Components()) {
        // Named first: typeid(*c) would run the pointer's operator* inside typeid.
        const Component& component = *c;
        // The transform is itself a component; it is left out because the node already carries its
        // position and children.
        if (&component != &object.transform()) components.push_back(TypeName(typeid(component)));
    }
    node["components"] = std::move(components);
    // A leaf gets no "children" key at all, so a reader must treat a missing key as no children.
    if (object.transform().ChildCount() > 0) {
        nlohmann::json children = nlohmann::json::array();
        for (const Transform* child : object.transform().Children())
            children.push_back(DumpObject(child->gameObject()));
        node["children"] = std::move(children);
    }
    return node;
}

}  // namespace

void StateDump::AddSection(std::string name, Section section) {
    _sections.emplace_back(std::move(name), std::move(section));
}

nlohmann::json StateDump::Build(Scene& scene) const {
    nlohmann::json state;
    state["frame"] = scene.time().FrameCount();
    state["time"] = scene.time().CurrentTimePrecise();
    nlohmann::json objects = nlohmann::json::array();
    for (const Transform* root : scene.RootTransforms()) objects.push_back(DumpObject(root->gameObject()));
    state["objects"] = std::move(objects);
    // Plain assignment: a section that repeats an earlier name, or uses "frame", "time" or
    // "objects", replaces what was there.
    for (const auto& [name, section] : _sections) state[name] = section(scene);
    return state;
}

bool StateDump::WriteTo(const std::filesystem::path& file, Scene& scene, std::string& error) const {
    // Opening empties an existing dump at once, before Build has run.
    std::ofstream out(file, std::ios::trunc);
    if (!out) {
        error = "cannot write the state dump to " + file.string();
        return false;
    }
    out << Build(scene).dump(2) << '\n';
    // What the stream still buffers fails only as it reaches the file.
    out.close();
    if (!out) {
        error = "writing the state dump to " + file.string() + " failed";
        return false;
    }
    return true;
}

}  // namespace engine
