# The layers of src and the layers that each may include and link, read from the table in docs/architecture.md, the
# one place that says so. scripts/check-includes.sh reads the same table.
set(layer_table ${PROJECT_SOURCE_DIR}/docs/architecture.md)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${layer_table})

# A row names its layer in the first cell and the layers that it may use in the last.
set(layer_row "^\\| `([A-Za-z]+)` \\|.*\\|([^|]*)\\|$")
file(STRINGS ${layer_table} rows REGEX "${layer_row}")
foreach(row IN LISTS rows)
    string(REGEX REPLACE "${layer_row}" "\\1" layer "${row}")
    string(REGEX REPLACE "${layer_row}" "\\2" used "${row}")
    string(REGEX MATCHALL "[A-Za-z]+" used "${used}")
    list(APPEND ZORVANEK_LAYERS ${layer})
    set(ZORVANEK_LAYER_USES_${layer} ${used})
endforeach()

# An include by a relative path finds its file beside the including one, past the include folders below, so the
# build runs the script before it compiles any layer: the same check, by the one script, fails both.
set(include_check ${PROJECT_BINARY_DIR}/layers/includes-checked)
file(GLOB_RECURSE layer_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*)
add_custom_command(
    OUTPUT ${include_check}
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/check-includes.sh
    COMMAND ${CMAKE_COMMAND} -E touch ${include_check}
    DEPENDS ${PROJECT_SOURCE_DIR}/scripts/check-includes.sh ${layer_table} ${layer_files}
    COMMENT "Checking the includes of src against the table of layers")
add_custom_target(zorvanek_include_check DEPENDS ${include_check})

# The library of a layer, of the .cpp files of the current folder: zorvanek_layer(Layer [PUBLIC libs...]
# [PRIVATE libs...]). Its include folder holds links to its own folder and to those of the layers of its row, and to
# nothing else of src, so that an include of another layer fails to compile. A layer of headers alone is an
# interface library.
function(zorvanek_layer layer)
    if(NOT layer IN_LIST ZORVANEK_LAYERS)
        message(FATAL_ERROR "${layer} has no row in the table of layers in docs/architecture.md")
    endif()
    set(view ${PROJECT_BINARY_DIR}/layers/${layer})
    file(REMOVE_RECURSE ${view})
    file(MAKE_DIRECTORY ${view})
    foreach(seen ${layer} ${ZORVANEK_LAYER_USES_${layer}})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${seen} ${view}/${seen} SYMBOLIC)
    endforeach()

    set(libraries ${ZORVANEK_LAYER_USES_${layer}})
    list(TRANSFORM libraries PREPEND zorvanek_)
    list(TRANSFORM libraries TOLOWER)
    string(TOLOWER zorvanek_${layer} name)
    zorvanek_sources(sources *.cpp)
    if(sources)
        add_library(${name} STATIC ${sources})
        target_include_directories(${name} PUBLIC ${view})
        target_link_libraries(${name} PUBLIC zorvanek_options ${libraries} ${ARGN})
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${view})
        target_link_libraries(${name} INTERFACE zorvanek_options ${libraries} ${ARGN})
    endif()
    add_dependencies(${name} zorvanek_include_check)
endfunction()
