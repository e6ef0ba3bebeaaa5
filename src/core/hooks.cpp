// The upward calls, forwarded to what the shell installed.
#include "core/hooks.h"

#include "core/program_end.h"
#include "core/records.h"

namespace {
// Value-initialized, so every hook is null until SetUpwardHooks copies a set in; until then each
// forwarder below does nothing.
UpwardHooks installed{};
}

void SetUpwardHooks(const UpwardHooks& hooks) { installed = hooks; }

void ShowView() {
  if (installed.drawView != nullptr) installed.drawView();
}

void RedrawView() {
  if (installed.redraw != nullptr) installed.redraw();
}

void ShowMissileFlight(int fromX, int fromY, int toX, int toY) {
  if (installed.missileFlight != nullptr) installed.missileFlight(fromX, fromY, toX, toY);
}

// The game ends only below 1 hit point; if no death hook is installed, the program still ends with
// status 0.
void CheckDeath() {
  if (hero.hp >= 1) return;
  if (installed.death != nullptr) installed.death();
  EndProgram(0);
}

void QuitGame() {
  if (installed.quit != nullptr) installed.quit();
  EndProgram(0);
}
