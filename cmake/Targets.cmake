# The sanitised builds share one copy of the instrumented code between their programs. Linked in statically, each of
# some thirty test programs carried its own, with the sanitizers' tables, at some 250 MB apiece.
if(ORMELIN_SANITIZE OR ORMELIN_THREAD_SANITIZE)
    set(ORMELIN_LIBRARY_KIND SHARED)
else()
    set(ORMELIN_LIBRARY_KIND STATIC)
endif()

# A library of every .cpp file below a folder, but for a main.cpp: static, but for the sanitised builds, unless a
# third argument says STATIC.
function(ormelin_library name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(kind ${ORMELIN_LIBRARY_KIND})
    if(ARGC GREATER 2)
        set(kind ${ARGV2})
    endif()
    add_library(${name} ${kind} ${sources})
    target_precompile_headers(${name} PRIVATE
        <algorithm> <array> <chrono> <cmath> <filesystem> <functional> <map> <memory> <optional> <set> <span>
        <stdexcept> <string> <unordered_map> <variant> <vector> <fmt/core.h>)
endfunction()

# Everything that lands in bin/: the game and its tools, without the tests.
add_custom_target(programs)

# A program with the game's data beside it.
function(ormelin_program name)
    add_executable(${name} ${ARGN})
    if(name MATCHES "^ormelin")
        add_dependencies(programs ${name})
    endif()
    add_dependencies(${name} share)
    if(ORMELIN_SANITIZE OR ORMELIN_THREAD_SANITIZE)
        target_link_libraries(${name} PRIVATE sanitizer-settings)
    endif()
endfunction()

# Lets a target include one layer of src/ and no other: its include path holds a link to that folder alone.
function(ormelin_layer target layer)
    set(include_dir ${PROJECT_BINARY_DIR}/include/${layer})
    file(MAKE_DIRECTORY ${include_dir})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${layer} ${include_dir}/${layer} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${include_dir})
endfunction()

# A check written in Python. Sanitizers add nothing to it, so it runs with the release tests only.
function(ormelin_python_test name)
    add_test(NAME ${name} COMMAND ${Python3_EXECUTABLE} -B ${ARGN} WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
    set_tests_properties(${name} PROPERTIES LABELS release-only)
endfunction()

if(ORMELIN_SANITIZE OR ORMELIN_THREAD_SANITIZE)
    add_library(sanitizer-settings OBJECT ${CMAKE_CURRENT_LIST_DIR}/SanitizerSettings.cpp)
endif()
