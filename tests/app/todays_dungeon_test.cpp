// Today's dungeon: the seed of a date, which texts are dates, and the date a test fixes.
#include "app/todays_dungeon.h"

#include <gtest/gtest.h>
#include <stdlib.h>

namespace {

TEST(TodaysDungeon, TheSeedOfADateIsTheFnv1aHashOfItsText) {
  // Worked out by hand from the 64-bit FNV-1a of "Murkhollow 2026-12-17"; the page's test holds
  // the same number.
  EXPECT_EQ(SeedOfDay("2026-12-17"), 10209243938192948520ull);
  EXPECT_NE(SeedOfDay("2026-12-18"), SeedOfDay("2026-12-17"));
}

TEST(TodaysDungeon, OnlyARealDateWrittenInFullIsADate) {
  const struct {
    const char* text;
    bool date;
  } kCases[] = {
      {"2026-12-17", true},  {"2024-02-29", true},  {"2000-02-29", true},  {"2026-02-29", false},
      {"1900-02-29", false}, {"2026-04-31", false}, {"2026-13-01", false}, {"2026-00-10", false},
      {"2026-12-00", false}, {"2026-1-17", false},  {"2026/12/17", false}, {"2026-12-17 ", false},
      {"", false},           {"tomorrow!!", false}, {"+026-12-17", false},
  };
  for (const auto& c : kCases) EXPECT_EQ(IsDate(c.text), c.date) << c.text;
}

TEST(TodaysDungeon, ATestFixesTheDateAndAMalformedOneIsRefused) {
  std::string date;
  std::string error;
  setenv(kTodayVariable, "2026-12-17", 1);
  EXPECT_TRUE(Today(date, error));
  EXPECT_EQ(date, "2026-12-17");
  setenv(kTodayVariable, "17.12.2026", 1);
  EXPECT_FALSE(Today(date, error));
  EXPECT_EQ(error, "MURKHOLLOW_TODAY must be a date written YYYY-MM-DD, not \"17.12.2026\"");
  unsetenv(kTodayVariable);
  EXPECT_TRUE(Today(date, error));
  EXPECT_TRUE(IsDate(date));
}

}  // namespace
