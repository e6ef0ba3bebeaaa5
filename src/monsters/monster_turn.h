// The monsters' turn: noticing, fleeing, holding distance, attacking, pursuing and wandering.
#pragma once

#include "core/geometry.h"

// Every occupied slot, 1 to 15, moves once; then the view is drawn.
void MonsterTurn();
void MonsterAttack(int slot);
// The character's defence against a monster's blow; a magic monster also meets the magic
// defences.
int CharacterDefense(bool magic);

// The per-monster steps. A cell result has x = -1 when there is none.
void LayTrail(int slot);
CellPos FollowTrail(int slot);
CellPos FollowNoise(int slot);
CellPos StepAway(int slot);
void Wander(int slot);
void Regenerate(int slot);
bool IsBadlyHurt(int slot);
