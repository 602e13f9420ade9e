#pragma once
// List rows whose tabs stop where the headless list asks, not at Qt's own
// stops (80 pixels): the Win32 lists draw theirs at the same pixels.
#include <QStyledItemDelegate>
#include <QTextLayout>

namespace s9::gui {

// Lays out one row's text on one line, tabs stopping every `tabWidth`
// pixels from its left edge (Qt's own stops for 0).
void LayOutTabbedRow(QTextLayout& layout, int tabWidth);

// Paints the rows that hold a tab with those stops; the rest as Qt does.
class TabbedRowDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void SetTabWidth(int pixels) { tabWidth_ = pixels; }
  int TabWidth() const { return tabWidth_; }
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;

 private:
  int tabWidth_ = 0;
};

}  // namespace s9::gui
