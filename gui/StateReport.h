#pragma once
// A test-only view into a running program: when the environment names a
// file in WRIGHT_STATE_FILE, each SIGUSR1 makes the program write there, for
// every rendered control, what the window shows (place on the screen,
// enabled, highlighted rows) beside what the headless control holds (within
// a person's reach, selected rows), so a desktop test that drives the real
// windows can compare the two. Without the variable nothing is installed.
#include <vector>

#include "common/ui/Form.h"

namespace s9::gui {

class Renderer;

void ReportStateOnSignal(Renderer& renderer, std::vector<ui::Form*> forms);

}  // namespace s9::gui
