/*
 * Hooks a Dear ImGui window into the platform through two callbacks: the event filter decides what
 * the console keeps from the game, and the overlay draws it. Both capture a raw pointer to the
 * console, so its destructor has to clear them. Without the build flag, Create only reports an
 * error, while the entry list and Run still compile.
 */
#include "engine/platform/sdl/DebugConsole.h"

#include <utility>

// Set by the build for the development builds.
#ifndef BRIMVALE_DEBUG_CONSOLE
#define BRIMVALE_DEBUG_CONSOLE 0
#endif

#if BRIMVALE_DEBUG_CONSOLE
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>
#endif

#include "engine/platform/sdl/SdlPlatform.h"

namespace engine {

bool DebugConsole::InThisBuild() {
    return BRIMVALE_DEBUG_CONSOLE;
}

#if !BRIMVALE_DEBUG_CONSOLE

std::unique_ptr<DebugConsole> DebugConsole::Create(SdlPlatform&, std::string& error) {
    error = "this build has no development console";
    return nullptr;
}

void DebugConsole::Draw() {}

#else

std::unique_ptr<DebugConsole> DebugConsole::Create(SdlPlatform& platform, std::string& error) {
    // A second console is refused before anything is touched, so the open one keeps its context
    // and hooks.
    if (ImGui::GetCurrentContext()) {
        error = "a debug console is already open";
        return nullptr;
    }
    ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr;  // no imgui.ini beside the game
    if (!ImGui_ImplSDL2_InitForOpenGL(platform.Window(), SDL_GL_GetCurrentContext()) ||
        !ImGui_ImplOpenGL3_Init("#version 300 es")) {
        error = "Dear ImGui cannot start on this window's GL ES 3 context";
        ImGui::DestroyContext();
        return nullptr;
    }
    // The constructor is private, which rules out make_unique. Moving the returned pointer does
    // not move the console, so self stays valid in both callbacks.
    std::unique_ptr<DebugConsole> console(new DebugConsole(platform));
    DebugConsole* self = console.get();
    platform.eventFilter = [self](const SDL_Event& event) {
        if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_BACKQUOTE && !event.key.repeat) {
            self->_open = !self->_open;
            return true;
        }
        // While closed, the toggle key is the one event handled here; the rest go to the game and
        // ImGui never sees them.
        if (!self->_open) return false;
        ImGui_ImplSDL2_ProcessEvent(&event);
        const ImGuiIO& io = ImGui::GetIO();
        const bool pointer = event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP ||
                             event.type == SDL_MOUSEMOTION || event.type == SDL_MOUSEWHEEL;
        const bool keys = event.type == SDL_KEYDOWN || event.type == SDL_KEYUP || event.type == SDL_TEXTINPUT;
        return (pointer && io.WantCaptureMouse) || (keys && io.WantCaptureKeyboard);
    };
    platform.overlay = [self] { self->Draw(); };
    return console;
}

#endif

// Hooks go first, so neither can reach a dying console. The backends shut down before the context,
// because their state lives in it.
DebugConsole::~DebugConsole() {
    _platform.eventFilter = nullptr;
    _platform.overlay = nullptr;
#if BRIMVALE_DEBUG_CONSOLE
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
#endif
}

void DebugConsole::AddEntry(std::string name, std::function<void()> run) {
    _entries.push_back({std::move(name), std::move(run)});
}

// Entries sharing a name all run, in the order added; an unknown name does nothing. An empty
// function is skipped, since calling it would throw.
void DebugConsole::Run(const std::string& name) const {
    for (const Entry& entry : _entries)
        if (entry.name == name && entry.run) entry.run();
}

#if BRIMVALE_DEBUG_CONSOLE
void DebugConsole::Draw() {
    if (!_open) return;
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    ImGui::SetNextWindowPos({16.0f, 16.0f}, ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize({300.0f, 0.0f}, ImGuiCond_FirstUseEver);
    if (ImGui::Begin("Debug console", &_open)) {
        ImGui::TextUnformatted("Options");
        ImGui::Separator();
        // Actions run after the frame's drawing is done with, in the order pressed.
        std::vector<const Entry*> pressed;
        for (const Entry& entry : _entries)
            if (ImGui::Button(entry.name.c_str(), {-1.0f, 0.0f})) pressed.push_back(&entry);
        for (const Entry* entry : pressed)
            if (entry->run) entry->run();
    }
    // ImGui requires End after every Begin, even when Begin returns false for a collapsed window.
    ImGui::End();
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}
#endif

}  // namespace engine
