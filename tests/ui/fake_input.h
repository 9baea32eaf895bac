// An input source for loop tests that need what a script cannot give (both buttons at once) or
// want to count the pauses, idle waits and presentations of the page.
#pragma once

#include <deque>
#include <string>

#include "core/input.h"

namespace skyrond::testing {

class FakeInput : public Input {
 public:
  struct Turn {
    std::string key;
    MouseInfo mouse;
  };

  // Each PollKey takes the next turn; after the last one the source closes and the buttons are
  // released.
  void Add(const std::string& key, MouseInfo mouse) { turns_.push_back({key, mouse}); }
  void AddIdle(int n) {
    for (int i = 0; i < n; ++i) turns_.push_back({"", mouse_});
  }

  std::string PollKey() override {
    if (turns_.empty()) {
      closed_ = true;
      mouse_.buttons = 0;
      return "";
    }
    Turn t = turns_.front();
    turns_.pop_front();
    mouse_ = t.mouse;
    return t.key;
  }
  MouseInfo MouseState() override { return mouse_; }
  int MouseReset() override { return -1; }
  void Pause(double) override { ++pauses; }
  void Present(const Screen&) override { ++presents; }
  void WaitIdle() override { ++idleWaits; }
  bool Closed() const override { return closed_; }

  int pauses = 0;
  int presents = 0;
  int idleWaits = 0;

 private:
  std::deque<Turn> turns_;
  MouseInfo mouse_;
  bool closed_ = false;
};

// The mouse at a logical point: px = x + 320, py = 239 - y.
inline MouseInfo MouseAt(int x, int y, int buttons = 0) {
  return {buttons, x + 320, 239 - y};
}

}  // namespace skyrond::testing
