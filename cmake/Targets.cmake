# Every .cpp below the current folder except main.cpp.
function(zorvanek_sources result)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# A static library of the current folder: zorvanek_library(name [PUBLIC libs...] [PRIVATE libs...])
function(zorvanek_library name)
    zorvanek_sources(sources *.cpp)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC zorvanek_options ${ARGN})
endfunction()

# A program made of the current folder's main.cpp: zorvanek_program(name libs...)
function(zorvanek_program name)
    add_executable(${name} main.cpp)
    target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()

# A test program of the current folder: zorvanek_tests(name libs...)
function(zorvanek_tests name)
    zorvanek_sources(sources *.cpp)
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_compile_options(${name} PRIVATE -O0)  # test bodies compile several times faster
    target_link_libraries(${name} PRIVATE zorvanek_options GTest::gmock GTest::gtest_main ${ARGN})
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()

# Compiles a file into a target as the symbols <symbol>Begin and <symbol>End.
function(zorvanek_embed target symbol file)
    set(source ${PROJECT_BINARY_DIR}/generated/embedded/${symbol}.cpp)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/Embedded.cpp.in ${source} @ONLY)
    set_source_files_properties(${source} PROPERTIES OBJECT_DEPENDS ${file})
    target_sources(${target} PRIVATE ${source})
endfunction()
