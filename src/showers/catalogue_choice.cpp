/*
 * Ties each catalogue choice to its file and label through one table, which the lookups share.
 */
#include "showers/catalogue_choice.h"

#include <array>

namespace skyrond {
namespace {

// A row's place is its choice less 1, so a new list needs its row last and kNewestCatalogueChoice
// raised.
struct CatalogueYear {
  std::string_view file;
  std::string_view label;
};

// Index choice - 1.
constexpr std::array<CatalogueYear, kNewestCatalogueChoice> kCatalogues = {{
    {"cat2006.tab", "(IMO 2006)"},
    {"cat2007.tab", "(IMO 2007)"},
    {"cat2026.tab", "(IMO 2026)"},
}};

}  // namespace

std::string CatalogueFileOfChoice(int choice) {
  const bool known = choice >= 1 && choice <= kNewestCatalogueChoice;
  return std::string(kCatalogues[(known ? choice : kNewestCatalogueChoice) - 1].file);
}

int NextCatalogueChoice(int choice) {
  // Choice 3 fails the second test and wraps to 1.
  return choice >= 1 && choice < kNewestCatalogueChoice ? choice + 1 : 1;
}

std::string_view CatalogueLabel(std::string_view file) {
  for (const CatalogueYear& c : kCatalogues) {
    if (c.file == file) return c.label;
  }
  return kCatalogues[0].label;
}

}  // namespace skyrond
