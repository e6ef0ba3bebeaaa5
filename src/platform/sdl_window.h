// The SDL window's private parts shared with the input side: scaling, repainting, fullscreen.
#pragma once

#include <SDL.h>

// The scale of the first window: the largest whole multiple of 640x480 that fits the usable
// part of the display, at least 1.
int FirstWindowScale(int usableWidth, int usableHeight);

// Where the page goes in a drawable area of the given pixel size: scaled by the largest whole
// factor that fits (at least 1) and centred, the rest left black.
SDL_Rect LetterboxRect(int outputWidth, int outputHeight);

// Draws the last presented page again, e.g. after the window was uncovered or resized.
void RepaintWindow();
// Switches between a window and desktop fullscreen.
void ToggleFullscreen();
