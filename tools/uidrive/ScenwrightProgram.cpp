/*
 * Runs Scenwright inside uidrive and builds scenario files for its scripts. The adapter owns the
 * main form and sends control lookups, menu choices, peeks and pokes to it. The fixture commands
 * start from a fresh builder, apply settings in groups of three words and write the file only when
 * all of them were accepted. Places are either named fields or plain offsets into the whole
 * document, and both kinds are checked before bytes change.
 */
#include "tools/uidrive/ScenwrightProgram.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string_view>

#include "common/Paths.h"
#include "common/ui/ScriptedServices.h"
#include "scenario/document/ScenarioFields.h"
#include "scenario/pages/MainForm.h"
#include "scenario/pages/about/AboutBox.h"
#include "tools/fixtures/ScenarioFileBuilder.h"
#include "tools/fixtures/ScenarioSample.h"
#include "tools/uidrive/DrivenProgram.h"
#include "tools/uidrive/NamedFields.h"

namespace uidrive {
namespace {

using scenwright::TForm1;

// Holds the form by value, so the form and the pointers handed out to its controls live as long as
// this adapter.
class ScenwrightProgram : public DrivenProgram {
 public:
  explicit ScenwrightProgram(s9::ui::ScriptedServices& services) : form_(services) { form_.Show(); }

  s9::ui::Control* FindControl(const std::string& name) override {
    // The about box is a form of its own, so its controls need the prefix: "AboutBox.X" looks for
    // X there, while a plain "X" is looked for on the main form.
    const std::string aboutPrefix = "AboutBox.";
    if (name.rfind(aboutPrefix, 0) == 0) {
      const std::string rest = name.substr(aboutPrefix.size());
      return rest == form_.AboutBox().Name() ? &form_.AboutBox()
                                             : form_.AboutBox().FindControl(rest);
    }
    if (name == "AboutBox") return &form_.AboutBox();
    if (name == form_.Name()) return &form_;
    // MapButtonN are the map page's run-time buttons, found under its sheet.
    return form_.FindControl(name);
  }

  s9::ui::Control* PageTabs() override { return &form_.PageControl1; }

  Refusal Menu(const std::string& item) override {
    // Built on each call because the pointers are to this form's own members. The keys are matched
    // exactly, including case.
    const std::map<std::string, s9::ui::MenuItem*> items = {
        {"Open1", &form_.Open1},   {"Reload1", &form_.Reload1}, {"Save1", &form_.Save1},
        {"SaveAs", &form_.SaveAs}, {"Exit1", &form_.Exit1},     {"About2", &form_.About2},
        {"Edit1", &form_.Edit1},   {"Undo1", &form_.Undo1},     {"Redo1", &form_.Redo1}};
    auto it = items.find(item);
    if (it == items.end()) return "no menu item " + item;
    // UserClick stands for a person's choice, so a disabled item is refused before the click.
    if (!it->second->EffectivelyEnabled()) return "menu item " + item + " is disabled";
    it->second->UserClick();
    return std::nullopt;
  }

  Refusal Peek(const std::vector<std::string>& words, std::int64_t& value) override {
    if (IsNamedPlace(words, 0)) {
      FieldAt at;
      if (auto r = NamedField(words, at)) return r;
      value = s9::ReadField(*at.field, at.record, at.element);
      return std::nullopt;
    }
    // A raw place is two words, OFFSET and WIDTH, counted from the start of the document buffer;
    // there is no area or record as in Savewright.
    std::size_t offset = 0, width = 0;
    if (auto r = Place(words, 2, offset, width)) return r;
    value = s9::ReadLe(form_.Document().Buffer(), offset, width);
    return std::nullopt;
  }

