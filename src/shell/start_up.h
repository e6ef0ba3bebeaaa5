// The program from its first step to the command loop.
#pragma once

#include <cstdint>

// The first steps: seeds the random source, opens the window and starts the sound. Without a
// window (a recorded game checked headless) only the pages in memory are made ready, and the
// sound stays off until the caller says otherwise.
void StartProgram(uint64_t seed, bool window);

// The title, the tile sheets and the main menu, and the game they lead to.
[[noreturn]] void RunFromTitle();

// Gives the rules and services their upward calls: the play screen, the missile flight, the
// death screen and the shut-down. The game does it first thing; tests and tools do it too.
void InstallUpwardHooks();

// The game as a fresh program finds it, through each owner's reset: both records empty, the
// cheat and egg words not said, the message log clear, no mixer, no song and the music volume at
// its start. Opening the mixer and the window is the platform's part of start-up.
void ResetGameState();

// One pass of the main menu and what it leads to; returns only when a load from the menu failed.
void RunMainMenuOnce();
