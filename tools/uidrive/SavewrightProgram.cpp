/*
 * Runs Savewright inside uidrive: an adapter turns script requests into calls on the main window,
 * its host and its document, and command handlers build save and face files or resize and measure
 * controls. RegisterSavewright enters the factory and the handlers in the registry. The factory
 * sets the folder, builds the adapter and then opens the file, if one is named. Peek, Poke and the
 * save fixture share the same two ways to name a place: a named field, or an area, record, offset
 * and width.
 */
#include "tools/uidrive/SavewrightProgram.h"

#include <filesystem>
#include <memory>

#include "common/Paths.h"
#include "common/ui/ScriptedServices.h"
#include "save/document/SaveArea.h"
#include "save/document/SaveFields.h"
#include "save/pages/SavePages.h"
#include "save/shell/MainMenuLayout.h"
#include "save/shell/SavePage.h"
#include "save/shell/WindowsPath.h"
#include "tools/fixtures/FaceFiles.h"
#include "tools/fixtures/SaveFileBuilder.h"
#include "tools/uidrive/DrivenProgram.h"
#include "tools/uidrive/NamedFields.h"

namespace uidrive {
namespace {

using savewright::SaveArea;

// The control `name` of one dialog: below `root`, but not inside the pages
// that sit in the host's tab control (they are dialogs of their own).
s9::ui::Control* FindInDialog(const s9::ui::Control& root, const std::string& name) {
  // Depth first: a child is tested before its own children, and the first match ends the search. A
  // skipped page hides everything below it as well.
  for (s9::ui::Control* child : root.Children()) {
    if (dynamic_cast<savewright::SavePage*>(child)) continue;
    if (child->Name() == name) return child;
    if (s9::ui::Control* found = FindInDialog(*child, name)) return found;
  }
  return nullptr;
}

// AREA RECORD OFFSET WIDTH, checked against the area's records.
Refusal ParsePlace(const std::vector<std::string>& words, std::size_t first, SaveArea& area,
                   int& record, std::size_t& offset, int& width) {
  // Only a lower limit, because the save fixture passes its whole word list and more settings may
  // follow this place.
  if (words.size() < first + 4) return std::string("usage: AREA RECORD OFFSET WIDTH");
  const auto parsed = savewright::ParseSaveArea(words[first]);
  if (!parsed) return "no area " + words[first];
  std::uint64_t r = 0, o = 0, w = 0;
  if (!ParseScriptNumber(words[first + 1], r) || !ParseScriptNumber(words[first + 2], o) ||
      !ParseScriptNumber(words[first + 3], w))
    return std::string("RECORD, OFFSET and WIDTH are numbers");
  const auto& shape = savewright::ShapeOf(*parsed);
  if (r >= static_cast<std::uint64_t>(shape.recordCount))
    return words[first] + " has no record " + words[first + 1];
  if (w < 1 || w > 4) return std::string("width must be 1 to 4");
  if (o + w > shape.recordSize)
    return "offset " + words[first + 2] + " is outside the record (" +
           std::to_string(shape.recordSize) + " bytes)";
  // The outputs are set only after the checks, so on a refusal the caller's variables may still be
  // uninitialized and must not be read.
  area = *parsed;
  record = static_cast<int>(r);
  offset = o;
  width = static_cast<int>(w);
  return std::nullopt;
}

// KIND RECORD FIELD at words[first], set to `value` in the document.
Refusal PokeNamed(savewright::SaveDocument& document, const std::vector<std::string>& words,
                  std::size_t first, const std::string& value) {
  // The field has to be found first, since the value is parsed against that field. Both parses
  // come before the write, so a refused poke leaves the document unchanged.
  FieldAt at;
  std::int64_t v = 0;
  if (auto r = FindNamedField(savewright::SaveFieldTable(), document.Data(), words, first, at))
    return r;
  if (auto r = ParseFieldValue(*at.field, value, v)) return r;
  s9::WriteField(*at.field, at.record, v, at.element);
  return std::nullopt;
}

// Owns the main window and shows it on construction, so controls can be looked up as soon as the
// factory returns.
class SavewrightProgram : public DrivenProgram {
 public:
  explicit SavewrightProgram(s9::ui::ScriptedServices& services)
      : main_(savewright::CreateSavewright(services)) {
    main_->Window().Show();
  }

