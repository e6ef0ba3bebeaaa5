// The fixed full-screen pages: title, help, death and victory.
#pragma once

void TitleScreen();
void HelpScreen();
// The death screen, then the end of the program; the rules reach it through CheckDeath.
[[noreturn]] void ShowDeathScreen();
// Ends the game in victory when all six treasures are found; otherwise shows the barred way.
void CheckVictory();
