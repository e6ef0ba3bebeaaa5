// Evaluation: the check that reveals an item's words and the reward for succeeding.
#pragma once

#include <string>

#include "core/records.h"

// The evaluate-skill check against the item's level; returns "Evaluation failed." when it fails,
// otherwise an empty text. An item already evaluated, and a place without an evaluated word
// (supplies, lights, ammunition, nothing), is left alone.
std::string EvaluateItem(Item& item);
// What a successful evaluation sets, including a ring's or necklace's one-off reward.
void MarkEvaluated(Item& item);
