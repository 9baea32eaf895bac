// The page that reports a start-up error in the window: the page as start-up left it, with the
// report written over it in text rows.
#pragma once

#include <string>
#include <vector>

#include "core/screen.h"

namespace skyrond {

// The message broken at blanks into lines of at most width characters (longer words are cut).
std::vector<std::string> WrapText(const std::string& message, int width);

// A copy of the page with the message in colour 4 from text row 2 on and a closing hint in
// colour 7 below it. When the page's palette does not yet tell background, frames and red apart
// (start-up stopped before applying it), the copy gets the palette a new page starts with.
Screen ErrorPage(const Screen& page, const std::string& message);

}  // namespace skyrond
