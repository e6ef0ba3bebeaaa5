// Spending experience on attributes and skills, and the two secret words of the same prompt.
#pragma once

#include <string>

// The number at the start of the typed text, rounded half to even; 0 when it starts with none
// (or with one too large to be any statistic).
int LeadingNumber(const std::string& text);

// Switches the cheat or egg mode when text is exactly one of the secret words.
void ApplySecretWord(const std::string& text);

// Statistic n of the improvement screen (1..7 attributes, 8..26 skills): buys it and returns 1,
// or returns 0 with refusal set to the text to show, or returns 0 with refusal empty when n names
// nothing.
int ImproveStatistic(int n, std::string& refusal);

// The price in experience of statistic n, 0 for a number that names none.
int ImprovementPrice(int n);
