#pragma once
// ProcessExit: leaving the process without taking down what is still alive. At the end of a
// run the scene, the content, the window and the sound device would otherwise be destroyed
// one object at a time, and the sound device closed in order (tens of milliseconds of a
// window's quit, spent on nothing the player sees); the system frees all of it at once. The
// caller first closes and flushes whatever must reach the disk (the save);
// ExitWithoutTeardown flushes the standard streams and ends the process with the exit code.
//
// Builds with the address sanitizer keep the orderly teardown (kExitSkipsTeardown is false),
// so it stays checked for leaks and use after free.

namespace engine {

// gcc says so with a macro, clang through __has_feature.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kExitSkipsTeardown = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kExitSkipsTeardown = false;
#else
inline constexpr bool kExitSkipsTeardown = true;
#endif
#else
inline constexpr bool kExitSkipsTeardown = true;
#endif

[[noreturn]] void ExitWithoutTeardown(int exitCode);

}  // namespace engine
