// The calendar writer: the files read back by libical's parser, the folding of long lines and the
// escaping of texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendar_read_back.h"
#include "core/icalendar_text.h"

namespace skyrond {
namespace {

using testing::ParseCalendar;
using testing::UtcTimeOf;

// The physical lines of a file, without their CR LF; false in `ended` when a line lacks it.
std::vector<std::string> PhysicalLines(const std::string& file, bool& ended) {
  std::vector<std::string> lines;
  ended = true;
  std::size_t from = 0;
  // A file that ends in CR LF gives no empty last line. A CR or LF on its own does not end a line
  // here and stays inside it.
  while (from < file.size()) {
    const std::size_t end = file.find("\r\n", from);
    if (end == std::string::npos) {
      ended = false;
      lines.push_back(file.substr(from));
      break;
    }
    lines.push_back(file.substr(from, end - from));
    from = end + 2;
  }
  return lines;
}

// Turns the time given to the writer into the seconds that the parser returns, so the two can be
// compared directly.
std::time_t Seconds(const UtcDateTime& t) {
  return UtcTimeOf(t.year, t.month, t.day, t.hour, t.minute, t.second);
}

bool IsWholeUtf8(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    // The first byte tells the length of the character; 0 marks a byte from 0x80 to 0xBF, which
    // cannot begin one. A fold inside C3 BC would thus show twice: the first line ends before its
    // character is complete, and the next has BC where a first byte must stand.
    const std::size_t length = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 0;
    if (length == 0 || i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      // Each further byte of a character must have 10 as its top two bits.
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    }
    i += length;
  }
  return true;
}

TEST(CalendarFile, LibicalReadsEveryEventWithItsTextsAndTimes) {
  // The text holds a comma, semicolons, a line end, a backslash and characters of two and three
  // octets, and is long enough to be folded. It must come back unchanged after the parser has
  // undone both the escaping and the folding.
  const std::string description =
      "Maximum 2026-08-13 03:12 CET, solar longitude 140.0; useful 22:10-05:40 (7.5 h), "
      "moonless 4.2 h\nbest 04:00: radiant 62 deg, HR 71; Moon 2 %, -30 deg. Back\\slash, "
      "\xC5\xA0tef\xC3\xA1nik's \xE2\x80\x9Cquotes\xE2\x80\x9D and a long tail that folds twice "
      "over the 75-octet limit of a content line";
  const std::vector<CalendarEvent> events = {
      {"2026-PER-0@skyrond",
       {2026, 8, 12, 21, 10, 0},
       {2026, 8, 13, 4, 40, 0},
       "Perseids maximum (ZHR 100)",
       description,
       "Calar Alto, Spain"},
      {"2026-GEM-0@skyrond",
       {2026, 12, 13, 17, 0, 0},
       {2026, 12, 14, 6, 59, 0},
       "Geminids maximum (ZHR 150)",
       "no dark time",
       "Calar Alto"},
  };
  // The six parts of the stamp all differ, so two of them swapped would show in the check of
  // r.stamp.
  const std::string file =
      CalendarFile("-//Skyrond//Skyrond 1.0//EN", {2026, 1, 2, 3, 4, 5}, events);

  const testing::ReadCalendar back = ParseCalendar(file);
  ASSERT_TRUE(back.parsed) << file;
  EXPECT_EQ(back.errors, 0) << file;
  EXPECT_EQ(back.version, "2.0");
  EXPECT_EQ(back.productId, "-//Skyrond//Skyrond 1.0//EN");
  // The loop below reads both lists by the same index, so the test stops here when the counts
  // differ.
  ASSERT_EQ(back.events.size(), events.size());
  for (std::size_t i = 0; i < events.size(); ++i) {
    const CalendarEvent& e = events[i];
    const testing::ReadEvent& r = back.events[i];
    EXPECT_EQ(r.uid, e.uid);
    EXPECT_EQ(r.summary, e.summary);
    EXPECT_EQ(r.description, e.description);
    EXPECT_EQ(r.location, e.location);
    EXPECT_TRUE(r.utcTimes);
    EXPECT_EQ(r.start, Seconds(e.start));
    EXPECT_EQ(r.end, Seconds(e.end));
    EXPECT_EQ(r.stamp, UtcTimeOf(2026, 1, 2, 3, 4, 5));
  }
}

TEST(CalendarFile, EveryLineEndsInCrLfAndHoldsAtMost75Octets) {
  // 300 octets are far over the limit, and the summary, the description and the location all get
  // this text, so each of them has to be folded.
  const std::string longText(300, 'x');
  const std::string file = CalendarFile(
      "-//Skyrond//Skyrond 1.0//EN", {},
      {{"u", {2026, 1, 1, 0, 0, 0}, {2026, 1, 1, 1, 0, 0}, longText, longText, longText}});
  bool ended = false;
  const std::vector<std::string> lines = PhysicalLines(file, ended);
  EXPECT_TRUE(ended);
  EXPECT_EQ(lines.front(), "BEGIN:VCALENDAR");
  EXPECT_EQ(lines.back(), "END:VCALENDAR");
  for (const std::string& line : lines) EXPECT_LE(line.size(), 75u) << line;
}

TEST(FoldedLine, FoldsAt75OctetsWithoutCuttingACharacter) {
  const std::string umlaut = "\xC3\xBC";         // 2 octets
  const std::string quote = "\xE2\x80\x9C";      // 3 octets
  const std::string emoji = "\xF0\x9F\x8C\xA0";  // 4 octets
  struct Case {
    std::string line;
    std::size_t physicalLines;
  };
  // The first line holds 75 octets and each further one 74 after its blank, so 149 fit into two
  // lines and 150 need three. In the case with 72 a, the emoji would reach octet 76 and moves on;
  // the second line is then blank, emoji and 70 c, and the third holds the other 10 c and the last
  // emoji.
  const std::vector<Case> cases = {
      {std::string(75, 'a'), 1},
      {std::string(76, 'a'), 2},
      {std::string(75 + 74, 'a'), 2},
      {std::string(75 + 74 + 1, 'a'), 3},
      // Characters across the 75th octet go whole into the next line.
      {std::string(74, 'a') + umlaut + std::string(10, 'b'), 2},
      {std::string(73, 'a') + quote + quote, 2},
      {std::string(72, 'a') + emoji + std::string(80, 'c') + emoji, 3},
      {"", 1},
  };
  for (const Case& k : cases) {
    const std::string folded = FoldedLine(k.line);
    bool ended = false;
    const std::vector<std::string> lines = PhysicalLines(folded, ended);
    EXPECT_TRUE(ended) << k.line;
    EXPECT_EQ(lines.size(), k.physicalLines) << k.line;
    std::string unfolded;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_LE(lines[i].size(), 75u) << k.line;
      EXPECT_TRUE(IsWholeUtf8(lines[i])) << "line " << i << " of " << k.line;
      if (i > 0) {
        // The test stops here on an empty line, because the next check reads its first character.
        ASSERT_FALSE(lines[i].empty());
        EXPECT_EQ(lines[i][0], ' ');
      }
      // Undoing the fold takes off just the one blank, so a blank of the text itself would stay.
      unfolded += i == 0 ? lines[i] : lines[i].substr(1);
    }
    EXPECT_EQ(unfolded, k.line);
  }
}

TEST(CalendarText, EscapesWhatATextValueMayNotHoldPlainly) {
  // CR LF, a lone CR and a lone LF each become a single escaped line end. Control characters such
  // as bell and escape are left out, but the tab is kept, and quotes and colons need no escaping.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Perseids maximum (ZHR 100)", "Perseids maximum (ZHR 100)"},
      {"a,b;c\\d", "a\\,b\\;c\\\\d"},
      {"two\nlines", "two\\nlines"},
      {"two\r\nlines", "two\\nlines"},
      {"lone\rreturn", "lone\\nreturn"},
      {"tab\tkept, bell\a and escape\x1b left out", "tab\tkept\\, bell and escape left out"},
      {"\"quoted\": colon", "\"quoted\": colon"},
      {"\xC5\xA0tef\xC3\xA1nik", "\xC5\xA0tef\xC3\xA1nik"},
  };
  for (const auto& [text, escaped] : cases) EXPECT_EQ(CalendarText(text), escaped) << text;
}

}  // namespace
}  // namespace skyrond
