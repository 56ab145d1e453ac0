# The game looks for its assets and its server beside its own bin folder, so the package runs from any prefix.
install(TARGETS zorvanek zorvanek-server RUNTIME DESTINATION bin)
# The configuration of the proxy in front of the server, as docs/hosting.md puts it in /etc/nginx.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/server/nginx DESTINATION share/zorvanek-server)
cmake_path(GET ZORVANEK_ASSET_FOLDER PARENT_PATH asset_parent)
install(DIRECTORY ${ZORVANEK_ASSET_DIR} DESTINATION ${asset_parent})
install(FILES ${ZORVANEK_BUILTIN_DIR}/Icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME zorvanek.png)

# The launcher entry holds full paths, and the prefix is only known when installing. Launchers read Exec as a
# quoted command line inside an escaped string, so a prefix with spaces, quotes or $ still starts the game.
install(CODE "set(zorvanek_entry_template \"${PROJECT_SOURCE_DIR}/resources/zorvanek.desktop.in\")
              set(zorvanek_entry \"${PROJECT_BINARY_DIR}/zorvanek.desktop\")")
install(CODE [[
    set(prefix "${CMAKE_INSTALL_PREFIX}")
    cmake_path(ABSOLUTE_PATH prefix NORMALIZE)
    string(REPLACE "\\" "\\\\" ICON_PREFIX "${prefix}")
    string(REGEX REPLACE "([\\\"`$])" "\\\\\\1" EXEC_PREFIX "${prefix}")
    string(REPLACE "\\" "\\\\" EXEC_PREFIX "${EXEC_PREFIX}")
    string(REPLACE "%" "%%" EXEC_PREFIX "${EXEC_PREFIX}")
    configure_file("${zorvanek_entry_template}" "${zorvanek_entry}" @ONLY)
]])
install(FILES ${PROJECT_BINARY_DIR}/zorvanek.desktop DESTINATION share/applications)
