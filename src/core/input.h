// The one input interface of the program: a non-blocking key poll, a polled mouse, a pause and
// the page shown to the user. Two sources implement it: the SDL2 window and the scripted source
// of headless runs.
#pragma once

#include <string>

namespace skyrond {

class Screen;

struct MouseInfo {
  int buttons = 0;  // bit 0 left, bit 1 right
  int px = 320;     // physical pixel column 0..639
  int py = 240;     // physical pixel row 0..479
};

// Key texts returned by PollKey: one character, or CHR$(0) + scan code for extended keys.
namespace keys {
inline const std::string kEnter = "\r";
inline const std::string kEsc = "\x1b";
inline const std::string kBackspace = "\b";
inline const std::string kUp = std::string("\0H", 2);     // scan code 72
inline const std::string kDown = std::string("\0P", 2);   // scan code 80
inline const std::string kLeft = std::string("\0K", 2);   // scan code 75
inline const std::string kRight = std::string("\0M", 2);  // scan code 77
inline const std::string kAltX = std::string("\0-", 2);   // scan code 45
}  // namespace keys

class Input {
 public:
  virtual ~Input() = default;
  // "" when no key is waiting; never waits.
  virtual std::string PollKey() = 0;
  virtual MouseInfo MouseState() = 0;
  // -1 when a mouse is present, 0 otherwise.
  virtual int MouseReset() = 0;
  virtual void Pause(double seconds) = 0;
  // Shows the page if it changed since the last call (the window); nothing for scripts.
  virtual void Present(const Screen& screen) = 0;
  // Called by a polling loop when a turn had nothing to do: waits for the next event with a short
  // timeout so that an idle program uses no processor time.
  virtual void WaitIdle() = 0;
  // True once the window was closed or the script has ended: every loop then leaves as by Alt-X.
  virtual bool Closed() const = 0;
};

}  // namespace skyrond
