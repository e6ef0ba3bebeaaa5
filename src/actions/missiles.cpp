// The target cursor, the fire command and the wands.
#include "actions/missiles.h"

#include <algorithm>
#include <string>

#include "actions/melee.h"
#include "actions/movement.h"
#include "audio/sound.h"
#include "character/derived.h"
#include "core/dice.h"
#include "core/geometry.h"
#include "core/hooks.h"
#include "core/random.h"
#include "core/records.h"
#include "core/sight.h"
#include "items/catalogue.h"
#include "items/pack.h"
#include "monsters/monster_slots.h"
#include "monsters/monster_turn.h"
#include "presentation/map_tiles.h"
#include "presentation/messages.h"
#include "presentation/movement_keys.h"
#include "presentation/screen.h"
#include "presentation/tile_sheets.h"
#include "presentation/view_frame.h"

namespace {

constexpr int kMaxCursorX = 624;
// Pixel limits for the cursor picture's top-left corner, so it stays within the drawn view.
constexpr int kMaxCursorY = 320;

void DrawCursor(const Image& cursor, int px, int py) {
  SetPages(0, 0);
  DrawTile(cursor, px, py, true);
}

// This only rejects negative coordinates, such as the {-1, -1} that TargetCursor returns on
// cancel; upper bounds are checked by InLevel.
bool TargetsTheLevel(CellPos cell) { return cell.x >= 0 && cell.y >= 0; }

// The monster on a chosen cell that the character can see, or 0.
int SeenMonsterAt(CellPos cell) {
  // InLevel is tested first, so InSight is never asked about a cell off the level.
  if (!InLevel(cell.x, cell.y) || !InSight(cell.x, cell.y)) return 0;
  return MonsterAt(cell.x, cell.y);
}

void ZapAt(Item& wand, int slot) {
  const int skill = SkillRating(kUseMagicSkill, hero.intelligenceMod);
  // A failed check spends no charge, but ZapHand still gives the monsters their turn.
  if (!SkillCheck(skill, wand.word[kWandLevel])) {
    ShowMessage("Nothing happens.");
    return;
  }
  // The charge is spent before the flight and the roll, so a miss still uses it.
  wand.word[kWandCharges] -= 1;
  const Monster& monster = MonsterInSlot(slot);
  ShowMissileFlight(hero.x, hero.y, monster.x, monster.y);
  // Wand to-hit has no scanned bonus and no floor of 1.
  const int toHit = hero.toHitMod + hero.skills[kUseMagicSkill] + hero.magicAttackMod;
  const int damage = hero.damageMod + wand.word[kWandDamage];
  if (HitRoll(slot, toHit, damage, Blow::kHit)) {
    PlaySoundEffect(kFireballSound);
    if (MonsterInSlot(slot).hp < 1) KillMonster(slot);
  } else {
    PlaySoundEffect(kMissSound);
  }
}

void ZapHand(Item& wand) {
  // Both refusals return before MonsterTurn, so they cost no turn.
  if (wand.word[kWandCharges] <= 0) {
    ShowMessage("Wand out of charges.");
    return;
  }
  if (wand.word[kWandEvaluated] != 1) {
    ShowMessage("Wand not evaluated.");
    return;
  }
  ShowMessage("Move cursor to target, press enter or esc.");
  const CellPos cell = TargetCursor();
  // Cancelling costs no turn. A confirmed cell with no seen monster still lets the monsters move.
  if (cell.x == -1 && cell.y == -1) return;
  if (!TargetsTheLevel(cell)) return;
  if (const int slot = SeenMonsterAt(cell); slot != 0) ZapAt(wand, slot);
  MonsterTurn();
}

}  // namespace

CellPos TargetCursor() {
  Image cursor;
  const int column = kTargetCursorTile * kTileSize;
  // The cursor picture is the 16-pixel-square target tile cut from the map sheet.
  GrabTile(SheetImage(TileSheet::kMap), column, 0, column + 15, 15, cursor);
  CellPos cell{hero.x, hero.y};
  const CellPos origin = ViewOrigin(hero.x, hero.y);
  int px = kTileSize * (cell.x - origin.x);
  int py = kTileSize * (cell.y - origin.y);
  DrawCursor(cursor, px, py);
  for (;;) {
    WaitKey();
    const std::string key = ReadKey();
    if (key == kKeyEnter) {
      // ShowView redraws without the cursor before the chosen cell is returned.
      ShowView();
      return cell;
    }
    if (key == kKeyEscape) {
      ShowMessage("Target cancelled.");
      ShowView();
      return {-1, -1};
    }
    const int direction = DirectionOfKey(key);
    // Keys that are neither Enter, Escape nor a direction are ignored.
    if (direction == 0) continue;
    cell = StepInDirection(direction, cell.x, cell.y);
    ShowView();
    // The picture stops at the edge of the view while the chosen cell moves on.
    const CellPos offset = StepInDirection(direction, 0, 0);
    // The cell can move past the view, and even off the level; SeenMonsterAt rejects any cell off
    // the level.
    px = std::clamp(px + kTileSize * offset.x, 0, kMaxCursorX);
    py = std::clamp(py + kTileSize * offset.y, 0, kMaxCursorY);
    DrawCursor(cursor, px, py);
  }
}

void FireCommand() {
  const Item& bow = hero.rightHand;
  if (bow.category != kWeapon || !IsMissileWeapon(bow.id) || !HasAmmoFor(bow.id)) {
    ShowMessage("Not holding a projectile weapon or no ammo.");
    return;
  }
  ShowMessage("Move cursor to target, press enter or esc.");
  const CellPos cell = TargetCursor();
  // With no seen monster, including after Escape, nothing happens and no turn passes.
  // AttackMonster is what runs the monsters' turn.
  if (const int slot = SeenMonsterAt(cell); slot != 0) AttackMonster(slot, kShot);
}

void ZapWand() {
  bool heldWand = false;
  // When both hands hold wands, each is zapped in turn, with its own target and its own monster
  // turn.
  for (Item* hand : {&hero.rightHand, &hero.leftHand}) {
    if (hand->category != kWand) continue;
    heldWand = true;
    ZapHand(*hand);
  }
  if (!heldWand) ShowMessage("Not holding a wand.");
}
