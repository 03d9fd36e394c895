# One place for the warning set, so every target of the project is held to the same bar.
function(brimvale_set_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wcast-align
    -Woverloaded-virtual -Wconversion -Wsign-conversion -Wnull-dereference -Wdouble-promotion
    -Wformat=2 -Wimplicit-fallthrough)
  if(BRIMVALE_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
