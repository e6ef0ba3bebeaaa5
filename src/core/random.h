// The game's random source: seeded 64-bit generator, scripted draws for tests, and rounding.
#pragma once

#include <cstdint>
#include <initializer_list>

// Seeds the generator; the game does it once (from the clock unless told a seed), tests with
// fixed numbers.
void SeedRandom(uint64_t seed);

// A uniform real in [0, 1) with 53 random bits, or the next scripted real if any are queued.
double RandomReal();

// Queues reals that the next draws return in order, before the generator resumes.
void ScriptRandomReals(std::initializer_list<double> reals);
void ClearScriptedReals();
int ScriptedRealsLeft();

// Nearest integer, halves to the even neighbour: 0.5 -> 0, 1.5 -> 2, 2.5 -> 2.
int RoundHalfEven(double value);
