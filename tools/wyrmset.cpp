// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

// wyrmset: looks into WyrmPath board-set files and turns them into text and back, so boards
// can be written in an editor, kept in version control and checked before they are played.

#include <getopt.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "boards/BoardSetFile.h"
#include "boards/BoardText.h"
#include "boards/Playability.h"
#include "boards/SetFiles.h"
#include "game/Game.h"
#include "game/Replay.h"
#include "game/ReplayFile.h"
#include "posix/Format.h"
#include "posix/PosixFileStore.h"
#include "posix/ProcessLimits.h"
#include "posix/Translation.h"
#include "resources/AboutText.h"
#include "tools/SetSource.h"
#include "ui/ReplayBoards.h"

namespace wyrm::tool {
namespace {

// 1 for bad input or a failed write, 2 for a command line that makes no sense.
constexpr int kOk = 0;
constexpr int kFailed = 1;
constexpr int kUsage = 2;

constexpr const char* kUsageText = TrNoop(
    "Usage: wyrmset COMMAND ...\n"
    "Look into WyrmPath board sets and turn them into text and back.\n"
    "\n"
    "  wyrmset show FILE             list the boards: number, walls, playable or why not\n"
    "  wyrmset export FILE [-o OUT]  write the boards as text to standard output or OUT\n"
    "  wyrmset import TEXT... -o OUT.set\n"
    "  wyrmset import TEXT OUT.set   build a set file from boards as text\n"
    "  wyrmset check FILE...         exit 0 when every board reads and is playable, else 1\n"
    "  wyrmset replay FILE [SET]     play a replay again and print how it ended; exit 1\n"
    "                                where it leaves its record (SET: the set it was\n"
    "                                played on, else its set's name in this folder)\n"
    "  wyrmset --help | --version\n"
    "\n"
    "  -o -     write to standard output (export does so without -o too)\n"
    "  --force  let import write to a name not ending in .set, or export to one that does\n"
    "\n"
    "A FILE whose name ends in .set is a set file; any other is boards as text. Show,\n"
    "export and import see a set as the game opens it: in number order, the first board\n"
    "of a repeated number kept. An output is never one of the inputs, nor a folder, a\n"
    "device, a pipe or a write-protected file. See wyrmset(6) for the text form of boards.\n");

struct Arguments {
  std::string command;
  std::vector<std::string> files;
  std::optional<std::string> output;
  bool force = false;
};

// The name that stands for standard output.
constexpr const char* kStandardOutput = "-";

int UsageError(const std::string& what) {
  std::cerr << "wyrmset: " << what << "\n" << Tr("Try 'wyrmset --help'.") << "\n";
  return kUsage;
}

// Prints what was found wrong; true when nothing was.
bool Report(const std::vector<std::string>& errors, const std::vector<std::string>& warnings) {
  for (const std::string& w : warnings) std::cerr << Format(Tr("warning: %1"), w) << "\n";
  for (const std::string& e : errors) std::cerr << e << "\n";
  return errors.empty();
}

// The game shows a verdict's reason as a sentence of its own; here it follows a colon.
std::string Lowered(std::string reason) {
  if (!reason.empty() && reason[0] >= 'A' && reason[0] <= 'Z') reason[0] += 'a' - 'A';
  return reason;
}

std::string NotPlayable(const PlayVerdict& v) {
  return Format(Tr("not playable: %1"), Lowered(v.reason));
}

// A board that can be finished but costs lives easily, as the editor asks about it.
std::string Risky(const PlayVerdict& v) {
  return Format(Tr("risky: %1"), Lowered(v.reason));
}

std::string Verdict(const PlayVerdict& v) {
  if (!v.playable) return NotPlayable(v);
  std::string verdict = Tr("playable");
  if (v.risky) verdict += ", " + Risky(v);
  if (v.deadEnds > 0)
    // TRANSLATORS: The English says "cells" for one cell too; a translation may say it well.
    verdict += ", " + Format(TrPlural("%1 cells in one-wide dead ends",
                                      "%1 cells in one-wide dead ends", v.deadEnds),
                             v.deadEnds);
  return verdict;
}

std::string BoardCount(std::size_t n) {
  return Format(TrPlural("%1 board", "%1 boards", static_cast<long>(n)), n);
}

std::string Padded(const std::string& s, std::size_t width) {
  return std::string(s.size() < width ? width - s.size() : 0, ' ') + s;
}

int Show(FileStore& files, const std::string& path) {
  SetSource source = ReadSource(files, path, SetView::AsTheGameOpensIt);
  bool clean = Report(source.errors, source.warnings);
  if (!source.boards.empty() || clean) {
    std::cout << path << ": " << BoardCount(source.boards.size()) << "\n";
    // TRANSLATORS: The heading of wyrmset show's table: "board" ends at column 6, "walls"
    // at column 13, "verdict" starts at column 16.
    if (!source.boards.empty()) std::cout << Tr(" board  walls  verdict") << "\n";
    for (const SourceBoard& b : source.boards)
      std::cout << Padded(std::to_string(b.board->Number), 6) << "  "
                << Padded(std::to_string(CountWalls(b.board->Grid)), 5) << "  "
                << Verdict(CheckPlayable(b.board->Grid)) << "\n";
  }
  return clean ? kOk : kFailed;
}

int Check(FileStore& files, const std::vector<std::string>& paths) {
  bool allClean = true;
  for (const std::string& path : paths) {
    SetSource source = ReadSource(files, path, SetView::Records);
    for (const SourceBoard& b : source.boards) {
      PlayVerdict v = CheckPlayable(b.board->Grid);
      if (!v.playable)
        source.errors.push_back(b.where + ": " + NotPlayable(v));
      else if (v.risky)
        source.warnings.push_back(b.where + ": " + Risky(v));
      if (v.playable && v.deadEnds > 0)
        source.warnings.push_back(
            // TRANSLATORS: The English says "cells lie" for one cell too.
            Format(TrPlural("%1: %2 cells lie in one-wide dead ends, where a snake cannot turn",
                            "%1: %2 cells lie in one-wide dead ends, where a snake cannot turn",
                            v.deadEnds),
                   b.where, v.deadEnds));
    }
    if (Report(source.errors, source.warnings))
      std::cout << Format(Tr("%1: %2, all playable"), path, BoardCount(source.boards.size()))
                << "\n";
    else
      allClean = false;
  }
  return allClean ? kOk : kFailed;
}

// Why standard output refused the bytes, when it did so before the program's end.
int stdoutError = 0;

// A replay takes its apples' seeds from its record; the time of day is never read.
class UnreadClock final : public Clock {
 public:
  TimeOfDay Now() override { return {}; }
  std::chrono::milliseconds Steady() override { return {}; }
  void Sleep(std::chrono::milliseconds) override {}
};

// Standard output is checked once for all commands, when the program ends.
bool WriteOut(FileStore& files, const std::string& path, std::span<const std::uint8_t> bytes) {
  if (path == kStandardOutput) {
    errno = 0;
    std::cout.write(reinterpret_cast<const char*>(bytes.data()),
                    static_cast<std::streamsize>(bytes.size()));
    if (!std::cout) stdoutError = errno;
    return true;
  }
  // A game with this set open writes under the same lock, so the two follow one another; the
  // game then finds this program's set and makes its own change to it.
  FileLock lock = files.LockFor(path);
  FileError error = lock.error() ? lock.error() : files.WriteFile(path, bytes);
  if (error) std::cerr << path << ": " << error.reason << "\n";
  return !error;
}

// Whether a write to `out` would destroy something it must not; checked before any input is
// read. 0 when the output may be written.
int RefuseOutput(const Arguments& args, const std::vector<std::string>& inputs,
                 const std::string& out) {
  if (out == kStandardOutput) return kOk;
  const bool import = args.command == "import";
  if (!args.force && IsSetFileName(out) != import)
    return UsageError(Format(
        import ? Tr("import writes a set file, but %1 does not end in .set (--force writes it all "
                    "the same)")
               : Tr("export writes text, but %1 ends in .set like a set file (--force writes it "
                    "all the same)"),
        out));
  // By the file itself, not its name: a link or another path to an input is that input.
  struct stat target {};
  if (::stat(out.c_str(), &target) == 0)
    for (const std::string& in : inputs) {
      struct stat source {};
      if (::stat(in.c_str(), &source) != 0 || source.st_dev != target.st_dev ||
          source.st_ino != target.st_ino)
        continue;
      return UsageError(
          in == out
              ? Format(Tr("the output %1 is also an input; write to another file"), out)
              : Format(
                    Tr("the output %1 is the input %2 under another name; write to another file"),
                    out, in));
    }
  if (FileError refused = CheckWriteTarget(out)) {
    // A device, a pipe or /dev/stdout is most likely meant as standard output.
    const bool folder = ::stat(out.c_str(), &target) == 0 && S_ISDIR(target.st_mode);
    std::cerr << out << ": " << refused.reason
              << (refused.kind == FileError::Kind::NotRegular && !folder
                      ? " " + Tr("(-o - writes to standard output)") + "\n"
                      : std::string("\n"));
    return kFailed;
  }
  return kOk;
}

int Export(FileStore& files, const std::string& path, const std::string& out) {
  SetSource source = ReadSource(files, path, SetView::AsTheGameOpensIt);
  if (!Report(source.errors, source.warnings)) return kFailed;
  std::string text =
      Tr("; WyrmPath boards: '#' wall, '.' empty. Turn them back into a set with\n"
         "; wyrmset import TEXT OUT.set\n");
  for (const SourceBoard& b : source.boards) text += "\n" + BoardToText(*b.board);
  auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  return WriteOut(files, out, bytes) ? kOk : kFailed;
}

int Import(FileStore& files, const std::vector<std::string>& inputs, const std::string& out) {
  std::vector<SetSource> sources;
  std::vector<std::string> errors, warnings;
  for (const std::string& path : inputs) {
    sources.push_back(ReadSource(files, path, SetView::AsTheGameOpensIt));
    SetSource& s = sources.back();
    errors.insert(errors.end(), s.errors.begin(), s.errors.end());
    warnings.insert(warnings.end(), s.warnings.begin(), s.warnings.end());
  }
  std::vector<const SourceBoard*> all;
  for (const SetSource& s : sources)
    for (const SourceBoard& b : s.boards) {
      all.push_back(&b);
      PlayVerdict v = CheckPlayable(b.board->Grid);
      if (!v.playable) warnings.push_back(b.where + ": " + NotPlayable(v));
      if (v.playable && v.risky) warnings.push_back(b.where + ": " + Risky(v));
    }
  // Within one set file the reader has reported doubles already; here they span files.
  if (inputs.size() > 1) FindDuplicates(all, errors);
  // A set is never replaced by an empty one.
  if (errors.empty() && all.empty())
    errors.push_back("wyrmset: " + Tr("no board found in the input"));
  if (!Report(errors, warnings)) return kFailed;

  // The records keep the order of the text; export writes a set in number order, so export
  // followed by import gives back the set as the game writes it.
  std::vector<std::uint8_t> bytes(all.size() * kBoardRecordSize);
  for (std::size_t i = 0; i < all.size(); ++i)
    EncodeBoard(*all[i]->board, std::span<std::uint8_t, kBoardRecordSize>(
                                    bytes.data() + i * kBoardRecordSize, kBoardRecordSize));
  return WriteOut(files, out, bytes) ? kOk : kFailed;
}

int ShowCommand(FileStore& files, const Arguments& args) {
  if (args.files.size() != 1) return UsageError(Tr("show takes one file"));
  return Show(files, args.files[0]);
}

int ExportCommand(FileStore& files, const Arguments& args) {
  if (args.files.size() != 1) return UsageError(Tr("export takes one file"));
  std::string out = args.output.value_or(kStandardOutput);
  if (int refused = RefuseOutput(args, args.files, out)) return refused;
  return Export(files, args.files[0], out);
}

int CheckCommand(FileStore& files, const Arguments& args) {
  if (args.files.empty()) return UsageError(Tr("check needs a file"));
  return Check(files, args.files);
}

// A replay is played against the given set, or the one it names in the current folder; the
// game's outcome is printed once it matches the record, else where the two parted.
int ReplayCommand(FileStore& files, const Arguments& args) {
  if (args.files.empty() || args.files.size() > 2)
    return UsageError(Tr("replay takes a file and a set"));
  const std::string& path = args.files[0];
  FileBytes read = files.ReadFile(path, kMaxReplayFileBytes);
  if (read.error) {
    std::cerr << "wyrmset: " << path << ": " << read.error.reason << "\n";
    return kFailed;
  }
  DecodedReplay replay = DecodeReplay(read.bytes);
  if (!replay.record) {
    std::cerr << "wyrmset: " << path << ": " << Lowered(replay.problem) << "\n";
    return kFailed;
  }
  const GameRecord& record = *replay.record;
  std::string setPath;
  if (args.files.size() == 2) {
    setPath = args.files[1];
  } else {
    // The game's own rule for the set a replay names.
    NamedSet named = FindNamedSet(files, files.CurrentDirectory(), record.setName);
    if (named.path.empty()) {
      std::cerr << "wyrmset: " << path << ": " << named.problem << "\n";
      return kFailed;
    }
    setPath = named.path;
  }
  SetSource source = ReadSource(files, setPath, SetView::AsTheGameOpensIt);
  if (!Report(source.errors, source.warnings)) return kFailed;

  SilentView view;
  UnreadClock clock;
  Game game(view, clock);
  std::vector<std::unique_ptr<Board>> boards;
  for (SourceBoard& b : source.boards) boards.push_back(std::move(b.board));
  game.AddBoardsToSet(std::move(boards));
  game.SetOpened();
  if (std::optional<std::int16_t> missing = MissingBoard(record, game.loaded.Boards)) {
    std::cerr << "wyrmset: "
              << Format(Tr("%1: board %2 of %3 is not the one the game was played on"), path,
                        *missing, setPath)
              << "\n";
    return kFailed;
  }
  ReplayRun run(record, game);
  if (!run.Start()) {
    std::cerr << "wyrmset: "
              << Format(Tr("%1: %2 has no board %3"), path, setPath, record.startBoard) << "\n";
    return kFailed;
  }
  BeginReplayBoard(game);
  const ReplayRun::Step end = PlayToTheEnd(run, game);
  if (end == ReplayRun::Step::WentWrong) {
    std::cerr << "wyrmset: " << Format(Tr("%1: the game leaves its record %2"), path, run.wrong())
              << "\n";
    return kFailed;
  }
  const Round& round = game.round;
  // TRANSLATORS: how a replayed game ended: its score, board, level and playing time in
  // seconds, then "lost" or "stopped".
  std::cout << Format(Tr("score %1, board %2, level %3, %4 s, %5"), round.Score,
                      game.loaded.CurrentBoard ? game.loaded.CurrentBoard->Number : 0, round.Level,
                      round.GameTime, end == ReplayRun::Step::GameLost ? Tr("lost") : Tr("stopped"))
            << "\n";
  return kOk;
}

int ImportCommand(FileStore& files, const Arguments& args) {
  std::vector<std::string> inputs = args.files;
  std::string out;
  if (args.output) {
    out = *args.output;
  } else if (inputs.size() >= 2 && IsSetFileName(inputs.back())) {
    out = inputs.back();
    inputs.pop_back();
  } else {
    return UsageError(Tr("import needs an output: -o OUT.set, or OUT.set as its last file"));
  }
  if (inputs.empty()) return UsageError(Tr("import needs boards as text to read"));
  if (int refused = RefuseOutput(args, inputs, out)) return refused;
  return Import(files, inputs, out);
}

// The subcommands, all read by the one parser below: a new one is a function and a row here
// (and its lines in the usage).
struct Subcommand {
  std::string_view name;
  bool writes;  // takes -o and --force
  int (*run)(FileStore& files, const Arguments& args);
};
constexpr Subcommand kSubcommands[] = {
    {"show", false, ShowCommand},     {"export", true, ExportCommand},
    {"import", true, ImportCommand},  {"check", false, CheckCommand},
    {"replay", false, ReplayCommand},
};

// The long options' values lie above every character, so a refusal names the form given.
enum OptionValue : int { kOutputOption = 256, kForceOption, kHelpOption, kVersionOption };
constexpr option kLongOptions[] = {
    {"output", required_argument, nullptr, kOutputOption},
    {"force", no_argument, nullptr, kForceOption},
    {"help", no_argument, nullptr, kHelpOption},
    {"version", no_argument, nullptr, kVersionOption},
    {nullptr, 0, nullptr, 0},
};

struct CommandLine {
  Arguments args;
  enum class Asked { Run, Help, Version } asked = Asked::Run;
  std::string error;  // the first thing wrong with it, empty when nothing is
};

// Through getopt_long, so the usual forms work (-oOUT, --output=OUT, abbreviations, -- before
// a name that starts with '-'), with the messages our own ("-" at the front keeps the words in
// the order given whatever POSIXLY_CORRECT says, ':' reports a missing value apart).
// --help and --version count wherever they stand, also after a mistake; the first one given
// wins.
CommandLine Parse(int argc, char** argv) {
  CommandLine line;
  Arguments& args = line.args;
  auto word = [&args](const char* w) {
    if (args.command.empty())
      args.command = w;
    else
      args.files.emplace_back(w);
  };
  auto fault = [&line](std::string what) {
    if (line.error.empty()) line.error = std::move(what);
  };
  auto ask = [&line](CommandLine::Asked asked) {
    if (line.asked == CommandLine::Asked::Run) line.asked = asked;
  };
  opterr = 0;
  optind = 1;
  for (int c; (c = getopt_long(argc, argv, "-:o:h", kLongOptions, nullptr)) != -1;) {
    switch (c) {
      case 1:
        word(optarg);
        break;
      case 'o':
      case kOutputOption:
        args.output = optarg;
        break;
      case kForceOption:
        args.force = true;
        break;
      case 'h':
      case kHelpOption:
        ask(CommandLine::Asked::Help);
        break;
      case kVersionOption:
        ask(CommandLine::Asked::Version);
        break;
      case ':':
        fault(Format(Tr("%1 needs a file name"), optopt == kOutputOption ? "--output" : "-o"));
        break;
      default:
        // A long option given a value it does not take, an unknown short one, or an unknown
        // long one (then getopt_long has stepped past it).
        if (optopt >= kOutputOption) {
          for (const option& o : kLongOptions)
            if (o.name != nullptr && o.val == optopt)
              fault(Format(Tr("%1 takes no value"), std::string("--") + o.name));
        } else if (optopt != 0) {
          fault(Format(Tr("unknown option %1"), std::string("-") + static_cast<char>(optopt)));
        } else {
          fault(Format(Tr("unknown option %1"), argv[optind - 1]));
        }
        break;
    }
  }
  // What follows "--" is words, whatever they look like.
  for (; optind < argc; ++optind) word(argv[optind]);
  return line;
}

int Run(int argc, char** argv) {
  const CommandLine line = Parse(argc, argv);
  if (line.asked == CommandLine::Asked::Help) {
    std::cout << Tr(kUsageText);
    return kOk;
  }
  if (line.asked == CommandLine::Asked::Version) {
    std::cout << "wyrmset " << about::kVersion << "\n" << Tr(about::kLicence);
    return kOk;
  }
  if (!line.error.empty()) return UsageError(line.error);
  const Arguments& args = line.args;
  if (args.command.empty()) return UsageError(Tr("no command given"));
  for (const Subcommand& sub : kSubcommands) {
    if (sub.name != args.command) continue;
    if (!sub.writes && (args.output || args.force))
      return UsageError(Format(Tr("%1 writes no file"), args.command));
    PosixFileStore files;
    return sub.run(files, args);
  }
  return UsageError(Format(Tr("unknown command '%1'"), args.command));
}

}  // namespace
}  // namespace wyrm::tool

// Whatever a command wrote to standard output must have got there: a full disk or a closed
// pipe makes the run a failure.
int main(int argc, char** argv) {
  wyrm::SetUpTranslations();
  wyrm::IgnoreFileSizeSignal();
  int status = wyrm::tool::kFailed;
  try {
    status = wyrm::tool::Run(argc, argv);
  } catch (const std::bad_alloc&) {
    std::cerr << "wyrmset: " << wyrm::Tr("there is not enough memory for these boards") << "\n";
    return wyrm::tool::kFailed;
  }
  errno = 0;
  std::cout.flush();
  int error = errno != 0 ? errno : wyrm::tool::stdoutError;
  bool lost = !std::cout;
  errno = 0;
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) lost = true;
  if (errno != 0) error = errno;
  if (lost) {
    std::cerr << "wyrmset: "
              << (error != 0 ? wyrm::Format(wyrm::Tr("cannot write to standard output (%1)"),
                                            std::strerror(error))
                             : wyrm::Tr("cannot write to standard output"))
              << "\n";
    return status == wyrm::tool::kOk ? wyrm::tool::kFailed : status;
  }
  return status;
}
