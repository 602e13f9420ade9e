#pragma once
// What `print` shows of a control: the fields every control has, then those
// of its kind. Fields that do not apply to a kind are left out.
#include "common/ui/Control.h"
#include "tools/uidrive/Json.h"

namespace uidrive {

// `name` is the name the script used.
Json DescribeControl(const s9::ui::Control& control, const std::string& name);

// "#RRGGBB".
std::string ColorText(s9::ui::Color color);

}  // namespace uidrive
