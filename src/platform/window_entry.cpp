// The entry point of the window module: the one symbol that the program looks up in it.
#include <exception>
#include <string>

#include "platform/sdl_window.h"
#include "platform/window.h"

extern "C" __attribute__((visibility("default"))) skyrond::Window* skyrond_open_window(
    std::string* error) {
  try {
    return new skyrond::SdlWindow();
  } catch (const std::exception& failure) {
    *error = failure.what();
    return nullptr;
  }
}
