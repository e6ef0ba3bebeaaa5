// The one-line description of an item, its derived names and what its details page shows.
#include "items/description.h"

#include <cctype>
#include <vector>

#include "items/catalogue.h"
#include "presentation/colours.h"
#include "presentation/screen.h"

namespace {

std::string Number(int n) { return std::to_string(n); }

// "+" in front of a value of 0 or more; a negative value brings its own "-".
std::string Signed(int n) {
  // Signed(3) gives "+3", Signed(0) gives "+0" and Signed(-2) gives "-2", because std::to_string
  // already writes the minus sign.
  std::string text = n >= 0 ? "+" : "";
  return text.append(Number(n));
}

// Only a word of exactly 0 gets the "* " mark; any other value gets none.
std::string UnevaluatedMark(int evaluated) { return evaluated == 0 ? "* " : ""; }

// Only a cursed word of exactly 1 adds the suffix; any other value adds nothing.
std::string Cursed(int cursed) { return cursed == 1 ? " Cursed" : ""; }

// Supply ids 101..103 are the only ones shown with a health value, both here and on the details
// page.
bool IsFood(int id) { return id >= 101 && id <= 103; }

// A light shows a turn count only when LightKindOf finds an entry for its id.
bool IsLightKind(int id) { return LightKindOf(id) != nullptr; }

// Armor and shields share the evaluated, AC and cursed word positions, so only the defence
// modifier word is passed in. An evaluated item with AC 5, modifier -2 and a curse reads as its
// name followed by " AC: 5 (-2) Cursed".
std::string ProtectionDescription(const Item& item, int defenseModWord) {
  const int evaluated = item.word[kArmorEvaluated];
  std::string text = UnevaluatedMark(evaluated) + ItemName(item);
  if (evaluated == 1) {
    text += " AC: " + Number(item.word[kArmorAc]) + " (" + Signed(item.word[defenseModWord]) + ")" +
            Cursed(item.word[kArmorCursed]);
  }
  return text;
}

std::string DescriptionText(const Item& item) {
  const std::string name = ItemName(item);
  switch (item.category) {
    case kSupply: {
      // Supplies carry their own known word instead of an evaluated word. GenerateSupply sets it
      // to 0 for a supply with a coin factor, so such a supply is shown with the mark.
      std::string text = (item.word[kSupplyKnown] == 0 ? "* " : "") + name;
      if (IsFood(item.id)) text += " (" + Number(item.word[kSupplyHealth]) + " health)";
      return text;
    }
    case kNecklace:
    case kRing: {
      const int evaluated = item.word[kJewelEvaluated];
      std::string text = UnevaluatedMark(evaluated) + name;
      if (evaluated == 1) {
        const int mod = item.word[kJewelMagicMod];
        // A modifier of 0 or more gets " +", and a negative one gets a bare space because it
        // brings its own minus. Mod 3 gives " (<effect> +3)" and mod -2 gives " (<effect> -2)".
        text += " (" + MagicEffectName(item) + (mod >= 0 ? " +" : " ") + Number(mod) + ")" +
                Cursed(item.word[kJewelCursed]);
      }
      return text;
    }
    case kPotion: {
      const int evaluated = item.word[kPotionEvaluated];
      std::string text = UnevaluatedMark(evaluated) + name;
      if (evaluated == 1) {
        const int magnitude = item.word[kPotionMagnitude];
        // Potions get no curse suffix; a cursed one shows through the cursed effect name and a
        // negative magnitude.
        text += " of " + PotionEffectName(item) + " (" + Signed(magnitude) + ")";
      }
      return text;
    }
    case kWand: {
      const int evaluated = item.word[kWandEvaluated];
      std::string text = UnevaluatedMark(evaluated) + name;
      if (evaluated == 1) {
        text += " (Chg: " + Number(item.word[kWandCharges]) +
                ", Dam: " + Number(item.word[kWandDamage]) + ")";
      }
      return text;
    }
    case kWeapon: {
      const int evaluated = item.word[kWeaponEvaluated];
      std::string text = UnevaluatedMark(evaluated) + name;
      if (evaluated == 1) {
        // Both modifiers are signed, so to-hit 2 and damage -1 give " (+2, -1)", followed by "
        // Cursed" when the curse word is 1.
        text += " (" + Signed(item.word[kWeaponToHitMod]) + ", " +
                Signed(item.word[kWeaponDamageMod]) + ")" + Cursed(item.word[kWeaponCursed]);
      }
      return text;
    }
    case kArmor:
      return ProtectionDescription(item, kArmorDefenseMod);
    case kShield:
      return ProtectionDescription(item, kShieldDefenseMod);
    case kLight: {
      std::string text = name;
      if (IsLightKind(item.id)) text += " (" + Number(item.word[kLightTurns]) + " turns)";
      return text;
    }
    case kAmmo:
      // Ammunition has no evaluation mark and always shows its count.
      return name + " (" + Number(item.word[kAmmoCount]) + ")";
    case kScroll:
      // An evaluated scroll shows only its kind name, without the item name. An unevaluated one
      // shows the marked item name.
      if (item.word[kScrollEvaluated] == 1) return ScrollKindName(item);
      return "* " + name;
    default:
      // Any other category, including 0 for an empty slot, gives empty text, so ItemDescription
      // leaves the colour alone.
      return "";
  }
}

std::string CursedLine(int cursed) { return cursed == 1 ? "Cursed" : "Not cursed"; }

// Shields are read through the armor word positions for the curse, strength, AC and magic
// modifier; only their two defence words differ and are passed in.
void AddProtectionLines(const Item& item, int defenseModWord, int defenseMagicWord,
                        std::vector<std::string>& lines) {
  lines.push_back(CursedLine(item.word[kArmorCursed]));
  lines.push_back("Str req: " + Number(item.word[kArmorStrength]));
  lines.push_back("AC: " + Number(item.word[kArmorAc]));
  lines.push_back("Def Mod: " + Number(item.word[defenseModWord]));
  lines.push_back("Def magic: " + Number(item.word[defenseMagicWord]));
  lines.push_back("Magic mod: " + Number(item.word[kArmorMagicMod]));
}

// The lines of the details page under the title, and the title itself, which a read scroll
// changes to its kind name.
std::vector<std::string> DetailLines(const Item& item, std::string& title) {
  std::vector<std::string> lines;
  // An unevaluated item that has an evaluated word shows the single "Not evaluated" line. The
  // title is then left as DetailsOf set it, so an unevaluated scroll keeps its item name.
  if (HasEvaluatedWord(item)) {
    if (IsEvaluated(item) != 1) return {"Not evaluated"};
    lines.push_back("Evaluated");
  }
  switch (item.category) {
    case kLight:
      if (IsLightKind(item.id)) lines.push_back("Turns: " + Number(item.word[kLightTurns]));
      break;
    case kAmmo:
      lines.push_back("Count: " + Number(item.word[kAmmoCount]));
      break;
    case kSupply:
      if (IsFood(item.id)) lines.push_back("Health: " + Number(item.word[kSupplyHealth]));
      break;
    case kNecklace:
    case kRing:
      lines.push_back(CursedLine(item.word[kJewelCursed]));
      // A ring or necklace whose magic word is 0 shows "Not magic" instead of an effect and a
      // modifier.
      if (item.word[kJewelMagic] == 0) {
        lines.push_back("Not magic");
      } else {
        lines.push_back(MagicEffectName(item));
        lines.push_back("Mod: " + Number(item.word[kJewelMagicMod]));
      }
      break;
    case kPotion:
      lines.push_back("Effect: " + PotionEffectName(item));
      lines.push_back("Mod: " + Number(item.word[kPotionMagnitude]));
      break;
    case kWand:
      lines.push_back("Dam: " + Number(item.word[kWandDamage]));
      lines.push_back("Charges: " + Number(item.word[kWandCharges]));
      break;
    case kWeapon:
      lines.push_back(CursedLine(item.word[kWeaponCursed]));
      lines.push_back("Hands: " + Number(item.word[kWeaponHands]));
      lines.push_back("Str req: " + Number(item.word[kWeaponStrength]));
      lines.push_back("Skill: " + WeaponSkillName(item));
      lines.push_back("Damage: " + Number(item.word[kWeaponDamage]));
      lines.push_back("To hit mod: " + Number(item.word[kWeaponToHitMod]));
      lines.push_back("Damage mod: " + Number(item.word[kWeaponDamageMod]));
      break;
    case kArmor:
      AddProtectionLines(item, kArmorDefenseMod, kArmorDefenseMagic, lines);
      break;
    case kShield:
      AddProtectionLines(item, kShieldDefenseMod, kShieldDefenseMagic, lines);
      break;
    case kScroll:
      // This is reached only past the evaluation check above, and it overwrites the title that
      // DetailsOf passed in by reference.
      title = ScrollKindName(item);
      lines.push_back("Mod: " + Number(item.word[kScrollPower]));
      break;
    default:
      break;
  }
  return lines;
}

}  // namespace

