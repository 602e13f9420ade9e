/*
 * Paints rows holding a tab in two passes: the style draws the item with its text emptied, then a
 * QTextLayout draws the text on top with the delegate's tab stops. Other rows, and all rows while
 * the tab width is 0, go to the base delegate.
 */
#include "gui/bindings/TabbedRows.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QTextOption>

namespace s9::gui {

void LayOutTabbedRow(QTextLayout& layout, int tabWidth) {
  QTextOption option;
  // Without wrapping, a long row stays on the single line created here, the only one paint
  // measures.
  option.setWrapMode(QTextOption::NoWrap);
  if (tabWidth > 0) option.setTabStopDistance(tabWidth);
  layout.setTextOption(option);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  if (line.isValid()) line.setPosition(QPointF(0, 0));
  layout.endLayout();
}

void TabbedRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
  QStyleOptionViewItem item = option;
  initStyleOption(&item, index);
  if (tabWidth_ <= 0 || !item.text.contains(QLatin1Char('\t'))) {
    // The base paint fills in its own copy from the index, so it gets the untouched option.
    QStyledItemDelegate::paint(painter, option, index);
    return;
  }
  const QWidget* widget = item.widget;
  QStyle* style = widget ? widget->style() : QApplication::style();
  // The text's place as the style would give it, then the row without its text.
  QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget);
  // Qt's common style insets item text by this same margin, which keeps tabbed rows in line with
  // the others.
  const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
  textRect.adjust(margin, 0, -margin, 0);
  const QString text = item.text;
  // Cleared only now, because the text rectangle above is worked out from an item that still has
  // its text.
  item.text.clear();
  style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);

  QPalette::ColorGroup group =
      (item.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
  if (group == QPalette::Normal && !(item.state & QStyle::State_Active)) group = QPalette::Inactive;
  const bool selected = (item.state & QStyle::State_Selected) != 0;
  QTextLayout layout(text, item.font);
  LayOutTabbedRow(layout, tabWidth_);
  const QTextLine line = layout.lineAt(0);
  const QSize size(static_cast<int>(line.naturalTextWidth()), static_cast<int>(line.height()));
  const QRect placed = QStyle::alignedRect(item.direction, item.displayAlignment, size, textRect);
  painter->save();
  painter->setPen(item.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
  // Nothing elides a row that is too wide, so it is cut off at the text rectangle.
  painter->setClipRect(textRect);
  layout.draw(painter, placed.topLeft());
  painter->restore();
}

}  // namespace s9::gui
