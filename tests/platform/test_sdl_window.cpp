#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "core/input.h"
#include "core/screen.h"
#include "platform/sdl_window.h"

// gcc names an AddressSanitizer build with __SANITIZE_ADDRESS__, clang with a feature test.
#if defined(__SANITIZE_ADDRESS__)
#define SKYROND_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SKYROND_ADDRESS_SANITIZER 1
#endif
#endif

#if defined(SKYROND_ADDRESS_SANITIZER)
#include <sanitizer/lsan_interface.h>
#endif

namespace skyrond {
namespace {

// The system libraries behind SDL (D-Bus, X11, the GL driver) keep allocations for the life of
// the process and are loaded and unloaded at run time, so leak reports cannot name them; what
// they allocate while a window test runs is not counted as a leak.
#if defined(SKYROND_ADDRESS_SANITIZER)
using SystemLibraryLeaks = __lsan::ScopedDisabler;
#else
struct SystemLibraryLeaks {};
#endif

class SdlWindowTest : public ::testing::Test {
 protected:
  SystemLibraryLeaks systemLibraryLeaks_;

  void SetUp() override {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
    window_ = std::make_unique<SdlWindow>();
    window_->Present(screen_);
    while (window_->PollKey() != "") {
    }
  }

  // The SDL window the SdlWindow opened (the only one of the process).
  static SDL_Window* OpenedWindow() {
    for (Uint32 id = 1; id < 64; ++id) {
      if (SDL_Window* window = SDL_GetWindowFromID(id)) return window;
    }
    return nullptr;
  }

  static void PushKey(SDL_Keycode key, Uint16 modifiers) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    event.key.keysym.mod = modifiers;
    SDL_PushEvent(&event);
  }

  static void PushText(const char* text) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    SDL_strlcpy(event.text.text, text, sizeof(event.text.text));
    SDL_PushEvent(&event);
  }

  static void PushMotion(int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    SDL_PushEvent(&event);
  }

  static void PushButton(Uint8 button, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.button = button;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    SDL_PushEvent(&event);
  }

  Screen screen_;
  std::unique_ptr<SdlWindow> window_;
};

TEST_F(SdlWindowTest, KeyPressesAndTypingBecomeKeyTextsInOrder) {
  PushKey(SDLK_UP, KMOD_NONE);
  PushText("ab");
  PushKey(SDLK_x, KMOD_LALT);
  PushText("x");  // the system's text for Alt-X is not typing
  PushKey(SDLK_KP_ENTER, KMOD_NONE);
  PushKey(SDLK_ESCAPE, KMOD_NONE);
  PushKey(SDLK_BACKSPACE, KMOD_NONE);
  PushKey(SDLK_a, KMOD_NONE);
  PushText("a");
  std::vector<std::string> expected = {
      keys::kUp, "a", "b", keys::kAltX, keys::kEnter, keys::kEsc, keys::kBackspace, "a", ""};
  for (const std::string& key : expected) EXPECT_EQ(window_->PollKey(), key);
}

TEST_F(SdlWindowTest, KeysArrivingDuringAPauseAreKept) {
  PushKey(SDLK_DOWN, KMOD_NONE);
  window_->Pause(0.05);
  EXPECT_EQ(window_->PollKey(), keys::kDown);
}

TEST_F(SdlWindowTest, PointerMapsToPagePixelsClamped) {
  SDL_Window* window = OpenedWindow();
  ASSERT_NE(window, nullptr);
  int width = 0, height = 0;
  SDL_GetWindowSize(window, &width, &height);
  struct Case {
    int x, y, px, py;
  } cases[] = {{0, 0, 0, 0},
               {width - 1, height - 1, 639, 479},
               {width / 2, height / 2, 320, 240},
               {-10, height + 50, 0, 479},
               {width + 50, -10, 639, 0}};
  for (const Case& c : cases) {
    PushMotion(c.x, c.y);
    MouseInfo mouse = window_->MouseState();
    EXPECT_EQ(mouse.px, c.px) << c.x << "," << c.y << " in " << width << "x" << height;
    EXPECT_EQ(mouse.py, c.py) << c.x << "," << c.y << " in " << width << "x" << height;
    EXPECT_EQ(mouse.buttons, 0);
  }
}

TEST_F(SdlWindowTest, AClickBetweenTwoPollsIsReportedOnce) {
  PushButton(SDL_BUTTON_LEFT, true);
  PushButton(SDL_BUTTON_LEFT, false);
  EXPECT_EQ(window_->MouseState().buttons, 1);
  EXPECT_EQ(window_->MouseState().buttons, 0);

  PushButton(SDL_BUTTON_RIGHT, true);
  EXPECT_EQ(window_->MouseState().buttons, 2);
  EXPECT_EQ(window_->MouseState().buttons, 2);  // still held
  PushButton(SDL_BUTTON_RIGHT, false);
  EXPECT_EQ(window_->MouseState().buttons, 0);
}

TEST_F(SdlWindowTest, ClosingTheWindowEndsTheInputAsAltX) {
  EXPECT_FALSE(window_->Closed());
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = SDL_WINDOWEVENT_CLOSE;
  SDL_PushEvent(&event);
  EXPECT_EQ(window_->PollKey(), keys::kAltX);
  EXPECT_TRUE(window_->Closed());
  EXPECT_EQ(window_->PollKey(), keys::kAltX);
}

// Resource check: a program that only polls and waits must leave the processor alone.
// A loop that spun would use a whole core; an idle one waits in WaitIdle. The first fifth of a
// second (SDL and the GL driver settling) is not measured, and the bound leaves room for a busy
// test machine.
TEST_F(SdlWindowTest, AnIdleLoopUsesLittleProcessorTime) {
  using Clock = std::chrono::steady_clock;
  auto idleFor = [this](std::chrono::milliseconds span) {
    const Clock::time_point start = Clock::now();
    while (Clock::now() - start < span) {
      window_->PollKey();
      window_->MouseState();
      window_->Present(screen_);
      window_->WaitIdle();
    }
  };
  idleFor(std::chrono::milliseconds(200));
  const Clock::time_point start = Clock::now();
  const std::clock_t cpuStart = std::clock();
  idleFor(std::chrono::milliseconds(1000));
  double cpuSeconds = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
  double wallSeconds = std::chrono::duration<double>(Clock::now() - start).count();
  EXPECT_LT(cpuSeconds / wallSeconds, 0.25);
}

}  // namespace
}  // namespace skyrond
