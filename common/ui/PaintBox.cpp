/*
 * Runs OnPaint on a fresh canvas and keeps its drawing record.
 */
#include "common/ui/PaintBox.h"

namespace s9::ui {

void PaintBox::Invalidate() {
  Canvas canvas;
  if (OnPaint) OnPaint(canvas);
  last_ = canvas.Ops();
  Changed();
}

}  // namespace s9::ui
