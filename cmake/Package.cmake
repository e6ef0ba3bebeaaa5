# The Debian package: what CPack's DEB generator needs to turn the installed tree into a .deb.

# The songs ship rendered (sounds/*.ogg), so the music needs no synthesizer. A song whose rendering
# is missing falls back to its MIDI file, which SDL2_mixer plays with a General MIDI soundfont it
# loads by path: no library links against it, so dpkg-shlibdeps cannot find it and the package
# recommends it here.
set(MURKHOLLOW_MUSIC_RECOMMENDS timgm6mb-soundfont)

# The changelog's newest entry must name this version: it is the one a player's package manager
# shows, and a release that forgot it would contradict the package it ships in.
file(STRINGS ${PROJECT_SOURCE_DIR}/assets/install/changelog changelog_top LIMIT_COUNT 1)
if(NOT changelog_top MATCHES "^murkhollow \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "assets/install/changelog does not start with an entry for version "
                      "${PROJECT_VERSION}: ${changelog_top}")
endif()
murkhollow_gzip(${PROJECT_SOURCE_DIR}/assets/install/changelog
                ${PROJECT_BINARY_DIR}/install/changelog.gz)
add_custom_target(murkhollow_changelog ALL DEPENDS ${PROJECT_BINARY_DIR}/install/changelog.gz)
install(FILES ${PROJECT_BINARY_DIR}/install/changelog.gz DESTINATION ${MURKHOLLOW_DOC})

set(CPACK_GENERATOR DEB)
set(CPACK_SOURCE_GENERATOR "")
set(CPACK_PACKAGE_NAME murkhollow)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Murkhollow developers <murkhollow@example.org>")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS ${MURKHOLLOW_MUSIC_RECOMMENDS})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "graphical turn-based dungeon game")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Murkhollow is a single-player dungeon game played at the keyboard in one
window of tiles, with music and sound. Roll a character, descend 25
generated levels of caves, rooms and corridors, fight monsters, find and
identify weapons, armour, rings, potions, scrolls and wands, and bring the
five orbs and the Crown of Ostrevin back up.

Nothing moves while the player thinks: a turn is one action, after which
every monster acts once. One saved game is kept for each player, in the
player's own folder, where removing or upgrading the package never
touches it.")

include(CPack)
