// The input source of headless runs and tests: keys, typing, pointer moves, clicks and waits read
// from a script, one event per line:
//
//   key NAME          Up, Down, Left, Right, Enter, Esc, Backspace, Alt-X, Space or one character
//   text STRING       types the rest of the line after "text " verbatim, one character per turn
//   move X Y          pointer to the logical point (X, Y): px = X + 320, py = 239 - Y
//   click X Y [right] move there and press the left (or right) button for this turn only
//   wait N            N turns without input
//
// Outside text lines "#" starts a comment; blank lines are ignored.
//
// Every PollKey call is one turn of the program's loops: it applies the next event and returns its
// key ("" for moves, clicks and waits). When the script is used up, PollKey first runs the action
// given to OnScriptEnd (the picture of the page as the script left it, before any loop or panel
// reacts to the end), then returns Alt-X and the source is closed. Pausing takes no time and
// nothing is shown.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/input.h"

namespace skyrond {

class ScriptInput : public Input {
 public:
  // Reads a script file; throws DataError naming the file (and line) when it cannot be read or a
  // line is not an event.
  static ScriptInput FromFile(const std::string& path);
  // A script given as text; errors name it as sourceName.
  explicit ScriptInput(const std::string& script, const std::string& sourceName = "script");

  std::string PollKey() override;
  MouseInfo MouseState() override { return mouse_; }
  int MouseReset() override { return -1; }
  void Pause(double) override {}
  void Present(const Screen&) override {}
  void WaitIdle() override {}
  bool Closed() const override { return closed_; }

  // Runs once, when PollKey finds the script used up.
  void OnScriptEnd(std::function<void()> action) { onEnd_ = std::move(action); }

  struct Event {
    enum class Kind { kKey, kMove, kClick, kWait } kind = Kind::kKey;
    std::string key;  // kKey
    int px = 0;       // kMove, kClick
    int py = 0;
    int buttons = 0;  // kClick
    long turns = 0;   // kWait
  };

 private:
  std::vector<Event> events_;
  std::size_t next_ = 0;
  long waitTurnsLeft_ = 0;
  MouseInfo mouse_;
  bool closed_ = false;
  std::function<void()> onEnd_;
};

}  // namespace skyrond
