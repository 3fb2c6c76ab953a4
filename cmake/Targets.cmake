# The two kinds of target: a layer and a program made of layers.

find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)

# What every layer may use, with its headers compiled once.
file(CONFIGURE OUTPUT common.cpp CONTENT "")
add_library(common STATIC ${PROJECT_BINARY_DIR}/common.cpp)
target_include_directories(common PUBLIC ${PROJECT_SOURCE_DIR})
target_compile_definitions(common PUBLIC GLM_FORCE_CTOR_INIT)
target_link_libraries(common PUBLIC fmt::fmt glm::glm nlohmann_json::nlohmann_json)
set(COMMON_HEADERS
    <algorithm> <any> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <set>
    <span> <string> <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
target_precompile_headers(common PRIVATE ${COMMON_HEADERS})

# A library of every source under the current folder, except a program's main.cpp and the optional jni/ folder.
# Further arguments are linked publicly: the layer below, and nothing from above.
function(add_layer name)
    file(GLOB_RECURSE sources RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "(^|/)main\\.cpp$|/jni/")
    add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/common.cpp)
    target_link_libraries(${name} PUBLIC common ${ARGN})
    target_precompile_headers(${name} REUSE_FROM common)
endfunction()

# Links Debian's libraries privately. Their compiler flags are left out: a define would void the precompiled header.
function(link_packages target)
    pkg_check_modules(${target}_packages REQUIRED ${ARGN})
    target_include_directories(${target} SYSTEM PRIVATE ${${target}_packages_INCLUDE_DIRS})
    target_link_libraries(${target} PRIVATE ${${target}_packages_LINK_LIBRARIES})
endfunction()

# Layers are linked whole, because a component that only layouts name has no caller to pull it in.
function(add_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINK")
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_LINK})
    set_property(TARGET ${name} PROPERTY LINK_LIBRARY_OVERRIDE "WHOLE_ARCHIVE,engine,app,framework,game,desktop")
    add_dependencies(${name} assets)
endfunction()
