// Before any file is open (or after a failed open) the handlers that read or
// write the document leave everything as it is, however they are reached.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "common/ui/ScriptedServices.h"
#include "scenario/pages/MainForm.h"
#include "scenario/pages/buildings/BuildingsPage.h"
#include "scenario/pages/rulerranks/RulerRanksPage.h"
#include "scenario/pages/tactics/TacticsPage.h"
#include "scenario/pages/titles/TitlesPage.h"

namespace scenwright {
namespace {

struct Reach {
  const char* what;
  std::function<void(TForm1&)> act;
  // A control the handler enables when it has a document to show.
  std::function<const s9::ui::Control&(TForm1&)> editor;
};

const Reach kReaches[] = {
    {"tactic row",
     [](TForm1& f) {
       f.Tactics().ListBoxBF.SetItemIndex(1);
       f.Tactics().ListBoxBFClick();
     },
     [](TForm1& f) -> const s9::ui::Control& { return f.Tactics().GroupBoxBF1; }},
    {"building row",
     [](TForm1& f) {
       f.Buildings().ListBoxJZ.SetItemIndex(1);
       f.Buildings().ListBoxJZClick();
     },
     [](TForm1& f) -> const s9::ui::Control& { return f.Buildings().GroupBoxJZ; }},
    {"title row",
     [](TForm1& f) {
       f.Titles().ListBoxGW.SetItemIndex(1);
       f.Titles().ListBoxGWClick();
     },
     [](TForm1& f) -> const s9::ui::Control& { return f.Titles().GroupBoxGW1; }},
    {"ruler rank cell",
     [](TForm1& f) {
       bool allow = true;
       f.RulerRanks().StringGridG.OnSelectCell(1, 1, allow);
       f.RulerRanks().StringGridGClick();
     },
     [](TForm1& f) -> const s9::ui::Control& { return f.RulerRanks().SpdBtnGSav; }},
};

TEST(NoDocument, HandlersThatNeedTheDocumentChangeNothing) {
  for (const Reach& reach : kReaches) {
    SCOPED_TRACE(reach.what);
    std::ostringstream log;
    s9::ui::ScriptedServices services(log);
    TForm1 form(services);
    EXPECT_NO_THROW(reach.act(form));
    EXPECT_FALSE(reach.editor(form).Enabled());
    EXPECT_FALSE(form.RulerRanks().SpdBtnGRel.Enabled());
    EXPECT_TRUE(form.Document().Empty());
    EXPECT_EQ(log.str(), "");
  }
}

}  // namespace
}  // namespace scenwright
