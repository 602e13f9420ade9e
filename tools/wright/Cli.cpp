// wright's command line: the commands, their options and their help.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <iterator>
#include <ostream>

#include "tools/wright/Commands.h"

#ifndef WRIGHT_VERSION
// Used only when the build does not define the version.
#define WRIGHT_VERSION "unknown"
#endif

namespace wright {
namespace {

// Any other name means Text. The options' IsMember checks refuse unknown names before they get
// here.
Format FormatNamed(const std::string& name) {
  return name == "json" ? Format::Json : name == "csv" ? Format::Csv : Format::Text;
}

// CLI11 keeps references to the fields of walk and fills them during parse, so walk must live
// until then. An option that is not given leaves its field at the default.
void AddWalkOptions(CLI::App* command, WalkOptions& walk) {
  command->add_flag("-r,--recursive", walk.recursive, "Work on every file below the folders given");
  command->add_option("-j,--jobs", walk.jobs, "Threads to use (default: one per processor)")
      ->check(CLI::Range(1u, 1024u));
}

}  // namespace

// Declares the commands with the variables their options fill, parses once, then calls the
// function of the command that was named. The variables are locals here because the parser writes
// to them after the declarations are done.
int RunWright(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  CLI::App app{"wright: dump, compare, check and edit the scenario and save files of 三国志9",
               "wright"};
  app.set_version_flag("--version", std::string("wright ") + WRIGHT_VERSION);
  // Exactly one command is required, which is what lets several commands share variables below.
  app.require_subcommand(1);
  app.footer(
      "Exit status: 0 done (files equal, nothing found), 1 files differ or check found "
      "something, 2 refused.\nRun wright COMMAND --help for a command's options and an example.");

  WalkOptions walk;
  // Bound to both info and check; only the command that is parsed fills it.
  std::vector<std::string> files;
  // Shared by dump, diff and check, each with its own set of allowed names. Without --format it
  // stays "text".
  std::string format = "text";

  CLI::App* info = app.add_subcommand(
      "info", "What each file is, its records, and whether check finds anything");
  info->add_option("FILE", files, "Files or, with --recursive, folders")->required();
  AddWalkOptions(info, walk);
  info->footer("Example:\n  wright info saves/*.S9 D_Sce001.s9");

  DumpRequest dump;
  CLI::App* dumpCommand = app.add_subcommand(
      "dump", "Every named field of the chosen records (all kinds unless named)");
  dumpCommand->add_option("FILE", dump.file, "A scenario or save file")->required();
  // KIND and N are not required, so leaving them out keeps the empty string and empty list that
  // DumpRequest takes as everything.
  dumpCommand->add_option("KIND", dump.kind, "A record kind: officer, force, city, district ...");
  dumpCommand->add_option("N", dump.numbers, "Record numbers (default: every record of KIND)");
  dumpCommand->add_option("-f,--format", format, "text, json (for apply) or csv (needs KIND)")
      ->check(CLI::IsMember({"text", "json", "csv"}));
  dumpCommand->footer(
      "Examples:\n  wright dump D_Sav02.S9 officer 326\n"
      "  wright dump D_Sce001.s9 city --format csv > cities.csv\n"
      "  wright dump D_Sav02.S9 --format json > all.json");

  std::string a, b;
  CLI::App* diff =
      app.add_subcommand("diff", "Field-level differences between two files of one kind");
  diff->add_option("A", a, "The first file")->required();
  diff->add_option("B", b, "The second file")->required();
  diff->add_option("-f,--format", format, "text or json")->check(CLI::IsMember({"text", "json"}));
  diff->footer("Example:\n  wright diff before/D_Sav01.S9 after/D_Sav01.S9");

  std::string setFile, setKind;
  int setNumber = 0;
  std::vector<std::string> assignments;
  CLI::App* set = app.add_subcommand(
      "set", "Set fields of one record; nothing is written when any edit is refused");
  set->add_option("FILE", setFile, "The file to change")->required();
  set->add_option("KIND", setKind, "The record kind")->required();
  set->add_option("N", setNumber, "The record number")->required();
  // The words are collected as they stand, so war=100 arrives as one string, and Set receives the
  // whole list in one call.
  set->add_option("FIELD=VALUE", assignments,
                  "A number, 0x number or value name; name[i] for one element; 0,3,5 for a list")
      ->required();
  set->footer(
      "Examples:\n  wright set D_Sav02.S9 officer 326 war=100 personality=冷静\n"
      "  wright set D_Sce001.s9 officer 0 loyalty[3]=80");

  std::string applyFile, editsFile;
  CLI::App* apply =
      app.add_subcommand("apply", "Apply the JSON that dump --format json writes, edited");
  apply->add_option("FILE", applyFile, "The file to change")->required();
  apply->add_option("EDITS", editsFile, "The edited JSON; records and fields left out stay")
      ->required();
  apply->footer(
      "Example:\n  wright dump D_Sav02.S9 officer --format json > o.json\n"
      "  jq '.records.officer[326].fields.war = 100' o.json > edited.json\n"
      "  wright apply D_Sav02.S9 edited.json\n"
      "  wright dump D_Sce001.s9 city --format csv > cities.csv   (edit in a spreadsheet)\n"
      "  wright apply D_Sce001.s9 cities.csv");

  CLI::App* check = app.add_subcommand(
      "check", "Every field inside its values and the rules across records; one line per finding");
  check->add_option("FILE", files, "Files or, with --recursive, folders")->required();
  check->add_option("-f,--format", format, "text, or json (one object a line)")
      ->check(CLI::IsMember({"text", "json"}));
  AddWalkOptions(check, walk);
  check->footer("Example:\n  wright check --recursive mods/");

  // A first word that is no command would otherwise only be told "a subcommand is required".
  const CLI::App* commands[] = {info, dumpCommand, diff, set, apply, check};
  // A new command must also join the array above, or the test below refuses its name before it is
  // parsed. The argc test comes first because argv[1] may not be there.
  const bool known =
      argc > 1 && std::any_of(std::begin(commands), std::end(commands),
                              [&](const CLI::App* c) { return c->check_name(argv[1]); });
  // Words that start with a dash go on to the parser, so --help and --version still work. "wright
  // dmup x" stops here with status 2.
  if (argc > 1 && argv[1][0] != '-' && !known) {
    err << "wright: " << argv[1] << " is no command; the commands: info, dump, diff, set, apply, "
        << "check (wright --help)\n";
    return kExitRefused;
  }
  try {
    // CLI11 reports requests for help and version by throwing as well, so the catch below handles
    // answers and errors alike.
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // Prints the message and returns CLI11's own code, which is 0 for help and version. Its
    // various error codes are folded into the single refused status.
    const int status = app.exit(e, out, err);
    // Help and version are answers; everything else is a refusal.
    return status == 0 ? kExitOk : kExitRefused;
  }
  // The option filled a string, so the enum can be set only after parsing.
  dump.format = FormatNamed(format);
  if (info->parsed()) return Info(files, walk, out, err);
  if (dumpCommand->parsed()) return Dump(dump, out, err);
  if (diff->parsed()) return Diff(a, b, FormatNamed(format), out, err);
  if (set->parsed()) return Set(setFile, setKind, setNumber, assignments, out, err);
  if (apply->parsed()) return Apply(applyFile, editsFile, out, err);
  if (check->parsed()) return Check(files, walk, FormatNamed(format), out, err);
  // A parse without a command throws, so this return only closes the function for the case where
  // no branch matched.
  return kExitRefused;
}

}  // namespace wright
