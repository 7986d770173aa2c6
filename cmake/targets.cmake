# How the project's libraries, tests, benchmarks and fuzz targets are declared.

set(ZOLT_GENERATED ${PROJECT_BINARY_DIR}/generated)

# zolt_library(<folder> [USES <folder>...])
#
# One static library from the sources of src/<folder>, named after the folder's last part. The
# build fails when one of its files includes a folder that USES does not name.
function(zolt_library folder)
    cmake_parse_arguments(arg "" "" USES ${ARGN})
    cmake_path(GET folder FILENAME name)
    set(directory ${PROJECT_SOURCE_DIR}/src/${folder})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${directory}/*.cpp ${directory}/*.h)

    set(check ${PROJECT_SOURCE_DIR}/cmake/check_includes.cmake)
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${name}.includes)
    add_custom_command(
        OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR}/src -DFOLDER=${folder}
                "-DUSES=${arg_USES}" -DSTAMP=${stamp} -P ${check}
        DEPENDS ${sources} ${check}
        COMMENT "Checking the includes of ${folder}"
        VERBATIM)

    add_library(zolt_${name} STATIC ${sources} ${stamp})
    target_include_directories(zolt_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${ZOLT_GENERATED})
    foreach(used IN LISTS arg_USES)
        cmake_path(GET used FILENAME used_name)
        target_link_libraries(zolt_${name} PUBLIC zolt_${used_name})
    endforeach()
endfunction()

# zolt_embed(<name> <file>)
#
# Makes the text of resources/<file> the constant zolt::embedded::<name> of "embedded/<name>.h".
function(zolt_embed name file)
    set(path ${PROJECT_SOURCE_DIR}/resources/${file})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${path})
    file(READ ${path} text)
    file(CONFIGURE OUTPUT ${ZOLT_GENERATED}/embedded/${name}.h @ONLY CONTENT [[
#pragma once
#include <string_view>
namespace zolt::embedded {
inline constexpr std::string_view @name@ = R"embedded(@text@)embedded";
}
]])
endfunction()

# zolt_tests(<folder> <library>...)
#
# One GoogleTest program from the sources of tests/<folder>.
function(zolt_tests folder)
    file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp)
    add_executable(${folder}_tests ${sources})
    target_link_libraries(${folder}_tests PRIVATE ${ARGN} test_support GTest::gmock_main)
    gtest_discover_tests(${folder}_tests TEST_PREFIX ${folder}. DISCOVERY_MODE PRE_TEST
                         DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES TIMEOUT 300)
endfunction()

# zolt_benchmark(<name> <library>...)
#
# The program <name>_bench from bench/<name>_bench.cpp.
function(zolt_benchmark name)
    add_executable(${name}_bench ${name}_bench.cpp)
    target_link_libraries(${name}_bench PRIVATE ${ARGN} test_support benchmark::benchmark_main)
    add_dependencies(benchmarks ${name}_bench)
endfunction()

# zolt_fuzzer(<name> <library>...)
#
# The program <name>_fuzz from fuzz/<name>_fuzz.cpp: a fuzzer with ZOLT_FUZZ, otherwise a test that
# replays the inputs kept in fuzz/corpus/<name>.
function(zolt_fuzzer name)
    add_executable(${name}_fuzz ${name}_fuzz.cpp)
    target_link_libraries(${name}_fuzz PRIVATE ${ARGN} test_support)
    if(ZOLT_FUZZ)
        target_link_options(${name}_fuzz PRIVATE -fsanitize=fuzzer)
    else()
        target_link_libraries(${name}_fuzz PRIVATE fuzz_replay)
        add_test(NAME fuzz.${name} COMMAND ${name}_fuzz ${PROJECT_SOURCE_DIR}/fuzz/corpus/${name})
    endif()
endfunction()
