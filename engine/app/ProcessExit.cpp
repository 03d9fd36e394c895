/*
 * Flushes the standard streams by hand, because _Exit runs no destructors or exit handlers.
 */
#include "engine/app/ProcessExit.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace engine {

void ExitWithoutTeardown(int exitCode) {
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    std::_Exit(exitCode);
}

}  // namespace engine
