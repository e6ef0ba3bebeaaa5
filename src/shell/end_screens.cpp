// The fixed full-screen pages: the title, the command list, and the death and victory endings.
#include "shell/end_screens.h"

#include <string>

#include "audio/sound.h"
#include "core/program_end.h"
#include "core/records.h"
#include "core/treasures.h"
#include "presentation/colours.h"
#include "presentation/messages.h"
#include "presentation/screen.h"
#include "shell/shutdown.h"

namespace {

struct HelpLine {
  int row;
  int column;
  const char* text;
};

// The command list; the cheat keys are left out on purpose.
constexpr HelpLine kHelpLines[] = {
    {4, 2, "Esc : Exit program"},
    {6, 2, "Arrows/Numpad: Move character"},
    {8, 2, "+ : Increase music volume"},
    {10, 2, "- : Decrease music volume"},
    {12, 2, "< : Ascend staircase"},
    {14, 2, "> : Descend staircase"},
    {16, 2, "? : Show commands"},
    {18, 2, "b : Bash door"},
    {20, 2, "c : Scan"},
    {22, 2, "d : Dodge"},
    {24, 2, "g : Get item"},
    {26, 2, "i : Inventory"},
    {28, 2, "o : Open door"},
    {30, 2, "p : Print character stats"},
    {32, 2, "s : Search for traps & secrets"},
    {34, 2, "t : Target projectile weapon"},
    {36, 2, "v : Improve chracter"},
    {38, 2, "z : Zap a wand"},
    {40, 2, "x : Expnad mini-map"},
    {4, 36, "D : Disarm trap"},
    {6, 36, "H : Toggle health bars"},
    {8, 36, "Q : Quit Game"},
    {10, 36, "R : Load Game"},
    {12, 36, "S : Toggle sound effects"},
    {14, 36, "W : Save game"},
};

// Draws a full-screen picture from the top-left corner; a missing or unreadable file leaves the
// screen as it was.
void DrawPicture(const std::string& file) {
  Image picture;
  LoadBitmap(file, picture);
  if (picture.width > 0) DrawTile(picture, 0, 0, false);
}

// The jingle waits for a key; the player must see the screen while it plays.
void PlayUntilKey(const std::string& song, int effect) {
  PresentVisiblePage();
  PlayJingleUntilKey(song, effect);
}

[[noreturn]] void EndTheGame() {
  ShutDown();
  EndProgram(0);
}

}  // namespace

void TitleScreen() {
  DrawPicture("gfx/title.bmp");
  PlayUntilKey("sounds/exorcist.mid", kThunderSound);
}

void HelpScreen() {
  SetColour(kTitleRed, kBlack);
  ClearScreen();
  PrintCentered(2, "Murkhollow Commands");
  SetColour(kWhite, kBlack);
  for (const HelpLine& line : kHelpLines) {
    MoveCursor(line.row, line.column);
    PrintText(line.text, true);
  }
  PrintCentered(59, "Press any key to continue.");
  WaitKey();
  FlushKeys();
}

void ShowDeathScreen() {
  StopMusic();
  PlaySoundEffect(kCharacterDeathSound);
  ClearScreen();
  DrawPicture("gfx/dead.bmp");
  SetColour(kWhite, kBlack);
  PrintCentered(59, TrimmedName(hero.name) + " has perished on Level " + NumberText(level.depth) +
                        " with " + NumberText(hero.totalExperience) + " total experience.");
  PlayUntilKey("sounds/dead.mid", 0);
  EndTheGame();
}

void CheckVictory() {
  if (!AllTreasuresFound()) {
    ShowMessage("The way is magically barred.");
    return;
  }
  ClearScreen();
  DrawPicture("gfx/win.bmp");
  StopMusic();
  PlaySoundEffect(kTrumpetSound);
  PlayUntilKey("sounds/win.mid", 0);
  EndTheGame();
}