  savewright::MainWindow& Main() { return *main_; }

  // Takes DIALOG or DIALOG:CONTROL, where DIALOG is the main window's name, the host's name or a
  // page number. "0x65:Name" looks for Name on page 101. Without a colon the dialog itself is the
  // answer, and an unknown dialog gives nullptr.
  s9::ui::Control* FindControl(const std::string& name) override {
    const std::size_t colon = name.find(':');
    const std::string dialog = name.substr(0, colon);
    s9::ui::Control* root = nullptr;
    if (dialog == main_->Window().Name())
      root = &main_->Window();
    else if (dialog == main_->Host().Name())
      root = &main_->Host();
    else if (int id = 0; ParseDialog(dialog, id))
      root = main_->Host().FindPage(id);
    if (!root || colon == std::string::npos) return root;
    const std::string control = name.substr(colon + 1);
    // The window and the host are searched without their pages, so a control on a page is reached
    // only through the page's own number and cannot answer for a control of the same name outside
    // it.
    return root == &main_->Window() || root == &main_->Host()
               ? FindInDialog(*root, control)
               : savewright::FindBelow(*root, control);
  }

  s9::ui::Control* PageTabs() override { return &main_->Host().Tabs(); }

  Refusal Menu(const std::string& item) override {
    std::uint64_t command = 0;
    // Command numbers are held to 16 bits: 65535 goes on to the lookup, 65536 is refused here.
    if (!ParseScriptNumber(item, command) || command > 0xFFFF) return "no command " + item;
    // Menu commands come from their menu items, as a person's choice does.
    if (auto* menuItem = dynamic_cast<s9::ui::MenuItem*>(
            FindInDialog(main_->Window(), std::to_string(command)))) {
      if (!menuItem->EffectivelyEnabled()) return "menu item " + item + " is disabled";
      menuItem->UserClick();
      return std::nullopt;
    }
    // Reached when no menu item carries the number. The main window then gets the command
    // directly, and its false answer becomes the refusal.
    if (!main_->Command(static_cast<int>(command))) return "no command " + item;
    return std::nullopt;
  }

  // The first word decides the form: a named place takes exactly three words, a raw one exactly
  // four. Each form has its own usage text, so a wrong count is reported for the form the script
  // meant.
  Refusal Peek(const std::vector<std::string>& words, std::int64_t& value) override {
    if (IsNamedPlace(words, 0)) {
      FieldAt at;
      if (words.size() != 3) return std::string("usage: peek KIND RECORD FIELD");
      if (auto r =
              FindNamedField(savewright::SaveFieldTable(), main_->Document().Data(), words, 0, at))
        return r;
      value = s9::ReadField(*at.field, at.record, at.element);
      return std::nullopt;
    }
    SaveArea area;
    int record, width;
    std::size_t offset;
    if (words.size() != 4) return std::string("usage: peek AREA RECORD OFFSET WIDTH");
    if (auto r = ParsePlace(words, 0, area, record, offset, width)) return r;
    value = s9::ReadLe(main_->Document().Record(area, record), offset, width);
    return std::nullopt;
  }

