// What the player is told about an item: the one-line description, the names derived from an
// item's codes, and the full-screen details page.
#pragma once

#include <string>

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

// The details page of one item; returns after a key, with every waiting key discarded.
void ShowItemDetails(const Item& item);
