#pragma once
// The about box (dialog 103, "关于"): the program's icon, the version, a
// greeting and the OK button; OK or Cancel closes it.
#include "common/ui/Button.h"
#include "common/ui/Form.h"
#include "common/ui/Label.h"

namespace savewright {

class AboutBox : public s9::ui::Dialog {
 public:
  static constexpr int kDialogId = 103;
  static constexpr int kIconId = 1100, kVersionId = 1101, kGreetingId = 1102;
  // The program's large icon, which the icon static shows.
  static constexpr int kLargeIconResource = 107;

  AboutBox();

 private:
  s9::ui::Label icon_;
  s9::ui::Label version_;
  s9::ui::Label greeting_;
  s9::ui::Button ok_;
};

}  // namespace savewright
