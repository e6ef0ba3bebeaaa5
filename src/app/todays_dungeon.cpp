// Today's seed from the date, and the date from the clock or from the test's variable.
#include "app/todays_dungeon.h"

#include <chrono>
#include <cstdlib>
#include <ctime>

namespace {

// These are the 64-bit FNV-1a starting value and multiplier that SeedOfDay uses.
constexpr uint64_t kOffsetBasis = 14695981039346656037ull;
constexpr uint64_t kPrime = 1099511628211ull;
// February has 29 days in this table; IsDate refuses the 29th itself when the year is not a leap
// year.
constexpr int kDaysInMonth[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Under this rule 2000 is a leap year and 1900 is not.
bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

std::tm UtcNow() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  return utc;
}

// The 32 bytes hold both formats used here, which are 10 and 20 characters long. When strftime
// runs out of room it returns 0, and the result is "".
std::string Written(const std::tm& utc, const char* format) {
  char text[32];
  const size_t length = std::strftime(text, sizeof text, format, &utc);
  return std::string(text, length);
}

}  // namespace

// The prefix and the date are joined into a std::string, so the loop never hashes a closing zero.
// Each byte is cast to unsigned char so the hash comes out the same whether char is signed or not.
uint64_t SeedOfDay(const std::string& date) {
  uint64_t hash = kOffsetBasis;
  for (const char c : "Murkhollow " + date) {
    hash = (hash ^ static_cast<unsigned char>(c)) * kPrime;
  }
  return hash;
}

bool IsDate(const std::string& text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
  for (const size_t at : {0, 1, 2, 3, 5, 6, 8, 9}) {
    if (text[at] < '0' || text[at] > '9') return false;
  }
  const int year = std::atoi(text.substr(0, 4).c_str());
  const int month = std::atoi(text.substr(5, 2).c_str());
  const int day = std::atoi(text.substr(8, 2).c_str());
  if (month < 1 || month > 12 || day < 1 || day > kDaysInMonth[month - 1]) return false;
  return month != 2 || day < 29 || IsLeapYear(year);
}

// Once the variable is set it always wins over the clock. A value that is set but empty is refused
// as no date.
bool Today(std::string& date, std::string& error) {
  if (const char* fixed = std::getenv(kTodayVariable); fixed != nullptr) {
    if (!IsDate(fixed)) {
      error =
          std::string(kTodayVariable) + " must be a date written YYYY-MM-DD, not \"" + fixed + "\"";
      return false;
    }
    date = fixed;
    return true;
  }
  date = Written(UtcNow(), "%Y-%m-%d");
  return true;
}

std::string TimeNow() { return Written(UtcNow(), "%Y-%m-%dT%H:%M:%SZ"); }
