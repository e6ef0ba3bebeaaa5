// The seeded generator (xoshiro256**), the scripted-draw queue and half-to-even rounding.
#include "core/random.h"

#include <cmath>
#include <deque>

namespace {

// These nonzero starting words let RandomReal draw before any seed is set; SeedRandom overwrites
// all four.
uint64_t state[4] = {0x9E3779B97F4A7C15ull, 0xBF58476D1CE4E5B9ull, 0x94D049BB133111EBull, 1};
std::deque<double> scripted;

uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

uint64_t NextBits() {
  const uint64_t result = Rotl(state[1] * 5, 7) * 9;
  const uint64_t t = state[1] << 17;
  state[2] ^= state[0];
  state[3] ^= state[1];
  state[1] ^= state[2];
  state[0] ^= state[3];
  state[2] ^= t;
  state[3] = Rotl(state[3], 45);
  return result;
}

}  // namespace

void SeedRandom(uint64_t seed) {
  // Each word takes the next SplitMix output as the seed advances, so no seed, 0 included, leaves
  // the state all zero. Reseeding also drops any queued scripted reals.
  for (uint64_t& word : state) word = SplitMix(seed);
  scripted.clear();
}

double RandomReal() {
  if (!scripted.empty()) {
    const double next = scripted.front();
    scripted.pop_front();
    return next;
  }
  // The top 53 bits scaled by 2^-53 give multiples of 2^-53 from 0 up to 1 - 2^-53, so 1.0 is
  // never returned.
  return static_cast<double>(NextBits() >> 11) * 0x1.0p-53;
}

void ScriptRandomReals(std::initializer_list<double> reals) {
  scripted.insert(scripted.end(), reals.begin(), reals.end());
}

void ClearScriptedReals() { scripted.clear(); }

int ScriptedRealsLeft() { return static_cast<int>(scripted.size()); }

// nearbyint follows the current floating-point rounding mode, so halves go to even only under the
// default round-to-nearest mode.
int RoundHalfEven(double value) { return static_cast<int>(std::nearbyint(value)); }
