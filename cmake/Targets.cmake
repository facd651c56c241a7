# One folder is one target: these functions make a target from all the sources under a folder.

include(GoogleTest)

function(quorvel_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# quorvel_library(<folder> [PUBLIC <library>...] [PRIVATE <library>...]) makes quorvel_<folder>.
function(quorvel_library folder)
    quorvel_sources(sources ${folder})
    add_library(quorvel_${folder} STATIC ${sources})
    target_include_directories(quorvel_${folder} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(quorvel_${folder} ${ARGN})
endfunction()

# quorvel_module(<name> <function> <source>...) makes lib<name>.so, for dlopen, which exports <function> alone.
function(quorvel_module name function)
    add_library(${name} MODULE ${ARGN})
    set(exports ${CMAKE_CURRENT_BINARY_DIR}/${name}.exports)
    file(CONFIGURE OUTPUT ${exports} CONTENT "{ global: ${function}; local: *; };\n")
    target_link_options(${name} PRIVATE LINKER:--version-script=${exports})
endfunction()

# quorvel_tests(<folder> <library>...) makes <folder>-tests and gives each of its tests to ctest.
function(quorvel_tests folder)
    quorvel_sources(sources ${folder})
    add_executable(${folder}-tests ${sources})
    target_link_libraries(${folder}-tests PRIVATE ${ARGN} test_support GTest::gmock_main)
    gtest_discover_tests(${folder}-tests TEST_PREFIX ${folder}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         NO_PRETTY_VALUES PROPERTIES TIMEOUT 300)
endfunction()
