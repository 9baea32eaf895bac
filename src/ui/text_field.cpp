#include "ui/text_field.h"

#include "core/input.h"

namespace skyrond {
namespace {

constexpr char kBlockCursor = '\xDB';  // code page 437 full block

bool Printable(const std::string& key) {
  return key.size() == 1 && static_cast<unsigned char>(key[0]) >= ' ';
}

// The text, then the cursor (or the blank that erases a removed character), clipped to the field.
void ShowField(Screen& scr, int row, int col, std::size_t width, const std::string& text,
               bool changed) {
  if (changed) {
    scr.TextAt(row, col, (text + " ").substr(0, width));
  } else if (text.size() < width) {
    const std::string cursor = std::string(1, kBlockCursor) + " ";
    scr.TextAt(row, col + static_cast<int>(text.size()), cursor.substr(0, width - text.size()));
  }
}

enum class FieldEnd { kEnter, kEsc, kClosed };

// The field's loop; `escEnds` makes Esc end it, otherwise Esc is ignored like any control key.
FieldEnd RunField(ProgramState& s, int row, int col, std::size_t width, bool escEnds,
                  std::string& text) {
  Input& input = *s.input;
  s.screen.TextAt(row, col, std::string(width, ' '));
  while (!input.Closed()) {
    const std::string key = input.PollKey();
    if (key == keys::kEnter) return FieldEnd::kEnter;
    if (escEnds && key == keys::kEsc) return FieldEnd::kEsc;
    bool changed = false;
    if (key == keys::kBackspace && !text.empty()) {
      text.pop_back();
      changed = true;
    } else if (Printable(key) && text.size() < width) {
      text += key;
      changed = true;
    }
    ShowField(s.screen, row, col, width, text, changed);
    input.Present(s.screen);
    if (key.empty()) input.WaitIdle();
  }
  return FieldEnd::kClosed;
}

}  // namespace

std::string ReadTextField(ProgramState& s, int row, int col, std::size_t width) {
  std::string text;
  RunField(s, row, col, width, false, text);
  return text;
}

std::optional<std::string> ReadFieldEntry(ProgramState& s, int row, int col, std::size_t width) {
  std::string text;
  if (RunField(s, row, col, width, true, text) != FieldEnd::kEnter) return std::nullopt;
  return text;
}

}  // namespace skyrond
