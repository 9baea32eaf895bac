#include "core/replace_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>

#include "core/data_error.h"

namespace skyrond {
namespace {

[[noreturn]] void FailWrite(const std::string& path, int errorNumber) {
  throw DataError(path + ": the file cannot be written (" + std::strerror(errorNumber) + ")");
}

// Creates a new temporary file next to `path`; returns its descriptor and sets `tempPath`.
int CreateTempFile(const std::string& path, std::string& tempPath) {
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    tempPath = path + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(random());
    const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

bool WriteAll(int fd, const void* data, std::size_t size) {
  const char* bytes = static_cast<const char*>(data);
  std::size_t done = 0;
  while (done < size) {
    const ssize_t wrote = ::write(fd, bytes + done, size - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return false;
    done += static_cast<std::size_t>(wrote);
  }
  return true;
}

// Makes the rename itself durable; a folder that cannot be synced is not an error.
void SyncFolderOf(const std::string& path) {
  const std::string folder = std::filesystem::path(path).parent_path().string();
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

void ReplaceFile(const std::string& path, const void* data, std::size_t size) {
  std::string tempPath;
  const int fd = CreateTempFile(path, tempPath);
  if (fd < 0) FailWrite(path, errno);
  // A full disk that write() does not report yet shows up at the latest in fsync.
  const bool written = WriteAll(fd, data, size) && ::fsync(fd) == 0;
  const int writeError = errno;
  const bool closed = ::close(fd) == 0;
  const int closeError = errno;
  if (!written || !closed) {
    ::unlink(tempPath.c_str());
    FailWrite(path, written ? closeError : writeError);
  }
  if (::rename(tempPath.c_str(), path.c_str()) != 0) {
    const int renameError = errno;
    ::unlink(tempPath.c_str());
    FailWrite(path, renameError);
  }
  SyncFolderOf(path);
}

}  // namespace skyrond
