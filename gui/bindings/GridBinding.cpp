// VCL TStringGrid as a Qt table: heading rows and columns drawn as fixed
// cells, one selected cell, and an in-place editor whose keystrokes go to the
// grid's UserTypeInCell, so OnSetEditText hears every one.
#include <QApplication>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include "common/ui/StringGrid.h"
#include "gui/Binding.h"
#include "gui/TypingFilter.h"
#include "gui/bindings/Bindings.h"

namespace s9::gui {
namespace {

// A cell as TStringGrid draws it: the text 2 px in from the cell's left,
// clipped at its edge rather than elided, so a value that just fits its
// column shows whole.
class CellDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  // Draws in two passes: the style paints background and selection from a copy of the option with
  // its text emptied, then the text is drawn by hand over it.
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QString text = cell.text;
    cell.text.clear();
    const QWidget* widget = cell.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
    // A disabled cell takes the disabled colours whether or not its window is active; otherwise
    // the active state chooses the group.
    QPalette::ColorGroup group = !(cell.state & QStyle::State_Enabled) ? QPalette::Disabled
                                 : (cell.state & QStyle::State_Active) ? QPalette::Active
                                                                       : QPalette::Inactive;
    QPalette::ColorRole role =
        cell.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text;
    // The painter is shared between cells, so the clip, font and pen set here must not carry over
    // to the next one.
    painter->save();
    painter->setClipRect(cell.rect);
    painter->setFont(cell.font);
    painter->setPen(cell.palette.color(group, role));
    painter->drawText(cell.rect.adjusted(2, 0, 0, 0),
                      Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    painter->restore();
  }
};

// The selected cell belongs to the headless grid. Mouse and arrow keys are caught before Qt acts
// on them and sent on as UserClickCell, and Update then moves Qt's selection to match. One line
// editor serves all cells, laid over the selected one.
class GridBinding : public Binding {
 public:
  GridBinding(Renderer& renderer, ui::Control& control, QWidget* host)
      : Binding(renderer, control, new QTableWidget(host)) {
    table_ = static_cast<QTableWidget*>(Widget());
    table_->horizontalHeader()->hide();
    table_->verticalHeader()->hide();
    table_->setShowGrid(true);
    table_->setWordWrap(false);
    table_->setItemDelegate(new CellDelegate(table_));
    // Qt's own cell editors stay shut; editor_ takes their place.
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setSelectionBehavior(QAbstractItemView::SelectItems);
    // Without this the style's minimum section size would widen narrow columns and rows beyond
    // what the grid asks for.
    table_->verticalHeader()->setMinimumSectionSize(1);
    table_->horizontalHeader()->setMinimumSectionSize(1);
    // A table view gets its mouse events on the viewport and its keys on the table itself, so both
    // are filtered.
    table_->viewport()->installEventFilter(this);
    table_->installEventFilter(this);
    BlockDuringRefresh(table_->selectionModel());

    // A child of the viewport, because visualItemRect answers in viewport coordinates.
    editor_ = new QLineEdit(table_->viewport());
    editor_->setFrame(false);
    editor_->hide();
    auto* grid = static_cast<ui::StringGrid*>(&control);
    // Typing replaces a range of the selected cell. Editor positions count characters and the cell
    // counts bytes: in the UTF-8 text "é5", position 1 is byte 2. The cell is read again for the
    // caret, since the grid may have changed the text.
    new TypingFilter(
        editor_,
        [this, grid](int start, int length, const QString& text) {
          std::size_t caret = 0;
          Person([&] {
            const std::string& cell = grid->Cell(grid->Col(), grid->Row());
            std::size_t from = EditorToBytes(cell, start);
            std::size_t to = EditorToBytes(cell, start + length);
            caret = grid->UserTypeInCell(from, to - from, text.toStdString());
          });
          return BytesToEditor(grid->Cell(grid->Col(), grid->Row()), caret);
        },
        [this](QKeyEvent* key) {
          // Escape and Enter do the same: every keystroke has already gone to the grid, so closing
          // just hides the editor, with no text committed or put back here.
          if (key->key() == Qt::Key_Escape || key->key() == Qt::Key_Return ||
              key->key() == Qt::Key_Enter) {
            CloseEditor();
            table_->setFocus();
            return true;
          }
          return false;
        });
    // Lets eventFilter see the editor lose the focus.
    editor_->installEventFilter(this);
    WatchFocus(table_);
    WatchFocus(editor_);
  }