  // `words` holds only the place, and the new value comes separately in `word`. That is why the
  // counts match those of Peek although the usage text shows one word more.
  Refusal Poke(const std::vector<std::string>& words, const std::string& word) override {
    if (IsNamedPlace(words, 0)) {
      if (words.size() != 3) return std::string("usage: poke KIND RECORD FIELD VALUE");
      return PokeNamed(main_->Document(), words, 0, word);
    }
    std::uint32_t value = 0;
    // The value is parsed before the place, so when both are wrong the script hears about the
    // value.
    if (auto r = ParsePokeNumber(word, value)) return r;
    SaveArea area;
    int record, width;
    std::size_t offset;
    if (words.size() != 4) return std::string("usage: poke AREA RECORD OFFSET WIDTH VALUE");
    if (auto r = ParsePlace(words, 0, area, record, offset, width)) return r;
    s9::WriteLe(main_->Document().Record(area, record), offset, width, value);
    return std::nullopt;
  }

  // The outcome of opening is not passed on as a refusal; a script has to look at the program's
  // state to learn it.
  Refusal Drop(const std::string& path) override {
    main_->OpenPath(path);
    return std::nullopt;
  }

  // Poke writes to the document without telling the host. This repeats the host's step for a
  // loaded document without opening a file again.
  Refusal Refill() override {
    main_->Host().DocumentLoaded();
    return std::nullopt;
  }

  void Close() override { main_->Window().Close(); }
  bool Ended() const override { return main_->Ended(); }

 private:
  // `id` is changed only on success. The 16-bit limit also keeps the cast to int exact.
  static bool ParseDialog(const std::string& word, int& id) {
    std::uint64_t value = 0;
    if (!ParseScriptNumber(word, value) || value > 0xFFFF) return false;
    id = static_cast<int>(value);
    return true;
  }

