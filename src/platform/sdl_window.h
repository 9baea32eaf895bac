// The interactive platform: an SDL2 window that shows the page and turns keyboard and mouse
// events into the key texts and mouse states of Input. The page is scaled by the largest whole
// factor that fits (letterboxed); F11 and Alt-Enter switch full screen; the system pointer is
// hidden because the program draws its own. Built into the window module only.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>

#include "core/screen.h"
#include "platform/window.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace skyrond {

class SdlWindow : public Window {
 public:
  // Opens the window; throws std::runtime_error when SDL cannot open one.
  SdlWindow();
  ~SdlWindow() override;
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  std::string PollKey() override;
  // A button pressed and released between two calls is still reported once.
  MouseInfo MouseState() override;
  int MouseReset() override { return -1; }
  void Pause(double seconds) override;
  void Present(const Screen& screen) override;
  void WaitIdle() override;
  bool Closed() const override { return closed_; }

  void ShowError(const Screen& screen, const std::string& message) override;

 private:
  void Release();
  void PumpEvents();
  void HandleEvent(const SDL_Event& event);
  void HandleKeyDown(const SDL_Event& event);
  void HandleMouseButton(const SDL_Event& event, bool down);
  void ToggleFullScreen();
  bool PageChanged(const Screen& screen) const;
  void Render(const Screen& screen);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  std::deque<std::string> keys_;
  bool dropNextText_ = false;
  bool closed_ = false;
  bool pointerKnown_ = false;  // no pointer event yet: the page centre is reported
  int windowX_ = 0;            // pointer position in window coordinates
  int windowY_ = 0;
  int buttonsHeld_ = 0;
  int buttonsPressed_ = 0;  // pressed since the last MouseState
  bool mustRender_ = true;
  const Screen* shownScreen_ = nullptr;
  std::uint64_t shownRevision_ = 0;
  std::array<std::array<std::uint8_t, 3>, 16> shownColours_{};
};

}  // namespace skyrond
