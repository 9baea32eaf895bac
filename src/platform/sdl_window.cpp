/*
 * Owns the SDL window, renderer and streaming texture, and turns SDL's event queue into key texts
 * and pointer state. PollKey, MouseState, Pause and WaitIdle pass events to HandleEvent, which
 * records them in members: a queue of keys, held and newly pressed buttons, the pointer position,
 * and flags for closing and redrawing. Present compares the page with what Render last showed and
 * draws only on a difference or when the window asks for it.
 */
#include "platform/sdl_window.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

#include "platform/error_page.h"
#include "platform/page_view.h"
#include "platform/sdl_key_map.h"

namespace skyrond {

namespace {

// Long enough that an idle program sleeps, short enough that nothing feels late.
constexpr Uint32 kIdleWaitMs = 15;
constexpr Uint64 kErrorShownMs = 10000;

// Twice the page's size when the display has room for it, else the page's own size.
int StartFactor() {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;
  return usable.w >= 2 * Screen::kWidth && usable.h >= 2 * Screen::kHeight ? 2 : 1;
}

// SDL falls back to drivers that show nothing when no display is reachable; they are used only
// when asked for by name in SDL_VIDEODRIVER.
bool HasDisplay() {
  // Needs a successful SDL_Init: before it the driver name is null, which std::string cannot take.
  std::string driver = SDL_GetCurrentVideoDriver();
  bool invisible = driver == "offscreen" || driver == "dummy";
  return !invisible || SDL_getenv("SDL_VIDEODRIVER") != nullptr;
}

// Other buttons give 0, which leaves the button masks unchanged.
int ButtonBit(Uint8 button) {
  if (button == SDL_BUTTON_LEFT) return 1;
  if (button == SDL_BUTTON_RIGHT) return 2;
  return 0;
}

}  // namespace

SdlWindow::SdlWindow() {
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // SDL reads this when a texture is created, so it must be set before that. Nearest keeps page
  // pixels sharp at whole factors.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
  }
  if (!HasDisplay()) {
    // The destructor does not run when the constructor throws, so SDL is shut down here.
    SDL_Quit();
    throw std::runtime_error("cannot open a window: no display (--headless runs without one)");
  }
  int factor = StartFactor();
  window_ =
      SDL_CreateWindow("Skyrond", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       Screen::kWidth * factor, Screen::kHeight * factor, SDL_WINDOW_RESIZABLE);
  // Each step runs only if the one before worked, so a null texture_ below stands for a failure of
  // any of the three.
  if (window_ != nullptr) renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (renderer_ != nullptr) {
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                 Screen::kWidth, Screen::kHeight);
  }
  if (texture_ == nullptr) {
    // Copied before Release, whose SDL calls could replace the error text.
    std::string reason = SDL_GetError();
    Release();
    throw std::runtime_error("cannot open a window: " + reason);
  }
  SDL_SetWindowMinimumSize(window_, Screen::kWidth, Screen::kHeight);
  SDL_ShowCursor(SDL_DISABLE);
  // Characters arrive as SDL_TEXTINPUT events, which SDL sends only while text input is on.
  SDL_StartTextInput();
}

SdlWindow::~SdlWindow() {
  Release();
}

// Frees in reverse order of creation and copes with a half-built window, so the constructor can
// use it too.
void SdlWindow::Release() {
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  texture_ = nullptr;
  renderer_ = nullptr;
  window_ = nullptr;
  SDL_Quit();
}

std::string SdlWindow::PollKey() {
  PumpEvents();
  // Closing goes before queued keys, and from then on each call returns Alt-X.
  if (closed_) return keys::kAltX;
  if (keys_.empty()) return "";
  std::string key = keys_.front();
  keys_.pop_front();
  return key;
}

MouseInfo SdlWindow::MouseState() {
  PumpEvents();
  MouseInfo info;
  // A left press and release between two calls gives 1 now and 0 next time; a button still held is
  // reported on each call.
  info.buttons = buttonsHeld_ | buttonsPressed_;
  buttonsPressed_ = 0;
  if (!pointerKnown_) return info;
  int windowWidth = 0, windowHeight = 0, outputWidth = 0, outputHeight = 0;
  SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
  SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
  if (windowWidth <= 0 || windowHeight <= 0) return info;
  // Window coordinates and output pixels differ on high-density displays. Adding 0.5 aims at the
  // middle of the point: with a 640 wide window and 1280 output pixels, windowX_ = 10 gives 21,
  // which is page pixel 10.
  double x = (windowX_ + 0.5) * outputWidth / windowWidth;
  double y = (windowY_ + 0.5) * outputHeight / windowHeight;
  PagePixel pixel = PagePixelAt(FitPage(outputWidth, outputHeight), x, y);
  info.px = pixel.px;
  info.py = pixel.py;
  return info;
}

// Waits on the event queue instead of sleeping, so input during the pause is kept and closing the
// window ends it early. Each round waits only for the time left; zero or negative seconds just
// handle what is pending.
void SdlWindow::Pause(double seconds) {
  Uint64 milliseconds = seconds > 0.0 ? static_cast<Uint64>(seconds * 1000.0) : 0;
  Uint64 end = SDL_GetTicks64() + milliseconds;
  for (Uint64 now = SDL_GetTicks64(); now < end && !closed_; now = SDL_GetTicks64()) {
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, static_cast<int>(end - now)) != 0) HandleEvent(event);
  }
  PumpEvents();
}

