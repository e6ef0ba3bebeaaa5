# Installing the game: the program, its generated pictures and sounds, a launcher, a menu entry.
include(GNUInstallDirs)

set(MURKHOLLOW_LIBEXEC ${CMAKE_INSTALL_LIBEXECDIR}/murkhollow)
set(MURKHOLLOW_DATA ${CMAKE_INSTALL_DATADIR}/murkhollow)
set(MURKHOLLOW_PREFIX ${CMAKE_INSTALL_PREFIX})

# The real program has its own name: "murkhollow" on the path is the launcher, which prepares the
# player's folder before the program starts in it.
if(TARGET murkhollow)
  install(PROGRAMS $<TARGET_FILE:murkhollow> DESTINATION ${MURKHOLLOW_LIBEXEC}
          RENAME murkhollow-bin)
endif()
install(DIRECTORY ${PROJECT_BINARY_DIR}/gfx ${PROJECT_BINARY_DIR}/sounds
        DESTINATION ${MURKHOLLOW_DATA})

configure_file(${PROJECT_SOURCE_DIR}/assets/install/murkhollow.in
               ${PROJECT_BINARY_DIR}/install/murkhollow @ONLY)
install(PROGRAMS ${PROJECT_BINARY_DIR}/install/murkhollow DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/assets/install/murkhollow.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_BINARY_DIR}/murkhollow.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/48x48/apps)
