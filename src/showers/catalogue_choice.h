// The yearly shower catalogues the user chooses from with toolbar icon 6, numbered as
// catalogueChoice: 1 = "cat2006.tab" (IMO 2006), 2 = "cat2007.tab" (IMO 2007), 3 = "cat2026.tab"
// (IMO 2026, the newest, which the program starts with).
#pragma once

#include <string>
#include <string_view>

namespace skyrond {

constexpr int kNewestCatalogueChoice = 3;

// The main-catalogue file of a choice 1..3; any other number gives that of the newest list.
std::string CatalogueFileOfChoice(int choice);

// The choice after this one: 3 -> 1 -> 2 -> 3 (2026, 2006, 2007, 2026); any other number goes to 1.
int NextCatalogueChoice(int choice);

// The side-panel label of a main-catalogue file: "(IMO 2026)", "(IMO 2007)", or "(IMO 2006)" for
// "cat2006.tab" and any other name.
std::string_view CatalogueLabel(std::string_view file);

}  // namespace skyrond
