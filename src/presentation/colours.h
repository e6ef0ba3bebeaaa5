// The colours of the game's text: white on black, yellow headings, the title's red.
#pragma once

#include <cstdint>

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kYellow = 0xFFFF00;  // headings
constexpr uint32_t kTitleRed = 0xE32636;
