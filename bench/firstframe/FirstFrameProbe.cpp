// A shared library preloaded into the game by the start-up benchmarks: after each of the
// first buffer swaps (enough for the boot screen and the café's first frames) it appends the
// monotonic clock to the file named by BRIMVALE_FIRST_FRAME_FILE, so "start to the first
// drawn frame" and "start to the café's first frame" are read without anything in the game
// itself. Everything else goes straight on to SDL.
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

struct SDL_Window;

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    using Swap = void (*)(SDL_Window*);
    static const Swap real = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    constexpr int kSwapsNoted = 64;
    static int swaps = 0;
    real(window);
    if (swaps >= kSwapsNoted) return;
    ++swaps;
    if (const char* file = std::getenv("BRIMVALE_FIRST_FRAME_FILE")) {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        if (FILE* out = std::fopen(file, "a")) {
            std::fprintf(out, "%.9f\n",
                         static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9);
            std::fclose(out);
        }
    }
}
