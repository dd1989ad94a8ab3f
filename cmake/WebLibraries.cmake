# The libraries of the WebAssembly build. Only header-only ones carry over from Debian's
# packages: their headers are linked into a folder of the build, so the compiler sees them and
# nothing else of the build machine's /usr/include. GoogleTest is built from the sources
# Debian ships in /usr/src/googletest. The rest (SQLite, libcurl, libpng, libjpeg, ERFA,
# libgeonames, GLib, Cairo, GMT, SDL) has no wasm form here; the browser supplies their
# counterparts through the web back end.
set(web_include "${PROJECT_BINARY_DIR}/web-include")
file(MAKE_DIRECTORY "${web_include}")
foreach(dir nlohmann stb date)
  if(NOT EXISTS "${web_include}/${dir}")
    file(CREATE_LINK "/usr/include/${dir}" "${web_include}/${dir}" SYMBOLIC)
  endif()
endforeach()

function(nocturo_web_header_library name)
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  target_include_directories(${name} SYSTEM INTERFACE "${web_include}")
endfunction()
nocturo_web_header_library(nlohmann_json::nlohmann_json)
nocturo_web_header_library(PkgConfig::STB)
nocturo_web_header_library(date::date)
target_include_directories(PkgConfig::STB SYSTEM INTERFACE "${web_include}/stb")
# No threads: a wasm module with threads needs cross-origin isolation headers on every page
# that serves it, which a phone's home-screen app cannot count on.
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)

if(NOCTURO_TESTS)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
  # Its own CMake files name the targets GTest::gtest and GTest::gtest_main, as find_package does.
  add_subdirectory(/usr/src/googletest "${PROJECT_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL)
endif()

# The build is emscripten 3.1.6's clang 14 with libc++ 13, whose coroutines are still the
# experimental ones (platform/Coroutine.hpp); clang says so at every coroutine.
add_compile_options(-Wno-deprecated-experimental-coroutine)

# Every program of the build runs without a file system of its own beyond what it is given,
# and grows its memory as it needs.
add_link_options(-sALLOW_MEMORY_GROWTH=1)
