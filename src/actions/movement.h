// Stepping: attacks by walking, doors opened by walking, water, traps, light, recovery.
#pragma once

// The step or attack toward the neighbouring cell (tx, ty).
void MoveCharacter(int tx, int ty);
void TriggerTrap();
void BurnLight();
bool IsMissileWeapon(int id);

// A closed door becomes open (6 becomes 9, 7 becomes 8); nothing ever closes it again.
void OpenDoor(int x, int y);
