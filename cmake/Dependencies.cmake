# Each library becomes a target dep::<name>. Only GLM and fmt may appear in public headers.
find_package(OpenSSL REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

function(dw_dependency name)
  pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${ARGN})
  add_library(dep::${name} ALIAS PkgConfig::${name})
endfunction()

dw_dependency(benchmark benchmark)
dw_dependency(bullet bullet)
dw_dependency(cli11 CLI11)
dw_dependency(curl libcurl)
dw_dependency(fluidsynth fluidsynth)
dw_dependency(fmt fmt)
dw_dependency(freetype freetype2)
dw_dependency(gles glesv2)
dw_dependency(gltf tinygltf)
dw_dependency(gtest gmock gtest)
dw_dependency(harfbuzz harfbuzz)
dw_dependency(harfbuzz_subset harfbuzz-subset)
dw_dependency(httplib cpp-httplib)
dw_dependency(imgui imgui)
dw_dependency(json nlohmann_json)
dw_dependency(openal openal)
dw_dependency(sdl sdl2)
dw_dependency(spdlog spdlog)
dw_dependency(sqlite sqlite3)
dw_dependency(stb stb)
dw_dependency(toml tomlplusplus)
dw_dependency(zlib zlib)
dw_dependency(zip libzip)

# SDL asks for -D_REENTRANT, which changes nothing but would bar the precompiled header.
set_target_properties(PkgConfig::sdl PROPERTIES INTERFACE_COMPILE_OPTIONS "")

# FluidSynth passes on the flags of its sound drivers, which would rule out the precompiled header.
set_target_properties(PkgConfig::fluidsynth PROPERTIES
  INTERFACE_COMPILE_OPTIONS "" INTERFACE_INCLUDE_DIRECTORIES "")

# Recast ships no pkg-config file.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
add_library(dep::recast INTERFACE IMPORTED GLOBAL)
target_include_directories(dep::recast INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(dep::recast INTERFACE Recast Detour DetourCrowd)
