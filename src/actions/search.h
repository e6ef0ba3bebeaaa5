// The skill commands that take no turn: search, disarm a trap, scan the monsters in sight.
#pragma once

void Search();
void DisarmTrap();
void ScanMonsters();
