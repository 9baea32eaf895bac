// Writing a file whole: every file the program writes (pictures, PDFs, the site list, tables)
// goes through here. The bytes go to a temporary file of a unique name in the file's folder, are
// flushed to disk and get the permission bits of the file they replace; then the temporary file
// is renamed over the file's name. A reader sees the old file or the new one, never a part of
// either; a failure leaves the old file and no temporary file; a run killed at any moment leaves
// at most a temporary file, which the next start removes (RemoveStaleTempFiles).
//
// Temporary files: while the bytes are written the file is unnamed where the file system allows
// it (O_TMPFILE); it is named "<file>.tmp<pid>-<random>" just before the rename (from the start
// where unnamed files are not supported). Its writer holds an exclusive flock on it from its
// creation until after the rename, and the kernel drops that lock when the writer dies however it
// dies: a temporary file that no process holds locked is stale.
//
// The routines are in replace_file.cpp; the clean-up is in stale_temp_files.cpp.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/data_error.h"

namespace skyrond {

// A failed write: what() says "<path>: the file cannot be written (<reason>)"; Reason() is the
// system's message alone ("No space left on device").
class FileWriteError : public DataError {
 public:
  FileWriteError(const std::string& path, const std::string& reason)
      : DataError(path + ": the file cannot be written (" + reason + ")"), reason_(reason) {}
  const std::string& Reason() const { return reason_; }

 private:
  std::string reason_;
};

// What a symbolic link at the file's own name means.
enum class AtLink {
  // The link itself is replaced by the new file and its target is never written: pictures and
  // every other file the program makes. In a sticky folder a link of another user cannot be
  // replaced: the write fails with "Operation not permitted".
  kReplaceLink,
  // The link is followed to its final target (a relative link counts from the link's folder),
  // which is replaced in its own folder; the link stays. The site list, which the README lets
  // live elsewhere through a link.
  kReplaceTarget,
};

// Writes `size` bytes as the file `path`: creates it, or replaces it whole. Throws
// FileWriteError naming `path` with the whole reason; the old file is then untouched and no
// temporary file is left.
void ReplaceFile(const std::string& path, const void* data, std::size_t size,
                 AtLink atLink = AtLink::kReplaceLink);

// The same in pieces, for a writer that produces its file as it goes:
//
//   FileReplacement file(path);
//   file.Write(head.data(), head.size());   // as often as needed; each is one system call
//   file.Commit();                          // now the file is there, whole
//
// A replacement destroyed without Commit() (an exception, an early return) leaves no trace. Every
// member throws FileWriteError naming the path; after a failure the replacement is given up.
class FileReplacement {
 public:
  // Creates the temporary file in the folder of the name that will be replaced.
  explicit FileReplacement(const std::string& path, AtLink atLink = AtLink::kReplaceLink);
  FileReplacement(FileReplacement&& other) noexcept;
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;
  FileReplacement& operator=(FileReplacement&&) = delete;
  ~FileReplacement();

  void Write(const void* data, std::size_t size);
  // Flushes the bytes to disk and renames the temporary file over the file's name.
  void Commit();

  const std::string& Path() const { return path_; }
  bool Committed() const { return committed_; }

 private:
  friend void CommitTogether(std::vector<FileReplacement>& files);
  // The permission bits of the replaced file, the flush to disk, and a name in the folder.
  void Prepare();
  void Rename();
  [[noreturn]] void GiveUp(int errorNumber);

  std::string path_;      // as the caller named it, for the messages
  std::string target_;    // the name the rename replaces
  std::string tempName_;  // "" while the temporary file is unnamed
  int fd_ = -1;           // -1 once committed or given up
  bool committed_ = false;
};

// Commits replacements of files in one folder as a set: each is flushed and named first, then
// all are renamed, in their order, while the folder is locked (an flock on the folder, waited
// for up to 10 s) against other processes committing a set there. So when two runs write the
// same set of names at the same time, the files end up all of one run or all of the other, never
// mixed. Throws FileWriteError at the first failure: the files renamed before it are written
// (Committed()), the others keep their old contents and leave no temporary file.
void CommitTogether(std::vector<FileReplacement>& files);

// Removes the stale temporary files of replacements of `path` (a link at `path` is followed, as
// AtLink::kReplaceTarget writes it): "<file>.tmp<digits>-<digits>" that no process holds locked.
// A temporary file of a live writer, in this process or any other, is kept; so are files that
// cannot be opened or removed, and anything that is not a regular file. Nothing is reported.
void RemoveStaleTempFiles(const std::string& path);
// The same for the temporary files of every file in `folder` (nothing when it does not exist).
void RemoveStaleTempFilesIn(const std::string& folder);

}  // namespace skyrond
