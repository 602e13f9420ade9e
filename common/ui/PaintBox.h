#pragma once
// VCL TPaintBox. Painting runs the page's OnPaint against a canvas that
// records each drawing call; the renderer replays the record, scripts print it.
#include <functional>
#include <string>
#include <vector>

#include "common/ui/Control.h"

namespace s9::ui {

struct PaintOp {
  std::string op;         // "brush", "pen", "pie", "ellipse", "rectangle", "line", "text"
  std::vector<int> args;  // coordinates, or the colour for "brush" and "pen"
  std::string text;       // for "text"
};

class Canvas {
 public:
  void SetBrushColor(Color color) { ops_.push_back({"brush", {static_cast<int>(color)}, {}}); }
  void SetPenColor(Color color) { ops_.push_back({"pen", {static_cast<int>(color)}, {}}); }
  void Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    ops_.push_back({"pie", {x1, y1, x2, y2, x3, y3, x4, y4}, {}});
  }
  void Ellipse(int x1, int y1, int x2, int y2) {
    ops_.push_back({"ellipse", {x1, y1, x2, y2}, {}});
  }
  void Rectangle(int x1, int y1, int x2, int y2) {
    ops_.push_back({"rectangle", {x1, y1, x2, y2}, {}});
  }
  void Line(int x1, int y1, int x2, int y2) { ops_.push_back({"line", {x1, y1, x2, y2}, {}}); }
  void TextOut(int x, int y, std::string text) {
    ops_.push_back({"text", {x, y}, std::move(text)});
  }
  const std::vector<PaintOp>& Ops() const { return ops_; }

 private:
  std::vector<PaintOp> ops_;
};

class PaintBox : public Control {
 public:
  PaintBox(Control* parent, std::string name) : Control(parent, std::move(name), Kind::PaintBox) {}
  std::function<void(Canvas&)> OnPaint;
  // Repaints at once (what Invalidate leads to), keeping what was drawn.
  void Invalidate();
  const std::vector<PaintOp>& LastPaint() const { return last_; }

 private:
  std::vector<PaintOp> last_;
};

}  // namespace s9::ui
