/*
 * Builds a small fixed dialog from constant items that hold a control's bounds and text, which
 * Place applies. A click on OK goes through OnCommand, so the button and the OK and Cancel
 * commands share one way of closing the dialog.
 */
#include "save/shell/AboutBox.h"

#include "common/ui/DesktopServices.h"
#include "save/shell/DialogUnits.h"

namespace savewright {
namespace {

struct AboutItem {
  int id;
  s9::ui::Rect bounds;
  const char* text;
};

// Layout in dialog units, as the dialog template gives it.
constexpr s9::ui::Rect kAboutSize = DialogRect(0, 0, 186, 62);
// The text is empty because this static shows an icon resource.
constexpr AboutItem kIcon{AboutBox::kIconId, DialogRect(11, 10, 20, 20), ""};
constexpr AboutItem kVersion{AboutBox::kVersionId, DialogRect(40, 10, 119, 8), "V1.08"};
constexpr AboutItem kGreeting{AboutBox::kGreetingId, DialogRect(40, 24, 140, 8),
                              "祝各位主公早日一统天下!"};
constexpr AboutItem kOk{s9::ui::kIdOk, DialogRect(129, 41, 50, 14), "确定"};

void Place(s9::ui::Control& control, const AboutItem& item) {
  control.SetBounds(item.bounds);
  control.SetText(item.text);
}

}  // namespace

AboutBox::AboutBox()
    : s9::ui::Dialog(std::to_string(kDialogId), s9::ui::Toolkit::Win32),
      icon_(this, std::to_string(kIconId), s9::ui::Kind::Static),
      version_(this, std::to_string(kVersionId), s9::ui::Kind::Static),
      greeting_(this, std::to_string(kGreetingId), s9::ui::Kind::Static),
      ok_(this, std::to_string(s9::ui::kIdOk)) {
  SetCaption("关于");
  SetBounds(kAboutSize);
  Place(icon_, kIcon);
  icon_.SetIconResource(kLargeIconResource);
  Place(version_, kVersion);
  Place(greeting_, kGreeting);
  Place(ok_, kOk);
  ok_.SetDefault(true);
  ok_.SetCommandId(s9::ui::kIdOk);
  // The dialog ends with the number of the command that closed it; other commands leave it open.
  OnCommand = [this](int button) {
    if (button == s9::ui::kIdOk || button == s9::ui::kIdCancel) EndDialog(button);
  };
  // OnCommand is looked up at the click, so a handler assigned later would be the one called.
  ok_.OnClick = [this] { OnCommand(s9::ui::kIdOk); };
}

}  // namespace savewright
