# One place for the warning set, so every target of the project is held to the same bar.
#   brimvale_set_warnings(target [TESTS])
# TESTS marks the test binary: in an optimised gcc build, inlining gtest's and libstdc++'s
# templates into test bodies yields -Wnull-dereference and -Wrestrict reports on paths that
# cannot run (gcc 12's known false positives); there they stay warnings, not errors. The
# game, engine and tools are held to both in every build.
function(brimvale_set_warnings target)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "TESTS" "" "")
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wcast-align
    -Woverloaded-virtual -Wconversion -Wsign-conversion -Wnull-dereference -Wdouble-promotion
    -Wformat=2 -Wimplicit-fallthrough)
  if(BRIMVALE_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
    if(ARG_TESTS AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
      target_compile_options(${target} PRIVATE -Wno-error=null-dereference -Wno-error=restrict)
    endif()
  endif()
endfunction()
