// The program from its first step to the command loop.
#pragma once

[[noreturn]] void RunGame();

// One pass of the main menu and what it leads to; returns only when a load from the menu failed.
void RunMainMenuOnce();
