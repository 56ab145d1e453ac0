# The game looks for share/zorvanek beside its own bin folder, so the package runs from any prefix.
install(TARGETS zorvanek zorvanek-server RUNTIME DESTINATION bin)
install(DIRECTORY ${ZORVANEK_ASSET_DIR} DESTINATION share)
install(FILES ${ZORVANEK_BUILTIN_DIR}/Icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME zorvanek.png)

# The launcher entry holds full paths, and the prefix is only known when installing.
install(CODE "
    cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX)
    configure_file(\"${PROJECT_SOURCE_DIR}/resources/zorvanek.desktop.in\" \"${PROJECT_BINARY_DIR}/zorvanek.desktop\" @ONLY)
")
install(FILES ${PROJECT_BINARY_DIR}/zorvanek.desktop DESTINATION share/applications)
