// Waiting and pausing on SDL's event queue, with events pushed by the test on the dummy driver.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/platform.h"

namespace {

void PushText(const char* text) {
  SDL_Event event{};
  event.type = SDL_TEXTINPUT;
  std::strncpy(event.text.text, text, sizeof event.text.text - 1);
  ASSERT_EQ(SDL_PushEvent(&event), 1);
}

TEST(Input, PausesLastTheirWholeTimeWhileKeysWaitAndWaitsEndOnAKeyOrTheQuitRequest) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  PlatformOpenWindow("Murkhollow 1.0");
  std::string key;
  while (PlatformTakeKey(key)) {
  }

  // A key pressed during a pause does not cut it short; it waits for whoever reads keys next.
  PushText("a");
  const Uint64 start = SDL_GetTicks64();
  PlatformPause(40);
  EXPECT_GE(SDL_GetTicks64() - start, 40u);
  ASSERT_TRUE(PlatformTakeKey(key));
  EXPECT_EQ(key, "a");

  // A wait without a time limit returns as soon as a key is there, and on the quit request.
  PushText("b");
  EXPECT_TRUE(PlatformWaitForKey(-1));
  ASSERT_TRUE(PlatformTakeKey(key));
  EXPECT_EQ(key, "b");
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  ASSERT_EQ(SDL_PushEvent(&quit), 1);
  EXPECT_FALSE(PlatformWaitForKey(-1));
  EXPECT_TRUE(PlatformQuitRequested());
  PlatformCloseWindow();
}

}  // namespace
