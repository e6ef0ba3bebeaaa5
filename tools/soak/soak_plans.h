// What the soak player presses: the start of a game and one command of the command loop at a time.
#pragma once

#include <deque>
#include <random>
#include <string>

using KeyPlan = std::deque<std::string>;
using SoakRandom = std::mt19937_64;

// Games with one aim, recorded as regression games: each ends its own way (a death, a victory
// through the cheat words, saving and loading, a walk through all 25 depths).
enum class Scenario { kNone, kDeath, kVictory, kSavesAndLoads, kAllDepths };
bool ScenarioNamed(const std::string& name, Scenario& scenario);

// How one game is played, drawn when it starts.
struct PlayStyle {
  bool careful = true;  // heals with the cheat key when hurt; a reckless game may die
  // Cheat mode through the secret word: only keys change the game, so every game can be
  // recorded and replayed.
  bool cheats = false;
  bool diving = false;  // walks the cheat keys down to depth 25 and back up to 1
  int diveStep = 1;     // +1 while going down, -1 while going back up
  bool wordTyped = false;
  long keyBudget = 0;  // the game is quit after this many keys
  long keysPlayed = 0;
  Scenario scenario = Scenario::kNone;
  int stepsHere = 0;     // a scenario's steps since its last landmark
  int scenarioStep = 0;  // how far a scenario has gone through its order
};

PlayStyle NewPlayStyle(SoakRandom& random);

// The title, the main menu and character generation up to the first command.
KeyPlan StartPlan(SoakRandom& random);

// One command of the command loop with every key its screens ask for.
KeyPlan PlayPlan(SoakRandom& random, PlayStyle& style);

// A key for a screen that is still open after its plan ran out: Esc, Enter, "q" and arrows in
// turn close every screen the game has. Before play starts they lead through menu and names.
std::string GetOutKey(bool playing, int attempt);

// Printable form of a key for reports: "\xffM" becomes "<255>M", Enter "<13>".
std::string KeyText(const std::string& key);
