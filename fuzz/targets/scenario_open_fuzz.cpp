// Scenario files of any bytes, opened through the main window as a person
// opens them: a file of the wrong size is refused with its message, any
// file of the right size fills every page without touching the document,
// and reload and save keep every byte no command changes.
#include <cstdint>
#include <cstring>
#include <memory>
#include <sstream>

#include "common/FileIo.h"
#include "common/ui/ScriptedServices.h"
#include "fuzz/support/FuzzFiles.h"
#include "fuzz/support/FuzzInput.h"
#include "fuzz/support/RandomBytes.h"
#include "fuzz/support/ScenarioPatches.h"
#include "scenario/document/ScenarioFields.h"
#include "scenario/document/ScenarioLayout.h"
#include "scenario/pages/MainForm.h"
#include "tools/fixtures/ScenarioFileBuilder.h"
#include "tools/fixtures/ScenarioSample.h"

namespace {

using fuzz::Finding;
using scenwright::kScenarioFileSize;

const s9::Bytes& Sample() {
  static const s9::Bytes sample = scenwright::fixtures::SampleScenario().Bytes();
  return sample;
}
const s9::Bytes& Neutral() {
  static const s9::Bytes neutral = scenwright::fixtures::ScenarioFileBuilder().Bytes();
  return neutral;
}

// Only the header's owner table may differ after a save.
bool SameOutsideOwners(const s9::Bytes& a, const s9::Bytes& b) {
  const std::size_t owners = scenwright::fields::header::kCityOwner.offset;
  const std::size_t end = owners + scenwright::kCityCount;
  return a.size() == b.size() && a.size() >= end && std::memcmp(a.data(), b.data(), owners) == 0 &&
         std::memcmp(a.data() + end, b.data() + end, a.size() - end) == 0;
}

// The main window, built once and kept while it stays open: a refused
// file closes it, and the next case builds it again.
struct Window {
  std::ostringstream log;
  s9::ui::ScriptedServices services{log};
  std::unique_ptr<scenwright::TForm1> form;
};

scenwright::TForm1& LiveForm(Window& window) {
  if (!window.form || window.form->Closed()) {
    window.form.reset();
    window.form = std::make_unique<scenwright::TForm1>(window.services);
  }
  window.log.str("");
  return *window.form;
}

void OpenAndUse(const s9::Bytes& file, fuzz::FuzzInput& input) {
  static Window window;
  const std::string path = fuzz::FuzzPath("D_Sce001.s9");
  fuzz::WriteFuzzFile(path, file);
  scenwright::TForm1& form = LiveForm(window);
  std::ostringstream& log = window.log;
  window.services.QueueOpen(path);
  form.Open1Click();

  if (file.size() != kScenarioFileSize) {
    if (!form.Closed() || log.str() != "box 错误 | 错误：剧本文件无效或已损坏。\n")
      Finding("a file of " + std::to_string(file.size()) + " bytes was not refused: " + log.str());
    return;
  }
  if (form.Closed() || !form.Document().Usable()) Finding("a full-size file did not open");
  if (form.Document().Buffer() != file) Finding("filling the pages changed the document");

  // The file changes behind the editor's back, then Reload and Save (or
  // Save alone, one case in four).
  const std::uint8_t change = input.Byte();
  s9::Bytes changed = file;
  if (change % 4 == 1) changed.resize(input.Below(kScenarioFileSize + 2));
  if (change % 4 == 2) fuzz::PatchScenario(changed, input);
  if (change % 4 == 3) {
    std::remove(path.c_str());
  } else {
    fuzz::WriteFuzzFile(path, changed);
  }
  const bool reloads = change % 4 != 3 && changed.size() == kScenarioFileSize;
  // The file changed behind the editor: its question is answered Yes, so
  // the save writes and its bytes can be checked.
  window.services.QueueMessageAnswer(s9::ui::kIdYes);
  if (change % 4 == 0 && change & 0x10) {
    form.Save1Click();
    window.services.ClearAnswers();
    const auto saved = s9::ReadWholeFile(path);
    if (!saved || !SameOutsideOwners(*saved, file)) Finding("save changed bytes it does not own");
    return;
  }
  form.Reload1Click();
  const s9::Bytes& expected = reloads ? changed : file;
  if (form.Document().Buffer() != expected)
    Finding(reloads ? "reload did not read the file" : "a refused reload changed the document");

  form.Save1Click();
  window.services.ClearAnswers();
  const auto saved = s9::ReadWholeFile(path);
  if (!saved || !SameOutsideOwners(*saved, expected)) Finding("save changed bytes it does not own");
  if (*saved != form.Document().Buffer()) Finding("the saved file is not the document");
}

}  // namespace

// The first byte picks the case: the rest as the whole file (any size), or
// patches over the sample, the neutral scenario or wholly random bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FuzzInput input(data, size);
  const std::uint8_t mode = input.Byte();
  if (mode % 8 == 0) {
    fuzz::FuzzInput none(nullptr, 0);
    const s9::ConstByteSpan rest = input.Rest();
    OpenAndUse(s9::Bytes(rest.begin(), rest.end()), none);
    return 0;
  }
  s9::Bytes file = mode % 4 == 3 ? fuzz::RandomBytes(kScenarioFileSize, input)
                   : mode % 2    ? Sample()
                                 : Neutral();
  fuzz::FuzzInput patches(input.Take(input.Below(512)));
  fuzz::PatchScenario(file, patches);
  OpenAndUse(file, input);
  return 0;
}
