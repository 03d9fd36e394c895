#pragma once
// DebugConsole: the development console over the game in a window — a Dear ImGui window
// whose options page lists the entries the game adds, each a button. The backquote key
// shows and hides it; while the pointer is over it, mouse and keys go to the console and
// not to the game. It draws after the game's frame, so screenshots of the game leave it out.
//
// One console per process (Dear ImGui keeps one context); it hooks itself into the
// platform's events and present and unhooks when destroyed. Needs SdlPlatform's GL ES 3
// context and Dear ImGui's SDL2 and OpenGL 3 backends (libimgui-dev).

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class SdlPlatform;

class DebugConsole {
public:
    struct Entry {
        std::string name;
        std::function<void()> run;
    };

    // Whether this build has the console: development builds do, the optimised game and the
    // web page do not (there Create says so, and the entries stay reachable through
    // --debug-entry).
    static bool InThisBuild();
    // Null, with the reason in error, when Dear ImGui cannot start on this window.
    static std::unique_ptr<DebugConsole> Create(SdlPlatform& platform, std::string& error);
    ~DebugConsole();
    DebugConsole(const DebugConsole&) = delete;
    DebugConsole& operator=(const DebugConsole&) = delete;

    void AddEntry(std::string name, std::function<void()> run);
    const std::vector<Entry>& Entries() const { return _entries; }
    bool IsOpen() const { return _open; }
    void SetOpen(bool open) { _open = open; }
    // The press of an entry's button: its action runs.
    void Run(const std::string& name) const;

private:
    explicit DebugConsole(SdlPlatform& platform) : _platform(platform) {}
    void Draw();

    SdlPlatform& _platform;
    std::vector<Entry> _entries;
    bool _open = false;
};

}  // namespace engine
