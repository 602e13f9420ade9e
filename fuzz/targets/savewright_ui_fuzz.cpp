// A random person at Savewright: a save of either variant (from the builder
// with hostile fields, or wholly random) is opened, then the person works
// the pages and their dialogs, saves, opens other files and changes the file
// behind the editor's back. No action may throw or crash, a save that
// reports success has written exactly the document encoded, the bytes no
// page owns never change, and an action on a hidden or disabled control
// changes nothing.
//
// The windows are built once and kept from case to case, as a person opens
// one save after another; a case that ends the program starts a new one.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/FileIo.h"
#include "fuzz/support/CaseChain.h"
#include "fuzz/support/FuzzFiles.h"
#include "fuzz/support/FuzzInput.h"
#include "fuzz/support/RandomBytes.h"
#include "fuzz/support/SaveFiles.h"
#include "fuzz/support/ScriptMaker.h"
#include "fuzz/support/ScriptRun.h"
#include "save/document/SaveDocument.h"
#include "save/pages/officers/OfficersLayout.h"
#include "save/pages/officers/OfficersPage.h"
#include "save/shell/MainWindow.h"
#include "save/shell/PageHost.h"
#include "save/shell/SavePage.h"
#include "tools/fixtures/FaceFiles.h"
#include "tools/fixtures/FacePalette.h"
#include "tools/fixtures/SaveFileBuilder.h"
#include "tools/uidrive/SavewrightProgram.h"

namespace {

using fuzz::Finding;
using fuzz::Line;
using savewright::SaveArea;
using savewright::SaveVariant;

// A script names a page's control "PAGE:CONTROL", the host's "129:CONTROL"
// and the main window's "SAVEWRIGHT:CONTROL"; a page itself by its number.
std::string NameByCasts(s9::ui::Control& control) {
  const s9::ui::Kind kind = control.GetKind();
  if (kind == s9::ui::Kind::MainMenu || kind == s9::ui::Kind::MenuItem) return {};
  if (dynamic_cast<savewright::SavePage*>(&control)) return control.Name();
  for (s9::ui::Control* up = control.Parent(); up; up = up->Parent()) {
    if (dynamic_cast<savewright::SavePage*>(up) || dynamic_cast<savewright::PageHost*>(up) ||
        !up->Parent())
      return up->Name() + ":" + control.Name();
  }
  return {};
}

// The same from the program's own page host and pages, known by address: the
// person names every reachable control each step, and a dynamic cast
// compares type names through the fuzzer's string hooks.
class Namer {
 public:
  explicit Namer(savewright::MainWindow& main) {
    savewright::PageHost& host = main.Host();
    anchors_.push_back(&host);
    for (int i = 0; i < host.PageCount(); ++i) pages_.push_back(&host.Page(i));
    anchors_.insert(anchors_.end(), pages_.begin(), pages_.end());
    std::sort(pages_.begin(), pages_.end());
    std::sort(anchors_.begin(), anchors_.end());
    // Both ways must name every control of the window alike.
    CheckAgainstCasts(main.Window());
  }
  std::string operator()(s9::ui::Control& control) const {
    const s9::ui::Kind kind = control.GetKind();
    if (kind == s9::ui::Kind::MainMenu || kind == s9::ui::Kind::MenuItem) return {};
    if (std::binary_search(pages_.begin(), pages_.end(), &control)) return control.Name();
    for (s9::ui::Control* up = control.Parent(); up; up = up->Parent()) {
      if (!up->Parent() || std::binary_search(anchors_.begin(), anchors_.end(), up))
        return up->Name() + ":" + control.Name();
    }
    return {};
  }

 private:
  void CheckAgainstCasts(s9::ui::Control& control) const {
    for (s9::ui::Control* child : control.Children()) {
      if ((*this)(*child) != NameByCasts(*child))
        Finding("the page host's controls are named unlike their types say: " +
                NameByCasts(*child));
      CheckAgainstCasts(*child);
    }
  }

