// Stopping sound and freeing the pictures before the program ends.
#pragma once

// Stops the sound, frees the tile sheets and closes the window; the program ends after it.
void ShutDown();
