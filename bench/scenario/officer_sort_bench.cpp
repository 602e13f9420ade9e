// A sort button's click on the officers page: the sort of the 800 rows and
// the rebuild of the 800 list lines, which a person waits for. It must stay
// well within one display frame (16 ms).
#include <benchmark/benchmark.h>

#include <sstream>

#include "common/ui/ScriptedServices.h"
#include "scenario/document/TableFills.h"
#include "scenario/pages/MainForm.h"
#include "scenario/pages/officers/OfficersPage.h"

namespace scenwright {
namespace {

void FillWithVariedOfficers(TForm1& form) {
  ScenarioDocument& doc = form.Document();
  doc.MutableBuffer().assign(kScenarioFileSize, 0);
  for (int o = 0; o < kOfficerCount; ++o) {
    const std::size_t e = kOfficerBlock.Entry(o);
    doc.SetU8(e + officer::kLeadership, (o * 37) % 101);
    doc.SetU8(e + officer::kStatus, o % 10);
    doc.SetU8(e + officer::kLocation, (o * 13) % 187);
  }
  FillCityIndex(doc, form.Tables());
  FillDistrictIndex(doc, form.Tables());
  FillForceIndex(doc, form.Tables());
  form.Officers().FillOfficers();
}

void BM_OfficerSortButton(benchmark::State& state) {
  std::ostringstream log;
  s9::ui::ScriptedServices services(log);
  TForm1 form(services);
  FillWithVariedOfficers(form);
  OfficersPage& page = form.Officers();
  for (auto _ : state) {
    page.SpdBtnWJtClick();
    page.SpdBtnWJstatClick();
    benchmark::DoNotOptimize(page.ListBoxWJ.Items().data());
  }
  state.SetLabel("two sorts per iteration");
}
BENCHMARK(BM_OfficerSortButton)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace scenwright
