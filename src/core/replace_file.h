// Writing a whole file so that a failure never leaves a broken or half-written one behind.
#pragma once

#include <cstddef>
#include <string>

namespace skyrond {

// Replaces (or creates) the file atomically: the bytes go to a new temporary file in the same
// folder, are flushed to disk and the temporary file is renamed over `path`. On any failure an
// old file is untouched, the temporary file is removed and DataError says
// "<path>: the file cannot be written (<reason>)".
void ReplaceFile(const std::string& path, const void* data, std::size_t size);

}  // namespace skyrond