  std::vector<const s9::ui::Control*> pages_, anchors_;
};

struct Folders {
  std::string start = fuzz::FuzzPath("start");
  std::string game = fuzz::FuzzPath("game");
  std::string noGame = fuzz::FuzzPath("nogame");
  std::string saves = fuzz::FuzzPath("saves");
  std::string save = fuzz::FuzzPath("saves/D_Sav01.S9");
  std::string other = fuzz::FuzzPath("saves/D_Sav02.S9");
  std::string treasureFile = fuzz::FuzzPath("D_TItem.s9");
};

const Folders& Made() {
  static const Folders folders = [] {
    Folders f;
    for (const std::string& folder : {f.start, f.game, f.noGame, f.saves})
      std::filesystem::create_directories(folder);
    if (!savewright::fixtures::WriteFaceFiles(f.game)) Finding("cannot write the face files");
    // The palette lies beside the program, in the start folder.
    fuzz::WriteFuzzFile(f.start + "/image.inf", savewright::fixtures::MakeImageInf());
    return f;
  }();
  return folders;
}

// Any field of any record, as a file from elsewhere may hold it.
struct Place {
  SaveArea area;
  int record;
  std::size_t offset;
  int width;
};
Place PickPlace(fuzz::FuzzInput& input) {
  constexpr SaveArea kAreas[] = {SaveArea::World,   SaveArea::Districts,   SaveArea::Cities,
                                 SaveArea::Forces,  SaveArea::Treasures,   SaveArea::Officers,
                                 SaveArea::Units,   SaveArea::NewOfficers, SaveArea::NewTreasures,
                                 SaveArea::Training};
  const SaveArea area = kAreas[input.Below(std::size(kAreas))];
  const auto& shape = savewright::ShapeOf(area);
  const int width = 1 + static_cast<int>(input.Below(4));
  return {area, static_cast<int>(input.Below(static_cast<std::uint32_t>(shape.recordCount))),
          input.Below(static_cast<std::uint32_t>(shape.recordSize - width + 1)), width};
}
std::uint32_t PickValue(fuzz::FuzzInput& input, int width) {
  const std::uint32_t value = input.Below(0xFFFFFFFFu);
  return width == 4 ? value : value % (1u << (8 * width));
}
const char* AreaName(SaveArea area) {
  switch (area) {
    case SaveArea::World:
      return "world";
    case SaveArea::Districts:
      return "district";
    case SaveArea::Cities:
      return "city";
    case SaveArea::Forces:
      return "force";
    case SaveArea::Treasures:
      return "treasure";
    case SaveArea::Officers:
      return "officer";
    case SaveArea::Units:
      return "unit";
    case SaveArea::NewOfficers:
      return "newofficer";
    case SaveArea::NewTreasures:
      return "newtreasure";
    default:
      return "training";
  }
}

// A save of either variant: from the builder with hostile fields, or of
// wholly random bytes (an extended one with section lengths that add up).
s9::Bytes MakeSave(fuzz::FuzzInput& input) {
  const std::uint8_t kind = input.Byte();
  if (kind % 4 == 3) {
    const bool base = kind & 0x10;
    s9::Bytes file =
        fuzz::RandomBytes(base ? savewright::kBaseFileSize : savewright::kExtendedFileSize, input);
    if (!base) fuzz::BalanceSections(file);
    return file;
  }
  savewright::fixtures::SaveFileBuilder builder(
      kind % 4 == 0 ? SaveVariant::Base : SaveVariant::Extended, kind % 4 == 2 ? 151 : 152);
  for (std::uint32_t n = input.Below(12); n > 0; --n) {
    const Place p = PickPlace(input);
    builder.Set(p.area, p.record, p.offset, p.width, PickValue(input, p.width));
  }
  return builder.Build();
}

// The file the editor has open, as far as the script knows it.
struct OpenFile {
  std::string path;
  std::string answer;  // what the next open dialog returns
  s9::ui::Control* window;
  const Namer* namer;
};

// An open, an undo or redo and a refill each fill every page again, many
// times what any other action costs, and inputs that do so are the ones
// libFuzzer keeps most (a fill over random records meets new counts): a
// case has one of them at most, its opening included, and any further one
// is a change of page. `refilled` tells whether the case has had its one.
std::string ProgramLine(fuzz::ScriptMaker& maker, fuzz::ScriptRun& run, const Folders& f,
                        OpenFile& open, bool& refilled) {
  fuzz::FuzzInput& input = maker.Input();
  switch (input.Below(11)) {
    case 0:
      return Line({"page", std::to_string(maker.Row(6))});
    case 1: {
      // An open that loads fills every page; it comes up one time in four
      // of these (the cases that open a save start with one).
      if (!input.Chance(25) || refilled) return Line({"page", std::to_string(maker.Row(6))});
      refilled = true;
      const char* targets[] = {f.save.c_str(), f.other.c_str(), "/nonexistent/D_Sav01.S9",
                               f.saves.c_str()};
      open.answer.clear();
      if (input.Below(4)) {
        open.answer = targets[input.Below(4)];
        run.Run(Line({"answer", "open", open.answer}));
      }
      return Line({"menu", "138"});
    }
    case 2:
      return Line({"menu", "139"});
    case 3: {
      // About, the sizing border, the training viewer, undo, redo, exit.
      const char* commands[] = {"104", "143", "149", "160", "161", "160", "161", "105"};
      const std::string command = commands[input.Below(std::size(commands))];
      if (command == "160" || command == "161") {
        if (refilled) return Line({"page", std::to_string(maker.Row(6))});
        refilled = true;
      }
      // Redo has something to put again only after an undo (the two are the case's one).
      if (command == "161" && input.Chance(50)) run.Run(Line({"menu", "160"}));
      return Line({"menu", command});
    }
    case 4: {
      // A refill shows the document on every page again, as an open does,
      // and costs what one costs: it comes up one time in four of these,
      // after a few pokes.
      if (!input.Chance(25) || refilled) return Line({"page", std::to_string(maker.Row(6))});
      refilled = true;
      for (std::uint32_t n = 1 + input.Below(4); n > 0; --n) {
        const Place p = PickPlace(input);
        run.Run(Line({"poke", AreaName(p.area), std::to_string(p.record), std::to_string(p.offset),
                      std::to_string(p.width), std::to_string(PickValue(input, p.width))}));
      }
      return Line({"refill"});
    }
    case 5: {
      const std::uint32_t size = input.Chance(50) ? savewright::kBaseFileSize
                                                  : input.Below(savewright::kExtendedFileSize + 2);
      return Line({"truncate", input.Chance(50) ? f.save : f.other, std::to_string(size)});
    }
    case 6:
      return Line({"delete", input.Chance(50) ? f.save : f.other});
    case 7:
      return Line({"resize", std::to_string(input.Below(2000)), std::to_string(input.Below(2000))});
    case 8: {
      // The new-treasure file, from the input's own bytes, in and out.
      const s9::ConstByteSpan bytes = input.Take(input.Below(2600));
      fuzz::WriteFuzzFile(f.treasureFile, bytes);
      const char* paths[] = {f.treasureFile.c_str(), f.saves.c_str(), "/nonexistent/D_TItem.s9",
                             "/proc/version"};
      run.Run(Line({"page", "5"}));
      if (input.Below(4))
        run.Run(
            Line({"answer", "modal", "150", "type", "1007", paths[input.Below(4)], "press", "1"}));
      return Line({"click", input.Chance(70) ? "135:1069" : "135:1068"});
    }
    case 9: {
      // The modal dialogs the pages open, answered before the person acts.
      // (their actions are made inside the running dialog, see AnswerModal).
      const std::string dialog =
          std::vector<std::string>{"136", "147", "150", "103"}[input.Below(4)];
      run.Run(Line({"answer", "modal", dialog}));
      if (dialog == "136") {
        // The multi-edit options come up for several officers chosen at once
        // (rows every variant has).
        const std::string list = std::to_string(savewright::OfficersPage::kDialogId) + ":" +
                                 std::to_string(savewright::kOfficerList);
        run.Run(Line({"page", "1"}));
        std::vector<std::string> words = {"select", list};
        for (std::uint32_t n = 2 + input.Below(3); n > 0; --n)
          words.push_back(std::to_string(input.Below(savewright::kBaseOfficerCount)));
        run.Run(Line(words));
        return Line({"click", std::to_string(savewright::OfficersPage::kDialogId) + ":" +
                                  std::to_string(savewright::kMultiEditButton)});
      }
      // The training viewer opens from the menu.
      if (dialog == "147") return Line({"menu", "149"});
      return maker.PersonLine(*open.window, std::cref(*open.namer));
    }
    default:
      // Closing ends the case; it comes up rarely.
      return input.Chance(10) ? Line({"close"}) : Line({"page", std::to_string(maker.Row(6))});
  }
}

// The program, one started with faces and one without, each kept while it
// runs; a case that ends one starts it again with the settings it brings.
struct Session {
  std::unique_ptr<fuzz::ScriptRun> run;
  savewright::MainWindow* main = nullptr;
  std::unique_ptr<Namer> namer;
  fuzz::ScriptMaker* maker = nullptr;  // the case running, for the modal dialogs
};

// A dialog answered with no actions gets actions of the case's own making.
void AnswerModal(Session& session,
                 const std::function<void(s9::ui::Dialog&,
                                          const s9::ui::ScriptedServices::ModalAnswer&)>& driver,
                 s9::ui::Dialog& dialog, const s9::ui::ScriptedServices::ModalAnswer& answer) {
  s9::ui::ScriptedServices::ModalAnswer made = answer;
  if (made.actions.empty() && session.maker) {
    made.actions = session.maker->DialogActions(dialog);
    fuzz::FuzzInput& input = session.maker->Input();
    if (input.Chance(80)) made.actions.push_back({"press", input.Chance(60) ? "1" : "2"});
  }
  driver(dialog, made);
}

Session sessions[2];

Session& Live(bool faces, fuzz::FuzzInput& input) {
  Session& session = sessions[faces];
  if (!session.run || session.run->Ended()) {
    const Folders& f = Made();
    session.run.reset();
    // The settings: both folders, the game folder only, or none (the
    // person is asked for the game folder, and may cancel).
    const std::string& game = faces ? f.game : f.noGame;
    const std::uint32_t settings = input.Below(8);
    const std::string ini = f.start + "/SAVEWRIGHT.INI";
    if (settings == 0)
      std::remove(ini.c_str());
    else
      fuzz::WriteFuzzFile(ini, settings == 1 ? game : game + "\r\n" + f.saves);
    session.run = std::make_unique<fuzz::ScriptRun>();
    if (settings == 0 && input.Chance(70)) session.run->Run(Line({"answer", "folder", game}));
    session.run->Run(Line({"start", "savewright", f.start}));
    session.main = uidrive::SavewrightMainWindow(session.run->Driver().Program());
    if (!session.main) Finding("no main window");
    session.namer = std::make_unique<Namer>(*session.main);
    auto& services = session.run->Driver().Services();
    services.RunModalActions = [&session, driver = services.RunModalActions](
                                   s9::ui::Dialog& dialog,
                                   const s9::ui::ScriptedServices::ModalAnswer& answer) {
      AnswerModal(session, driver, dialog, answer);
    };
  }
  session.run->Rewind();
  return session;
}

// The areas no page owns: they keep the bytes the file was loaded with.
constexpr SaveArea kUnowned[] = {SaveArea::Header, SaveArea::Area0, SaveArea::Area10,
                                 SaveArea::Area12};

bool SameUnowned(const savewright::SaveDocument& a, const savewright::SaveDocument& b) {
  for (SaveArea area : kUnowned) {
    const auto x = a.Area(area), y = b.Area(area);
    if (!std::equal(x.begin(), x.end(), y.begin(), y.end())) return false;
  }
  for (int s = 0; s < savewright::kSectionCount; ++s) {
    const auto x = a.HeadBytes(s), y = b.HeadBytes(s);
    if (!std::equal(x.begin(), x.end(), y.begin(), y.end())) return false;
  }
  return true;
}

// A case: the mode byte, then for a case that opens a document the two
// saves and the program it opens them in, then the person's steps. One mode
// in 64 opens, once the chain is long enough (CaseChain::Opens); the others
// carry on with the save the last case left open, in the same program, as
// long as the chain is short enough to repeat.
constexpr int kLongestChain = 128;
constexpr int kSteps = 8;

// What carries from case to case: the program in use, what the checks know
// of its document, and the cases since it was opened.
struct Carried {
  Session* session = nullptr;
  std::string path;
  savewright::SaveDocument loaded;
  fuzz::CaseChain chain;
};

// What an action out of reach must leave as it was: the document's bytes
// (which decide every byte it saves), its variant and its path. Kept in
// buffers that last from case to case, where a copy of the whole document
// and two encodings a step cost more than the action.
class Untouched {
 public:
  void Take(const savewright::SaveDocument& document) {
    const s9::ConstByteSpan data = document.Data();
    data_.assign(data.begin(), data.end());
    loaded_ = document.IsLoaded();
    variant_ = document.Variant();
    path_ = document.Path();
  }
  bool Same(const savewright::SaveDocument& document) const {
    const s9::ConstByteSpan data = document.Data();
    return loaded_ == document.IsLoaded() && variant_ == document.Variant() &&
           path_ == document.Path() &&
           std::equal(data.begin(), data.end(), data_.begin(), data_.end());
  }

