/*
 * Parses a whole script into a list of events during construction, so a bad line fails before the
 * first turn; PollKey then walks that list with next_. AddLine strips and splits a line, and
 * AddTyping or AddCommand appends its events. The parsing helpers throw LineError without knowing
 * their place in the script, and ParseScript turns it into a DataError that names source and line.
 */
#include "platform/script_input.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <sstream>
#include <utility>

#include "core/data_error.h"
#include "core/whole_file.h"

namespace skyrond {

namespace {

using Event = ScriptInput::Event;

// A long wait is a mistake rather than a plan: a million turns is far beyond any test.
constexpr long kMaxWaitTurns = 1000000;

// The reason a line is not an event; turned into a DataError with the file and line.
struct LineError {
  std::string problem;
};

// The lambda takes unsigned char because std::tolower is undefined for negative char values.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

Event KeyEvent(std::string key) {
  Event event;
  event.key = std::move(key);
  return event;
}

// A fixed ASCII range, independent of the locale; bytes above 126 fail whether char is signed or
// not.
bool IsPrintable(char c) {
  return c >= ' ' && c <= '~';
}

// Names match in any letter case, but a single character is returned as written, so "key a" and
// "key A" give different keys.
std::string KeyOfName(const std::string& name) {
  static const std::string kSpace = " ";
  static const std::pair<const char*, const std::string*> kNamed[] = {
      {"up", &keys::kUp},
      {"down", &keys::kDown},
      {"left", &keys::kLeft},
      {"right", &keys::kRight},
      {"enter", &keys::kEnter},
      {"esc", &keys::kEsc},
      {"backspace", &keys::kBackspace},
      {"alt-x", &keys::kAltX},
      {"space", &kSpace}};
  std::string lower = Lower(name);
  for (const auto& [label, key] : kNamed) {
    if (lower == label) return *key;
  }
  if (name.size() == 1 && IsPrintable(name[0])) return name;
  throw LineError{
      "key: unknown key '" + name +
      "' (Up, Down, Left, Right, Enter, Esc, Backspace, Alt-X, Space or one character)"};
}

// The number must fill the token: "12a" stops early, "+5" is refused by from_chars, and a value
// too large for long sets the error code. All end in the same message.
long WholeNumber(const std::string& token, long low, long high, const std::string& what) {
  long value = 0;
  auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
  if (error != std::errc() || end != token.data() + token.size() || value < low || value > high) {
    throw LineError{what + " must be a whole number from " + std::to_string(low) + " to " +
                    std::to_string(high) + ", not '" + token + "'"};
  }
  return value;
}

// The pointer event of "move X Y" or "click X Y [right]" in physical pixels.
Event PointerEvent(const std::vector<std::string>& words) {
  const std::string& command = words[0];
  bool click = command == "click";
  std::size_t most = click ? 4 : 3;
  if (words.size() < 3 || words.size() > most || (words.size() == 4 && words[3] != "right")) {
    throw LineError{command + ": expected '" + command + " X Y" + (click ? " [right]'" : "'")};
  }
  Event event;
  event.kind = click ? Event::Kind::kClick : Event::Kind::kMove;
  // X from -320 to 319 becomes px 0 to 639. Y points up while py points down, so Y = 239 gives py
  // 0 and Y = -240 gives 479.
  event.px = static_cast<int>(WholeNumber(words[1], -320, 319, command + ": X")) + 320;
  event.py = 239 - static_cast<int>(WholeNumber(words[2], -240, 239, command + ": Y"));
  // Bit 1 is the left button and bit 2 the right; a move holds none.
  event.buttons = click ? (words.size() == 4 ? 2 : 1) : 0;
  return event;
}

// The whole text is checked before the first event is added.
void AddTyping(const std::string& text, std::vector<Event>& events) {
  if (text.empty()) throw LineError{"text: nothing to type"};
  if (!std::all_of(text.begin(), text.end(), IsPrintable)) {
    throw LineError{"text: only printable ASCII characters can be typed"};
  }
  for (char c : text) events.push_back(KeyEvent(std::string(1, c)));
}

void AddCommand(const std::vector<std::string>& words, std::vector<Event>& events) {
  const std::string& command = words[0];
  if (command == "key") {
    if (words.size() != 2) throw LineError{"key: expected 'key NAME'"};
    events.push_back(KeyEvent(KeyOfName(words[1])));
  } else if (command == "move" || command == "click") {
    events.push_back(PointerEvent(words));
  } else if (command == "wait") {
    if (words.size() != 2) throw LineError{"wait: expected 'wait N'"};
    Event event;
    event.kind = Event::Kind::kWait;
    event.turns = WholeNumber(words[1], 0, kMaxWaitTurns, "wait: N");
    events.push_back(event);
  } else if (command == "text") {
    // Reached by a bare "text" or one followed by a tab, since AddLine takes lines that begin with
    // "text " before splitting.
    throw LineError{"text: expected 'text ' followed by the characters to type"};
  } else {
    throw LineError{"unknown event '" + command + "' (key, text, move, click or wait)"};
  }
}

void AddLine(std::string line, std::vector<Event>& events) {
  // Lines ending in CR LF keep the CR after getline, and a text line would be refused for it.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  // Only leading blanks go, so trailing ones in a text line are typed. On a line of blanks the
  // search gives npos and erase empties it.
  line.erase(0, line.find_first_not_of(" \t"));
  if (line.rfind("text ", 0) == 0) return AddTyping(line.substr(5), events);
  // Cut after the text check, so a "#" can be typed with a text line, while "key #" loses its
  // argument and fails.
  line = line.substr(0, line.find('#'));
  std::istringstream stream(line);
  std::vector<std::string> words;
  for (std::string word; stream >> word;) words.push_back(word);
  if (!words.empty()) AddCommand(words, events);
}

std::vector<Event> ParseScript(const std::string& script, const std::string& sourceName) {
  std::vector<Event> events;
  std::istringstream lines(script);
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    try {
      AddLine(line, events);
    } catch (const LineError& error) {
      throw DataError(sourceName + ": line " + std::to_string(number) + ": " + error.problem);
    }
  }
  return events;
}

}  // namespace

ScriptInput ScriptInput::FromFile(const std::string& path) {
  const std::vector<std::uint8_t> bytes = ReadWholeFile(path);
  return ScriptInput(std::string(bytes.begin(), bytes.end()), path);
}

ScriptInput::ScriptInput(const std::string& script, const std::string& sourceName)
    : events_(ParseScript(script, sourceName)) {}

std::string ScriptInput::PollKey() {
  // Ends a click after one turn; the pointer position stays.
  mouse_.buttons = 0;
  if (waitTurnsLeft_ > 0) {
    --waitTurnsLeft_;
    return "";
  }
  while (next_ < events_.size()) {
    const Event& event = events_[next_++];
    switch (event.kind) {
      case Event::Kind::kKey:
        return event.key;
      case Event::Kind::kMove:
      case Event::Kind::kClick:
        mouse_ = {event.buttons, event.px, event.py};
        return "";
      case Event::Kind::kWait:
        // A wait of 0 uses no turn: the loop goes on to the next event in the same call.
        if (event.turns == 0) continue;
        // This call is already the first turn: "wait 3" leaves 2, and the next two calls use them
        // up.
        waitTurnsLeft_ = event.turns - 1;
        return "";
    }
  }
  // The action runs while Closed() is still false. Later calls skip it and keep returning Alt-X.
  if (!closed_ && onEnd_) onEnd_();
  closed_ = true;
  return keys::kAltX;
}

}  // namespace skyrond
