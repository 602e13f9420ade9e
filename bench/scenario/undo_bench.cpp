// Undo and redo in Scenwright as a person chooses them from the Edit menu:
// the step of a bulk action over every record of a page, "全部应用" over
// every district, put back or again, then every page refilled and the chosen
// district shown again. And what the steps of 1,000 single-field edits hold.
#include <benchmark/benchmark.h>

#include <sstream>

#include "bench/scenario/ScenarioFile.h"
#include "common/ui/ScriptedServices.h"
#include "scenario/document/ScenarioLayout.h"
#include "scenario/pages/MainFormPages.h"

namespace scenwright::bench {
namespace {

// Opens the sample with every district's rockfall and archery flags clear,
// then sets both in every district with one bulk action.
bool OpenAndApplyToAllDistricts(TForm1& form, s9::ui::ScriptedServices& services) {
  services.QueueOpen(BuiltScenarioPath());
  form.Open1.UserClick();
  if (!form.Document().Usable()) return false;
  DistrictsPage& page = form.Districts();
  form.PageControl1.UserSelectPage(8);
  page.ListBoxDY.UserClickRow(0);
  if (!page.CheckBoxDyLS.Checked()) page.CheckBoxDyLS.UserClick();
  if (!page.CheckBoxDYST.Checked()) page.CheckBoxDYST.UserClick();
  page.ListBoxDY.UserClickRow(1);
  if (!page.CheckBoxDyLS.Checked()) page.CheckBoxDyLS.UserClick();
  if (!page.CheckBoxDYST.Checked()) page.CheckBoxDYST.UserClick();
  // Clear them again everywhere: the measured step then changes every district.
  page.CheckBoxDyLS.UserClick();
  page.CheckBoxDYST.UserClick();
  page.spdbtnDyApllyall.UserClick();
  page.CheckBoxDyLS.UserClick();
  page.CheckBoxDYST.UserClick();
  const std::size_t before = form.History().UndoCount();
  page.spdbtnDyApllyall.UserClick();
  return form.History().UndoCount() == before + 1;
}

void Measure(benchmark::State& state, bool undo) {
  std::ostringstream shown;
  s9::ui::ScriptedServices services(shown);
  TForm1 form(services);
  if (!OpenAndApplyToAllDistricts(form, services)) {
    state.SkipWithError(("the bulk action made no step: " + shown.str()).c_str());
    return;
  }
  for (auto _ : state) {
    if (!undo) {
      state.PauseTiming();
      form.Undo1.UserClick();
      state.ResumeTiming();
    }
    (undo ? form.Undo1 : form.Redo1).UserClick();
    if (undo) {
      state.PauseTiming();
      form.Redo1.UserClick();
      state.ResumeTiming();
    }
  }
  if (!form.History().CanUndo() || form.History().CanRedo() || !shown.str().empty())
    state.SkipWithError(("undo and redo did not go through: " + shown.str()).c_str());
}

void BM_ScenwrightUndoBulk(benchmark::State& state) {
  Measure(state, true);
}
void BM_ScenwrightRedoBulk(benchmark::State& state) {
  Measure(state, false);
}
BENCHMARK(BM_ScenwrightUndoBulk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScenwrightRedoBulk)->Unit(benchmark::kMillisecond);

// 1,000 edits of one officer's leadership and war, each typed as a person
// does: the bytes both lists hold then.
void BM_ScenwrightUndoSteps(benchmark::State& state) {
  std::ostringstream shown;
  s9::ui::ScriptedServices services(shown);
  TForm1 form(services);
  services.QueueOpen(BuiltScenarioPath());
  form.Open1.UserClick();
  form.PageControl1.UserSelectPage(6);
  form.Officers().ListBoxWJ.UserClickRow(0);
  std::size_t bytes = 0;
  for (auto _ : state) {
    // Two editors in turn: typing on into one editor would join its step.
    for (int i = 0; i < 1000; ++i)
      (i % 2 ? form.Officers().EditT : form.Officers().EditW).UserType(std::to_string(10 + i % 50));
    bytes = form.History().MemoryBytes();
  }
  if (form.History().UndoCount() != 1000) state.SkipWithError("the edits did not make 1,000 steps");
  state.counters["peak_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ScenwrightUndoSteps)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace scenwright::bench
