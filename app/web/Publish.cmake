# Lays out the served folder once the game is linked: the page, its service worker and
# manifest and icons beside brimvale.js, .wasm and .data, and a brotli and a gzip copy of
# each file for servers that send precompressed files (scripts/web). The build's name is
# a hash of the three game files: the page fetches them as name?v=BUILD and the service
# worker stores that build, so a new build is never mixed with an old one.
#   cmake -DPAGE=<served folder> -DWEB=<app/web> -P Publish.cmake
cmake_minimum_required(VERSION 3.25)
set(game_files brimvale.js brimvale.wasm brimvale.data)
set(hashes "")
set(sizes "")
foreach(name IN LISTS game_files)
  file(SHA256 "${PAGE}/${name}" hash)
  file(SIZE "${PAGE}/${name}" size)
  string(APPEND hashes "${hash}")
  list(APPEND sizes "\"${name}\": ${size}")
endforeach()
string(SHA256 BRIMVALE_BUILD "${hashes}")
string(SUBSTRING "${BRIMVALE_BUILD}" 0 16 BRIMVALE_BUILD)
list(JOIN sizes ", " BRIMVALE_SIZES)
set(BRIMVALE_SIZES "{${BRIMVALE_SIZES}}")
configure_file("${WEB}/index.html" "${PAGE}/index.html" @ONLY)
configure_file("${WEB}/sw.js" "${PAGE}/sw.js" @ONLY)
foreach(name manifest.webmanifest icon-192.png icon-512.png icon-maskable-512.png)
  configure_file("${WEB}/${name}" "${PAGE}/${name}" COPYONLY)
endforeach()

find_program(GZIP gzip REQUIRED)
find_program(BROTLI brotli)
if(NOT BROTLI)
  message(FATAL_ERROR "brotli not found: scripts/deps-web installs it (Debian's brotli)")
endif()
foreach(name index.html sw.js manifest.webmanifest ${game_files})
  execute_process(COMMAND "${GZIP}" -9 -n -k -f "${PAGE}/${name}" COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND "${BROTLI}" -q 11 -f -k "${PAGE}/${name}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()
