// The fixed full-screen pages: title, help, death and victory.
#pragma once

void TitleScreen();
void HelpScreen();
// Ends the game with the death screen when hp fell below 1; otherwise does nothing.
void CheckDeath();
// Ends the game in victory when all six treasures are found; otherwise shows the barred way.
void CheckVictory();
