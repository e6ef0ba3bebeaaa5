# Installing the game: the program, its generated pictures and sounds, a launcher, a menu entry,
# the manual page and the documents.
include(GNUInstallDirs)

# A Debian package puts the launcher and the data where the distribution keeps its games; a plain
# install keeps the usual bin/ and share/ of its prefix.
option(MURKHOLLOW_DEB "Lay the install out as a Debian games package and set up the .deb" OFF)
if(MURKHOLLOW_DEB)
  set(MURKHOLLOW_BINDIR games)
  set(MURKHOLLOW_DATA ${CMAKE_INSTALL_DATAROOTDIR}/games/murkhollow)
else()
  set(MURKHOLLOW_BINDIR ${CMAKE_INSTALL_BINDIR})
  set(MURKHOLLOW_DATA ${CMAKE_INSTALL_DATADIR}/murkhollow)
endif()
set(MURKHOLLOW_LIBEXEC ${CMAKE_INSTALL_LIBEXECDIR}/murkhollow)
set(MURKHOLLOW_DOC ${CMAKE_INSTALL_DATAROOTDIR}/doc/murkhollow)
set(MURKHOLLOW_PREFIX ${CMAKE_INSTALL_PREFIX})

# The real program has its own name: "murkhollow" on the path is the launcher, which prepares the
# player's folder before the program starts in it.
if(TARGET murkhollow)
  install(PROGRAMS $<TARGET_FILE:murkhollow> DESTINATION ${MURKHOLLOW_LIBEXEC}
          RENAME murkhollow-bin)
  # A renamed program is not stripped by "cmake --install --strip" (nor by CPack) on its own; the
  # compiler's notes go too, as in the distribution's own packages.
  install(CODE "if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${MURKHOLLOW_LIBEXEC}/murkhollow-bin\"
      COMMAND_ERROR_IS_FATAL ANY)
  endif()")
endif()
install(DIRECTORY ${PROJECT_BINARY_DIR}/gfx ${PROJECT_BINARY_DIR}/sounds
        DESTINATION ${MURKHOLLOW_DATA})

configure_file(${PROJECT_SOURCE_DIR}/assets/install/murkhollow.in
               ${PROJECT_BINARY_DIR}/install/murkhollow @ONLY)
install(PROGRAMS ${PROJECT_BINARY_DIR}/install/murkhollow DESTINATION ${MURKHOLLOW_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/assets/install/murkhollow.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_BINARY_DIR}/murkhollow.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/48x48/apps)

# Manual pages and long documents are shipped compressed, without a time stamp in the gzip header
# so the same sources always give the same bytes.
find_program(GZIP_PROGRAM gzip REQUIRED)
function(murkhollow_gzip source output)
  add_custom_command(OUTPUT ${output}
                     COMMAND ${GZIP_PROGRAM} -9nc ${source} > ${output}
                     DEPENDS ${source}
                     VERBATIM)
endfunction()

# The manual page carries the version of this build.
configure_file(${PROJECT_SOURCE_DIR}/assets/install/murkhollow.6.in
               ${PROJECT_BINARY_DIR}/install/murkhollow.6 @ONLY)
murkhollow_gzip(${PROJECT_BINARY_DIR}/install/murkhollow.6
                ${PROJECT_BINARY_DIR}/install/murkhollow.6.gz)
murkhollow_gzip(${PROJECT_SOURCE_DIR}/README.md ${PROJECT_BINARY_DIR}/install/README.md.gz)
add_custom_target(murkhollow_documents ALL
                  DEPENDS ${PROJECT_BINARY_DIR}/install/murkhollow.6.gz
                          ${PROJECT_BINARY_DIR}/install/README.md.gz)
install(FILES ${PROJECT_BINARY_DIR}/install/murkhollow.6.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${PROJECT_BINARY_DIR}/install/README.md.gz
              ${PROJECT_SOURCE_DIR}/assets/install/copyright
        DESTINATION ${MURKHOLLOW_DOC})

if(MURKHOLLOW_DEB)
  include(cmake/Package.cmake)
endif()
