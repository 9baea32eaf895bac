// The error of a command line that cannot be used: an unknown, repeated or empty option, or a
// value out of its form or range. Every command reports it on standard error with its usage and
// exit code 2.
#pragma once

#include <stdexcept>
#include <string>

namespace skyrond {

class UsageError : public std::runtime_error {
 public:
  explicit UsageError(const std::string& message) : std::runtime_error(message) {}
};

constexpr int kUsageExitCode = 2;
constexpr int kDataExitCode = 1;

}  // namespace skyrond
