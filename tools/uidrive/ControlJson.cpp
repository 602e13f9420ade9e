/*
 * Turns a control into the JSON object that `print` dumps and `expect` looks fields up in, so the
 * field names here are part of the script language. DescribeControl writes the common fields, asks
 * ShowsText whether the kind has a text, and hands the object to AddKindFields for the rest. The
 * value of GetKind alone decides which class a control is cast to, with no check at run time, so
 * kind and class must agree.
 */
#include "tools/uidrive/ControlJson.h"

#include <cstdio>

#include "common/ui/Controls.h"

namespace uidrive {

using namespace s9::ui;

// The buffer holds '#', six digits and the closing zero. The mask drops bits above the lowest 24,
// since a seventh digit would push the last one out: 0x010A0B0C gives #0A0B0C.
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
    // A kind not listed above counts as having a text, so a new kind without one must be added to
    // the list.
    default:
      return true;
  }
}

// Gives a single choice the same array shape as a multiple one: index 2 becomes [2], and a
// negative index, meaning no choice, becomes [].
Json SingleSelection(int index) {
  Json selected = Json::array();
  if (index >= 0) selected.push_back(Json(index));
  return selected;
}

Json PaintOps(const std::vector<PaintOp>& ops) {
  Json all = Json::array();
  for (const PaintOp& op : ops) {
    // Each operation is a flat array with its name first: a brush with 0xFF0000 becomes ["brush",
    // "#FF0000"].
    Json one = Json::array();
    one.push_back(Json(op.op));
    bool colour = op.op == "brush" || op.op == "pen";
    for (int arg : op.args)
      one.push_back(colour ? Json(ColorText(static_cast<Color>(arg))) : Json(arg));
    // The text comes last, after the numeric arguments.
    if (op.op == "text") one.push_back(Json(op.text));
    all.push_back(std::move(one));
  }
  return all;
}

void AddKindFields(const Control& control, Json& j) {
  switch (control.GetKind()) {
    case Kind::ListBox: {
      const auto& c = static_cast<const ListBox&>(control);
      j["items"] = c.Items();
      j["index"] = c.ItemIndex();
      // A multiple-selection list has its own selected rows; a single one its index.
      j["selected"] = c.SelectedRows();
      break;
    }
    case Kind::ComboBox: {
      const auto& c = static_cast<const ComboBox&>(control);
      j["items"] = c.Items();
      j["index"] = c.ItemIndex();
      j["selected"] = SingleSelection(c.ItemIndex());
      break;
    }
    case Kind::RadioGroup: {
      const auto& c = static_cast<const RadioGroup&>(control);
      j["items"] = c.Items();
      j["index"] = c.ItemIndex();
      break;
    }
    case Kind::ListView: {
      const auto& c = static_cast<const ListView&>(control);
      Json columns = Json::array();
      for (const auto& column : c.Columns()) columns.push_back(Json(column.text));
      Json rows = Json::array();
      Json data = Json::array();
      // Rows and data are filled in step, so data[i] belongs to rows[i].
      for (const auto& item : c.Items()) {
        rows.push_back(Json(item.cells));
        data.push_back(Json(item.data));
      }
      j["columns"] = std::move(columns);
      j["rows"] = std::move(rows);
      j["data"] = std::move(data);
      j["selected"] = c.SelectedRows();
      j["focusedRow"] = c.FocusedRow();
      break;
    }
    case Kind::CheckBox:
      j["checked"] = static_cast<const CheckBox&>(control).Checked();
      break;
    case Kind::RadioButton:
      j["checked"] = static_cast<const RadioButton&>(control).Checked();
      break;
    case Kind::SpeedButton:
      j["down"] = static_cast<const SpeedButton&>(control).Down();
      j["color"] = ColorText(control.GetFont().color);
      break;
    case Kind::SpinEdit: {
      const auto& c = static_cast<const SpinEdit&>(control);
      j["value"] = c.Value();
      j["min"] = c.MinValue();
      j["max"] = c.MaxValue();
      break;
    }
    case Kind::UpDown: {
      const auto& c = static_cast<const UpDown&>(control);
      j["position"] = c.Position();
      j["min"] = c.Min();
      j["max"] = c.Max();
      break;
    }
    case Kind::TrackBar: {
      const auto& c = static_cast<const TrackBar&>(control);
      j["position"] = c.Position();
      j["min"] = c.Min();
      j["max"] = c.Max();
      break;
    }
    case Kind::StringGrid: {
      const auto& c = static_cast<const StringGrid&>(control);
      Json cells = Json::array();
      // The outer array holds the rows, so a script writes cells[row][col], although Cell takes
      // the column first.
      for (int row = 0; row < c.RowCount(); ++row) {
        Json line = Json::array();
        for (int col = 0; col < c.ColCount(); ++col) line.push_back(Json(c.Cell(col, row)));
        cells.push_back(std::move(line));
      }
      j["cells"] = std::move(cells);
      break;
    }
    case Kind::PageControl:
      j["index"] = static_cast<const PageControl&>(control).ActivePageIndex();
      break;
    case Kind::TabControl:
      j["index"] = static_cast<const TabControl&>(control).CurSel();
      break;
    case Kind::PaintBox:
      j["ops"] = PaintOps(static_cast<const PaintBox&>(control).LastPaint());
      break;
    case Kind::ImageBox:
      j["image"] = static_cast<const ImageBox&>(control).ImageIndex();
      break;
    case Kind::Image: {
      // Only the size is shown; the pixels are left out.
      const Picture& picture = static_cast<const Image&>(control).GetPicture();
      j["width"] = picture.width;
      j["height"] = picture.height;
      break;
    }
    // Other kinds add nothing beyond the common fields.
    default:
      break;
  }
}

}  // namespace

Json DescribeControl(const Control& control, const std::string& name) {
  Json j = Json::object();
  j["name"] = name;
  j["kind"] = KindName(control.GetKind());
  j["enabled"] = control.EffectivelyEnabled();
  j["visible"] = control.EffectivelyVisible();
  j["focused"] = control.Focused();
  // For the kinds without a text the field is absent, not empty, and an `expect` on it fails as
  // "missing".
  if (ShowsText(control.GetKind())) j["text"] = control.Text();
  AddKindFields(control, j);
  return j;
}

}  // namespace uidrive
