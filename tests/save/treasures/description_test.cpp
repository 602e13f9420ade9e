// A new treasure's description as a person types it, line breaks included.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "common/ui/Button.h"
#include "common/ui/Edit.h"
#include "common/ui/ListView.h"
#include "common/ui/ScriptedServices.h"
#include "save/document/TextConversion.h"
#include "save/pages/SavePages.h"
#include "save/shell/SavePage.h"
#include "tests/save/shell/TempFolder.h"
#include "tools/fixtures/SaveFileBuilder.h"

namespace savewright {
namespace {

// Drives the treasures page through its controls and reads the result from the document, so
// typing, conversion and storing are tested together. Row 100 of the list is the first new
// treasure, which the document also reaches as NewTreasure(0).
class TreasureDescription : public ::testing::Test {
 protected:
  void SetUp() override {
    services_.SetCurrentFolder(folder_.Path());
    main_ = CreateSavewright(services_);
    ASSERT_TRUE(main_->Document().LoadFromBytes(fixtures::BlankSaveFile(SaveVariant::Base),
                                                folder_.File("D_Sav01.S9")));
    // Must come before the tab is picked, because the tabs stay disabled until a document has been
    // announced.
    main_->Host().DocumentLoaded();
    // A person reaches the treasures page through its tab.
    main_->Host().Tabs().UserSelectTab(5);
    page_ = main_->Host().FindPage(135);
    ASSERT_NE(page_, nullptr);
    Control<s9::ui::ListView>(1066).UserClickRow(100);
  }

  // Usable only once SetUp has found the page; T has to be the control's own type.
  template <class T>
  T& Control(int id) {
    return page_->Items().Get<T>(id);
  }

  // Types the text into the description and confirms.
  std::string StoredAfterTyping(const std::string& text) {
    // Leaving row 100 and coming back loads the treasure again, so typing starts from what is
    // stored.
    Control<s9::ui::ListView>(1066).UserClickRow(101);
    Control<s9::ui::ListView>(1066).UserClickRow(100);
    Control<s9::ui::Edit>(1025).UserType(text);
    Control<s9::ui::Button>(1071).UserClick();
    return main_->Document().NewTreasure(0).DescriptionBig5();
  }

  testing::TempFolder folder_;
  std::ostringstream log_;
  s9::ui::ScriptedServices services_{log_};
  std::unique_ptr<MainWindow> main_;
  // Points into main_, which owns the page.
  SavePage* page_ = nullptr;
};

TEST_F(TreasureDescription, FourLinesOfTenCharactersAreStoredWithTheirBreaks) {
  const std::string line = "一二三四五六七八九十";
  const std::string typed = line + "\n" + line + "\n" + line + "\n" + line;
  const std::string stored = StoredAfterTyping(typed);
  // Forty characters of two Big5 bytes are 80, and three breaks of two bytes make 86. The typed
  // breaks are single line feeds and are stored as CR LF.
  ASSERT_EQ(stored.size(), 86u);
  EXPECT_EQ(stored.substr(20, 2), "\r\n");
  EXPECT_EQ(Big5ToUtf8(stored), line + "\r\n" + line + "\r\n" + line + "\r\n" + line);
  // Shown again as stored when the treasure is loaded.
  Control<s9::ui::ListView>(1066).UserClickRow(101);
  Control<s9::ui::ListView>(1066).UserClickRow(100);
  EXPECT_EQ(Control<s9::ui::Edit>(1025).Text(), Big5ToUtf8(stored));
}

TEST_F(TreasureDescription, OneCharacterMoreIsRefusedAndTheRestStored) {
  const std::string line = "一二三四五六七八九十";
  // Stores a short text first, so that a refused text can be told from one that was stored empty
  // or cut.
  const std::string before = StoredAfterTyping(line);
  Control<s9::ui::ListView>(1066).UserClickRow(101);
  Control<s9::ui::ListView>(1066).UserClickRow(100);
  // One character more makes 82 + 6 = 88 bytes, which is refused as a whole and not shortened.
  Control<s9::ui::Edit>(1025).UserType(line + "\n" + line + "\n" + line + "\n" + line + "一");
  Control<s9::ui::Edit>(1020).UserType("9");
  Control<s9::ui::Button>(1071).UserClick();
  EXPECT_EQ(main_->Document().NewTreasure(0).DescriptionBig5(), before);
  // The same click still stores the loyalty, so a refused description does not hold back the other
  // fields.
  EXPECT_EQ(main_->Document().Treasure(100).AddedLoyalty(), 9);
}

}  // namespace
}  // namespace savewright
