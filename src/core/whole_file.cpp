#include "core/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/data_error.h"

namespace skyrond {
namespace {

// Closes the descriptor unless it was handed on.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(Descriptor&& other) noexcept : fd_(other.Release()) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return fd_; }
  int Release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }

 private:
  int fd_;
};

std::string KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  return "a special file";
}

std::string TooLarge(std::size_t bytes) {
  return "the file holds " + std::to_string(bytes) + " bytes, more than the " +
         std::to_string(kMaxFileBytes) + " a file may hold";
}

// Opens the file without blocking (a FIFO would otherwise wait for a writer) and keeps it only
// when it is a regular file within the size limit.
Descriptor OpenChecked(const std::string& path) {
  Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (fd.Get() < 0) throw DataError(path + ": " + OpenFailure(errno));
  struct stat info {};
  if (::fstat(fd.Get(), &info) != 0) throw DataError(path + ": " + OpenFailure(errno));
  if (!S_ISREG(info.st_mode)) {
    throw DataError(path + ": the file is " + KindOf(info.st_mode) + ", not a regular file");
  }
  if (static_cast<std::size_t>(info.st_size) > kMaxFileBytes) {
    throw DataError(path + ": " + TooLarge(static_cast<std::size_t>(info.st_size)));
  }
  ::fcntl(fd.Get(), F_SETFL, ::fcntl(fd.Get(), F_GETFL) & ~O_NONBLOCK);
  return fd;
}

}  // namespace

std::string OpenFailure(int errorNumber) {
  if (errorNumber == ENOENT || errorNumber == ENOTDIR) return "the file is missing";
  return std::string("the file cannot be read (") + std::strerror(errorNumber) + ")";
}

std::vector<std::uint8_t> ReadWholeFile(const std::string& path) {
  const Descriptor fd = OpenChecked(path);
  std::vector<std::uint8_t> bytes;
  std::uint8_t buffer[65536];
  for (;;) {
    const ssize_t got = ::read(fd.Get(), buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw DataError(path + ": " + OpenFailure(errno));
    if (got == 0) break;
    bytes.insert(bytes.end(), buffer, buffer + got);
    // A file that grows while it is read is held to the same limit.
    if (bytes.size() > kMaxFileBytes) throw DataError(path + ": " + TooLarge(bytes.size()));
  }
  return bytes;
}

std::FILE* OpenRegularFile(const std::string& path) {
  Descriptor fd = OpenChecked(path);
  std::FILE* file = ::fdopen(fd.Get(), "rb");
  if (file == nullptr) throw DataError(path + ": " + OpenFailure(errno));
  fd.Release();
  return file;
}

}  // namespace skyrond
