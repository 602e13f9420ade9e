#include "tools/uidrive/ControlJson.h"

#include <cstdio>

#include "common/ui/Controls.h"

namespace uidrive {

using namespace s9::ui;

std::string ColorText(Color color) {
  char text[8];
  std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(color & 0xFFFFFF));
  return text;
}

namespace {

// Kinds that show a caption or a text of their own.
bool ShowsText(Kind kind) {
  switch (kind) {
    case Kind::ListBox:
    case Kind::ListView:
    case Kind::StringGrid:
    case Kind::PaintBox:
    case Kind::Image:
    case Kind::ImageBox:
    case Kind::UpDown:
    case Kind::TrackBar:
    case Kind::PageControl:
    case Kind::TabControl:
    case Kind::MainMenu:
      return false;
    default:
      return true;
  }
}

Json SingleSelection(int index) {
  Json selected = Json::Array();
  if (index >= 0) selected.Push(Json::Number(index));
  return selected;
}

Json PaintOps(const std::vector<PaintOp>& ops) {
  Json all = Json::Array();
  for (const PaintOp& op : ops) {
    Json one = Json::Array();
    one.Push(Json::String(op.op));
    bool colour = op.op == "brush" || op.op == "pen";
    for (int arg : op.args)
      one.Push(colour ? Json::String(ColorText(static_cast<Color>(arg))) : Json::Number(arg));
    if (op.op == "text") one.Push(Json::String(op.text));
    all.Push(std::move(one));
  }
  return all;
}

void AddKindFields(const Control& control, Json& j) {
  switch (control.GetKind()) {
    case Kind::ListBox: {
      const auto& c = static_cast<const ListBox&>(control);
      j.Set("items", Json::Strings(c.Items()));
      j.Set("index", Json::Number(c.ItemIndex()));
      // A multiple-selection list has its own selected rows; a single one its index.
      j.Set("selected", Json::Numbers(c.SelectedRows()));
      break;
    }
    case Kind::ComboBox: {
      const auto& c = static_cast<const ComboBox&>(control);
      j.Set("items", Json::Strings(c.Items()));
      j.Set("index", Json::Number(c.ItemIndex()));
      j.Set("selected", SingleSelection(c.ItemIndex()));
      break;
    }
    case Kind::RadioGroup: {
      const auto& c = static_cast<const RadioGroup&>(control);
      j.Set("items", Json::Strings(c.Items()));
      j.Set("index", Json::Number(c.ItemIndex()));
      break;
    }
    case Kind::ListView: {
      const auto& c = static_cast<const ListView&>(control);
      Json columns = Json::Array();
      for (const auto& column : c.Columns()) columns.Push(Json::String(column.text));
      Json rows = Json::Array();
      Json data = Json::Array();
      for (const auto& item : c.Items()) {
        rows.Push(Json::Strings(item.cells));
        data.Push(Json::Number(item.data));
      }
      j.Set("columns", std::move(columns));
      j.Set("rows", std::move(rows));
      j.Set("data", std::move(data));
      j.Set("selected", Json::Numbers(c.SelectedRows()));
      j.Set("focusedRow", Json::Number(c.FocusedRow()));
      break;
    }
    case Kind::CheckBox:
      j.Set("checked", Json::Bool(static_cast<const CheckBox&>(control).Checked()));
      break;
    case Kind::RadioButton:
      j.Set("checked", Json::Bool(static_cast<const RadioButton&>(control).Checked()));
      break;
    case Kind::SpeedButton:
      j.Set("down", Json::Bool(static_cast<const SpeedButton&>(control).Down()));
      j.Set("color", Json::String(ColorText(control.GetFont().color)));
      break;
    case Kind::SpinEdit: {
      const auto& c = static_cast<const SpinEdit&>(control);
      j.Set("value", Json::Number(c.Value()));
      j.Set("min", Json::Number(c.MinValue()));
      j.Set("max", Json::Number(c.MaxValue()));
      break;
    }
    case Kind::UpDown: {
      const auto& c = static_cast<const UpDown&>(control);
      j.Set("position", Json::Number(c.Position()));
      j.Set("min", Json::Number(c.Min()));
      j.Set("max", Json::Number(c.Max()));
      break;
    }
    case Kind::TrackBar: {
      const auto& c = static_cast<const TrackBar&>(control);
      j.Set("position", Json::Number(c.Position()));
      j.Set("min", Json::Number(c.Min()));
      j.Set("max", Json::Number(c.Max()));
      break;
    }
    case Kind::StringGrid: {
      const auto& c = static_cast<const StringGrid&>(control);
      Json cells = Json::Array();
      for (int row = 0; row < c.RowCount(); ++row) {
        Json line = Json::Array();
        for (int col = 0; col < c.ColCount(); ++col) line.Push(Json::String(c.Cell(col, row)));
        cells.Push(std::move(line));
      }
      j.Set("cells", std::move(cells));
      break;
    }
    case Kind::PageControl:
      j.Set("index", Json::Number(static_cast<const PageControl&>(control).ActivePageIndex()));
      break;
    case Kind::TabControl:
      j.Set("index", Json::Number(static_cast<const TabControl&>(control).CurSel()));
      break;
    case Kind::PaintBox:
      j.Set("ops", PaintOps(static_cast<const PaintBox&>(control).LastPaint()));
      break;
    case Kind::ImageBox:
      j.Set("image", Json::Number(static_cast<const ImageBox&>(control).ImageIndex()));
      break;
    case Kind::Image: {
      const Picture& picture = static_cast<const Image&>(control).GetPicture();
      j.Set("width", Json::Number(picture.width));
      j.Set("height", Json::Number(picture.height));
      break;
    }
    default:
      break;
  }
}

}  // namespace

Json DescribeControl(const Control& control, const std::string& name) {
  Json j = Json::Object();
  j.Set("name", Json::String(name));
  j.Set("kind", Json::String(KindName(control.GetKind())));
  j.Set("enabled", Json::Bool(control.EffectivelyEnabled()));
  j.Set("visible", Json::Bool(control.EffectivelyVisible()));
  j.Set("focused", Json::Bool(control.Focused()));
  if (ShowsText(control.GetKind())) j.Set("text", Json::String(control.Text()));
  AddKindFields(control, j);
  return j;
}

}  // namespace uidrive
