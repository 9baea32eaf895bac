// Writers stopped where a crash leaves temporary files behind: after naming them, before renaming
// them. The test holds the folder's commit lock (HeldFolder, the flock that CommitTogether takes);
// a child process commits a set of files there and waits at that lock with its temporary files
// named. The test then kills it, as a crash would, or releases the folder and lets it finish.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "core/replace_file.h"

namespace skyrond::testing {

// Holds the commit lock of `folder` while it lives (or until Release).
class HeldFolder {
 public:
  explicit HeldFolder(const std::string& folder)
      : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    EXPECT_GE(fd_, 0) << folder;
    EXPECT_EQ(::flock(fd_, LOCK_EX), 0) << folder;
  }
  ~HeldFolder() { Release(); }
  HeldFolder(const HeldFolder&) = delete;
  HeldFolder& operator=(const HeldFolder&) = delete;

  // Also what a forked child does first: its copy of the descriptor would keep the lock.
  void Release() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_;
};

// The names in `folder` that end in ".tmp<digits>-<digits>", sorted.
inline std::vector<std::string> TempFileNames(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    const std::size_t mark = name.rfind(".tmp");
    if (mark != std::string::npos && name.find('-', mark) != std::string::npos) {
      names.push_back(name);
    }
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Waits until `folder` holds `count` temporary files; false after 30 s.
inline bool WaitForTempFiles(const std::string& folder, std::size_t count) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (TempFileNames(folder).size() < count) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

// A child process that writes `bytes` as each of `paths` (files of the folder that `held` holds)
// and commits them together. The constructor returns once the child's temporary files are named,
// that is while it waits for the folder.
class StoppedWriter {
 public:
  StoppedWriter(HeldFolder& held, const std::vector<std::string>& paths, const std::string& bytes) {
    const std::string folder = std::filesystem::path(paths.front()).parent_path().string();
    const std::size_t before = TempFileNames(folder).size();
    pid_ = ::fork();
    if (pid_ == 0) {
      held.Release();
      std::vector<FileReplacement> files;
      for (const std::string& path : paths) {
        files.emplace_back(path);
        files.back().Write(bytes.data(), bytes.size());
      }
      CommitTogether(files);
      ::_exit(0);
    }
    EXPECT_GT(pid_, 0);
    EXPECT_TRUE(WaitForTempFiles(folder, before + paths.size())) << "the writer never stopped";
  }
  ~StoppedWriter() {
    if (pid_ > 0) Kill();
  }
  StoppedWriter(const StoppedWriter&) = delete;
  StoppedWriter& operator=(const StoppedWriter&) = delete;

  // Ends the child as a crash would: no clean-up of its own.
  void Kill() {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = 0;
  }
  // The child's exit code once it has finished (the caller released the folder); -1 when it
  // did not end normally.
  int Wait() {
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = 0;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  pid_t pid_ = 0;
};

}  // namespace skyrond::testing
