/*
 * Lists the showers of the chosen catalogue and then the daytime streams, as aligned text or as
 * one JSON object. The arguments become options, the options start a BatchSession, and its state
 * names the catalogue file and holds the shower records. ShowerLines joins those records with the
 * text of the two catalogue files into plain ShowerLine values, and one of the two printers writes
 * them in that order. The texts stay in code page 437 until a printer converts them to UTF-8.
 */
#include "commands/showers_command.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "commands/command_arguments.h"
#include "commands/command_run.h"
#include "commands/night_state.h"
#include "core/blank_trim.h"
#include "core/code_page.h"
#include "core/program_state.h"
#include "program/batch_session.h"
#include "showers/catalogue.h"
#include "showers/catalogue_choice.h"
#include "showers/catalogue_text.h"
#include "showers/shower_names.h"

namespace skyrond {
namespace {

struct ShowersOptions {
  NightOptions night;  // only the data folder and the catalogue
  bool json = false;
  bool help = false;
};

// One line of the listing, its texts as the catalogue files hold them (code page 437).
struct ShowerLine {
  std::string code;
  std::string name;
  std::string activity;
  std::string maximum;
  std::string zhr;  // as listed; "" where the list gives none
  bool daytime = false;
};

// The known options are taken from ShowersHelp(), so an option has to be in that help before it
// can be used here.
ShowersOptions ParseShowersOptions(const std::vector<std::string>& args) {
  const std::map<std::string, std::string> found = ReadArguments(args, KnownOptions(ShowersHelp()));
  ShowersOptions o;
  o.help = found.count("--help") + found.count("-h") > 0;
  o.json = found.count("--json") > 0;
  o.night = ReadNightOptions(found);
  return o;
}

// Code and name come from the state's records and the other columns from the file's text, so slot
// n of the view and slot n of the records must be the same shower. Counting starts at 1 in both
// lists.
std::vector<ShowerLine> ShowerLines(const ProgramState& s) {
  std::vector<ShowerLine> lines;
  const std::vector<std::string> main =
      ReadCatalogueView(s.dataFolder + MainCatalogueFile(s), kMainShowerSlots);
  // mainCount ends the main list, and the size test keeps main[slot] inside the vector should the
  // view be shorter.
  for (std::size_t slot = 1;
       slot <= static_cast<std::size_t>(s.catalogue.mainCount) && slot < main.size(); ++slot) {
    const std::string& text = main[slot];
    const ShowerListing listing = ReadShowerListing(text);
    // An opening parenthesis at index 37 marks an uncertain maximum. The size is tested first, so
    // a shorter line counts as certain and is not read past its end.
    const bool uncertain = text.size() > 37 && text[37] == '(';
    const ShowerRecord& shower = s.catalogue.slots[slot];
    lines.push_back({shower.code, SpelledShowerName(shower.name), TrimBlanks(listing.activity),
                     uncertain ? "(" + listing.maximum + ")" : listing.maximum,
                     TrimBlanks(listing.zhr), false});
  }
  const std::vector<std::string> daytime =
      ReadCatalogueView(s.dataFolder + kDaytimeCatalogueFile, kDaytimeStreamSlots);
  for (std::size_t i = 1; i < daytime.size(); ++i) {
    const ShowerListing listing = ReadDaytimeListing(daytime[i]);
    // The streams lie behind the whole block of main slots: stream 1 is at kMainShowerSlots + 1,
    // however many main showers there are.
    const ShowerRecord& stream = s.catalogue.slots[kMainShowerSlots + i];
    lines.push_back({stream.code, SpelledShowerName(stream.name), TrimBlanks(listing.activity),
                     TrimBlanks(listing.maximum), "", true});
  }
  return lines;
}

// A text of the catalogue as the screen shows it, in UTF-8, padded with blanks to `width`
// characters and followed by at least one.
std::string Padded(const std::string& text, std::size_t width) {
  const std::string shown = CodePageToShownUtf8(text);
  // The width counts characters, not bytes, since one character can take several bytes in UTF-8.
  // "PER" in width 6 gets 3 blanks; a text of 24 characters in width 24 still gets 1 and shifts
  // the rest of its line by one.
  const std::size_t length = Utf8Length(shown);
  return shown + std::string(length >= width ? 1 : width - length, ' ');
}

void PrintText(const ProgramState& s, const std::vector<ShowerLine>& lines, std::ostream& out) {
  out << "Catalogue " << MainCatalogueFile(s) << " " << CatalogueLabel(MainCatalogueFile(s))
      << ", daytime streams " << kDaytimeCatalogueFile << "\n";
  out << "code  " << Padded("name", 24) << Padded("activity", 15) << Padded("maximum", 15)
      << "zhr\n";
  for (const ShowerLine& line : lines) {
    // The ZHR is right-aligned to three places: "5" follows two blanks, "100" none. Testing the
    // size before subtracting keeps the unsigned difference from wrapping for longer texts.
    const std::string zhr = line.zhr.empty() ? "-" : line.zhr;
    out << Padded(line.code, 6) << Padded(line.name, 24) << Padded(line.activity, 15)
        << Padded(line.maximum, 15) << std::string(zhr.size() < 3 ? 3 - zhr.size() : 0, ' ')
        << CodePageToShownUtf8(zhr) << (line.daytime ? "  daytime" : "") << "\n";
  }
}

// The listed ZHR as a number when it is a whole number, null otherwise ("var", ">15", none).
nlohmann::ordered_json ZhrNumber(const std::string& zhr) {
  char* end = nullptr;
  const long value = std::strtol(zhr.c_str(), &end, 10);
  // strtol skips leading blanks, accepts a sign and returns 0 for an empty text, so its value
  // alone proves nothing. The text must start with a digit and be used up to its end: "100" gives
  // 100, while ">15" stops at once on ">" and gives null.
  if (zhr.empty() || *end != '\0' || zhr[0] < '0' || zhr[0] > '9') return nullptr;
  return value;
}

void PrintJson(const ProgramState& s, const std::vector<ShowerLine>& lines, std::ostream& out) {
  // The ordered type writes the keys in the order they are set below.
  nlohmann::ordered_json j;
  j["catalogue"] = MainCatalogueFile(s);
  j["daytime_catalogue"] = kDaytimeCatalogueFile;
  j["showers"] = nlohmann::ordered_json::array();
  for (const ShowerLine& line : lines) {
    nlohmann::ordered_json shower;
    // The texts must be converted before they go in, because dump() throws on a string that is not
    // valid UTF-8.
    shower["code"] = CodePageToUtf8(line.code);
    shower["name"] = CodePageToUtf8(line.name);
    shower["activity"] = CodePageToUtf8(line.activity);
    shower["maximum"] = CodePageToUtf8(line.maximum);
    shower["zhr"] = ZhrNumber(line.zhr);
    shower["zhr_text"] = line.zhr.empty() ? nlohmann::ordered_json()
                                          : nlohmann::ordered_json(CodePageToUtf8(line.zhr));
    shower["daytime"] = line.daytime;
    j["showers"].push_back(shower);
  }
  out << j.dump() << "\n";
}

}  // namespace

const CommandHelp& ShowersHelp() {
  static const CommandHelp kHelp = [] {
    CommandHelp help{"showers",
                     "The showers of an IMO working list, one a line (code, name, activity, "
                     "maximum, ZHR), then the daytime radio streams, marked \"daytime\".",
                     {},
                     {}};
    help.options = {NightOptionHelpOf("--catalogue"), NightOptionHelpOf("--data")};
    help.options.push_back(
        {"--json", "", "print one JSON object with stable keys instead of text", ValueKind::kFlag});
    help.options.push_back(HelpOptionHelp());
    return help;
  }();
  return kHelp;
}

int RunShowersCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  return RunCommand(
      ShowersHelp(), out, err, [&] { return ParseShowersOptions(args); },
      [&](const ShowersOptions& options) {
        BatchSession session(StartOptionsOf(options.night, StartFor::kCatalogues));
        // s refers into the session, which therefore has to live until the printing is done.
        const ProgramState& s = session.State();
        const std::vector<ShowerLine> lines = ShowerLines(s);
        if (options.json) {
          PrintJson(s, lines, out);
        } else {
          PrintText(s, lines, out);
        }
        return 0;
      });
}

}  // namespace skyrond
