// The calls that reach up the layers: a rule redrawing the play screen, showing a missile, ending
// the game on death, a service ending it on the window's close button.
#pragma once

// The code behind each call lives in the views and the shell, which sit above the rules; the
// shell installs it at start-up (and tests through their fixture). A hook left unset does
// nothing, except that the two endings still end the program.
struct UpwardHooks {
  void (*drawView)();  // the play screen as the records stand
  void (*redraw)();    // the visible cells brought up to date, then the play screen
  void (*missileFlight)(int fromX, int fromY, int toX, int toY);
  void (*death)();  // the death screen, then the end of the program
  void (*quit)();   // the end of the program, as "Q" ends it
};
void SetUpwardHooks(const UpwardHooks& hooks);

// Shows the play screen as it stands.
void ShowView();
// Updates what the character sees, then shows the play screen.
void RedrawView();
// Shows a missile or bolt crossing the view from one cell to the other.
void ShowMissileFlight(int fromX, int fromY, int toX, int toY);
// Ends the game with the death screen when the character's hit points fell below 1.
void CheckDeath();
// Ends the game at once (the window's close button, "Q", F12).
[[noreturn]] void QuitGame();
