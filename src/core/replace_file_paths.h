// The paths that core/replace_file works with: the name a write replaces, its folder, and the
// names of the temporary files.
#pragma once

#include <string>

namespace skyrond {

// `path`, or the end of the chain of symbolic links it starts (a relative link counts from the
// link's own folder; at most 40 links, as the system's own path lookup allows). A missing final
// target is fine: it is created.
std::string FinalTarget(const std::string& path);

// The folder of a file: its parent, "." for a bare name.
std::string FolderOf(const std::string& file);

// The temporary name of a replacement of `target` by this process: "<target>.tmp<pid>-<n>".
std::string TempFileName(const std::string& target, unsigned n);

// True for the name (without folder) of a temporary file: "<base>.tmp<digits>-<digits>" with a
// base of at least one character; with `base` given, of that base only.
bool IsTempFileName(const std::string& name);
bool IsTempFileNameOf(const std::string& name, const std::string& base);

}  // namespace skyrond
