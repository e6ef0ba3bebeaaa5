// The soak player's choices: purposeful walking and fighting, every command and screen, cheats.
#include "soak_plans.h"

#include <array>
#include <iterator>
#include <queue>
#include <vector>

#include "core/geometry.h"
#include "core/modes.h"
#include "core/records.h"

namespace {

constexpr const char* kArrowKeys[] = {"",      "\xffH", "\xffM", "\xffP", "\xffK",
                                      "\xffG", "\xffI", "\xffO", "\xffQ"};
constexpr int kDirections = 8;
constexpr const char* kSecretWord = "zorbquintal";
constexpr const char* kEggWord = "plovinrux";

int Below(SoakRandom& random, int n) {
  return static_cast<int>(std::uniform_int_distribution<int>(0, n - 1)(random));
}
bool OneIn(SoakRandom& random, int n) { return Below(random, n) == 0; }

std::string Arrow(int direction) { return kArrowKeys[direction]; }
std::string RandomArrow(SoakRandom& random) { return Arrow(1 + Below(random, kDirections)); }

// Any key at all except the two that end a game, which only come on purpose.
std::string JunkKey(SoakRandom& random) {
  if (OneIn(random, 4)) {
    constexpr char kScanCodes[] = "HPKMGIOQ;<=>?@ABCDS";
    return std::string("\xff") + kScanCodes[Below(random, sizeof kScanCodes - 1)];
  }
  for (;;) {
    const char c = static_cast<char>(1 + Below(random, 126));
    if (c != 'Q') return std::string(1, c);
  }
}

void Type(KeyPlan& plan, const std::string& text) {
  for (char c : text) plan.emplace_back(1, c);
}

bool IsWalkable(int tile) {
  return tile == kFloor || tile == kUpStairs || tile == kDownStairs ||
         tile == kOpenDoorNorthSouth || tile == kOpenDoorEastWest || tile == kWater;
}
bool IsClosedDoor(int tile) { return tile == kDoorEastWest || tile == kDoorNorthSouth; }
bool InLevel(int x, int y) { return x >= 1 && x <= 78 && y >= 1 && y <= 78; }

int MonsterSlotAt(int x, int y) {
  for (int slot = 0; slot < kMonsterSlots; ++slot) {
    const Monster& monster = level.monsters[slot];
    if (monster.kind > 0 && monster.x == x && monster.y == y) return slot;
  }
  return -1;
}

bool HasTreasure(int cell) { return level.floorItems[cell].category >= kCrownOnFloor; }
bool AllTreasuresFound() {
  return hero.foundCrown && hero.foundRedOrb && hero.foundBlueOrb && hero.foundGreenOrb &&
         hero.foundYellowOrb && hero.foundWhiteOrb;
}

enum class Goal { kTreasure, kDownStairs, kUpStairs, kItem, kMonster };

bool IsGoal(Goal goal, int x, int y) {
  const int cell = Cell(x, y);
  switch (goal) {
    case Goal::kTreasure:
      return HasTreasure(cell);
    case Goal::kDownStairs:
      return x == level.downStairsX && y == level.downStairsY;
    case Goal::kUpStairs:
      return x == level.upStairsX && y == level.upStairsY;
    case Goal::kItem:
      return level.floorItems[cell].category > 0;
    case Goal::kMonster:
      return MonsterSlotAt(x, y) >= 0;
  }
  return false;
}

// The first step of a shortest walk to the nearest goal cell; 0 when none can be reached.
// Monsters stand in the way except as the goal itself; closed doors open when walked into.
int FirstStepTowards(Goal goal) {
  std::array<int, kGridCells> firstStep{};
  std::queue<CellPos> frontier;
  firstStep[Cell(hero.x, hero.y)] = -1;
  frontier.push({hero.x, hero.y});
  while (!frontier.empty()) {
    const CellPos at = frontier.front();
    frontier.pop();
    for (int direction = 1; direction <= kDirections; ++direction) {
      const CellPos next = StepInDirection(direction, at.x, at.y);
      if (!InLevel(next.x, next.y) || firstStep[Cell(next.x, next.y)] != 0) continue;
      const int step = firstStep[Cell(at.x, at.y)] == -1 ? direction : firstStep[Cell(at.x, at.y)];
      if (IsGoal(goal, next.x, next.y)) return step;
      const int cell = Cell(next.x, next.y);
      const int tile = level.tiles[cell];
      const bool passable =
          IsWalkable(tile) || (IsClosedDoor(tile) && !level.doorLocks[cell][kLocked]);
      if (!passable || MonsterSlotAt(next.x, next.y) >= 0) continue;
      firstStep[cell] = step;
      frontier.push(next);
    }
  }
  return 0;
}

int AdjacentDirection(bool (*wanted)(int x, int y)) {
  for (int direction = 1; direction <= kDirections; ++direction) {
    const CellPos next = StepInDirection(direction, hero.x, hero.y);
    if (InLevel(next.x, next.y) && wanted(next.x, next.y)) return direction;
  }
  return 0;
}

bool HasMonster(int x, int y) { return MonsterSlotAt(x, y) >= 0; }
bool HasLockedDoor(int x, int y) {
  return IsClosedDoor(level.tiles[Cell(x, y)]) && level.doorLocks[Cell(x, y)][kLocked];
}

// Walking with a purpose: fight what is next to us, fetch the treasure, then stairs or items.
KeyPlan Walk(SoakRandom& random, const PlayStyle& style) {
  const int fight = AdjacentDirection(HasMonster);
  if (fight != 0 && !OneIn(random, 5)) return {Arrow(fight)};
  if (AllTreasuresFound() && hero.x == level.upStairsX && hero.y == level.upStairsY) return {"<"};
  if (hero.x == level.downStairsX && hero.y == level.downStairsY && level.depth < 25 &&
      style.diveStep > 0 && OneIn(random, 2)) {
    return {">"};
  }
  if (level.floorItems[Cell(hero.x, hero.y)].category > 0 && OneIn(random, 2)) return {"g"};
  const int door = AdjacentDirection(HasLockedDoor);
  if (door >= 1 && door <= 4 && OneIn(random, 3))
    return {OneIn(random, 2) ? "o" : "b", Arrow(door)};
  const Goal goals[] = {Goal::kTreasure, AllTreasuresFound() ? Goal::kUpStairs : Goal::kDownStairs,
                        OneIn(random, 2) ? Goal::kItem : Goal::kMonster};
  for (Goal goal : goals) {
    const int step = FirstStepTowards(goal);
    if (step != 0) return {Arrow(step)};
  }
  return {RandomArrow(random)};
}

// Cursor keys from the character to the nearest monster in sight, or a random wander.
void AimCursor(SoakRandom& random, KeyPlan& plan) {
  int dx = Below(random, 9) - 4;
  int dy = Below(random, 9) - 4;
  for (const Monster& monster : level.monsters) {
    if (monster.kind > 0 && level.visible[Cell(monster.x, monster.y)]) {
      dx = monster.x - hero.x;
      dy = monster.y - hero.y;
      break;
    }
  }
  while (dx != 0 || dy != 0) {
    // Directions by the signs of the step: north-west 5, north 1, north-east 6, and so on.
    constexpr int kBySign[3][3] = {{5, 4, 7}, {1, 0, 3}, {6, 2, 8}};
    const int sx = (dx > 0) - (dx < 0);
    const int sy = (dy > 0) - (dy < 0);
    plan.push_back(Arrow(kBySign[sx + 1][sy + 1]));
    if (OneIn(random, 10)) plan.push_back(JunkKey(random));
    dx -= sx;
    dy -= sy;
  }
  plan.push_back(OneIn(random, 6) ? "\x1b" : "\r");
}

KeyPlan Inventory(SoakRandom& random) {
  KeyPlan plan{"i"};
  const int commands = 1 + Below(random, 3);
  for (int i = 0; i < commands; ++i) {
    constexpr char kCommands[] = "exwdrmqEXWDRMQ";
    plan.emplace_back(1, kCommands[Below(random, sizeof kCommands - 1)]);
    std::vector<int> filled;
    for (int slot = 0; slot < 26; ++slot) {
      if (hero.pack[slot].category > 0) filled.push_back(slot);
    }
    const int pick = Below(random, 20);
    if (pick < 12 && !filled.empty()) {
      plan.emplace_back(1, static_cast<char>('a' + filled[Below(random, filled.size())]));
    } else if (pick < 17) {
      plan.emplace_back(1, static_cast<char>('1' + Below(random, 7)));
    } else {
      plan.push_back(JunkKey(random));
    }
    // Details and messages wait for a key of their own.
    if (OneIn(random, 2)) plan.push_back(" ");
  }
  plan.push_back("\x1b");
  return plan;
}

KeyPlan Improve(SoakRandom& random) {
  KeyPlan plan{"v"};
  const int buys = Below(random, 4);
  for (int i = 0; i < buys; ++i) {
    Type(plan, std::to_string(Below(random, 30)));
    if (OneIn(random, 8)) plan.push_back("\b");
    plan.push_back("\r");
  }
  // The other secret word gives some monsters personal names; its toggling must be harmless.
  if (OneIn(random, 8)) Type(plan, std::string(kEggWord) + "\r");
  Type(plan, OneIn(random, 2) ? "q" : "Q");
  plan.push_back("\r");
  return plan;
}

KeyPlan SecretWord() {
  KeyPlan plan{"v"};
  Type(plan, kSecretWord);
  Type(plan, "\rq\r");
  return plan;
}

KeyPlan CheatPlan(SoakRandom& random, PlayStyle& style) {
  if (style.careful && hero.hp < hero.maxHp / 2) return {"4"};
  // A treasure within reach is fetched before the dive goes on, so whole quests get played.
  const bool treasureHere = FirstStepTowards(Goal::kTreasure) != 0;
  if (style.diving && OneIn(random, treasureHere ? 400 : 12)) {
    if (style.diveStep > 0 && level.depth >= 25) style.diveStep = -1;
    if (style.diveStep < 0 && level.depth <= 1) style.diveStep = 1;
    return {style.diveStep > 0 ? "1" : "2"};
  }
  if (OneIn(random, 50)) return {"6"};
  if (OneIn(random, 80)) return {"3"};
  if (OneIn(random, 80)) return {"5"};
  return {};
}

// Every other command, weighted roughly as a player would use them.
KeyPlan OtherCommand(SoakRandom& random) {
  const int pick = Below(random, 100);
  if (pick < 12) return Inventory(random);
  if (pick < 18) {
    KeyPlan plan{"t"};
    AimCursor(random, plan);
    return plan;
  }
  if (pick < 23) {
    KeyPlan plan{"z"};
    AimCursor(random, plan);
    return plan;
  }
  if (pick < 29) {
    KeyPlan plan{OneIn(random, 2) ? "o" : "b"};
    if (OneIn(random, 3)) plan.push_back(JunkKey(random));
    plan.push_back(Arrow(1 + Below(random, 4)));
    return plan;
  }
  if (pick < 33) return Improve(random);
  if (pick < 36) return {"?", JunkKey(random)};
  if (pick < 39) return {"p", JunkKey(random)};
  if (pick < 42) return {"x", JunkKey(random)};
  constexpr const char* kSingles[] = {"s", "s", "c", "c", "D", "d", "H", "S",
                                      "+", "-", "g", "<", ">", "W", "R", "W"};
  if (pick < 80) return {kSingles[Below(random, std::size(kSingles))]};
  if (pick < 90) return {RandomArrow(random)};
  return {JunkKey(random)};
}

// The depths of the six treasures, in the order a quest fetches them.
constexpr int kTreasureDepths[] = {1, 5, 10, 15, 20, 25};

bool TreasureFoundAt(int depth) {
  const int32_t Character::*found[] = {&Character::foundRedOrb,   &Character::foundBlueOrb,
                                       &Character::foundGreenOrb, &Character::foundYellowOrb,
                                       &Character::foundWhiteOrb, &Character::foundCrown};
  for (int i = 0; i < 6; ++i) {
    if (kTreasureDepths[i] == depth) return hero.*found[i] == 1;
  }
  return true;
}

KeyPlan StepTowards(Goal goal) {
  const int step = FirstStepTowards(goal);
  return step == 0 ? KeyPlan{} : KeyPlan{Arrow(step)};
}

// A level whose goal cannot be walked to is made afresh: away and back with the cheat keys.
KeyPlan LeaveAndReturn() { return {level.depth > 1 ? "2" : "1"}; }

// The whole quest with cheat mode: down to each treasure, fetch it, and up the last staircase.
// Monsters in the way are killed and wounds healed by cheat keys, so the walk decides it.
KeyPlan VictoryPlan(PlayStyle& style) {
  if (AdjacentDirection(HasMonster) != 0) return {"3"};
  if (hero.hp < hero.maxHp / 2) return {"4"};
  if (AllTreasuresFound()) {
    if (hero.x == level.upStairsX && hero.y == level.upStairsY) return {"<"};
    KeyPlan step = StepTowards(Goal::kUpStairs);
    return step.empty() ? LeaveAndReturn() : step;
  }
  int target = 0;
  for (int depth : kTreasureDepths) {
    if (!TreasureFoundAt(depth)) {
      target = depth;
      break;
    }
  }
  if (style.diveStep < 0 || level.depth != target) {
    style.diveStep = 1;
    return {level.depth < target ? "1" : "2"};
  }
  KeyPlan step = StepTowards(Goal::kTreasure);
  if (!step.empty()) return step;
  style.diveStep = -1;  // come back to a new level of this depth next
  return LeaveAndReturn();
}

// Down to a depth where a new character stands no chance, then into every fight.
KeyPlan DeathPlan(SoakRandom& random) {
  constexpr int kDeadlyDepth = 12;
  if (level.depth < kDeadlyDepth) return {"1"};
  const int fight = AdjacentDirection(HasMonster);
  if (fight != 0) return {Arrow(fight)};
  KeyPlan step = StepTowards(Goal::kMonster);
  if (!step.empty()) return step;
  // No monster to walk to here: a new level brings new ones.
  return {level.depth < 25 ? "1" : OneIn(random, 2) ? "2" : RandomArrow(random)};
}

// A few steps on every depth on the way down to the deepest, then quits there.
KeyPlan AllDepthsPlan(SoakRandom& random, PlayStyle& style) {
  constexpr int kStepsPerDepth = 4;
  if (level.depth >= 25) return {"Q"};
  if (AdjacentDirection(HasMonster) != 0) return {"3"};
  if (++style.stepsHere <= kStepsPerDepth) return {RandomArrow(random)};
  style.stepsHere = 0;
  return {"1"};
}

// Walks, saves, walks on, loads the save back, walks and saves again, then quits.
KeyPlan SavesAndLoadsPlan(SoakRandom& random, PlayStyle& style) {
  constexpr const char* kOrder[] = {"W", "R", "W", "R", "Q"};
  constexpr int kStepsBetween = 8;
  if (++style.stepsHere <= kStepsBetween) return Walk(random, style);
  style.stepsHere = 0;
  const size_t next = static_cast<size_t>(style.scenarioStep++);
  return {kOrder[std::min(next, std::size(kOrder) - 1)]};
}

KeyPlan ScenarioPlan(SoakRandom& random, PlayStyle& style) {
  if (style.scenario != Scenario::kSavesAndLoads && !style.wordTyped) {
    style.wordTyped = true;
    return SecretWord();
  }
  switch (style.scenario) {
    case Scenario::kVictory:
      return VictoryPlan(style);
    case Scenario::kDeath:
      return DeathPlan(random);
    case Scenario::kAllDepths:
      return AllDepthsPlan(random, style);
    case Scenario::kSavesAndLoads:
    case Scenario::kNone:
      break;
  }
  return SavesAndLoadsPlan(random, style);
}

}  // namespace

