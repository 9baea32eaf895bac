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
// when it is a regular file within the size limit, whose size it gives; reads then block.
Descriptor OpenChecked(const std::string& path, std::size_t& size) {
  Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (fd.Get() < 0) throw DataError(path + ": " + OpenFailure(errno));
  struct stat info {};
  if (::fstat(fd.Get(), &info) != 0) throw DataError(path + ": " + OpenFailure(errno));
  if (!S_ISREG(info.st_mode)) {
    throw DataError(path + ": the file is " + KindOf(info.st_mode) + ", not a regular file");
  }
  size = static_cast<std::size_t>(info.st_size);
  if (size > kMaxFileBytes) throw DataError(path + ": " + TooLarge(size));
  ::fcntl(fd.Get(), F_SETFL, ::fcntl(fd.Get(), F_GETFL) & ~O_NONBLOCK);
  return fd;
}

// Reads up to `wanted` bytes into `data`; fewer only at the end of the file.
std::size_t ReadUpTo(int fd, const std::string& path, std::uint8_t* data, std::size_t wanted) {
  std::size_t held = 0;
  while (held < wanted) {
    const ssize_t got = ::read(fd, data + held, wanted - held);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw DataError(path + ": " + OpenFailure(errno));
    if (got == 0) break;
    held += static_cast<std::size_t>(got);
  }
  return held;
}

}  // namespace

std::string OpenFailure(int errorNumber) {
  if (errorNumber == ENOENT || errorNumber == ENOTDIR) return "the file is missing";
  return std::string("the file cannot be read (") + std::strerror(errorNumber) + ")";
}

std::vector<std::uint8_t> ReadWholeFile(const std::string& path) {
  std::size_t size = 0;
  const Descriptor fd = OpenChecked(path, size);
  // A byte more than the file holds: the read after the one that takes the whole file finds its
  // end without a larger buffer.
  std::vector<std::uint8_t> bytes(size + 1);
  std::size_t held = ReadUpTo(fd.Get(), path, bytes.data(), bytes.size());
  while (held == bytes.size()) {
    // A file that grows while it is read is held to the same limit.
    if (held > kMaxFileBytes) throw DataError(path + ": " + TooLarge(held));
    bytes.resize(std::min(2 * held, kMaxFileBytes + 1));
    held += ReadUpTo(fd.Get(), path, bytes.data() + held, bytes.size() - held);
  }
  bytes.resize(held);
  return bytes;
}

FileBlocks::FileBlocks(const std::string& path, std::size_t blockBytes)
    : path_(path), block_(blockBytes) {
  fd_ = OpenChecked(path, size_).Release();
}

FileBlocks::~FileBlocks() {
  ::close(fd_);
}

std::span<const std::uint8_t> FileBlocks::Next() {
  const std::size_t got = ReadUpTo(fd_, path_, block_.data(), block_.size());
  read_ += got;
  if (read_ > kMaxFileBytes) throw DataError(path_ + ": " + TooLarge(read_));
  return std::span(block_).first(got);
}

}  // namespace skyrond
