// Writing a whole file so that a failure never leaves a broken or half-written one behind, and a
// write killed at any moment leaves no temporary file for good.
#pragma once

#include <cstddef>
#include <string>

#include "core/data_error.h"

namespace skyrond {

// A failed write: what() says "<path>: the file cannot be written (<reason>)"; Reason() is the
// system's message alone ("Permission denied").
class FileWriteError : public DataError {
 public:
  FileWriteError(const std::string& path, const std::string& reason)
      : DataError(path + ": the file cannot be written (" + reason + ")"), reason_(reason) {}
  const std::string& Reason() const { return reason_; }

 private:
  std::string reason_;
};

// Replaces (or creates) the file atomically. A symbolic link is followed: its target is replaced,
// in the target's folder, and the link stays. The bytes go to an unnamed temporary file in that
// folder (a named one where the file system has none), are flushed to disk, get the permission
// bits of the file they replace, and the file is named and renamed over the old one. On any
// failure an old file is untouched, no temporary file is left and FileWriteError names `path`.
void ReplaceFile(const std::string& path, const void* data, std::size_t size);

// Removes the temporary files that replacements of `path` left behind when their process was
// killed between naming the temporary file and the rename: "<file>.tmp<pid>-<n>" of a process
// that no longer runs. Files it cannot remove are left; nothing is reported.
void RemoveStaleTempFiles(const std::string& path);

}  // namespace skyrond
