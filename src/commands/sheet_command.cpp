/*
 * Starts a batch session for the chosen night, selects one active shower in its state and has the
 * observation sheet written from that state. The choice of shower reaches the sheet code through
 * the selection fields, which therefore have to be set before MakeObservationSheet is called.
 * Paths of written files go to the output stream and messages to the error stream, so a script can
 * read the paths on their own.
 */
#include "commands/sheet_command.h"

#include <array>
#include <exception>
#include <optional>

#include "commands/command_arguments.h"
#include "commands/command_run.h"
#include "commands/night_state.h"
#include "commands/usage_error.h"
#include "core/data_error.h"
#include "program/batch_session.h"
#include "sheet/observation_sheet.h"
#include "showers/activity.h"

namespace skyrond {
namespace {

struct SheetOptions {
  NightOptions night;
  std::string shower;  // "" for the first active one
  std::string pictureFolder = "pictures/";
  bool png = false;
  bool pdf = false;
  bool help = false;
};

SheetOptions ParseSheetOptions(const std::vector<std::string>& args) {
  const std::map<std::string, std::string> found = ReadArguments(args, KnownOptions(SheetHelp()));
  SheetOptions o;
  o.night = ReadNightOptions(found);
  o.help = found.count("--help") + found.count("-h") > 0;
  o.png = found.count("--png") > 0;
  o.pdf = found.count("--pdf") > 0;
  // Taken as typed; whether the shower is active can't be known until WriteSheet has computed the
  // night.
  if (found.count("--shower")) o.shower = found.at("--shower");
  if (found.count("--pictures")) {
    o.pictureFolder = ParsePictureFolderArgument(found.at("--pictures"));
  }
  return o;
}

// The list entry of the active shower `code` (the first entry for ""), 0 when it is not active.
int ActiveEntry(const ProgramState& s, const std::string& code) {
  // List entries count from 1, which leaves 0 free to mean "not active".
  if (code.empty()) return s.activeShowers.activeCount > 0 ? 1 : 0;
  return ActiveEntryWithCode(s, code);
}

std::string ActiveCodes(const ProgramState& s) {
  std::string text;
  // Joins the codes as "A, B" for the error message, or gives "none" for an empty list.
  for (const std::string& code : ListedCodes(s)) text += (text.empty() ? "" : ", ") + code;
  return text.empty() ? "none" : text;
}

// Starts the program, picks the shower and writes the sheet; returns the exit code.
int WriteSheet(const SheetOptions& o, std::ostream& out, std::ostream& err) {
  StartOptions start = StartOptionsOf(o.night, StartFor::kSheet);
  // Must be set before the session is made, since the folder is read back from the session's state
  // when the sheet is written.
  start.pictureFolder = o.pictureFolder;
  BatchSession session(start);
  ProgramState& s = session.State();
  const int entry = ActiveEntry(s, o.shower);
  // Ends before anything is selected or written. The exit code is that of a bad command line, as
  // another shower, date or time would help; the message lists the codes that would work.
  if (entry == 0) {
    err << "skyrond sheet: " << (o.shower.empty() ? "no shower" : "the shower " + o.shower)
        << " is not active at that time; active: " << ActiveCodes(s) << "\n";
    return kUsageExitCode;
  }
  // The cursor line and the selection are set to the same entry. MakeObservationSheet has no
  // parameter for the shower, so without this the --shower choice would be lost.
  s.listLine = static_cast<float>(entry);
  s.selectedShower = static_cast<float>(entry);
  const SheetOutcome outcome =
      MakeObservationSheet(s, s.pictureFolder, SheetCopies{.png = o.png, .pdf = o.pdf});
  // Printed before the outcome is checked, so that a path already set is still reported when a
  // later step fails and the exit code says so.
  if (!outcome.path.empty()) out << outcome.path << "\n";
  for (const std::string& copy : outcome.copies) out << copy << "\n";
  if (!outcome.Written()) {
    err << "skyrond sheet: " << outcome.error << "\n";
    return kDataExitCode;
  }
  return 0;
}

}  // namespace

const CommandHelp& SheetHelp() {
  // Also the parser's list of accepted options, through KnownOptions in ParseSheetOptions.
  static const CommandHelp kHelp{
      "sheet",
      "The printable observation sheet of a night for an active shower, as toolbar icon 12 "
      "writes it; prints the paths of the files written.",
      {},
      NightOptionsWith({
          {"--shower", "CODE", "the active shower, by its code (default: the first listed)",
           ValueKind::kShowerCode},
          {"--pictures", "DIR", "where the sheet goes (default: pictures/, made when missing)",
           ValueKind::kFolder},
          {"--png", "", "write the same picture as an 8-bit palette PNG beside it as well",
           ValueKind::kFlag},
          {"--pdf", "", "write it as a print-ready A4 PDF beside it as well (as icon 12 does)",
           ValueKind::kFlag},
      })};
  return kHelp;
}

int RunSheetCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // Both steps are passed as callables, the second one with the streams, because WriteSheet prints
  // paths and errors itself.
  return RunCommand(
      SheetHelp(), out, err, [&] { return ParseSheetOptions(args); },
      [&](const SheetOptions& options) { return WriteSheet(options, out, err); });
}

}  // namespace skyrond
