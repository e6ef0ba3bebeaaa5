// The program from its first step to the command loop.
#pragma once

[[noreturn]] void RunGame();

// Gives the rules and services their upward calls: the play screen, the missile flight, the
// death screen and the shut-down. The game does it first thing; tests and tools do it too.
void InstallUpwardHooks();

// One pass of the main menu and what it leads to; returns only when a load from the menu failed.
void RunMainMenuOnce();
