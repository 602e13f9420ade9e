// Pictures: a paint box replaying what its OnPaint drew with GDI itself (the
// formation pie, the map's marks), a decoded picture, and a portrait box
// drawing one picture of its image list. Pictures are drawn at their own
// size from the top left, unstretched.
#include <windows.h>
// (after windows.h, which it needs)
#include <commctrl.h>

#include "common/ui/Image.h"
#include "common/ui/PaintBox.h"
#include "common/win32/WideText.h"
#include "gui/win32/Nodes.h"
#include "gui/win32/Renderer.h"

namespace s9::win32gui {
namespace {

COLORREF ToColorRef(int rgb) {
  auto color = static_cast<ui::Color>(rgb);
  return RGB((color >> 16) & 0xFF, (color >> 8) & 0xFF, color & 0xFF);
}

void DrawPicture(HDC dc, const ui::Picture& picture) {
  if (picture.Empty()) return;
  // A DIB's rows are four-byte aligned and its pixels BGR.
  const int stride = (picture.width * 3 + 3) & ~3;
  std::vector<std::uint8_t> bgr(static_cast<std::size_t>(stride) * picture.height);
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) {
      const std::uint8_t* from =
          &picture.rgb[(static_cast<std::size_t>(y) * picture.width + x) * 3];
      std::uint8_t* to = &bgr[static_cast<std::size_t>(y) * stride + x * 3];
      to[0] = from[2];
      to[1] = from[1];
      to[2] = from[0];
    }
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = picture.width;
  info.bmiHeader.biHeight = -picture.height;  // top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  SetDIBitsToDevice(dc, 0, 0, picture.width, picture.height, 0, 0, 0, picture.height, bgr.data(),
                    &info, DIB_RGB_COLORS);
}

class PictureNode : public Node {
 public:
  using Node::Node;
  void Create(HWND host) override {
    Make(kPaintClass, WS_CHILD | WS_CLIPSIBLINGS, host);
    // A box nothing has painted yet is painted once for its first showing.
    if (Control().GetKind() == ui::Kind::PaintBox) {
      auto& box = static_cast<ui::PaintBox&>(Control());
      if (box.LastPaint().empty() && box.OnPaint) box.Invalidate();
    }
  }

  void Paint(HDC dc) {
    if (!Alive()) return;
    RECT all{};
    GetClientRect(hwnd_, &all);
    switch (Control().GetKind()) {
      case ui::Kind::PaintBox:
        Replay(dc, static_cast<ui::PaintBox&>(Control()));
        break;
      case ui::Kind::Image:
        FillRect(dc, &all, GetSysColorBrush(COLOR_BTNFACE));
        DrawPicture(dc, static_cast<ui::Image&>(Control()).GetPicture());
        break;
      default: {
        FillRect(dc, &all, GetSysColorBrush(COLOR_BTNFACE));
        auto& box = static_cast<ui::ImageBox&>(Control());
        if (box.List() && box.ImageIndex() >= 0)
          if (std::optional<ui::Picture> picture = box.List()->At(box.ImageIndex()))
            DrawPicture(dc, *picture);
      }
    }
  }
  void Clicked(bool twice) {
    if (!Alive()) return;
    ui::Control* c = &Control();
    if (twice)
      Person([c] { c->UserDblClick(); });
    else
      Person([c] { c->UserClick(); });
  }

 protected:
  void Update() override { InvalidateRect(hwnd_, nullptr, FALSE); }

 private:
  // GDI's own conventions, which the record was written for: shapes fill
  // with the brush and outline with the pen; a pie runs counter-clockwise;
  // text is drawn on the brush colour from its top left.
  void Replay(HDC dc, const ui::PaintBox& box) {
    COLORREF brush = RGB(255, 255, 255), pen = RGB(0, 0, 0);
    HFONT font = reinterpret_cast<HFONT>(SendMessageW(hwnd_, WM_GETFONT, 0, 0));
    HGDIOBJ oldFont = font ? SelectObject(dc, font) : nullptr;
    for (const ui::PaintOp& op : box.LastPaint()) {
      const std::vector<int>& a = op.args;
      if (op.op == "brush" && !a.empty()) {
        brush = ToColorRef(a[0]);
        continue;
      }
      if (op.op == "pen" && !a.empty()) {
        pen = ToColorRef(a[0]);
        continue;
      }
      HBRUSH b = CreateSolidBrush(brush);
      HPEN p = CreatePen(PS_SOLID, 1, pen);
      HGDIOBJ oldBrush = SelectObject(dc, b), oldPen = SelectObject(dc, p);
      if (op.op == "rectangle" && a.size() >= 4) {
        Rectangle(dc, a[0], a[1], a[2], a[3]);
      } else if (op.op == "ellipse" && a.size() >= 4) {
        Ellipse(dc, a[0], a[1], a[2], a[3]);
      } else if (op.op == "pie" && a.size() >= 8) {
        Pie(dc, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
      } else if (op.op == "line" && a.size() >= 4) {
        MoveToEx(dc, a[0], a[1], nullptr);
        LineTo(dc, a[2], a[3]);
      } else if (op.op == "text" && a.size() >= 2) {
        const std::wstring text = win32::Wide(op.text);
        SetBkColor(dc, brush);
        SetBkMode(dc, OPAQUE);
        SetTextColor(dc, pen);
        TextOutW(dc, a[0], a[1], text.c_str(), static_cast<int>(text.size()));
      }
      SelectObject(dc, oldBrush);
      SelectObject(dc, oldPen);
      DeleteObject(b);
      DeleteObject(p);
    }
    if (oldFont) SelectObject(dc, oldFont);
  }
};

LRESULT CALLBACK PaintProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* node = static_cast<PictureNode*>(NodeOf(hwnd));
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(hwnd, &paint);
      if (node) node->Paint(dc);
      EndPaint(hwnd, &paint);
      return 0;
    }
    case WM_ERASEBKGND:
      return 1;
    case WM_LBUTTONUP:
      if (node) node->Clicked(false);
      return 0;
    case WM_LBUTTONDBLCLK:
      if (node) node->Clicked(true);
      return 0;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

}  // namespace

void RegisterPictureClasses() {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = PaintProc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.lpszClassName = kPaintClass;
  RegisterClassExW(&wc);
}

std::unique_ptr<Node> MakePictureNode(Renderer& renderer, ui::Control& control) {
  return std::make_unique<PictureNode>(renderer, control);
}

}  // namespace s9::win32gui
