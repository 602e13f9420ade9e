// A Win32 report-style list view as a Qt table: grid lines, whole rows
// selected, movable headers. Header clicks go to the control (the page sorts
// its rows itself; Qt never sorts), and so do the person's row clicks and
// navigation keys.
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QTableWidget>
#include <QToolTip>

#include "common/ui/ListView.h"
#include "gui/Binding.h"
#include "gui/Fonts.h"
#include "gui/bindings/Bindings.h"
#include "gui/bindings/RowKeys.h"

namespace s9::gui {
namespace {

class ListViewBinding : public Binding {
 public:
  ListViewBinding(Renderer& renderer, ui::Control& control, QWidget* host)
      : Binding(renderer, control, new QTableWidget(host)) {
    table_ = static_cast<QTableWidget*>(Widget());
    table_->setShowGrid(true);
    table_->setSortingEnabled(false);
    table_->setWordWrap(false);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table_->setTextElideMode(Qt::ElideRight);
    table_->verticalHeader()->hide();
    // Rows are one text line high, below the style's minimum; the minimum
    // goes first, as a default section size is held to it.
    table_->verticalHeader()->setMinimumSectionSize(1);
    QHeaderView* header = table_->horizontalHeader();
    header->setSectionsClickable(true);
    header->setSectionsMovable(true);
    header->setSortIndicatorShown(false);
    header->setHighlightSections(false);
    header->setStretchLastSection(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* view = static_cast<ui::ListView*>(&control);
    QObject::connect(header, &QHeaderView::sectionClicked, this, [this, view](int column) {
      Person([view, column] { view->UserColumnClick(column); });
    });
    table_->viewport()->installEventFilter(this);
    table_->installEventFilter(this);
    // The selection model's signals flow (nothing of ours listens), so the
    // view repaints the rows whose highlight changed.
    BlockDuringRefresh(header);
    WatchFocus(table_);
  }

 protected:
  ui::ListView& view() const { return static_cast<ui::ListView&>(Control()); }

  void Update() override {
    const auto& columns = view().Columns();
    bool columnsChanged = columns.size() != columnTexts_.size();
    for (std::size_t i = 0; !columnsChanged && i < columns.size(); ++i)
      columnsChanged = columns[i].text != columnTexts_[i] || columns[i].width != columnWidths_[i] ||
                       columns[i].rightAligned != columnRight_[i];
    if (columnsChanged) {
      table_->setColumnCount(static_cast<int>(columns.size()));
      columnTexts_.clear();
      columnWidths_.clear();
      columnRight_.clear();
      for (std::size_t i = 0; i < columns.size(); ++i) {
        auto* item = new QTableWidgetItem(QString::fromStdString(columns[i].text));
        item->setTextAlignment((columns[i].rightAligned ? Qt::AlignRight : Qt::AlignLeft) |
                               Qt::AlignVCenter);
        table_->setHorizontalHeaderItem(static_cast<int>(i), item);
        table_->setColumnWidth(static_cast<int>(i), columns[i].width);
        columnTexts_.push_back(columns[i].text);
        columnWidths_.push_back(columns[i].width);
        columnRight_.push_back(columns[i].rightAligned);
      }
      shownCells_.clear();
    }
    const auto& items = view().Items();
    int rowHeight = LineStep(table_->font()) + 2;
    table_->verticalHeader()->setDefaultSectionSize(rowHeight);
    if (table_->rowCount() != view().Count()) {
      table_->setRowCount(view().Count());
      shownCells_.resize(items.size());
    }
    for (std::size_t r = 0; r < items.size(); ++r) {
      if (shownCells_[r] == items[r].cells) continue;
      for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
        QString text = QString::fromStdString(view().CellText(static_cast<int>(r), c));
        QTableWidgetItem* item = table_->item(static_cast<int>(r), c);
        if (!item) {
          item = new QTableWidgetItem(text);
          item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
          item->setTextAlignment((columns[c].rightAligned ? Qt::AlignRight : Qt::AlignLeft) |
                                 Qt::AlignVCenter);
          table_->setItem(static_cast<int>(r), c, item);
        } else if (item->text() != text) {
          item->setText(text);
        }
      }
      shownCells_[r] = items[r].cells;
    }
    QItemSelection selection;
    int lastColumn = std::max(0, table_->columnCount() - 1);
    for (int r = 0; r < view().Count(); ++r)
      if (items[r].state & ui::kStateSelected)
        selection.select(table_->model()->index(r, 0), table_->model()->index(r, lastColumn));
    if (selection != table_->selectionModel()->selection())
      table_->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    int focused = view().FocusedRow();
    if (focused >= 0 && table_->currentIndex().row() != focused)
      table_->selectionModel()->setCurrentIndex(table_->model()->index(focused, 0),
                                                QItemSelectionModel::NoUpdate);
    // The focus row stays in sight, as a Win32 list view keeps it.
    if (focused >= 0 && focused != shownFocus_)
      table_->scrollTo(table_->model()->index(focused, 0));
    shownFocus_ = focused;
    if (view().TopIndex() != shownTop_) {
      shownTop_ = view().TopIndex();
      if (shownTop_ < table_->rowCount()) table_->scrollTo(table_->model()->index(shownTop_, 0));
    }
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!Alive()) return false;
    ui::ListView* control = &view();
    if (watched == table_->viewport()) {
      if (event->type() == QEvent::MouseButtonPress ||
          event->type() == QEvent::MouseButtonDblClick) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton) return true;
        int row = table_->rowAt(static_cast<int>(mouse->position().y()));
        if (event->type() == QEvent::MouseButtonDblClick && row >= 0)
          Person([control, row] { control->UserDblClickRow(row); });
        else
          Click(row, mouse->modifiers());
        return true;
      }
      if (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::MouseMove)
        return true;
      if (event->type() == QEvent::ToolTip) return ShowCutCell(static_cast<QHelpEvent*>(event));
    }
    if (watched == table_ && event->type() == QEvent::KeyPress) {
      auto* key = static_cast<QKeyEvent*>(event);
      if (key->matches(QKeySequence::SelectAll) && !control->SingleSelection()) {
        std::vector<int> rows;
        for (int r = 0; r < control->Count(); ++r) rows.push_back(r);
        Person([control, rows] { control->UserSelectRows(rows); });
        return true;
      }
      int row = NextRow(key->key());
      if (row == -2) return Binding::eventFilter(watched, event);
      if (row >= 0) Click(row, key->modifiers() & Qt::ShiftModifier);
      return true;
    }
    return Binding::eventFilter(watched, event);
  }

 private:
  // A click (or a navigation key) on `row` with the selection modifiers.
  void Click(int row, Qt::KeyboardModifiers modifiers) {
    ui::ListView* control = &view();
    if (row < 0) {
      // Clicking below the rows clears the selection.
      Person([control] { control->UserSelectRows({}); });
      return;
    }
    if (control->SingleSelection() || !(modifiers & (Qt::ControlModifier | Qt::ShiftModifier))) {
      anchor_ = row;
      Person([control, row] { control->UserClickRow(row); });
      return;
    }
    std::vector<int> rows;
    if (modifiers & Qt::ShiftModifier) {
      // A range runs from the row last clicked, however far it has grown.
      int anchor = anchor_ >= 0 && anchor_ < control->Count() ? anchor_
                   : control->FocusedRow() >= 0               ? control->FocusedRow()
                                                              : row;
      int step = anchor <= row ? 1 : -1;
      for (int r = anchor; r != row + step; r += step) rows.push_back(r);
    } else {
      anchor_ = row;
      for (int r : control->SelectedRows())
        if (r != row) rows.push_back(r);
      if (!(control->ItemState(row) & ui::kStateSelected)) rows.push_back(row);
    }
    Person([control, rows] { control->UserSelectRows(rows); });
  }

  // The columns keep the widths the page gives and a person may narrow them,
  // so a cell's text can end in an ellipsis or at the list's edge; pointing
  // at such a cell shows its whole text, as a list view's label tip does.
  // Elsewhere the list's own hint shows.
  bool ShowCutCell(QHelpEvent* help) {
    const QModelIndex index = table_->indexAt(help->pos());
    if (!index.isValid()) return false;
    const QString text = index.data().toString();
    const QRect shown = table_->visualRect(index).intersected(table_->viewport()->rect());
    const int margin =
        table_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table_) + 1;
    if (text.isEmpty() ||
        table_->fontMetrics().horizontalAdvance(text) + 2 * margin <= shown.width())
      return false;
    QToolTip::showText(help->globalPos(), text, table_->viewport(), shown);
    return true;
  }

  int NextRow(int key) const {
    int page = std::max(1, table_->viewport()->height() / std::max(1, table_->rowHeight(0)) - 1);
    return RowForKey(key, view().Count(), view().FocusedRow(), page);
  }

  QTableWidget* table_;
  std::vector<std::string> columnTexts_;
  std::vector<int> columnWidths_;
  std::vector<bool> columnRight_;
  std::vector<std::vector<std::string>> shownCells_;
  int shownTop_ = 0;
  int shownFocus_ = -1;
  int anchor_ = -1;
};

}  // namespace

std::unique_ptr<Binding> MakeListViewBinding(Renderer& renderer, ui::Control& control,
                                             QWidget* host) {
  return std::make_unique<ListViewBinding>(renderer, control, host);
}

}  // namespace s9::gui