  Refusal Poke(const std::vector<std::string>& words, const std::string& word) override {
    if (IsNamedPlace(words, 0)) {
      FieldAt at;
      std::int64_t v = 0;
      if (auto r = NamedField(words, at)) return r;
      // Needs the field found above, because the accepted values depend on it. The document is
      // written only after both steps succeed.
      if (auto r = ParseFieldValue(*at.field, word, v)) return r;
      s9::WriteField(*at.field, at.record, v, at.element);
      return std::nullopt;
    }
    std::uint32_t value = 0;
    if (auto r = ParsePokeNumber(word, value)) return r;
    std::size_t offset = 0, width = 0;
    if (auto r = Place(words, 2, offset, width)) return r;
    s9::WriteLe(form_.Document().MutableBuffer(), offset, width, value);
    return std::nullopt;
  }

  Refusal Drop(const std::string& path) override {
    form_.OpenChosen(path);
    return std::nullopt;
  }

  void Close() override { form_.Close(); }
  bool Ended() const override { return form_.Closed(); }

 private:
  // Shared by Peek and Poke. It looks the field up in the mutable buffer because Poke writes
  // through the result.
  Refusal NamedField(const std::vector<std::string>& words, FieldAt& at) {
    if (words.size() != 3) return std::string("usage: KIND RECORD FIELD");
    return FindNamedField(scenwright::ScenarioFieldTable(), form_.Document().MutableBuffer(), words,
                          0, at);
  }

  Refusal Place(const std::vector<std::string>& words, std::size_t count, std::size_t& offset,
                std::size_t& width) {
    std::uint64_t o, w;
    // The count is compared first, which keeps the two indexed reads inside `words`.
    if (words.size() != count || !ParseScriptNumber(words[0], o) || !ParseScriptNumber(words[1], w))
      return std::string("usage: OFFSET WIDTH");
    if (w < 1 || w > 4) return std::string("width must be 1 to 4");
    if (o + w > form_.Document().Buffer().size())
      return "offset " + words[0] + " is outside the document (" +
             std::to_string(form_.Document().Buffer().size()) + " bytes)";
    // Reached only when the checks have passed, so a refusal leaves the caller's offset and width
    // at their initial zeros.
    offset = o;
    width = w;
    return std::nullopt;
  }

