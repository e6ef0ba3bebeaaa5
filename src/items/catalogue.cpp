// Kind lookups and the record operations every item rule is written in.
#include "items/catalogue.h"

#include <cstring>

namespace {

// Which word holds the level and the evaluated flag, per category; -1 where there is none.
struct CategoryWords {
  // An index into Item::word, or -1, which makes ItemLevel return 0.
  int levelWord;
  int evaluatedWord;
};
// Indexed by category code, so the order must follow the codes 0..11; the shield borrows the armor
// indices because its evaluated and level words sit where armor's do.
constexpr CategoryWords kCategoryWords[kCategoryCount + 1] = {
    {-1, -1},                          // empty
    {-1, -1},                          // supply
    {kJewelLevel, kJewelEvaluated},    // necklace
    {kPotionLevel, kPotionEvaluated},  // potion
    {kJewelLevel, kJewelEvaluated},    // ring
    {kWandLevel, kWandEvaluated},      // wand
    {kWeaponLevel, kWeaponEvaluated},  // weapon
    {kArmorLevel, kArmorEvaluated},    // armor
    {-1, -1},                          // light
    {-1, -1},                          // ammunition
    {kArmorLevel, kArmorEvaluated},    // shield
    {kScrollLevel, kScrollEvaluated},  // scroll
};

const CategoryWords* WordsOf(const Item& item) {
  // Codes outside 0..kCategoryCount give nullptr, which every caller turns into 0 or false.
  if (item.category < 0 || item.category > kCategoryCount) return nullptr;
  return &kCategoryWords[item.category];
}

}  // namespace

// Each lookup subtracts its first id: supply 103 is entry 2, Bread, and 106 falls past the end and
// gives nullptr.
const SupplyKind* SupplyKindOf(int id) { return KindEntry(kSupplyKinds, id, 101); }
const JewelKind* NecklaceKindOf(int id) { return KindEntry(kNecklaceKinds, id, 201); }
const JewelKind* RingKindOf(int id) { return KindEntry(kRingKinds, id, 401); }

const char* PotionNameOf(int id) {
  const char* const* entry = KindEntry(kPotionNames, id, 301);
  return entry ? *entry : nullptr;
}

const WeaponKind* WeaponKindOf(int id) { return KindEntry(kWeaponKinds, id, kFirstWeaponId); }
const ArmorKind* ArmorKindOf(int id) { return KindEntry(kArmorKinds, id, 701); }
// Shields read the armor table from 801, so shield 803 and armor 703 both get the Ring entry.
const ArmorKind* ShieldKindOf(int id) { return KindEntry(kArmorKinds, id, 801); }
const LightKind* LightKindOf(int id) { return KindEntry(kLightKinds, id, 51); }

const char* AmmoNameOf(int id) {
  const char* const* entry = KindEntry(kAmmoNames, id, kBoltsId);
  return entry ? *entry : nullptr;
}

int AmmoIdFor(int weaponId) {
  // The missile weapons 642..649, in id order: the sling, four bows, three crossbows.
  constexpr int kAmmoOfMissileWeapon[] = {kPebblesId, kArrowsId, kArrowsId, kArrowsId,
                                          kArrowsId,  kBoltsId,  kBoltsId,  kBoltsId};
  // 642 is index 0, pebbles; 645 is index 3, arrows; 647 gives bolts. An id below 642, such as
  // 601, falls outside the table and gives 0.
  const int* entry = KindEntry(kAmmoOfMissileWeapon, weaponId, 642);
  return entry ? *entry : 0;
}

void SetItemName(Item& item, const std::string& text) {
  // Clearing the whole buffer first leaves no bytes of a longer earlier name, and copying at most
  // kNameLength bytes leaves every byte after them zero.
  std::memset(item.name, 0, sizeof item.name);
  std::memcpy(item.name, text.data(), text.size() < kNameLength ? text.size() : kNameLength);
}

std::string TrimmedText(const char* text, size_t size) {
  // strnlen stops at size even when no terminator is stored. " Leather Armor" comes back as
  // "Leather Armor"; an empty or all-blank field gives an empty string.
  const std::string stored(text, strnlen(text, size));
  const auto first = stored.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  const auto last = stored.find_last_not_of(' ');
  return stored.substr(first, last - first + 1);
}

std::string ItemName(const Item& item) { return TrimmedText(item.name, sizeof item.name); }

void ClearItem(Item& item) {
  // Only category, id and the attribute words are zeroed; the name bytes are left as they are.
  item.category = 0;
  item.id = 0;
  std::memset(item.word, 0, sizeof item.word);
}

void SwapItems(Item& a, Item& b) {
  // The whole record, name included, goes through a temporary copy.
  const Item held = a;
  a = b;
  b = held;
}

int ItemKindCode(const Item& item) {
  // The crown and orb categories are their own kind code; the ordinary categories from supply to
  // scroll use the id.
  if (item.category >= kCrownOnFloor && item.category <= kWhiteOrbOnFloor) return item.category;
  if (item.category >= kSupply && item.category <= kScroll) return item.id;
  return 0;
}

int ItemLevel(const Item& item) {
  const CategoryWords* words = WordsOf(item);
  if (words == nullptr || words->levelWord < 0) return 0;
  return item.word[words->levelWord];
}

int IsEvaluated(const Item& item) {
  const CategoryWords* words = WordsOf(item);
  if (words == nullptr || words->evaluatedWord < 0) return 0;
  // Returns the stored word rather than a bool, and 0 for categories without one.
  return item.word[words->evaluatedWord];
}

bool HasEvaluatedWord(const Item& item) {
  const CategoryWords* words = WordsOf(item);
  return words != nullptr && words->evaluatedWord >= 0;
}

void SetEvaluatedWord(Item& item) {
  // Supplies, lights, ammunition and empty records have no evaluated word and stay unchanged.
  if (HasEvaluatedWord(item)) item.word[WordsOf(item)->evaluatedWord] = 1;
}

uint32_t CategoryColour(const Item& item) {
  // Code 0 and anything outside 1..11 show white.
  if (item.category < 1 || item.category > kCategoryCount) return 0xFFFFFF;
  return kCategories[item.category].colour;
}
