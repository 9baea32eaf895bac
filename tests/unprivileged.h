// A part of a test run as a user without the superuser's rights, where permission bits bind: the
// tests run as root in CI, and root passes every permission check, so a test of an unwritable
// folder or file would prove nothing there. With this helper such a test runs everywhere and
// never skips.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

namespace skyrond::testing {

// The user and group the part runs as under root ("nobody").
constexpr uid_t kUnprivilegedId = 65534;

// Runs `body` in a child process that is not the superuser: as the tests' own user when that is
// not root; under root as user and group kUnprivilegedId without supplementary groups, after the
// folders of `ownFolders` (those folders only, not what they hold) have been given to that user.
// Everything else the body reads must be readable by anyone (a fresh temporary folder is). The
// body's failures (its messages are printed as they happen) fail the test, and so does a child
// that cannot give up the superuser's rights, saying why.
void AsUnprivilegedUser(const std::vector<std::string>& ownFolders,
                        const std::function<void()>& body);

}  // namespace skyrond::testing
