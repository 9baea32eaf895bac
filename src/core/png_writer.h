// Writes the page as an 8-bit palette PNG: each pixel's value is its colour index, the palette
// holds the 16 colours the indices currently show.
#pragma once

#include <string>

#include "core/screen.h"

namespace skyrond {

// Throws DataError("<path>: cannot write the picture: <reason>") when the file cannot be
// written; a half-written file is removed.
void WritePagePng(const Screen& screen, const std::string& path);

}  // namespace skyrond
