# The web build: Debian's Emscripten, with the libraries that scripts/deps-web builds for
# wasm in a prefix outside the tree ($BRIMVALE_WEB_DEPS, default ~/.cache/brimvale/web-deps).
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

if(DEFINED ENV{BRIMVALE_WEB_DEPS})
  set(BRIMVALE_WEB_DEPS "$ENV{BRIMVALE_WEB_DEPS}" CACHE PATH "Prefix of the wasm libraries")
else()
  set(BRIMVALE_WEB_DEPS "$ENV{HOME}/.cache/brimvale/web-deps" CACHE PATH "Prefix of the wasm libraries")
endif()
# Ahead of the sysroot, whose SDL2 package would ask for the SDL "port" download.
list(PREPEND CMAKE_FIND_ROOT_PATH "${BRIMVALE_WEB_DEPS}")
list(PREPEND CMAKE_PREFIX_PATH "${BRIMVALE_WEB_DEPS}")
set(ENV{PKG_CONFIG_LIBDIR} "${BRIMVALE_WEB_DEPS}/lib/pkgconfig:${BRIMVALE_WEB_DEPS}/share/pkgconfig")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")

# libc++ 13 lacks a few C++20 pieces: LibcxxCompat.h supplies them ahead of every source,
# and compat/ holds <coroutine>. The content loader relies on exceptions; fmt is header-only.
# Routines hand over from one coroutine to the next by a tail call: wasm tail calls (every
# current browser: Chrome 112, Firefox 121, Safari 18.2). Only those: LLVM 14 turns ordinary
# calls into wasm tail calls even when they pass a struct by value from the caller's stack
# frame, which the tail call frees (a collider's centre read back as garbage).
set(_brimvale_web "${CMAKE_CURRENT_LIST_DIR}/../../engine/platform/web")
set(CMAKE_CXX_FLAGS_INIT "-fexceptions -mtail-call -fno-optimize-sibling-calls -isystem ${_brimvale_web}/compat -include ${_brimvale_web}/LibcxxCompat.h -DFMT_HEADER_ONLY")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fexceptions -mtail-call")

# Tests run under Node; Node 20's own fetch would shadow the file reads Emscripten expects.
set(CMAKE_CROSSCOMPILING_EMULATOR node;--no-experimental-fetch)