bool ScenarioNamed(const std::string& name, Scenario& scenario) {
  const std::pair<const char*, Scenario> kNames[] = {{"death", Scenario::kDeath},
                                                     {"victory", Scenario::kVictory},
                                                     {"saves-and-loads", Scenario::kSavesAndLoads},
                                                     {"all-depths", Scenario::kAllDepths}};
  for (const auto& [known, which] : kNames) {
    if (name == known) {
      scenario = which;
      return true;
    }
  }
  return false;
}

PlayStyle NewPlayStyle(SoakRandom& random) {
  PlayStyle style;
  style.careful = !OneIn(random, 4);
  style.cheats = !OneIn(random, 5);
  style.diving = style.cheats && !OneIn(random, 4);
  style.keyBudget = 300 + Below(random, 6000);
  return style;
}

KeyPlan StartPlan(SoakRandom& random) {
  KeyPlan plan{JunkKey(random)};  // the key that ends the title music
  if (OneIn(random, 4)) plan.insert(plan.end(), {"l", " "});
  const int moves = Below(random, 3);
  for (int i = 0; i < moves; ++i) plan.insert(plan.end(), {"\xffP", "\xffH"});
  plan.push_back(OneIn(random, 2) ? "n" : "\r");
  const int rolls = Below(random, 4);
  for (int i = 0; i < rolls; ++i) plan.push_back(OneIn(random, 2) ? "r" : JunkKey(random));
  plan.push_back("\r");
  const int length = 1 + Below(random, 25);
  for (int i = 0; i < length; ++i) {
    plan.emplace_back(1, static_cast<char>(OneIn(random, 6) ? ' ' : 'a' + Below(random, 26)));
    if (OneIn(random, 12)) plan.push_back("\b");
  }
  plan.push_back("\r");
  return plan;
}

