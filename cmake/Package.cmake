# The Debian package: what CPack's DEB generator needs to turn the installed tree into a .deb.

# The game finds its music's instruments in a General MIDI soundfont that SDL2_mixer's synthesizer
# loads by path; no library links against it, so dpkg-shlibdeps cannot find it and the package
# names it here. Without one the game still runs, but its songs cannot play.
set(MURKHOLLOW_MUSIC_DEPENDS timgm6mb-soundfont)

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
set(CPACK_DEBIAN_PACKAGE_DEPENDS ${MURKHOLLOW_MUSIC_DEPENDS})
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
