#include "core/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "core/data_error.h"

namespace skyrond {
namespace {

// Closes the descriptor.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return fd_; }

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

// Checks that the open file is a regular file within the size limit and returns its size. The
// file is opened without blocking (a FIFO would otherwise wait for a writer); reads then block.
std::size_t CheckedSize(const std::string& path, const Descriptor& fd) {
  struct stat info {};
  if (::fstat(fd.Get(), &info) != 0) throw DataError(path + ": " + OpenFailure(errno));
  if (!S_ISREG(info.st_mode)) {
    throw DataError(path + ": the file is " + KindOf(info.st_mode) + ", not a regular file");
  }
  const auto size = static_cast<std::size_t>(info.st_size);
  if (size > kMaxFileBytes) throw DataError(path + ": " + TooLarge(size));
  ::fcntl(fd.Get(), F_SETFL, ::fcntl(fd.Get(), F_GETFL) & ~O_NONBLOCK);
  return size;
}

}  // namespace

std::string OpenFailure(int errorNumber) {
  if (errorNumber == ENOENT || errorNumber == ENOTDIR) return "the file is missing";
  return std::string("the file cannot be read (") + std::strerror(errorNumber) + ")";
}

std::vector<std::uint8_t> ReadWholeFile(const std::string& path) {
  const Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (fd.Get() < 0) throw DataError(path + ": " + OpenFailure(errno));
  // A byte more than the file holds: the read after the one that takes the whole file finds its
  // end without a larger buffer.
  std::vector<std::uint8_t> bytes(CheckedSize(path, fd) + 1);
  std::size_t held = 0;
  for (;;) {
    if (held == bytes.size()) {
      // A file that grows while it is read is held to the same limit.
      if (held > kMaxFileBytes) throw DataError(path + ": " + TooLarge(held));
      bytes.resize(std::min(2 * held, kMaxFileBytes + 1));
    }
    const ssize_t got = ::read(fd.Get(), bytes.data() + held, bytes.size() - held);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw DataError(path + ": " + OpenFailure(errno));
    if (got == 0) break;
    held += static_cast<std::size_t>(got);
  }
  bytes.resize(held);
  return bytes;
}

}  // namespace skyrond