KeyPlan PlayPlan(SoakRandom& random, PlayStyle& style) {
  if (style.scenario != Scenario::kNone) return ScenarioPlan(random, style);
  if (style.keysPlayed > style.keyBudget) return {OneIn(random, 2) ? "Q" : "\xffX"};
  if (style.cheats && !style.wordTyped) {
    style.wordTyped = true;
    return SecretWord();
  }
  if (AllTreasuresFound() && hero.x == level.upStairsX && hero.y == level.upStairsY) return {"<"};
  if (CheatMode()) {
    KeyPlan cheat = CheatPlan(random, style);
    if (!cheat.empty()) return cheat;
  }
  if (Below(random, 100) < 55) return Walk(random, style);
  return OtherCommand(random);
}

std::string GetOutKey(bool playing, int attempt) {
  constexpr const char* kInPlay[] = {"\x1b", "\r", "q", "\r", "\xffH"};
  constexpr const char* kBeforePlay[] = {"n", "\r", "a", "\r"};
  return playing ? kInPlay[attempt % std::size(kInPlay)]
                 : kBeforePlay[attempt % std::size(kBeforePlay)];
}

std::string KeyText(const std::string& key) {
  std::string text;
  for (char c : key) {
    const unsigned char byte = static_cast<unsigned char>(c);
    if (byte >= 33 && byte <= 126) {
      text += c;
    } else {
      text += '<';
      text += std::to_string(byte);
      text += '>';
    }
  }
  return text;
}
