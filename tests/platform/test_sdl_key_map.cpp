/*
 * Checks the functions that turn SDL key presses and typed text into the program's key texts.
 * Named keys come from presses through KeyTextOfPress, and characters come from text input through
 * KeyTextsOfTyping. An ordinary letter therefore gives an empty text as a press, or it would
 * arrive twice. Alt combinations need the two further tests, for full screen switches and for text
 * to be dropped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/input.h"
#include "platform/sdl_key_map.h"

namespace skyrond {
namespace {

struct PressCase {
  SDL_Keycode key;
  Uint16 modifiers;
  // Empty when the press means nothing to the program.
  std::string text;
};

class KeyPress : public ::testing::TestWithParam<PressCase> {};

TEST_P(KeyPress, GivesTheProgramsKeyText) {
  EXPECT_EQ(KeyTextOfPress(GetParam().key, GetParam().modifiers), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyPress,
    ::testing::Values(
        PressCase{SDLK_UP, KMOD_NONE, keys::kUp}, PressCase{SDLK_DOWN, KMOD_NONE, keys::kDown},
        PressCase{SDLK_LEFT, KMOD_NONE, keys::kLeft},
        PressCase{SDLK_RIGHT, KMOD_NONE, keys::kRight},
        PressCase{SDLK_RETURN, KMOD_NONE, keys::kEnter},
        PressCase{SDLK_KP_ENTER, KMOD_NONE, keys::kEnter},
        PressCase{SDLK_ESCAPE, KMOD_NONE, keys::kEsc},
        PressCase{SDLK_BACKSPACE, KMOD_NONE, keys::kBackspace},
        PressCase{SDLK_x, KMOD_LALT, keys::kAltX}, PressCase{SDLK_x, KMOD_RALT, keys::kAltX},
        // Typing arrives as text input, not as a press.
        PressCase{SDLK_x, KMOD_NONE, ""}, PressCase{SDLK_a, KMOD_LSHIFT, ""},
        // Keypad arrows count only while Num Lock is off (else they type digits).
        PressCase{SDLK_KP_8, KMOD_NONE, keys::kUp}, PressCase{SDLK_KP_2, KMOD_NONE, keys::kDown},
        PressCase{SDLK_KP_4, KMOD_NONE, keys::kLeft}, PressCase{SDLK_KP_6, KMOD_NONE, keys::kRight},
        PressCase{SDLK_KP_8, KMOD_NUM, ""},
        // Full screen switches are no key to the program.
        PressCase{SDLK_F11, KMOD_NONE, ""}, PressCase{SDLK_RETURN, KMOD_LALT, ""},
        PressCase{SDLK_KP_ENTER, KMOD_RALT, ""}, PressCase{SDLK_F1, KMOD_NONE, ""}));

// Each switch accepted here must give an empty text in the KeyPress table, while Enter without Alt
// stays an ordinary key there.
TEST(FullScreenToggle, F11AndAltEnterOnly) {
  EXPECT_TRUE(IsFullScreenToggle(SDLK_F11, KMOD_NONE));
  EXPECT_TRUE(IsFullScreenToggle(SDLK_RETURN, KMOD_LALT));
  EXPECT_TRUE(IsFullScreenToggle(SDLK_KP_ENTER, KMOD_RALT));
  EXPECT_FALSE(IsFullScreenToggle(SDLK_RETURN, KMOD_NONE));
  EXPECT_FALSE(IsFullScreenToggle(SDLK_RETURN, KMOD_LCTRL));
}

// X is suppressed with either Alt because both give Alt-X as a press; its text would otherwise
// follow as a second key.
TEST(TextSuppression, AltCombinationsAreNotTyping) {
  EXPECT_TRUE(SuppressesTextInput(SDLK_x, KMOD_LALT));
  EXPECT_TRUE(SuppressesTextInput(SDLK_x, KMOD_RALT));
  EXPECT_TRUE(SuppressesTextInput(SDLK_a, KMOD_LALT));
  // Right Alt also serves as AltGr, which types characters such as @ on many layouts.
  EXPECT_FALSE(SuppressesTextInput(SDLK_q, KMOD_RALT));
  EXPECT_FALSE(SuppressesTextInput(SDLK_x, KMOD_LSHIFT));
}

// Works byte by byte on UTF-8: the two bytes of the accented letter lie above the ASCII range and
// 0x7f is a control character, so both go, while "~" (0x7e) is the last one kept.
TEST(Typing, KeepsPrintableAsciiOnly) {
  std::vector<std::string> expected = {"a", " ", "1", "~"};
  EXPECT_EQ(KeyTextsOfTyping("a 1\xc3\xa9~\x7f"), expected);
  EXPECT_TRUE(KeyTextsOfTyping("\xe2\x82\xac").empty());
}

}  // namespace
}  // namespace skyrond
