# The browser build, configured with emcmake: the game library from the same sources, the web
# platform backend instead of SDL, and the page with everything it serves in MURKHOLLOW_WEB_OUTPUT.
# The generated font and the pictures and sounds come from a native build of the same tree, whose
# generators run on this machine.
set(MURKHOLLOW_NATIVE_BUILD "" CACHE PATH "Native build folder holding generated/, gfx/ and sounds/")
set(MURKHOLLOW_WEB_OUTPUT "${PROJECT_BINARY_DIR}/site" CACHE PATH "Folder the page is written to")
set(FONT_DATA "${MURKHOLLOW_NATIVE_BUILD}/generated/font_data.cpp")
if(NOT EXISTS "${FONT_DATA}" OR NOT IS_DIRECTORY "${MURKHOLLOW_NATIVE_BUILD}/gfx")
  message(FATAL_ERROR "MURKHOLLOW_NATIVE_BUILD must name a native build with its assets built "
                      "(cmake --build <folder> --target game_assets font_data)")
endif()

# The program is built for size: every byte of it is downloaded before the title shows, and the
# game waits for keys far more than it computes (bench/README.md measures both).
add_compile_options(-Os)
add_link_options(-Os)

add_subdirectory(src)
target_sources(murkhollow_game PRIVATE ${FONT_DATA})

file(GLOB WEB_BACKEND_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/platform/web/*.cpp)
# The browser half of the backend, joined in this order into the program's scope: the shared state
# first, the start-up last.
set(WEB_RUNTIME_PARTS runtime files saves recordings lifecycle tab replay hall canvas input sound music
    transfer start)
set(WEB_RUNTIME "")
set(WEB_RUNTIME_OPTIONS "")
foreach(part ${WEB_RUNTIME_PARTS})
  set(file ${PROJECT_SOURCE_DIR}/src/platform/web/${part}.js)
  list(APPEND WEB_RUNTIME ${file})
  list(APPEND WEB_RUNTIME_OPTIONS "SHELL:--pre-js ${file}")
endforeach()
# The calls made by the page alone (the shown text, unsaved progress, the file buttons, the
# replay's voice), built into the browser's program beside its entry.
file(GLOB PAGE_CALL_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/app/page/*.cpp)
add_executable(murkhollow ${PROJECT_SOURCE_DIR}/src/app/main.cpp ${PAGE_CALL_SOURCES}
               ${WEB_BACKEND_SOURCES})
target_include_directories(murkhollow PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(murkhollow PRIVATE murkhollow_game)
# Asyncify lets the game's waits for keys and pauses return to the browser and resume later; its
# saved stacks must hold the game's deepest wait (a missile's flight inside a monster's turn).
target_link_options(murkhollow PRIVATE
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536 -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1
  -sENVIRONMENT=web
  ${WEB_RUNTIME_OPTIONS})
set_target_properties(murkhollow PROPERTIES
  RUNTIME_OUTPUT_DIRECTORY ${MURKHOLLOW_WEB_OUTPUT}
  LINK_DEPENDS "${WEB_RUNTIME}")

# The packed pictures and sounds and the rendered songs, then the page, whose content id covers
# them and the program: refreshed on every build.
find_program(NODE_PROGRAM NAMES node nodejs REQUIRED)
add_custom_target(web_page ALL
  COMMAND ${CMAKE_COMMAND} -E make_directory ${MURKHOLLOW_WEB_OUTPUT}
  COMMAND ${CMAKE_COMMAND} -DNATIVE=${MURKHOLLOW_NATIVE_BUILD} -DOUTPUT=${MURKHOLLOW_WEB_OUTPUT}
          -P ${PROJECT_SOURCE_DIR}/cmake/WebPack.cmake
  COMMAND ${NODE_PROGRAM} ${PROJECT_SOURCE_DIR}/browser/build-page.mjs ${PROJECT_SOURCE_DIR}/README.md
          ${PROJECT_SOURCE_DIR}/browser ${MURKHOLLOW_WEB_OUTPUT}
  COMMENT "Writing the page, its files and songs into ${MURKHOLLOW_WEB_OUTPUT}"
  VERBATIM)
add_dependencies(web_page murkhollow)
