# Builds the leak suppressions of tests/lsan.supp into every program of a sanitized build, so a
# program started any way (CTest, a script, by hand or in a debugger) skips the system libraries'
# leaks at exit without LSAN_OPTIONS.
set(suppressions_file ${PROJECT_SOURCE_DIR}/tests/lsan.supp)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${suppressions_file})
file(READ ${suppressions_file} MURKHOLLOW_LEAK_SUPPRESSIONS)
configure_file(${CMAKE_CURRENT_LIST_DIR}/leak_suppressions.cpp.in
               ${PROJECT_BINARY_DIR}/leak_suppressions.cpp @ONLY)
add_library(murkhollow_leak_suppressions OBJECT ${PROJECT_BINARY_DIR}/leak_suppressions.cpp)
# Every target made from here on links the object, so no program can be left without it.
link_libraries(murkhollow_leak_suppressions)
