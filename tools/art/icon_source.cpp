/*
 * Reads the icon files of a folder and joins them into one strip. ReadIconSources fixes the order
 * by file name and passes each file to ReadIconFile, which collects a map from picture characters
 * to colours and then decodes the rows with it. IconStripImage copies the finished pictures side
 * by side.
 */
#include "icon_source.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "source_lines.h"

namespace skyrond::art {
namespace {

constexpr int kInvisibleColour = 13;  // looks like colour 0 in every palette of the program

void ReadColour(const SourceLine& line, const std::string& path, std::map<char, int>& key) {
  const std::vector<std::string> words = SplitWords(line.text);
  if (words.size() < 3 || words[1].size() != 1) {
    FailAt(path, line.number, "\"colour C N\" expected");
  }
  const int colour = ParseWholeNumber(words[2], 0, 15, path, line.number, "a colour index");
  if (colour == kInvisibleColour) {
    FailAt(path, line.number, "colour 13 looks like the toolbar in every palette");
  }
  // emplace leaves an existing entry alone and reports false, so a character cannot be given two
  // colours. Two characters may share one colour.
  if (!key.emplace(words[1][0], colour).second) FailAt(path, line.number, "colour named twice");
}

void ReadPictureRow(const SourceLine& line, int row, const std::string& path,
                    const std::map<char, int>& key, ImageBlock& picture) {
  if (line.text.size() != kIconSize) FailAt(path, line.number, "a picture row has 23 characters");
  for (int x = 0; x < kIconSize; ++x) {
    // The map has to be complete by now: colour lines are accepted just before the line "picture".
    const auto colour = key.find(line.text[static_cast<std::size_t>(x)]);
    if (colour == key.end()) FailAt(path, line.number, "a character without a colour line");
    picture.pixels[static_cast<std::size_t>(row * kIconSize + x)] =
        static_cast<std::uint8_t>(colour->second);
  }
}

IconArt ReadIconFile(const std::string& path) {
  IconArt icon;
  icon.picture.width = icon.picture.height = kIconSize;
  icon.picture.pixels.assign(kIconSize * kIconSize, 0);
  std::map<char, int> key;
  // Doubles as the reading state: -1 while the header lines are read, then the number of picture
  // rows stored. From "picture" on, any line counts as a row, even one that starts with "caption
  // ".
  int row = -1;
  for (const SourceLine& line : ReadSourceLines(path, Comments::kWholeLines)) {
    if (row >= 0) {
      if (row == kIconSize) FailAt(path, line.number, "the picture has 23 rows");
      ReadPictureRow(line, row++, path, key, icon.picture);
    } else if (line.text.starts_with("caption ")) {
      icon.caption = line.text.substr(8);
    } else if (line.text.starts_with("colour ")) {
      ReadColour(line, path, key);
    } else if (line.text == "picture") {
      row = 0;
    } else {
      FailAt(path, line.number, "\"caption\", \"colour\" or \"picture\" expected");
    }
  }
  // Also catches a file without a "picture" line, where row is still -1.
  if (row != kIconSize) FailIn(path, "a picture of 23 rows expected");
  if (icon.caption.empty()) FailIn(path, "the caption is missing");
  return icon;
}

}  // namespace

std::vector<IconArt> ReadIconSources(const std::string& folder) {
  std::vector<std::string> paths;
  // A folder that does not exist leaves the list empty and ends in the count error below.
  if (std::filesystem::is_directory(folder)) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      if (entry.path().extension() == ".txt") paths.push_back(entry.path().string());
    }
  }
  // The directory iterator promises no order. With two-digit prefixes, sorting by text gives
  // toolbar order.
  std::sort(paths.begin(), paths.end());
  if (paths.size() != kIconCount) FailIn(folder, "14 icon files NN_*.txt expected");
  std::vector<IconArt> icons;
  for (std::size_t i = 0; i < paths.size(); ++i) {
    // Index 8 gives "09_" and index 9 "10_". A number used twice fails too: a second 03_ file
    // stands where 04_ is due.
    const std::string place = (i < 9 ? "0" : "") + std::to_string(i + 1) + "_";
    if (!std::filesystem::path(paths[i]).filename().string().starts_with(place)) {
      FailIn(paths[i], "the icon files are numbered 01_ to 14_");
    }
    icons.push_back(ReadIconFile(paths[i]));
  }
  return icons;
}

ImageBlock IconStripImage(const std::vector<IconArt>& icons) {
  ImageBlock strip;
  // No gap follows the last icon: 26 * 13 + 23 = 361 columns.
  strip.width = kIconPitch * (kIconCount - 1) + kIconSize;
  strip.height = kIconSize;
  // The zero fill also supplies the three columns between icons, which the loops skip. The list
  // may hold at most 14 icons, each with a 23 x 23 picture.
  strip.pixels.assign(static_cast<std::size_t>(strip.width * strip.height), 0);
  for (std::size_t i = 0; i < icons.size(); ++i) {
    for (int y = 0; y < kIconSize; ++y) {
      for (int x = 0; x < kIconSize; ++x) {
        const int sx = kIconPitch * static_cast<int>(i) + x;
        strip.pixels[static_cast<std::size_t>(y * strip.width + sx)] = icons[i].picture.At(x, y);
      }
    }
  }
  return strip;
}

}  // namespace skyrond::art