  TForm1 form_;
};

// A named setting's value: a number of at most 32 bits, or a value name of
// the builder's field "kind.field" or "kind.field[i]", as a poke takes it.
Refusal SettingValue(const std::string& field, const std::string& word, std::uint32_t& value) {
  std::uint64_t number = 0;
  // A number is tried first, so a value name that could be read as a number would be taken as the
  // number.
  if (ParseScriptNumber(word, number)) {
    if (number > 0xFFFFFFFFu) return "value " + word + " is not a number of 32 bits";
    value = static_cast<std::uint32_t>(number);
    return std::nullopt;
  }
  const std::string_view name(field);
  const std::size_t dot = name.find('.');
  // For "officer.personality" the dot is at 7, so the kind is "officer" and the field reference
  // "personality". A missing dot, an unknown kind, an unknown field or an unknown name each leave
  // the next step empty, and the one refusal below answers for all of them.
  const s9::RecordKind* kind = dot == std::string_view::npos
                                   ? nullptr
                                   : scenwright::ScenarioFieldTable().Find(name.substr(0, dot));
  const std::optional<s9::FieldRef> ref = kind ? kind->FindRef(name.substr(dot + 1)) : std::nullopt;
  const std::optional<std::int64_t> named = ref ? s9::ValueNamed(*ref->field, word) : std::nullopt;
  if (!named) return "value " + word + " is neither a number nor a name of " + field;
  // Cut to the field's width on writing, so a signed name keeps its bits.
  value = static_cast<std::uint32_t>(*named);
  return std::nullopt;
}

// The words after PATH come in threes: OFFSET WIDTH VALUE, or FIELD ENTRY
// VALUE with a field name of the builder ("force.ruler 3 326") and a number
// or a name of the field's values ("officer.personality 326 冷静").
Refusal ApplySettings(scenwright::fixtures::ScenarioFileBuilder& builder,
                      const std::vector<std::string>& words, std::size_t first) {
  // `first` must not exceed the word count, or the unsigned subtraction wraps; WriteFixture passes
  // 1 and its callers make sure there is a PATH. A remainder of zero also guarantees that words i
  // + 1 and i + 2 exist in the loop.
  if ((words.size() - first) % 3 != 0)
    return std::string("settings come in threes: OFFSET WIDTH VALUE or FIELD ENTRY VALUE");
  for (std::size_t i = first; i < words.size(); i += 3) {
    std::uint64_t a = 0, b = 0, value = 0;
    // The first word of a group decides its form: "16 2 500" sets two bytes at offset 16, while
    // "force.ruler 3 326" sets entry 3 of a field. Both forms can be mixed in one command.
    if (ParseScriptNumber(words[i], a)) {
      if (!ParseScriptNumber(words[i + 1], b) || !ParseScriptNumber(words[i + 2], value) ||
          value > 0xFFFFFFFFu)
        return "bad setting " + words[i] + " " + words[i + 1] + " " + words[i + 2];
      if (b < 1 || b > 4 || a + b > builder.Bytes().size())
        return "setting " + words[i] + " " + words[i + 1] + " is outside the file";
      builder.Set(a, static_cast<int>(b), static_cast<std::uint32_t>(value));
    } else {
      // The field and entry are confirmed before the value is read, so a misspelled field is
      // reported as such and not as a bad value.
      if (!ParseScriptNumber(words[i + 1], b) ||
          !scenwright::fixtures::FindScenarioField(words[i], static_cast<int>(b)))
        return "no field " + words[i] + " " + words[i + 1];
      std::uint32_t named = 0;
      if (auto r = SettingValue(words[i], words[i + 2], named)) return r;
      builder.Set(words[i], static_cast<int>(b), named);
    }
  }
  return std::nullopt;
}

// Takes the builder by value, so the empty and the sample scenario share this path and no setting
// carries over to the next command.
Refusal WriteFixture(scenwright::fixtures::ScenarioFileBuilder builder,
                     const std::vector<std::string>& words) {
  // A refusal can leave the builder half changed, but it returns before any folder or file is
  // made.
  if (auto r = ApplySettings(builder, words, 1)) return r;
  // Scripts lay out folders of their own (a scenario in a subfolder).
  std::error_code ignored;
  const std::filesystem::path parent = s9::PathFromUtf8(words[0]).parent_path();
  // The error is dropped because WriteTo reports its own failure, with a reason, if the folder is
  // still unusable.
  if (!parent.empty()) std::filesystem::create_directories(parent, ignored);
  if (auto failure = builder.WriteTo(words[0]))
    return "cannot write " + words[0] + ": " + failure->reason;
  return std::nullopt;
}

}  // namespace

void RegisterScenwright() {
  RegisterProgram("scenwright",
                  [](const std::vector<std::string>& words,
                     s9::ui::ScriptedServices& services) -> std::unique_ptr<DrivenProgram> {
                    // Thrown because the factory's return type has no room for a Refusal.
                    if (words.size() > 1) throw RefusedError{"usage: start scenwright [FILE]"};
                    auto program = std::make_unique<ScenwrightProgram>(services);
                    // `scenwright FILE`: the file opens once the window shows.
                    if (words.size() == 1) program->Drop(words[0]);
                    return program;
                  });
  // The empty check protects words[0], which WriteFixture uses as PATH without testing.
  RegisterCommand("fixture scenario", [](const std::vector<std::string>& words, CommandContext&) {
    if (words.empty()) return Refusal("usage: fixture scenario PATH [OFFSET WIDTH VALUE]...");
    return WriteFixture(scenwright::fixtures::ScenarioFileBuilder(), words);
  });
  // A command of its own, not a longer form of the one above: the registry compares whole words,
  // so "scenario-sample" never matches "scenario".
  RegisterCommand("fixture scenario-sample",
                  [](const std::vector<std::string>& words, CommandContext&) {
                    if (words.empty())
                      return Refusal("usage: fixture scenario-sample PATH [OFFSET WIDTH VALUE]...");
                    return WriteFixture(scenwright::fixtures::SampleScenario(), words);
                  });
}

}  // namespace uidrive
