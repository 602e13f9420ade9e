#pragma once
// What a person does to a control, mapped to the control's User... methods.
// An action that a person could not perform (no such control, a disabled or
// hidden one, the wrong kind, a row out of range) is refused before anything
// changes.
#include <functional>
#include <string>
#include <vector>

#include "tools/uidrive/DrivenProgram.h"

namespace uidrive {

using ControlResolver = std::function<s9::ui::Control*(const std::string&)>;

// Whether `command` is one of the person's actions on a named control.
bool IsPersonAction(const std::string& command);

// Runs `command CTRL ...` (`args` are the words after the command).
Refusal RunPersonAction(const std::string& command, const std::vector<std::string>& args,
                        const ControlResolver& resolve);

// Finds `name` and checks that a person can reach it (enabled and visible).
Refusal Reach(const ControlResolver& resolve, const std::string& name, s9::ui::Control*& control);

// Clicks tab `index` of a page control or a tab control.
Refusal ClickTab(s9::ui::Control& tabs, const std::string& name, const std::string& indexWord);

// A row, column or position word: a decimal number without sign.
bool ParseIndex(const std::string& word, int& value);

}  // namespace uidrive