void SdlWindow::Present(const Screen& screen) {
  if (mustRender_ || PageChanged(screen)) Render(screen);
}

void SdlWindow::WaitIdle() {
  SDL_Event event;
  // Returns at the first event, so input cuts the wait short; events behind it stay queued for the
  // next pump.
  if (SDL_WaitEventTimeout(&event, kIdleWaitMs) != 0) HandleEvent(event);
}

void SdlWindow::ShowError(const Screen& screen, const std::string& message) {
  Screen shown = ErrorPage(screen, message);
  // Takes in what is pending and then discards it, so a key or click from before the message
  // cannot dismiss it.
  PumpEvents();
  keys_.clear();
  buttonsPressed_ = 0;
  Uint64 end = SDL_GetTicks64() + kErrorShownMs;
  while (!closed_ && keys_.empty() && buttonsPressed_ == 0 && SDL_GetTicks64() < end) {
    Present(shown);
    WaitIdle();
  }
  // The copy shown here dies on return, and a later Screen could have its address and revision.
  // Forgetting it makes the next Present draw.
  shownScreen_ = nullptr;
}

void SdlWindow::PumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) HandleEvent(event);
}

void SdlWindow::HandleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      closed_ = true;
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) closed_ = true;
      // The release may go to another window, which would leave the button held here.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) buttonsHeld_ = 0;
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
          event.window.event == SDL_WINDOWEVENT_EXPOSED ||
          event.window.event == SDL_WINDOWEVENT_RESTORED) {
        mustRender_ = true;
      }
      break;
    case SDL_RENDER_TARGETS_RESET:
      mustRender_ = true;
      break;
    case SDL_KEYDOWN:
      HandleKeyDown(event);
      break;
    case SDL_TEXTINPUT:
      if (!dropNextText_) {
        for (std::string& key : KeyTextsOfTyping(event.text.text)) keys_.push_back(key);
      }
      dropNextText_ = false;
      break;
    case SDL_MOUSEMOTION:
      windowX_ = event.motion.x;
      windowY_ = event.motion.y;
      pointerKnown_ = true;
      break;
    case SDL_MOUSEBUTTONDOWN:
      HandleMouseButton(event, true);
      break;
    case SDL_MOUSEBUTTONUP:
      HandleMouseButton(event, false);
      break;
    default:
      break;
  }
}

void SdlWindow::HandleKeyDown(const SDL_Event& event) {
  SDL_Keycode key = event.key.keysym.sym;
  Uint16 modifiers = event.key.keysym.mod;
  // Set anew on each press, so a flag left by an Alt press that sent no text cannot swallow a
  // later character.
  dropNextText_ = SuppressesTextInput(key, modifiers);
  if (IsFullScreenToggle(key, modifiers)) {
    // Auto-repeat is ignored, or holding the key would flip the mode again and again.
    if (event.key.repeat == 0) ToggleFullScreen();
    return;
  }
  std::string text = KeyTextOfPress(key, modifiers);
  if (!text.empty()) keys_.push_back(text);
}

void SdlWindow::HandleMouseButton(const SDL_Event& event, bool down) {
  // A click can come before any motion event, so it sets the position as well.
  windowX_ = event.button.x;
  windowY_ = event.button.y;
  pointerKnown_ = true;
  int bit = ButtonBit(event.button.button);
  if (down) {
    buttonsHeld_ |= bit;
    buttonsPressed_ |= bit;
  } else {
    // Leaves buttonsPressed_ alone, so MouseState can still report a short click.
    buttonsHeld_ &= ~bit;
  }
}

void SdlWindow::ToggleFullScreen() {
  // SDL_WINDOW_FULLSCREEN_DESKTOP includes this bit, so the test recognises the mode set below.
  bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  mustRender_ = true;
}

// Palette entries are compared by value, so a colour change alone also causes a redraw.
bool SdlWindow::PageChanged(const Screen& screen) const {
  if (&screen != shownScreen_ || screen.Revision() != shownRevision_) return true;
  for (int i = 0; i < 16; ++i) {
    if (screen.IndexColour(i) != shownColours_[i]) return true;
  }
  return false;
}

void SdlWindow::Render(const Screen& screen) {
  for (int i = 0; i < 16; ++i) shownColours_[i] = screen.IndexColour(i);
  std::array<Uint32, 16> argb{};
  for (int i = 0; i < 16; ++i) {
    const auto& c = shownColours_[i];
    // Opaque ARGB: red 255, green 128, blue 0 gives 0xFFFF8000.
    argb[i] = 0xFF000000u | (Uint32{c[0]} << 16) | (Uint32{c[1]} << 8) | Uint32{c[2]};
  }
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) == 0) {
    const auto& page = screen.Page();
    for (int py = 0; py < Screen::kHeight; ++py) {
      // The pitch is in bytes and may exceed four times the width, so each row start is computed
      // from it.
      auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels) + py * pitch);
      for (int px = 0; px < Screen::kWidth; ++px)
        row[px] = argb[page[py * Screen::kWidth + px] & 15];
    }
    SDL_UnlockTexture(texture_);
  }
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  PageView view = FitPage(width, height);
  SDL_Rect target{view.x, view.y, view.width, view.height};
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  // Paints the bars around the page black.
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, &target);
  SDL_RenderPresent(renderer_);
  shownScreen_ = &screen;
  shownRevision_ = screen.Revision();
  mustRender_ = false;
}

}  // namespace skyrond
