# The GTK headers take seconds to read, longer than most of the editor's files take to
# compile, and GoogleTest's add to that in every test. The editor's tests read them once per
# build, precompiled in their support library and used by every test program built on it.
# The editor's own parts do the same in the sanitizer build only: the plain build compiles
# them with nothing but their own includes, so that a missing include still breaks it.

# g++ 12 reports out-of-bounds and overflowing copies inside std::string's operator+ at -O2
# (known false positives, like the overlapping copies the top-level file silences). Its own
# headers keep them quiet, except when they come precompiled.
function(tolva_quiet_string_bounds target)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
        target_compile_options(${target} PRIVATE -Wno-array-bounds -Wno-stringop-overflow)
    endif()
endfunction()

# tolva_precompile(<folder> <owner> LINKING <pattern> HEADERS <header>...): owner reads the
# headers precompiled, and so does every program and library of folder whose libraries
# match pattern, from owner's copy.
function(tolva_precompile folder owner)
    cmake_parse_arguments(PARSE_ARGV 2 PCH "" "LINKING" "HEADERS")
    target_precompile_headers(${owner} PRIVATE ${PCH_HEADERS})
    tolva_quiet_string_bounds(${owner})
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        get_target_property(links ${target} LINK_LIBRARIES)
        if(NOT target STREQUAL owner AND type MATCHES "^(EXECUTABLE|STATIC_LIBRARY)$"
           AND links MATCHES "${PCH_LINKING}")
            target_precompile_headers(${target} REUSE_FROM ${owner})
            tolva_quiet_string_bounds(${target})
        endif()
    endforeach()
endfunction()

if(TARGET editor_test_support)
    tolva_precompile(tests/editor editor_test_support
        LINKING "(editor|build_run)_test_support" HEADERS <gtkmm.h> <gtest/gtest.h>)
endif()
if(TOLVA_SANITIZE AND TARGET tolva_editor_support)
    tolva_precompile(editor tolva_editor_support LINKING "tolva_editor_" HEADERS <gtkmm.h>)
endif()
