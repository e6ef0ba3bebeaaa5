// Stopping sound and freeing the pictures before the program ends.
#pragma once

void ShutDown();
// ShutDown, then end the program with status 0 (Q, F12, the window's close button).
[[noreturn]] void QuitGame();
