#include "core/replace_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <random>
#include <thread>
#include <utility>

#include "core/replace_file_paths.h"

namespace skyrond {
namespace {

constexpr int kNameAttempts = 100;
// How long a set waits for another process's commit in the same folder, which takes a few
// renames; past it (a stopped process holds the lock) the set is committed without the lock.
constexpr auto kFolderLockWait = std::chrono::seconds(10);
constexpr auto kFolderLockPoll = std::chrono::milliseconds(1);

unsigned RandomNumber() {
  static thread_local std::mt19937 generator{std::random_device{}()};
  return static_cast<unsigned>(generator());
}

// An unnamed temporary file in `folder`, or -1 with errno set. Only a file system without
// unnamed files (EOPNOTSUPP, EISDIR, EINVAL) makes the caller fall back to a named one.
int OpenUnnamed(const std::string& folder) {
  return ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
}

bool NoUnnamedFiles(int errorNumber) {
  return errorNumber == EOPNOTSUPP || errorNumber == EISDIR || errorNumber == EINVAL;
}

// Makes the renames durable; a folder that cannot be synced is not an error.
void SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// The exclusive lock of a folder for committing a set, held while it lives. A folder that cannot
// be opened or locked (a file system without locks) is committed to without it.
class FolderLock {
 public:
  explicit FolderLock(const std::string& folder)
      : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (fd_ < 0) return;
    const auto giveUp = std::chrono::steady_clock::now() + kFolderLockWait;
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
      if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() > giveUp) {
        return;
      }
      std::this_thread::sleep_for(kFolderLockPoll);
    }
  }
  ~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
  }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int fd_;
};

}  // namespace

FileReplacement::FileReplacement(const std::string& path, AtLink atLink)
    : path_(path), target_(atLink == AtLink::kReplaceTarget ? FinalTarget(path) : path) {
  fd_ = OpenUnnamed(FolderOf(target_));
  if (fd_ < 0 && NoUnnamedFiles(errno)) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
      tempName_ = TempFileName(target_, RandomNumber());
      fd_ = ::open(tempName_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (fd_ >= 0 || errno != EEXIST) break;
    }
  }
  if (fd_ < 0) {
    tempName_.clear();
    GiveUp(errno);
  }
  // The lock marks the file as a live writer's for the clean-up; a named file is open to the
  // clean-up for the moment before this call.
  ::flock(fd_, LOCK_EX | LOCK_NB);
}

FileReplacement::FileReplacement(FileReplacement&& other) noexcept
    : path_(std::move(other.path_)),
      target_(std::move(other.target_)),
      tempName_(std::move(other.tempName_)),
      fd_(other.fd_),
      committed_(other.committed_) {
  other.fd_ = -1;
  other.tempName_.clear();
}

FileReplacement::~FileReplacement() {
  if (fd_ < 0) return;
  if (!tempName_.empty()) ::unlink(tempName_.c_str());
  ::close(fd_);
}

void FileReplacement::GiveUp(int errorNumber) {
  if (!tempName_.empty()) ::unlink(tempName_.c_str());
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  tempName_.clear();
  throw FileWriteError(path_, std::strerror(errorNumber));
}

void FileReplacement::Write(const void* data, std::size_t size) {
  if (fd_ < 0) throw FileWriteError(path_, "the write was given up");
  const char* bytes = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t wrote = ::write(fd_, bytes, size);
    if (wrote < 0 && errno == EINTR) continue;
    // A write that stores nothing without an error is a full device.
    if (wrote <= 0) GiveUp(wrote < 0 ? errno : ENOSPC);
    bytes += wrote;
    size -= static_cast<std::size_t>(wrote);
  }
}

void FileReplacement::Prepare() {
  if (fd_ < 0) throw FileWriteError(path_, "the write was given up");
  // The old file's permission bits go to its replacement; a new file, or one that replaces a
  // link or anything but a regular file, keeps the default ones.
  struct stat old {};
  if (::lstat(target_.c_str(), &old) == 0 && S_ISREG(old.st_mode) &&
      ::fchmod(fd_, old.st_mode & 07777) != 0) {
    GiveUp(errno);
  }
  if (::fsync(fd_) != 0) GiveUp(errno);
  if (!tempName_.empty()) return;
  const std::string self = "/proc/self/fd/" + std::to_string(fd_);
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    const std::string name = TempFileName(target_, RandomNumber());
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      tempName_ = name;
      return;
    }
    if (errno != EEXIST) GiveUp(errno);
  }
  GiveUp(EEXIST);
}

void FileReplacement::Rename() {
  if (::rename(tempName_.c_str(), target_.c_str()) != 0) GiveUp(errno);
  // The bytes are on disk already (fsync), so closing cannot lose them; the lock goes with it.
  ::close(fd_);
  fd_ = -1;
  tempName_.clear();
  committed_ = true;
}

void FileReplacement::Commit() {
  Prepare();
  Rename();
  SyncFolder(FolderOf(target_));
}

void CommitTogether(std::vector<FileReplacement>& files) {
  if (files.empty()) return;
  for (FileReplacement& file : files) file.Prepare();
  const std::string folder = FolderOf(files.front().target_);
  const FolderLock lock(folder);
  try {
    for (FileReplacement& file : files) file.Rename();
  } catch (const FileWriteError&) {
    SyncFolder(folder);
    throw;
  }
  SyncFolder(folder);
}

void ReplaceFile(const std::string& path, const void* data, std::size_t size, AtLink atLink) {
  FileReplacement file(path, atLink);
  file.Write(data, size);
  file.Commit();
}

}  // namespace skyrond