 private:
  s9::Bytes data_;
  bool loaded_ = false;
  SaveVariant variant_ = SaveVariant::Base;
  std::string path_;
};

Carried carried;

// The case a replayed input carries on from: two extended saves from the
// builder as they are (kind 1, no fields set), opened with faces and both
// folders set.
constexpr std::uint8_t kOpenBuilderSave[] = {37, 1, 0, 1, 0, 0, 2};
static_assert(fuzz::OpensDocument(kOpenBuilderSave[0]));

void RunCase(s9::ConstByteSpan bytes, bool mustOpen) {
  const Folders& f = Made();
  static Untouched before;
  fuzz::FuzzInput input(bytes);
  const std::uint8_t mode = input.Byte();
  const bool open = mustOpen || carried.chain.Opens(mode) || !carried.session ||
                    !carried.session->run || carried.session->run->Ended() ||
                    !carried.session->main->Document().IsLoaded() ||
                    carried.chain.Length() >= kLongestChain;
  Session* live = carried.session;
  if (open) {
    carried.chain.Start(bytes);
    fuzz::WriteFuzzFile(f.save, MakeSave(input));
    fuzz::WriteFuzzFile(f.other, MakeSave(input));
    // Half the runs find no faces: the boxes come up and the portraits stay empty.
    live = &Live(input.Chance(50), input);
  } else {
    carried.chain.Add(bytes);
    live->run->Rewind();
  }
  Session& session = *live;
  carried.session = live;
  fuzz::ScriptRun& run = *session.run;
  savewright::SaveDocument& document = session.main->Document();
  s9::ui::Control* window = &session.main->Window();
  if (open) {
    run.Run(Line({"answer", "open", f.save}));
    const std::string opened = run.Run("menu 138");
    run.Run("page 0");
    carried.path = opened.find("box") == std::string::npos ? f.save : document.Path();
    carried.loaded = document;
  }
  OpenFile openFile{carried.path, {}, window, session.namer.get()};
  savewright::SaveDocument& loaded = carried.loaded;

  fuzz::ScriptMaker maker(input);
  // "Select all" on the officers page selects 850 rows, each loading the
  // record into the page's controls: a second a click under the sanitizers.
  maker.SetCostly([select = std::to_string(savewright::OfficersPage::kDialogId) + ":" +
                            std::to_string(savewright::kSelectAllButton)](
                      const fuzz::NamedControl& c) { return c.name == select; });
  session.maker = &maker;
  bool ended = false;
  bool refilled = open;
  for (int step = 0; step < kSteps && !input.Empty() && !ended; ++step) {
    const bool person = input.Below(100) < 80;
    // Half the lines meet any dialog they open with actions of the case's
    // own making (AnswerModal); the others find it cancelled.
    if (input.Chance(50)) run.Run(Line({"answer", "modal", "*"}));
    const std::string line = person ? maker.PersonLine(*window, std::cref(*session.namer))
                                    : ProgramLine(maker, run, f, openFile, refilled);
    const bool outOfReach = person && maker.LastOutOfReach();
    if (outOfReach) before.Take(document);
    const std::string printed = run.Run(line, &ended);
    run.Driver().Services().ClearAnswers();
    if (ended) break;
    if (outOfReach) {
      if (printed.find("refused") == std::string::npos)
        Finding("an action on a hidden or disabled control ran\n" + run.Script());
      if (!before.Same(document))
        Finding("an action on a hidden or disabled control changed the document\n" + run.Script());
    }
    if (line == "menu 138" && printed.find("文件打开失败") == std::string::npos &&
        printed.find("cancelled") == std::string::npos &&
        printed.find("refused") == std::string::npos) {
      openFile.path = openFile.answer;
      loaded = document;
    }
    if (line.rfind("refill", 0) == 0) loaded = document;  // after a poke, as a file holding it
    if (printed.find("存档完毕") != std::string::npos) {
      if (s9::ReadWholeFile(document.Path()) != document.SaveToBytes())
        Finding("a save reported as done did not write the document\n" + run.Script());
      if (!SameUnowned(document, loaded))
        Finding("a save wrote changed bytes no page owns\n" + run.Script());
    }
  }
  session.maker = nullptr;
  carried.path = openFile.path;
  if (!ended && document.IsLoaded() && !SameUnowned(document, loaded))
    Finding("bytes no page owns changed\n" + run.Script());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::PersonFuzzerFlags(argc, argv);
  // The entropic schedule keeps every feature seen fewer than 256 times as
  // rare and looks each feature of each run up among them: with the tens of
  // thousands of features a person reaches and a hundred runs a second,
  // that was a quarter of the time, and more while the corpus replays.
  // (After the program's own flag, so a flag the person gives still wins.)
  static std::vector<char*> args;
  static char vanilla[] = "-entropic=0";
  args.assign(*argv, *argv + *argc);
  args.insert(args.begin() + 1, vanilla);
  args.push_back(nullptr);
  *argc = static_cast<int>(args.size()) - 1;
  *argv = args.data();
  fuzz::CaseChain::ReadFlags(*argc, *argv);
  return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t maxSize, unsigned int) {
  return fuzz::CaseChain::Mutate(data, size, maxSize);
}

// One case, or a chain of them (see CaseChain) from its opening case on.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::CaseChain::RunInput(s9::ConstByteSpan(data, size), kOpenBuilderSave, RunCase, [] {
    for (Session& session : sessions) session.run.reset();
    carried = {};
  });
  return 0;
}
