/*
 * Translates SDL key codes, modifiers and typed text into key texts, without keeping any state.
 * Presses that type characters give "" here and are picked up by KeyTextsOfTyping.
 */
#include "platform/sdl_key_map.h"

#include "core/input.h"

namespace skyrond {

namespace {

bool IsEnter(SDL_Keycode key) {
  return key == SDLK_RETURN || key == SDLK_KP_ENTER;
}

std::string ArrowText(SDL_Keycode key, Uint16 modifiers) {
  bool keypadArrows = (modifiers & KMOD_NUM) == 0;
  if (key == SDLK_UP || (keypadArrows && key == SDLK_KP_8)) return keys::kUp;
  if (key == SDLK_DOWN || (keypadArrows && key == SDLK_KP_2)) return keys::kDown;
  if (key == SDLK_LEFT || (keypadArrows && key == SDLK_KP_4)) return keys::kLeft;
  if (key == SDLK_RIGHT || (keypadArrows && key == SDLK_KP_6)) return keys::kRight;
  return "";
}

}  // namespace

std::string KeyTextOfPress(SDL_Keycode key, Uint16 modifiers) {
  // Tested first, or Alt-Enter would be returned as Enter.
  if (IsFullScreenToggle(key, modifiers)) return "";
  if (IsEnter(key)) return keys::kEnter;
  if (key == SDLK_ESCAPE) return keys::kEsc;
  if (key == SDLK_BACKSPACE) return keys::kBackspace;
  if (key == SDLK_x && (modifiers & KMOD_ALT) != 0) return keys::kAltX;
  return ArrowText(key, modifiers);
}

bool IsFullScreenToggle(SDL_Keycode key, Uint16 modifiers) {
  return key == SDLK_F11 || (IsEnter(key) && (modifiers & KMOD_ALT) != 0);
}

bool SuppressesTextInput(SDL_Keycode key, Uint16 modifiers) {
  // Only left Alt blocks all text: right Alt is AltGr on many layouts and types real characters.
  // With right Alt only Alt-X is blocked.
  return (modifiers & KMOD_LALT) != 0 || KeyTextOfPress(key, modifiers) == keys::kAltX;
}

std::vector<std::string> KeyTextsOfTyping(const char* utf8) {
  std::vector<std::string> texts;
  for (const char* c = utf8; *c != '\0'; ++c) {
    // Each byte of a multi-byte UTF-8 character lies outside this range, so the whole character
    // disappears.
    if (*c >= ' ' && *c <= '~') texts.emplace_back(1, *c);
  }
  return texts;
}

}  // namespace skyrond
