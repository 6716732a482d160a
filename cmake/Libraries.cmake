find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)

pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image)
pkg_check_modules(Gles REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(FreeType REQUIRED IMPORTED_TARGET freetype2)
# In single precision, distances between a small shape and a whole floor are off by millimetres, and walking jitters.
pkg_check_modules(Bullet REQUIRED IMPORTED_TARGET bullet-float64)
pkg_check_modules(OpenAl REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(Sqlite REQUIRED IMPORTED_TARGET sqlite3)

# Recast ships no pkg-config file.
add_library(Navigation INTERFACE)
find_path(RECAST_INCLUDE Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
target_include_directories(Navigation SYSTEM INTERFACE ${RECAST_INCLUDE})
foreach(name Recast Detour DetourCrowd)
    find_library(${name}_LIBRARY ${name} REQUIRED)
    target_link_libraries(Navigation INTERFACE ${${name}_LIBRARY})
endforeach()
