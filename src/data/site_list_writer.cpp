#include "data/site_list_writer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>

#include "core/data_error.h"
#include "core/number_text.h"

namespace skyrond {
namespace {

constexpr std::size_t kMaxTextLength = 255;  // what ReadTextItem keeps of an item

// A text as a quoted item that ReadTextItem gives back unchanged: a double quote would end the
// item early, so it becomes an apostrophe; line ends become blanks; the length is cut to what
// the reader keeps.
std::string QuotedText(const std::string& text) {
  std::string safe = text.substr(0, kMaxTextLength);
  for (char& c : safe) {
    if (c == '"') c = '\'';
    if (c == '\r' || c == '\n') c = ' ';
  }
  return "\"" + safe + "\"";
}

std::string SiteLine(const ObserverSite& site) {
  return QuotedText(site.name) + "," + PlainNumber(site.elevation) + "," +
         PlainNumber(site.longitude) + "," + PlainNumber(site.latitude) + "," +
         PlainNumber(site.timeZone) + "," + QuotedText(site.zoneAbbreviation) + "\r\n";
}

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

bool WriteAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t wrote = ::write(fd, text.data() + done, text.size() - done);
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

std::string SiteListText(const SiteList& list) {
  std::string text = PlainNumber(list.currentSite) + "\r\n";
  for (const ObserverSite& site : list.sites) text += SiteLine(site);
  return text;
}

void WriteSiteList(const std::string& path, const SiteList& list) {
  const std::string text = SiteListText(list);
  std::string tempPath;
  const int fd = CreateTempFile(path, tempPath);
  if (fd < 0) FailWrite(path, errno);
  const bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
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
