# Script (cmake -P): packs a native build's pictures and effects for the page in two parts: what
# the title shows and sounds (files.tar.gz), fetched before the game starts, and the rest
# (rest.tar.gz), fetched while the title is shown. The effects are the Ogg Vorbis encodings, under
# sounds/; the songs' MIDI files stay out, since the page plays the rendered songs, which it puts
# beside the packs, listed in songs.json, to fetch one at a time. Also the desktop icon, from
# which the page's build draws the icons of the installed page.
# Arguments: -DNATIVE=<native build folder> -DOUTPUT=<page folder>.
set(TITLE_FILES gfx/title.bmp sounds/thunder.ogg)

# The effects go into the pack under sounds/, where the game looks for them.
set(STAGE ${OUTPUT}/.pack)
file(REMOVE_RECURSE ${STAGE})
file(MAKE_DIRECTORY ${STAGE}/sounds)
file(GLOB PICTURES ${NATIVE}/gfx/*.bmp)
file(COPY ${PICTURES} DESTINATION ${STAGE}/gfx)
file(GLOB EFFECTS ${NATIVE}/browser-sounds/*.ogg)
if(NOT EFFECTS)
  message(FATAL_ERROR "${NATIVE}/browser-sounds holds no effects: build its game_assets")
endif()
file(COPY ${EFFECTS} DESTINATION ${STAGE}/sounds)
file(GLOB_RECURSE STAGED RELATIVE ${STAGE} ${STAGE}/*)
list(SORT STAGED)
set(REST_FILES ${STAGED})
list(REMOVE_ITEM REST_FILES ${TITLE_FILES})
foreach(pack files:TITLE_FILES rest:REST_FILES)
  string(REPLACE ":" ";" pack ${pack})
  list(GET pack 0 name)
  list(GET pack 1 list)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E tar czf ${OUTPUT}/${name}.tar.gz --format=paxr --mtime=2000-01-01
            -- ${${list}}
    WORKING_DIRECTORY ${STAGE}
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
file(REMOVE_RECURSE ${STAGE})

file(GLOB SONGS ${NATIVE}/sounds/*.ogg)
list(SORT SONGS)
file(MAKE_DIRECTORY ${OUTPUT}/sounds)
set(NAMES "")
foreach(song ${SONGS})
  get_filename_component(name ${song} NAME_WE)
  file(COPY_FILE ${song} ${OUTPUT}/sounds/${name}.ogg ONLY_IF_DIFFERENT)
  list(APPEND NAMES "\"${name}\"")
endforeach()
list(JOIN NAMES ", " NAMES)
file(WRITE ${OUTPUT}/songs.json.new "[${NAMES}]\n")
file(COPY_FILE ${OUTPUT}/songs.json.new ${OUTPUT}/songs.json ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}/songs.json.new)

file(COPY_FILE ${NATIVE}/murkhollow.png ${OUTPUT}/murkhollow.png ONLY_IF_DIFFERENT)