  std::unique_ptr<savewright::MainWindow> main_;
};

// An error here is dropped on purpose, since the write that follows reports its own failure. A
// bare file name has an empty parent and needs no folder.
void MakeParent(const std::string& path) {
  std::error_code ignored;
  const std::filesystem::path parent = s9::PathFromUtf8(path).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent, ignored);
}

// Builds the save in memory, applies the settings from left to right and writes the file last, so
// a refused setting leaves no new file behind.
Refusal FixtureSave(const std::vector<std::string>& words, CommandContext&) {
  const char* usage =
      "usage: fixture save base|extended PATH [AREA RECORD OFFSET WIDTH VALUE | KIND RECORD FIELD "
      "VALUE]...";
  if (words.size() < 2 || (words[0] != "base" && words[0] != "extended")) return Refusal(usage);
  savewright::fixtures::SaveFileBuilder builder(
      words[0] == "base" ? savewright::SaveVariant::Base : savewright::SaveVariant::Extended);
  // Settings are AREA RECORD OFFSET WIDTH VALUE, or KIND RECORD FIELD VALUE.
  for (std::size_t i = 2, step = 0; i < words.size(); i += step) {
    // Each setting picks its own step, so both forms can be mixed. After base and PATH, a raw
    // setting at word 2 takes words 2 to 6 and the next begins at 7; a named one takes 2 to 5 and
    // the next begins at 6.
    if (IsNamedPlace(words, i)) {
      step = 4;
      if (words.size() < i + step) return Refusal(usage);
      if (auto r = PokeNamed(builder.Document(), words, i, words[i + 3])) return r;
      continue;
    }
    step = 5;
    if (words.size() < i + step) return Refusal(usage);
    SaveArea area;
    int record, width;
    std::size_t offset;
    if (auto r = ParsePlace(words, i, area, record, offset, width)) return r;
    std::uint64_t value = 0;
    // The parser accepts 64 bits, so without this limit the cast below would silently drop the
    // upper half.
    if (!ParseScriptNumber(words[i + 4], value) || value > 0xFFFFFFFFu)
      return "value " + words[i + 4] + " is not a number of 32 bits";
    builder.Set(area, record, offset, width, static_cast<std::uint32_t>(value));
  }
  const std::string path = savewright::NativePath(words[1]);
  MakeParent(path);
  if (!builder.WriteTo(path)) return "cannot write " + words[1];
  return std::nullopt;
}

Refusal FixtureFaces(const std::vector<std::string>& words, CommandContext&) {
  if (words.empty() || words.size() > 3)
    return Refusal("usage: fixture faces FOLDER [BASE [EXPANSION]]");
  // Defaults for BASE and EXPANSION, each replaced only when its word is given: "fixture faces F
  // 10" asks for 10 and 50. The limit of three words keeps i - 1 inside the array.
  std::uint64_t counts[2] = {786, 50};
  for (std::size_t i = 1; i < words.size(); ++i)
    if (!ParseScriptNumber(words[i], counts[i - 1]) || counts[i - 1] > 10'000)
      return "bad face count " + words[i];
  const std::string folder = savewright::NativePath(words[0]);
  std::error_code ignored;
  std::filesystem::create_directories(s9::PathFromUtf8(folder), ignored);
  if (!savewright::fixtures::WriteFaceFiles(folder, static_cast<int>(counts[0]),
                                            static_cast<int>(counts[1])))
    return "cannot write the face files in " + words[0];
  return std::nullopt;
}

Refusal Resize(const std::vector<std::string>& words, CommandContext& context) {
  // The cast gives nullptr both when nothing runs and when another program does, so one refusal
  // covers the two cases.
  auto* program = dynamic_cast<SavewrightProgram*>(context.program);
  if (!program) return Refusal("resize needs savewright running");
  std::uint64_t width = 0, height = 0;
  // The word count is tested first because the later tests index into `words`. The upper limit
  // keeps both casts to int exact.
  if (words.size() != 2 || !ParseScriptNumber(words[0], width) ||
      !ParseScriptNumber(words[1], height) || width > 10'000 || height > 10'000)
    return Refusal("usage: resize WIDTH HEIGHT");
  if (!program->Main().Window().UserResize(static_cast<int>(width), static_cast<int>(height)))
    return Refusal("the main window has no sizing border");
  return std::nullopt;
}

// Goes through DrivenProgram::FindControl, so it works for whichever program is running, with that
// program's way of naming controls.
Refusal Bounds(const std::vector<std::string>& words, CommandContext& context) {
  if (!context.program) return Refusal("no program is running");
  if (words.size() != 1) return Refusal("usage: bounds CTRL");
  s9::ui::Control* control = context.program->FindControl(words[0]);
  if (!control) return "no control " + words[0];
  const s9::ui::Rect& b = control->Bounds();
  context.out << "bounds " << words[0] << " = " << b.left << " " << b.top << " " << b.width << " "
              << b.height << "\n";
  return std::nullopt;
}

}  // namespace

// The pointer belongs to `program` and must not be used after that is destroyed. A null `program`
// gives nullptr.
savewright::MainWindow* SavewrightMainWindow(DrivenProgram* program) {
  auto* savewright = dynamic_cast<SavewrightProgram*>(program);
  return savewright ? &savewright->Main() : nullptr;
}

void RegisterSavewright() {
  RegisterProgram("savewright",
                  [](const std::vector<std::string>& words,
                     s9::ui::ScriptedServices& services) -> std::unique_ptr<DrivenProgram> {
                    // The factory returns a program, not a Refusal, so wrong arguments leave it as
                    // an exception.
                    if (words.size() > 2)
                      throw RefusedError{"usage: start savewright [FOLDER [FILE]]"};
                    // Set before the program is constructed, so that its start-up already runs
                    // with FOLDER as the current folder.
                    if (words.size() >= 1) services.SetCurrentFolder(words[0]);
                    auto program = std::make_unique<SavewrightProgram>(services);
                    // `savewright FILE` run in FOLDER: the file opens once the window shows.
                    if (words.size() == 2) program->Drop(words[1]);
                    return program;
                  });
  RegisterCommand("fixture save", FixtureSave);
  RegisterCommand("fixture faces", FixtureFaces);
  RegisterCommand("resize", Resize);
  RegisterCommand("bounds", Bounds);
}

}  // namespace uidrive
