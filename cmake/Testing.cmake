# Helper that turns a folder of GoogleTest files into one test program registered with CTest.
include(GoogleTest)

# murkhollow_add_test_suite(name source...): links the game library and the headless backend.
# Tests run in the build folder, where gfx/ and sounds/ are generated.
function(murkhollow_add_test_suite name)
  find_package(GTest REQUIRED)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE murkhollow_test_support murkhollow_game
                        murkhollow_platform_headless GTest::gtest GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  add_dependencies(${name} game_assets)
  gtest_discover_tests(${name} WORKING_DIRECTORY ${PROJECT_BINARY_DIR} DISCOVERY_TIMEOUT 60)
endfunction()
