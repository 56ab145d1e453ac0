set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

# The build tree has the shape of an installation, so programs find their assets the same way in both.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
# The assets go where distributions keep a game's data, apart from the player's own data folder.
set(ZORVANEK_ASSET_FOLDER share/games/zorvanek)
set(ZORVANEK_ASSET_DIR ${PROJECT_BINARY_DIR}/${ZORVANEK_ASSET_FOLDER})
# Generated files that are compiled into the game instead of being installed.
set(ZORVANEK_BUILTIN_DIR ${PROJECT_BINARY_DIR}/builtin)

# Whole games are played under the sanitizers, which is too slow without optimisation.
set(CMAKE_CXX_FLAGS_DEBUG "-O1 -g1 -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual
                    -Wno-missing-field-initializers)
if(ZORVANEK_WERROR)
    add_compile_options(-Werror)
endif()
# g++ 12 reports these falsely inside the standard library once it optimises.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
endif()

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()
find_program(MOLD_PROGRAM mold)
if(MOLD_PROGRAM)
    add_link_options(-fuse-ld=mold)
endif()

# What every library and program of the game links. The asset generators do not: they must be quick.
add_library(zorvanek_options INTERFACE)
if(ZORVANEK_SANITIZE OR ZORVANEK_FUZZ)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    target_compile_options(zorvanek_options INTERFACE ${sanitizers})
    target_link_options(zorvanek_options INTERFACE ${sanitizers})
endif()
if(ZORVANEK_FUZZ)
    # Coverage for the fuzzer everywhere; only the fuzz targets link its main.
    target_compile_options(zorvanek_options INTERFACE -fsanitize=fuzzer-no-link)
endif()