 protected:
  ui::StringGrid& grid() const { return static_cast<ui::StringGrid&>(Control()); }

  void Update() override {
    const ui::StringGrid& g = grid();
    if (table_->columnCount() != g.ColCount()) table_->setColumnCount(g.ColCount());
    if (table_->rowCount() != g.RowCount()) table_->setRowCount(g.RowCount());
    table_->verticalHeader()->setDefaultSectionSize(g.DefaultRowHeight());
    QBrush fixed = table_->palette().button();
    for (int c = 0; c < g.ColCount(); ++c) {
      if (table_->columnWidth(c) != g.ColWidth(c)) table_->setColumnWidth(c, g.ColWidth(c));
      for (int r = 0; r < g.RowCount(); ++r) {
        QString text = QString::fromStdString(g.Cell(c, r));
        QTableWidgetItem* item = table_->item(r, c);
        // A table widget has no item for a cell until one is set. The table owns it from then on,
        // and the editor's placement relies on its being there.
        if (!item) {
          item = new QTableWidgetItem(text);
          table_->setItem(r, c, item);
        } else if (item->text() != text) {
          item->setText(text);
        }
        bool isFixed = c < g.FixedCols() || r < g.FixedRows();
        // Fixed cells are not selectable, so Qt never highlights them.
        item->setFlags(isFixed ? Qt::ItemIsEnabled : (Qt::ItemIsEnabled | Qt::ItemIsSelectable));
        if (isFixed) item->setBackground(fixed);
      }
    }
    // A disabled grid offers no cell to act on, so it shows none selected.
    if (!g.Enabled()) {
      table_->clearSelection();
      table_->viewport()->update();
    } else if (g.Col() < g.ColCount() && g.Row() < g.RowCount()) {
      // Qt takes the row first, while the grid's own calls take the column first.
      table_->setCurrentCell(g.Row(), g.Col(), QItemSelectionModel::ClearAndSelect);
    }
    if (editing_) {
      // The editor belongs to one cell, so it closes when the selection has moved off that cell or
      // the grid is no longer editable.
      if (!g.Editable() || g.Col() != editCol_ || g.Row() != editRow_) {
        CloseEditor();
      } else {
        QString text = QString::fromStdString(g.Cell(g.Col(), g.Row()));
        // setText moves the caret to the end, so it is skipped when the text already agrees.
        if (editor_->text() != text) editor_->setText(text);
        // Placed again each time, since column widths or row heights may have changed above.
        editor_->setGeometry(table_->visualItemRect(table_->item(editRow_, editCol_)));
      }
    }
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!Alive()) return false;
    ui::StringGrid* g = &grid();
    if (watched == table_->viewport()) {
      // Presses are always consumed, even with another button or outside the cells, so Qt does not
      // select anything by itself.
      if (event->type() == QEvent::MouseButtonPress ||
          event->type() == QEvent::MouseButtonDblClick) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton) return true;
        QPoint at = mouse->position().toPoint();
        int col = table_->columnAt(at.x()), row = table_->rowAt(at.y());
        if (col < 0 || row < 0) return true;
        if (editing_ && (col != editCol_ || row != editRow_)) CloseEditor();
        Person([g, col, row] { g->UserClickCell(col, row); });
        if (event->type() == QEvent::MouseButtonDblClick) {
          // The handlers run by Person may end the control, so Alive is asked again before each
          // further step. The editor opens last, and only if the selection is still on the cell
          // that was double-clicked.
          if (Alive() && g->OnDblClick) Person([g] { g->UserDblClick(); });
          if (Alive() && g->Col() == col && g->Row() == row) OpenEditor(true);
        }
        return true;
      }
      // Swallowed so that Qt does not start selecting by dragging.
      if (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::MouseMove)
        return true;
    }
    if (watched == table_ && event->type() == QEvent::KeyPress)
      return GridKey(static_cast<QKeyEvent*>(event));
    if (watched == editor_ && event->type() == QEvent::FocusOut) {
      auto* focus = static_cast<QFocusEvent*>(event);
      // Switching to another window or opening a popup such as a context menu leaves the editor
      // open; other losses of focus close it.
      if (focus->reason() != Qt::ActiveWindowFocusReason && focus->reason() != Qt::PopupFocusReason)
        CloseEditor();
    }
    return Binding::eventFilter(watched, event);
  }

 private:
  // Arrows work out a target cell clamped to the cells outside the fixed ones. Returning true
  // keeps Qt from moving its own current cell; false lets keys not handled here, such as Tab, go
  // on.
  bool GridKey(QKeyEvent* key) {
    ui::StringGrid* g = &grid();
    int col = g->Col(), row = g->Row();
    switch (key->key()) {
      case Qt::Key_Left:
        col = std::max(g->FixedCols(), col - 1);
        break;
      case Qt::Key_Right:
        col = std::min(g->ColCount() - 1, col + 1);
        break;
      case Qt::Key_Up:
        row = std::max(g->FixedRows(), row - 1);
        break;
      case Qt::Key_Down:
        row = std::min(g->RowCount() - 1, row + 1);
        break;
      case Qt::Key_F2:
      case Qt::Key_Return:
      case Qt::Key_Enter:
        OpenEditor(true);
        return true;
      default: {
        QString typed = key->text();
        // Shift is left out, since it belongs to ordinary typing.
        bool command =
            key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        if (typed.isEmpty() || !typed[0].isPrint() || command || !g->Editable()) return false;
        // A character typed on a selected cell opens its editor in place of
        // the cell's text.
        if (!editing_) OpenEditor(true);
        // The opened editor has all its text selected, so typing 7 on a cell holding 12 leaves 7.
        // Sending the key to the editor takes it through the same typing filter as any other.
        QKeyEvent forwarded(QEvent::KeyPress, key->key(), key->modifiers(), typed);
        QCoreApplication::sendEvent(editor_, &forwarded);
        return true;
      }
    }
    // At an edge the clamped target is the present cell and nothing is sent: Left in column 1 with
    // one fixed column gives max(1, 0) = 1.
    if (col != g->Col() || row != g->Row()) Person([g, col, row] { g->UserClickCell(col, row); });
    return true;
  }

  // Opens over the grid's selected cell and does nothing for a fixed cell or a grid that is not
  // editable. The cell is remembered so that Update can tell when the selection leaves it.
  void OpenEditor(bool selectAll) {
    const ui::StringGrid& g = grid();
    if (!g.Editable() || g.Col() < g.FixedCols() || g.Row() < g.FixedRows()) return;
    editing_ = true;
    editCol_ = g.Col();
    editRow_ = g.Row();
    editor_->setText(QString::fromStdString(g.Cell(editCol_, editRow_)));
    editor_->setGeometry(table_->visualItemRect(table_->item(editRow_, editCol_)));
    editor_->show();
    editor_->setFocus();
    if (selectAll) editor_->selectAll();
  }

  void CloseEditor() {
    if (!editing_) return;
    // Cleared before hiding, because hiding a focused editor sends FocusOut, which calls this
    // method again; the check above then returns.
    editing_ = false;
    editor_->hide();
  }

  QTableWidget* table_;
  QLineEdit* editor_;
  bool editing_ = false;
  // The cell under the editor, meaningful only while editing_ is true.
  int editCol_ = -1, editRow_ = -1;
};

}  // namespace

// The kind is not checked here, so the control must be a ui::StringGrid.
std::unique_ptr<Binding> MakeGridBinding(Renderer& renderer, ui::Control& control, QWidget* host) {
  return std::make_unique<GridBinding>(renderer, control, host);
}

}  // namespace s9::gui
