// A random person at Scenwright: a sample scenario (with a few hostile
// bytes) is opened, then the person clicks, types, chooses, saves, reloads
// and reopens at will while the file changes behind the editor's back. No
// action may throw or crash, the document stays one whole scenario, and a
// save that reports no failure has written exactly the document.
#include <algorithm>
#include <cstdint>

#include "common/FileIo.h"
#include "common/FileTexts.h"
#include "fuzz/support/FuzzFiles.h"
#include "fuzz/support/FuzzInput.h"
#include "fuzz/support/ScenarioPatches.h"
#include "fuzz/support/ScriptMaker.h"
#include "fuzz/support/ScriptRun.h"
#include "scenario/document/ScenarioLayout.h"
#include "scenario/pages/MainForm.h"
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

const char* const kMenuItems[] = {"Save1", "Reload1", "SaveAs", "Open1", "About2", "Exit1"};

// A line about the program or its file rather than one control.
std::string ProgramLine(fuzz::ScriptMaker& maker, fuzz::ScriptRun& run, const std::string& path) {
  fuzz::FuzzInput& input = maker.Input();
  const std::string other = fuzz::FuzzPath("other.s9");
  switch (input.Below(8)) {
    case 0:
      return Line({"page", std::to_string(maker.Row(12))});
    case 1: {
      const std::uint32_t item = input.Below(100);
      // Exit and About end the run or show a box; they come up rarely.
      const char* menu = kMenuItems[item < 96 ? item % 4 : 4 + item % 2];
      if (std::string(menu) == "SaveAs" || std::string(menu) == "Open1") {
        const char* targets[] = {path.c_str(), other.c_str(), "/nonexistent/D_Sce001.s9",
                                 "/proc/version"};
        const char* kind = std::string(menu) == "SaveAs" ? "save" : "open";
        if (input.Below(4)) run.Run(Line({"answer", kind, targets[input.Below(4)]}));
      }
      return Line({"menu", menu});
    }
    case 2:
      return Line({"truncate", path,
                   std::to_string(input.Chance(50) ? kScenarioFileSize
                                                   : input.Below(kScenarioFileSize + 2))});
    case 3:
      return Line({"delete", input.Chance(50) ? path : other});
    case 4:
    case 5: {
      // The document's bytes where the pages read them, as a hostile file would hold them.
      const std::size_t at = std::min(fuzz::PickReadOffset(input), kScenarioFileSize - 4);
      const std::uint32_t width = 1 + input.Below(4);
      const std::uint64_t value = input.Below(0xFFFFFFFFu) % (1ull << (8 * width));
      return Line({"poke", std::to_string(at), std::to_string(width), std::to_string(value)});
    }
    case 6:
      return Line({"close"});
    default:
      return Line({"filebytes", path, "0", "4"});
  }
}

void CheckDocument(scenwright::TForm1& form, const std::string& printed, const std::string& line,
                   fuzz::ScriptRun& run) {
  const s9::Bytes& buffer = form.Document().Buffer();
  if (!buffer.empty() && buffer.size() != kScenarioFileSize && !form.Closed())
    Finding("the document holds " + std::to_string(buffer.size()) + " bytes\n" + run.Script());
  const bool saved = line == "menu Save1" || line == "menu SaveAs";
  // A save over a file changed behind the editor asks first, and the
  // unanswered question is No.
  if (saved && form.Document().Usable() && printed.find("box 错误") == std::string::npos &&
      printed.find(s9::kChangedBehindQuestion) == std::string::npos &&
      printed.find("cancelled") == std::string::npos &&
      printed.find("refused") == std::string::npos) {
    if (s9::ReadWholeFile(form.Document().FilePath()) != buffer)
      Finding("a save without a failure did not write the document\n" + run.Script());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const s9::Bytes sample = scenwright::fixtures::SampleScenario().Bytes();
  fuzz::FuzzInput input(data, size);
  s9::Bytes file = sample;
  fuzz::FuzzInput patches(input.Take(input.Below(64)));
  fuzz::PatchScenario(file, patches);
  const std::string path = fuzz::FuzzPath("D_Sce001.s9");
  fuzz::WriteFuzzFile(path, file);
  std::remove(fuzz::FuzzPath("other.s9").c_str());

  fuzz::ScriptRun run;
  run.Run("start scenwright");
  auto* form = dynamic_cast<scenwright::TForm1*>(run.Driver().Program()->FindControl("Form1"));
  if (!form) Finding("no main form");
  run.Run(Line({"answer", "open", path}));
  run.Run("menu Open1");

  fuzz::ScriptMaker maker(input);
  bool ended = false;
  for (int step = 0; step < 80 && !input.Empty() && !ended; ++step) {
    std::string line;
    if (input.Below(100) < 85) {
      line = maker.PersonLine(fuzz::ListControls(*form, NameOf));
    } else {
      line = ProgramLine(maker, run, path);
    }
    const std::string printed = run.Run(line, &ended);
    if (!ended) CheckDocument(*form, printed, line, run);
  }
  return 0;
}
