// What the player is told about an item: the one-line description, the names derived from an
// item's codes, and what the full-screen details page shows.
#pragma once

#include <string>
#include <vector>

#include "core/records.h"

// The one-line description; when it is not empty the text colour becomes the category colour,
// so the caller prints the text in it straight after.
std::string ItemDescription(const Item& item);

std::string MagicEffectName(const Item& item);
std::string PotionEffectName(const Item& item);
std::string WeaponSkillName(const Item& item);
std::string ScrollKindName(const Item& item);

// The text with every letter in upper case, as titles show names.
std::string UpperCase(std::string text);

// What the details page of an item shows: its title (none for an empty slot, the kind name for a
// read scroll) and the lines under it.
struct ItemDetails {
  std::string title;
  std::vector<std::string> lines;
};
ItemDetails DetailsOf(const Item& item);
