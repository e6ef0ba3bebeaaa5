// The main menu: new game, load game or quit.
#pragma once

enum MenuChoice { kNewGame = 1, kLoadGame = 2, kQuitGame = 3 };

MenuChoice MainMenu();
