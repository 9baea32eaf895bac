// How SDL key presses and typed text become the key texts that PollKey returns: one character,
// or CHR$(0) + scan code for the extended keys the program knows (arrows, Alt-X).
#pragma once

#include <SDL.h>

#include <string>
#include <vector>

namespace skyrond {

// The key text of a key press, or "" when the press types a character (which arrives as text
// input instead) or means nothing to the program. The keypad arrows count while Num Lock is off.
std::string KeyTextOfPress(SDL_Keycode key, Uint16 modifiers);

// F11 and Alt-Enter switch between window and full screen; they reach the program as no key.
bool IsFullScreenToggle(SDL_Keycode key, Uint16 modifiers);

// True for presses whose text input, if the system sends one, is not typing: Alt combinations.
bool SuppressesTextInput(SDL_Keycode key, Uint16 modifiers);

// One key text per printable ASCII character of typed UTF-8 text; other characters are dropped
// because the program's fields and font hold only these.
std::vector<std::string> KeyTextsOfTyping(const char* utf8);

}  // namespace skyrond
