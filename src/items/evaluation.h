// Evaluation: the check that reveals an item's words and the reward for succeeding.
#pragma once

#include "core/records.h"

// The evaluate-skill check against the item's level; a failure is told on the inventory line.
// A place without an evaluated word (supplies, lights, ammunition, nothing) is left alone.
void EvaluateItem(Item& item);
// What a successful evaluation sets, including a ring's or necklace's one-off reward.
void MarkEvaluated(Item& item);