std::string ItemDescription(const Item& item) {
  const std::string text = DescriptionText(item);
  // The colour is changed only for non-empty text, as a side effect the caller relies on when it
  // prints next.
  if (!text.empty()) SetColour(CategoryColour(item), kBlack);
  return text;
}

std::string MagicEffectName(const Item& item) {
  // Effect codes are counted from 1. A code with no table entry gives "No effect".
  const char* const* name = KindEntry(kMagicEffectNames, item.word[kJewelEffect], 1);
  return name ? *name : "No effect";
}

std::string PotionEffectName(const Item& item) {
  const PotionEffectNames* names = KindEntry(kPotionEffectNames, item.word[kPotionEffect], 1);
  if (names == nullptr) return "";
  // Any nonzero cursed word picks the cursed name, not only 1. An effect code with no entry gives
  // empty text.
  return item.word[kPotionCursed] != 0 ? names->cursed : names->helping;
}

std::string WeaponSkillName(const Item& item) {
  const char* const* name = KindEntry(kWeaponSkillNames, item.word[kWeaponSkill], 1);
  return name ? *name : "";
}

std::string ScrollKindName(const Item& item) {
  // Scroll names are looked up by the item id counted from kScrollOfHealing, not by one of the
  // item's words.
  const char* const* name = KindEntry(kScrollKindNames, item.id, kScrollOfHealing);
  return name ? *name : "";
}

std::string UpperCase(std::string text) {
  // Each char goes through unsigned char first, because std::toupper on a negative char value is
  // undefined.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

ItemDetails DetailsOf(const Item& item) {
  ItemDetails details;
  // An item with category 0 gets no title. DetailLines may still replace the title through the
  // reference passed next.
  if (item.category != 0) details.title = ItemName(item);
  details.lines = DetailLines(item, details.title);
  return details;
}
