// The clean-up of temporary files that writes through ReplaceFile left when their process died
// between naming the temporary file and the rename (declared in core/replace_file.h).
//
// A temporary file is stale when no process holds its lock. The lock tells a live writer from a
// dead one where its process id would not: an id is reused by unrelated processes (a stale file
// would then stay for good) and means nothing to a writer in another process namespace or on
// another machine sharing the folder (whose live file would be removed under it).
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "core/replace_file.h"
#include "core/replace_file_paths.h"

namespace skyrond {
namespace {

namespace fs = std::filesystem;

// Removes the file when it is a regular file that nobody holds locked. It is opened without
// following a link and without waiting on a FIFO; the lock is taken on the opened file and the
// name is removed only while it still names that file.
void RemoveIfStale(const fs::path& file) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return;
  struct stat opened {};
  struct stat named {};
  if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
      ::lstat(file.c_str(), &named) == 0 && named.st_dev == opened.st_dev &&
      named.st_ino == opened.st_ino) {
    ::unlink(file.c_str());
  }
  ::close(fd);
}

template <typename IsTemp>
void RemoveStaleIn(const std::string& folder, IsTemp isTemp) {
  std::error_code error;
  fs::directory_iterator entry(folder, error);
  for (; !error && entry != fs::directory_iterator(); entry.increment(error)) {
    if (isTemp(entry->path().filename().string())) RemoveIfStale(entry->path());
  }
}

}  // namespace

void RemoveStaleTempFiles(const std::string& path) {
  const std::string target = FinalTarget(path);
  const std::string base = fs::path(target).filename().string();
  RemoveStaleIn(FolderOf(target),
                [&base](const std::string& name) { return IsTempFileNameOf(name, base); });
}

void RemoveStaleTempFilesIn(const std::string& folder) {
  RemoveStaleIn(folder.empty() ? "." : folder, IsTempFileName);
}

}  // namespace skyrond
