// The window as the program sees it: the input and page of Input, and the page that reports a
// start-up error. The SDL2 window that implements it lives in the window module
// (skyrond-window.so), which the program loads only when it opens the window, so that the batch
// commands and the headless runs never load SDL2 or the libraries behind it.
#pragma once

#include <string>

#include "core/input.h"

namespace skyrond {

class Screen;

class Window : public Input {
 public:
  // Shows a start-up error over the page until a key, a click, the window closing or about ten
  // seconds.
  virtual void ShowError(const Screen& screen, const std::string& message) = 0;
};

// The module's one entry point, found by the name kOpenWindowEntry: opens the window and returns
// it (the caller deletes it), or returns nullptr with the reason in *error.
using OpenWindowEntry = Window* (*)(std::string* error);
inline constexpr const char* kOpenWindowEntry = "skyrond_open_window";

// The module's file name.
inline constexpr const char* kWindowModuleName = "skyrond-window.so";

}  // namespace skyrond
