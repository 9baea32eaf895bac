/*
 * Runs a test body in a forked child, which under root first gives up its rights. The child
 * reports through its exit status, which the parent waits for and turns into a test failure.
 */
#include "unprivileged.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace skyrond::testing {
namespace {

// Gives up the superuser's rights for good; "" when done, else why not.
std::string DropToUnprivilegedUser() {
  // The groups go first and the user last: once the user id is changed, the process may no longer
  // change its groups.
  if (::setgroups(0, nullptr) != 0) return std::string("setgroups: ") + std::strerror(errno);
  if (::setresgid(kUnprivilegedId, kUnprivilegedId, kUnprivilegedId) != 0) {
    return std::string("setresgid: ") + std::strerror(errno);
  }
  if (::setresuid(kUnprivilegedId, kUnprivilegedId, kUnprivilegedId) != 0) {
    return std::string("setresuid: ") + std::strerror(errno);
  }
  // Trying to become root again shows that no saved id was left behind.
  if (::geteuid() == 0 || ::setuid(0) == 0) return "the superuser's rights came back";
  return "";
}

}  // namespace

void AsUnprivilegedUser(const std::vector<std::string>& ownFolders,
                        const std::function<void()>& body) {
  const bool root = ::geteuid() == 0;
  if (root) {
    // Done before the fork, while the process is still root and may give folders away.
    for (const std::string& folder : ownFolders) {
      ASSERT_EQ(::chown(folder.c_str(), kUnprivilegedId, kUnprivilegedId), 0)
          << folder << ": " << std::strerror(errno);
    }
  }
  // Text still in the buffers would be copied into the child and printed twice.
  std::fflush(stdout);
  std::fflush(stderr);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0) << "fork: " << std::strerror(errno);
  if (child == 0) {
    const std::string refused = root ? DropToUnprivilegedUser() : "";
    if (refused.empty()) {
      body();
    } else {
      ADD_FAILURE() << "cannot run as user " << kUnprivilegedId << ": " << refused;
    }
    // _exit does not flush the streams, so the messages would be lost without this.
    std::fflush(stdout);
    std::fflush(stderr);
    ::_exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << "the part run as an unprivileged user failed (its messages stand above)";
}

}  // namespace skyrond::testing
