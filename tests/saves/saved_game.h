// A small saved game for the save tests, copies of the running game, and whole-file reads and
// writes.
#pragma once

#include <memory>
#include <vector>

#include "core/records.h"
#include "saves/scratch_game.h"

// A small but complete game: a room, an item, a trap, a monster with a trail, some noise.
void BuildGame();

ScratchGame CopyOfGame();
// Makes the copy the running game.
void PutGame(const ScratchGame& copy);
// Whether the running game is the copy, byte for byte.
bool GameEquals(const ScratchGame& copy);

std::vector<char> ReadFile(const char* path);
void WriteFile(const char* path, const std::vector<char>& bytes);
