// The SDL window's private parts shared with the input side: scaling, repainting, fullscreen.
#pragma once

#include <SDL.h>

#include <cstdint>

// The scale of the first window: the largest whole multiple of 640x480 that fits the usable
// part of the display, at least 1.
int FirstWindowScale(int usableWidth, int usableHeight);

// Where the page goes in a drawable area of the given pixel size, centred, the rest left black:
// scaled by the largest whole factor that fits when the page fits at all, otherwise shrunk to
// the largest size of the page's shape that fits.
SDL_Rect LetterboxRect(int outputWidth, int outputHeight);

// Draws the 640x480 page into rect of a 32-bit 0x00RRGGBB picture whose rows are pitch bytes
// apart: nearest-neighbour for whole factors, the average of the covered pixels below 1x.
void ScalePage(const uint32_t* page, uint8_t* target, int pitch, SDL_Rect rect);

// Draws the last presented page again, e.g. after the window was uncovered or resized.
void RepaintWindow();
// Switches between a window and desktop fullscreen.
void ToggleFullscreen();
