#include "platform/window_module.h"

#include <dlfcn.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace skyrond {

namespace {

std::string LoaderError(const std::string& path) {
  const char* reason = dlerror();
  std::string text = reason != nullptr ? reason : "unknown error";
  // The loader's messages mostly start with the path, which the caller names already.
  if (text.starts_with(path + ": ")) text.erase(0, path.size() + 2);
  return text;
}

[[noreturn]] void ModuleFailed(const std::string& path, const std::string& reason) {
  throw std::runtime_error("cannot open the window: " + path + ": " + reason);
}

OpenWindowEntry LoadEntry() {
  static OpenWindowEntry entry = nullptr;
  if (entry != nullptr) return entry;
  std::string path = WindowModulePath();
  void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (module == nullptr) ModuleFailed(path, LoaderError(path));
  dlerror();
  entry = reinterpret_cast<OpenWindowEntry>(dlsym(module, kOpenWindowEntry));
  if (entry == nullptr) {
    std::string reason = LoaderError(path);
    dlclose(module);
    ModuleFailed(path, reason);
  }
  return entry;
}

}  // namespace

std::string WindowModulePath() {
  std::error_code failed;
  std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", failed);
  if (!failed) {
    const std::filesystem::path folder = program.parent_path();
    // Beside the program (a build tree), then the install layout's library folder below the
    // program's own prefix (an install into another prefix, or a moved one).
    for (const std::filesystem::path& module :
         {folder / kWindowModuleName,
          folder.parent_path() / SKYROND_WINDOW_MODULE_PREFIX_DIR / kWindowModuleName}) {
      if (std::filesystem::exists(module, failed)) return module.string();
    }
  }
  return std::string(SKYROND_WINDOW_MODULE_DIR) + "/" + kWindowModuleName;
}

std::unique_ptr<Window> OpenWindow() {
  OpenWindowEntry entry = LoadEntry();
  std::string error;
  std::unique_ptr<Window> window(entry(&error));
  if (window == nullptr) throw std::runtime_error(error);
  return window;
}

}  // namespace skyrond
