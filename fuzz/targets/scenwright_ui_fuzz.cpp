// A random person at Scenwright: a scenario of wholly random bytes, or the
// sample with hostile bytes, is opened, then the person clicks, types,
// chooses, saves, reloads and reopens at will while the file changes behind
// the editor's back. No action may throw or crash, the document stays one
// whole scenario, a save that reports no failure has written exactly the
// document, bytes no page owns never change, and an action on a hidden or
// disabled control changes nothing.
//
// The windows are built once and kept from case to case, as a person opens
// one file after another; a case that ends the program starts a new one.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>

#include "common/FileIo.h"
#include "common/FileTexts.h"
#include "fuzz/support/CaseChain.h"
#include "fuzz/support/FuzzFiles.h"
#include "fuzz/support/FuzzInput.h"
#include "fuzz/support/RandomBytes.h"
#include "fuzz/support/ScenarioPatches.h"
#include "fuzz/support/ScriptMaker.h"
#include "fuzz/support/ScriptRun.h"
#include "scenario/document/ScenarioLayout.h"
#include "scenario/pages/MainForm.h"
#include "scenario/pages/about/AboutBox.h"
#include "tools/fixtures/ScenarioSample.h"

namespace {

using fuzz::Finding;
using fuzz::Line;
using scenwright::kScenarioFileSize;

std::string NameOf(s9::ui::Control& control) {
  const s9::ui::Kind kind = control.GetKind();
  if (kind == s9::ui::Kind::MainMenu || kind == s9::ui::Kind::MenuItem) return {};
  return control.Name();
}
std::string AboutNameOf(s9::ui::Control& control) {
  return "AboutBox." + control.Name();
}

const char* const kMenuItems[] = {"Save1", "Reload1", "SaveAs", "Open1",
                                  "Undo1", "Redo1",   "About2", "Exit1"};
constexpr std::uint32_t kEverydayMenuItems = 7;

// Actions in one case at most.
constexpr int kSteps = 8;

struct Paths {
  std::string file = fuzz::FuzzPath("D_Sce001.s9");
  std::string other = fuzz::FuzzPath("other.s9");
  // A file that cannot be opened for reading, and a name that is not a file.
  std::string locked = fuzz::FuzzPath("locked/D_Sce001.s9");
};

const Paths& MadePaths() {
  static const Paths paths = [] {
    Paths p;
    std::filesystem::create_directories(fuzz::FuzzPath("locked"));
    fuzz::WriteFuzzFile(p.locked, s9::Bytes(kScenarioFileSize, 0));
    std::filesystem::permissions(p.locked, std::filesystem::perms::none);
    return p;
  }();
  return paths;
}

// A line about the program or its file rather than one control.
// A poke gives `poked` the bytes it changes.
struct Poked {
  std::size_t at = 0, width = 0;
};
std::string ProgramLine(fuzz::ScriptMaker& maker, fuzz::ScriptRun& run, scenwright::TForm1& form,
                        const Paths& p, Poked& poked) {
  fuzz::FuzzInput& input = maker.Input();
  switch (input.Below(8)) {
    case 0:
      return Line({"page", std::to_string(maker.Row(12))});
    case 1: {
      const std::uint32_t item = input.Below(100);
      // Exit ends the run; it comes up rarely.
      const char* menu = kMenuItems[item < 97 ? item % kEverydayMenuItems : 7];
      // Redo has something to put again only after an undo.
      if (std::string(menu) == "Redo1" && input.Chance(50)) run.Run("menu Undo1");
      if (std::string(menu) == "SaveAs" || std::string(menu) == "Open1") {
        const char* targets[] = {
            p.file.c_str(), p.other.c_str(),  "/nonexistent/D_Sce001.s9", "/proc/version",
            "/dev/null",    p.locked.c_str(), fuzz::FuzzFolder().c_str()};
        const char* kind = std::string(menu) == "SaveAs" ? "save" : "open";
        if (input.Below(8))
          run.Run(Line({"answer", kind, targets[input.Below(std::size(targets))]}));
      }
      return Line({"menu", menu});
    }
    case 2:
      return Line({"truncate", input.Chance(50) ? p.file : p.other,
                   std::to_string(input.Chance(50) ? kScenarioFileSize
                                                   : input.Below(kScenarioFileSize + 2))});
    case 3:
      return Line({"delete", input.Chance(50) ? p.file : p.other});
    case 4:
    case 5: {
      // The document's bytes where the pages read them, as a hostile file would hold them.
      const std::size_t at = std::min(fuzz::PickReadOffset(input), kScenarioFileSize - 4);
      const std::uint32_t width = 1 + input.Below(4);
      const std::uint64_t value = input.Below(0xFFFFFFFFu) % (1ull << (8 * width));
      poked = {at, width};
      return Line({"poke", std::to_string(at), std::to_string(width), std::to_string(value)});
    }
    case 6:
      // Closing ends the program; it comes up one time in eight of these.
      if (input.Chance(12)) return Line({"close"});
      // A file that is there but cannot be read as one (a device, a
      // folder): the pages are left with no document, and the next case
      // opens one again, so this comes up one time in four.
      if (!input.Chance(25)) return Line({"page", std::to_string(maker.Row(12))});
      run.Run(Line({"answer", "open", input.Chance(50) ? "/dev/null" : fuzz::FuzzFolder()}));
      return Line({"menu", "Open1"});
    default:
      // What the screen shows: `print` reads a control as a window paints
      // it (the map page's picture is made on the first such read, the
      // about box's pictures are decoded on theirs).
      if (input.Chance(50)) {
        auto shown = form.AboutBox().Visible() && input.Chance(50)
                         ? fuzz::ListReachable(form.AboutBox(), AboutNameOf)
                         : fuzz::ListReachable(form, NameOf);
        // Mostly a picture, where painting does work of its own.
        if (input.Chance(50))
          std::erase_if(shown, [](const fuzz::NamedControl& c) {
            return c.control->GetKind() != s9::ui::Kind::Image;
          });
        if (!shown.empty())
          return Line({"print", shown[input.Below(static_cast<std::uint32_t>(shown.size()))].name});
      }
      return Line({"filebytes", p.file, "0", "4"});
  }
}

// What the checks know of the document: the buffer as it was loaded, to
// tell the bytes no page owns, and where that buffer lives, to tell a load.
struct Loaded {
  s9::Bytes bytes;
  const std::uint8_t* at = nullptr;
};

// A copy of a whole document into a kept buffer: a memcpy, as assign comes
// down to memmove, which AddressSanitizer copies with a plain loop.
void CopyInto(s9::Bytes& to, const s9::Bytes& from) {
  to.resize(from.size());
  if (!from.empty()) std::memcpy(to.data(), from.data(), from.size());
}

// Whether the file holds exactly `bytes`. It is read into a buffer kept from
// check to check: a new one each time cost more than the read.
bool FileHolds(const std::string& path, const s9::Bytes& bytes) {
  static s9::Bytes onDisk;
  return s9::ReadFileBoundedInto(path, s9::kToolReadCap, onDisk) && onDisk == bytes;
}

void Remember(const scenwright::TForm1& form, Loaded& loaded) {
  const s9::Bytes& buffer = const_cast<scenwright::TForm1&>(form).Document().Buffer();
  CopyInto(loaded.bytes, buffer);
  loaded.at = buffer.data();
}

void CheckLine(scenwright::TForm1& form, const std::string& printed, bool outOfReach,
               const s9::Bytes& before, Loaded& loaded, fuzz::ScriptRun& run) {
  const s9::Bytes& buffer = form.Document().Buffer();
  if (!buffer.empty() && buffer.size() != kScenarioFileSize)
    Finding("the document holds " + std::to_string(buffer.size()) + " bytes\n" + run.Script());
  if (outOfReach) {
    if (printed.find("refused") == std::string::npos)
      Finding("an action on a hidden or disabled control ran\n" + run.Script());
    if (buffer != before)
      Finding("an action on a hidden or disabled control changed the document\n" + run.Script());
  }
  if (buffer.data() != loaded.at) {
    // Only a load replaces the buffer, and it holds the file's bytes.
    if (form.Document().Usable() && !FileHolds(form.Document().FilePath(), buffer))
      Finding("the document was replaced by what is not its file\n" + run.Script());
    Remember(form, loaded);
  }
  // The status line names the step a save happened in (the time of day is the step).
  if (form.StaBar.Text().ends_with(" saved at " + form.Services().TimeOfDay())) {
    if (!FileHolds(form.Document().FilePath(), buffer))
      Finding("a save without a failure did not write the document\n" + run.Script());
    if (!fuzz::SameUnownedScenarioBytes(buffer, loaded.bytes))
      Finding("a save wrote changed bytes no page owns\n" + run.Script());
  }
}

// The program, started once and kept while it runs, with what the checks
// know of its document and the cases since that document was opened.
struct Session {
  std::unique_ptr<fuzz::ScriptRun> run;
  scenwright::TForm1* form = nullptr;
  Loaded loaded;
  fuzz::CaseChain chain;
};

Session& Kept() {
  static Session session;
  return session;
}

Session& Live() {
  Session& session = Kept();
  if (!session.run || session.run->Ended()) {
    session.run.reset();
    session.run = std::make_unique<fuzz::ScriptRun>();
    session.run->Run("start scenwright");
    session.form =
        dynamic_cast<scenwright::TForm1*>(session.run->Driver().Program()->FindControl("Form1"));
    if (!session.form) Finding("no main form");
    session.loaded = {};
  }
  session.run->Rewind();
  return session;
}

// A case: the mode byte, then for a case that opens a document the
// document (random bytes, or the sample with patches or a random block),
// then the person's steps. One mode in 64 opens, once the chain is long
// enough (CaseChain::Opens); the others carry on with the document the last
// case left, as long as one is open and the chain is short enough to repeat.
constexpr int kLongestChain = 128;
// The case a replayed input carries on from: the sample, unpatched, opened.
constexpr std::uint8_t kOpenSample[] = {37};
static_assert(fuzz::OpensDocument(kOpenSample[0]) && kOpenSample[0] % 3 == 1);

void RunCase(s9::ConstByteSpan bytes, bool mustOpen) {
  static const s9::Bytes sample = scenwright::fixtures::SampleScenario().Bytes();
  const Paths& p = MadePaths();
  fuzz::FuzzInput input(bytes);
  const std::uint8_t mode = input.Byte();
  Session& session = Live();
  fuzz::ScriptRun& run = *session.run;
  scenwright::TForm1& form = *session.form;
  Loaded& loaded = session.loaded;
  const bool open = mustOpen || session.chain.Opens(mode) || !form.Document().Usable() ||
                    loaded.at == nullptr || session.chain.Length() >= kLongestChain;
  if (open) {
    session.chain.Start(bytes);
    // Made in a buffer kept from case to case, as the others are.
    static s9::Bytes file;
    if (mode % 3 == 0) {
      file.resize(kScenarioFileSize);
      fuzz::SplitMix random(fuzz::Seed(input));
      fuzz::FillRandom(file, 0, kScenarioFileSize, random);
    } else {
      CopyInto(file, sample);
      if (mode % 3 == 2) fuzz::RandomiseBlock(file, input);
      fuzz::FuzzInput patches(input.Take(input.Below(64)));
      fuzz::PatchScenario(file, patches);
    }
    fuzz::WriteFuzzFile(p.file, file);
    std::remove(p.other.c_str());
    run.Run(Line({"answer", "open", p.file}));
    run.Run("menu Open1");
    run.Run("page 0");
    if (form.Document().Buffer() != file) Finding("the open did not read the file");
    Remember(form, loaded);
  } else {
    session.chain.Add(bytes);
  }

  fuzz::ScriptMaker maker(input);
  // Every page's reload button ("...Rel") reads the file and refills all pages.
  // The officers page's sort buttons rebuild all 850 lines of its list.
  // The about box's OK button hides it before its labels and picture are clicked.
  maker.SetCostly([](const fuzz::NamedControl& c) {
    const std::string& name = c.name;
    return (name.size() > 3 && (name.ends_with("Rel") || name.ends_with("rel"))) ||
           name.starts_with("SpdBtnWJ") || name == "AboutBox.OKButton";
  });
  // Kept from case to case, as a new buffer each case cost more than the copy.
  static s9::Bytes before;
  bool ended = false;
  bool undoNext = false;
  for (int step = 0; step < kSteps && !input.Empty() && !ended; ++step) {
    // Each step its own time of day, across the cases of a chain too.
    static std::uint64_t clock = 0;
    run.Driver().Services().SetTimeOfDay(std::to_string(++clock));
    std::string line;
    bool outOfReach = false;
    Poked poked;
    if (undoNext) {
      // A person takes back what they just did, while the page still shows it.
      line = "menu Undo1";
    } else if (input.Below(100) < 85) {
      const bool about = form.AboutBox().Visible() && input.Chance(50);
      line = about ? maker.PersonLine(form.AboutBox(), AboutNameOf, true)
                   : maker.PersonLine(form, NameOf);
      outOfReach = maker.LastOutOfReach();
      if (outOfReach) CopyInto(before, form.Document().Buffer());
    } else {
      line = ProgramLine(maker, run, form, p, poked);
    }
    const std::size_t undoSteps = form.History().UndoCount();
    const std::string printed = run.Run(line, &ended);
    if (ended) break;
    undoNext = !undoNext && form.History().UndoCount() > undoSteps && input.Chance(10);
    // Poked bytes are the file's own from then on, as a file holding them
    // would have brought them.
    const s9::Bytes& buffer = form.Document().Buffer();
    if (poked.width && buffer.data() == loaded.at && loaded.bytes.size() == buffer.size())
      std::copy_n(buffer.begin() + poked.at, poked.width, loaded.bytes.begin() + poked.at);
    CheckLine(form, printed, outOfReach, before, loaded, run);
  }
  if (!ended && form.Document().Usable() && form.Document().Buffer().data() == loaded.at &&
      !fuzz::SameUnownedScenarioBytes(form.Document().Buffer(), loaded.bytes))
    Finding("bytes no page owns changed\n" + run.Script());
  // The chain ends with the program; the next case starts it again.
  if (ended) loaded = {};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::PersonFuzzerFlags(argc, argv);
  fuzz::CaseChain::ReadFlags(*argc, *argv);
  return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t maxSize, unsigned int) {
  return fuzz::CaseChain::Mutate(data, size, maxSize);
}

// One case, or a chain of them (see CaseChain) from its opening case on.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::CaseChain::RunInput(s9::ConstByteSpan(data, size), kOpenSample, RunCase, [] {
    Kept().run.reset();
    Kept().loaded = {};
  });
  return 0;
}
