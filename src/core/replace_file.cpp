#include "core/replace_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>

namespace skyrond {
namespace {

namespace fs = std::filesystem;

constexpr int kMaxLinkHops = 40;  // as the system's own path lookup allows

[[noreturn]] void FailWrite(const std::string& path, int errorNumber) {
  throw FileWriteError(path, std::strerror(errorNumber));
}

// The file a write replaces: `path`, or the end of the chain of symbolic links it starts (a
// relative link counts from the link's own folder). A missing final target is fine: it is
// created.
fs::path FinalTarget(const std::string& path) {
  fs::path target = path;
  std::error_code error;
  for (int hop = 0; hop < kMaxLinkHops && fs::is_symlink(target, error); ++hop) {
    const fs::path next = fs::read_symlink(target, error);
    if (error) break;
    target = next.is_absolute() ? next : target.parent_path() / next;
  }
  return target;
}

std::string FolderOf(const fs::path& file) {
  const fs::path folder = file.parent_path();
  return folder.empty() ? "." : folder.string();
}

// The temporary name of a write by this process: "<file>.tmp<pid>-<n>".
std::string TempName(const fs::path& target, std::random_device& random) {
  return target.string() + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(random());
}

// The open temporary file and, for a named one, its name ("" while it is unnamed).
struct TempFile {
  int fd = -1;
  std::string name;
};

TempFile CreateTempFile(const fs::path& target, std::random_device& random) {
  TempFile temp;
  temp.fd = ::open(FolderOf(target).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
  if (temp.fd >= 0) return temp;
  // Only a file system without unnamed files falls back to a named one.
  if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return temp;
  for (int attempt = 0; attempt < 100; ++attempt) {
    temp.name = TempName(target, random);
    temp.fd = ::open(temp.name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (temp.fd >= 0 || errno != EEXIST) return temp;
  }
  return temp;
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

// The old file's permission bits go to its replacement; a new file keeps the default ones.
bool KeepPermissions(int fd, const fs::path& target) {
  struct stat old {};
  if (::stat(target.c_str(), &old) != 0) return true;
  return ::fchmod(fd, old.st_mode & 07777) == 0;
}

// Gives an unnamed temporary file a name in the target's folder.
bool NameTempFile(TempFile& temp, const fs::path& target, std::random_device& random) {
  if (!temp.name.empty()) return true;
  const std::string self = "/proc/self/fd/" + std::to_string(temp.fd);
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string name = TempName(target, random);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      temp.name = name;
      return true;
    }
    if (errno != EEXIST) return false;
  }
  return false;
}

// Makes the rename itself durable; a folder that cannot be synced is not an error.
void SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// "<base>.tmp<pid>-<digits>": the pid of the writing process, or 0 for any other name.
pid_t TempFilePid(const std::string& name, const std::string& base) {
  const std::string prefix = base + ".tmp";
  if (name.rfind(prefix, 0) != 0) return 0;
  const std::string rest = name.substr(prefix.size());
  const std::size_t dash = rest.find('-');
  if (dash == 0 || dash == std::string::npos || dash + 1 == rest.size() || dash > 9) return 0;
  const auto digits = [](const std::string& t) {
    return t.find_first_not_of("0123456789") == std::string::npos;
  };
  if (!digits(rest.substr(0, dash)) || !digits(rest.substr(dash + 1))) return 0;
  return static_cast<pid_t>(std::stol(rest.substr(0, dash)));
}

bool ProcessRuns(pid_t pid) {
  return ::kill(pid, 0) == 0 || errno != ESRCH;
}

}  // namespace

void ReplaceFile(const std::string& path, const void* data, std::size_t size) {
  const fs::path target = FinalTarget(path);
  std::random_device random;
  TempFile temp = CreateTempFile(target, random);
  if (temp.fd < 0) FailWrite(path, errno);
  bool ok = WriteAll(temp.fd, data, size) && KeepPermissions(temp.fd, target) &&
            ::fsync(temp.fd) == 0 && NameTempFile(temp, target, random);
  int failure = errno;
  if (::close(temp.fd) != 0 && ok) {
    ok = false;
    failure = errno;
  }
  if (ok && ::rename(temp.name.c_str(), target.c_str()) != 0) {
    ok = false;
    failure = errno;
  }
  if (!ok) {
    if (!temp.name.empty()) ::unlink(temp.name.c_str());
    FailWrite(path, failure);
  }
  SyncFolder(FolderOf(target));
}

void RemoveStaleTempFiles(const std::string& path) {
  const fs::path target = FinalTarget(path);
  const std::string base = target.filename().string();
  std::error_code error;
  fs::directory_iterator entry(FolderOf(target), error);
  for (; !error && entry != fs::directory_iterator(); entry.increment(error)) {
    const pid_t pid = TempFilePid(entry->path().filename().string(), base);
    std::error_code ignored;
    if (pid > 0 && !ProcessRuns(pid)) fs::remove(entry->path(), ignored);
  }
}

}  // namespace skyrond
