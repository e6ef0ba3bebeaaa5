// Stopping the sound and closing the window before the program ends.
#include "shell/shutdown.h"

#include "audio/sound.h"
#include "platform/platform.h"
#include "presentation/tile_sheets.h"

void ShutDown() {
  SoundShutDown();
  FreeTileSheets();
  PlatformCloseWindow();
}
