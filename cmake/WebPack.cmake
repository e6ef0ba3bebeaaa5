# Script (cmake -P): packs a native build's gfx/ and sounds/ into files.tar.gz for the page, puts
# the rendered songs beside it, listed in songs.json, for the page to fetch one at a time, and the
# desktop icon, from which the page's build draws the icons of the installed page.
# Arguments: -DNATIVE=<native build folder> -DOUTPUT=<page folder>.
file(GLOB PICTURES RELATIVE ${NATIVE} ${NATIVE}/gfx/*.bmp)
file(GLOB SOUNDS RELATIVE ${NATIVE} ${NATIVE}/sounds/*.wav ${NATIVE}/sounds/*.mid)
list(SORT PICTURES)
list(SORT SOUNDS)
execute_process(
  COMMAND ${CMAKE_COMMAND} -E tar czf ${OUTPUT}/files.tar.gz --format=paxr --mtime=2000-01-01
          -- ${PICTURES} ${SOUNDS}
  WORKING_DIRECTORY ${NATIVE}
  COMMAND_ERROR_IS_FATAL ANY)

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
