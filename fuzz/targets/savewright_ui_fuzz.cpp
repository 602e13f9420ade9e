// A random person at Savewright: a save of either variant (with a few
// hostile fields) is opened, then the person works the pages, saves, opens
// other files and changes the file behind the editor's back. No action may
// throw or crash, and a save that reports success has written a file that
// loads again.
#include <cstdint>
#include <filesystem>

#include "common/FileIo.h"
#include "fuzz/support/FuzzFiles.h"
#include "fuzz/support/FuzzInput.h"
#include "fuzz/support/ScriptMaker.h"
#include "fuzz/support/ScriptRun.h"
#include "save/document/SaveDocument.h"
#include "save/shell/PageHost.h"
#include "save/shell/SavePage.h"
#include "tools/fixtures/FaceFiles.h"
#include "tools/fixtures/FacePalette.h"
#include "tools/fixtures/SaveFileBuilder.h"

namespace {

using fuzz::Finding;
using fuzz::Line;
using savewright::SaveArea;
using savewright::SaveVariant;

// A script names a page's control "PAGE:CONTROL", the host's "129:CONTROL"
// and the main window's "SAVEWRIGHT:CONTROL"; a page itself by its number.
std::string NameOf(s9::ui::Control& control) {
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

s9::Bytes MakeSave(fuzz::FuzzInput& input) {
  const std::uint8_t kind = input.Byte();
  savewright::fixtures::SaveFileBuilder builder(
      kind % 3 == 0 ? SaveVariant::Base : SaveVariant::Extended, kind % 3 == 2 ? 151 : 152);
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
};

std::string ProgramLine(fuzz::ScriptMaker& maker, fuzz::ScriptRun& run, const Folders& f,
                        OpenFile& open) {
  fuzz::FuzzInput& input = maker.Input();
  switch (input.Below(11)) {
    case 0:
      return Line({"page", std::to_string(maker.Row(6))});
    case 1: {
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
      const std::uint32_t pick = input.Below(4);
      return Line({"menu", pick == 0 ? "104" : pick == 1 ? "143" : pick == 2 ? "149" : "105"});
    }
    case 4: {
      const Place p = PickPlace(input);
      run.Run(Line({"poke", AreaName(p.area), std::to_string(p.record), std::to_string(p.offset),
                    std::to_string(p.width), std::to_string(PickValue(input, p.width))}));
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
      const char* dialogs[] = {"136", "147", "150", "103"};
      run.Run(Line(
          {"answer", "modal", dialogs[input.Below(4)], "press", input.Chance(50) ? "1" : "2"}));
      return maker.PersonLine(fuzz::ListControls(*open.window, NameOf));
    }
    default:
      return Line({"close"});
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Folders& f = Made();
  fuzz::FuzzInput input(data, size);
  fuzz::WriteFuzzFile(f.save, MakeSave(input));
  fuzz::WriteFuzzFile(f.other, MakeSave(input));
  // Half the runs find no faces: the boxes come up and the portraits stay empty.
  const std::string& game = input.Chance(50) ? f.game : f.noGame;
  fuzz::WriteFuzzFile(f.start + "/SAVEWRIGHT.INI", game + "\r\n" + f.saves);

  fuzz::ScriptRun run;
  run.Run(Line({"start", "savewright", f.start}));
  s9::ui::Control* window = run.Driver().Program()->FindControl("SAVEWRIGHT");
  if (!window) Finding("no main window");
  run.Run(Line({"answer", "open", f.save}));
  run.Run("menu 138");
  OpenFile open{f.save, {}, window};

  fuzz::ScriptMaker maker(input);
  bool ended = false;
  for (int step = 0; step < 80 && !input.Empty() && !ended; ++step) {
    const bool person = input.Below(100) < 80;
    const std::string line = person ? maker.PersonLine(fuzz::ListControls(*window, NameOf))
                                    : ProgramLine(maker, run, f, open);
    const std::string printed = run.Run(line, &ended);
    if (line == "menu 138" && printed.find("文件打开失败") == std::string::npos &&
        printed.find("cancelled") == std::string::npos &&
        printed.find("refused") == std::string::npos)
      open.path = open.answer;
    if (printed.find("存档完毕") != std::string::npos) {
      savewright::SaveDocument reread;
      if (!reread.Load(open.path))
        Finding("a save reported as done does not load\n" + run.Script());
    }
  }
  return 0;
}
