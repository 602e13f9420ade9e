// List boxes and combo boxes. A person's clicks and keys are taken from Qt
// and handed to the control's person's side; the rows and the selection
// shown are always the control's.
#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPixmap>
#include <QScrollBar>
#include <QTimer>

#include "common/ui/ComboBox.h"
#include "common/ui/ListBox.h"
#include "gui/Binding.h"
#include "gui/Fonts.h"
#include "gui/bindings/Bindings.h"
#include "gui/bindings/RowKeys.h"
#include "gui/bindings/TabbedRows.h"

namespace s9::gui {
namespace {

// Keeps a Qt list or combo box and a control in step, with the control owning the state. Input
// travels one way: Qt events and signals become User calls on the control, made through Person.
// Display travels the other way: Update compares the control with what was last shown and changes
// the widget where they differ. The list box swallows mouse and navigation input before Qt can act
// on it, while the combo box lets Qt run its popup and reports the outcome. MakeListBinding picks
// the class from the control's kind.
class ListBoxBinding : public Binding {
 public:
  ListBoxBinding(Renderer& renderer, ui::Control& control, QWidget* host)
      : Binding(renderer, control, new QListWidget(host)) {
    list_ = static_cast<QListWidget*>(Widget());
    // Qt may measure one row and reuse the result, which holds because Update gives every row the
    // same size hint.
    list_->setUniformItemSizes(true);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setFrameShape(QFrame::StyledPanel);
    // The lines are already cut to their byte widths; Qt must not shorten them.
    list_->setTextElideMode(Qt::ElideNone);
    // setItemDelegate takes no ownership; the list frees the delegate as its parent.
    rows_ = new TabbedRowDelegate(list_);
    list_->setItemDelegate(rows_);
    // Mouse events arrive at the viewport and key events at the list itself, so both need the
    // filter.
    list_->viewport()->installEventFilter(this);
    list_->installEventFilter(this);
    // The selection model's signals are left to flow: the view repaints the
    // rows whose highlight changed and scrolls to the current row on them.
    // Nothing of ours listens to them.
    WatchFocus(list_);
  }

 protected:
  ui::ListBox& box() const { return static_cast<ui::ListBox&>(Control()); }

  void Update() override {
    if (rows_->TabWidth() != box().TabWidth()) {
      rows_->SetTabWidth(box().TabWidth());
      list_->viewport()->update();
    }
    const auto& items = box().Items();
    if (items != shown_) {
      // With an equal count only the changed texts are set, so the items keep their selection and
      // scroll position. Any other count refills the list, and the selection this loses is
      // restored below from the control.
      if (items.size() == shown_.size()) {
        for (std::size_t i = 0; i < items.size(); ++i)
          if (items[i] != shown_[i])
            list_->item(static_cast<int>(i))->setText(QString::fromStdString(items[i]));
      } else {
        list_->clear();
        QStringList texts;
        texts.reserve(static_cast<qsizetype>(items.size()));
        for (const std::string& item : items) texts << QString::fromStdString(item);
        list_->addItems(texts);
      }
      shown_ = items;
    }
    // Freshly added items have no valid size hint, so they differ from this one and are set here
    // too.
    QSize row(0, LineStep(list_->font()));
    for (int i = 0; i < list_->count(); ++i)
      if (list_->item(i)->sizeHint() != row) list_->item(i)->setSizeHint(row);
    int index = box().ItemIndex();
    const auto mode = box().MultiSelect() ? QAbstractItemView::MultiSelection
                                          : QAbstractItemView::SingleSelection;
    if (list_->selectionMode() != mode) list_->setSelectionMode(mode);
    QItemSelection selection;
    for (int i = 0; i < list_->count(); ++i)
      if (box().Selected(i)) {
        QModelIndex row = list_->model()->index(i, 0);
        selection.select(row, row);
      }
    if (selection != list_->selectionModel()->selection())
      list_->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    // NoUpdate moves the current row without touching the selection just applied. Scrolling only
    // when the index has changed leaves a person's own scrolling alone on other updates.
    if (index >= 0 && index < list_->count()) {
      if (list_->currentRow() != index) list_->setCurrentRow(index, QItemSelectionModel::NoUpdate);
      if (index != shownIndex_) list_->scrollToItem(list_->item(index));
    } else {
      list_->setCurrentRow(-1, QItemSelectionModel::NoUpdate);
    }
    shownIndex_ = index;
    // This comes after the scroll to the current row, so a newly set top row has the last word.
    if (box().TopIndex() != shownTop_) {
      shownTop_ = box().TopIndex();
      if (shownTop_ < list_->count())
        list_->scrollToItem(list_->item(shownTop_), QAbstractItemView::PositionAtTop);
    }
  }

  // Returning true keeps the event from Qt, which would otherwise change the selection itself
  // before the control had decided.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!Alive()) return false;
    auto* control = &box();
    if (watched == list_->viewport()) {
      if (event->type() == QEvent::MouseButtonPress ||
          event->type() == QEvent::MouseButtonDblClick) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton) return true;
        int row = list_->indexAt(mouse->position().toPoint()).row();
        // A click below the last row finds no index, gives row -1 and leaves the selection as it
        // is.
        if (row < 0) return true;
        // Qt sends a plain press before the double-click event, so the control has already had
        // UserClickRow for the first click.
        if (event->type() == QEvent::MouseButtonDblClick)
          Person([control, row] { control->UserDblClickRow(row); });
        else
          Person([control, row] { control->UserClickRow(row); });
        return true;
      }
      // Without this, dragging would let Qt move the selection.
      if (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::MouseMove)
        return true;
    }
    if (watched == list_ && event->type() == QEvent::KeyPress) {
      int row = NextRow(static_cast<QKeyEvent*>(event)->key());
      if (row == -2) return Binding::eventFilter(watched, event);
      // Other negative rows, and the row that is already current, are swallowed without a report.
      if (row >= 0 && row != control->ItemIndex())
        Person([control, row] { control->UserClickRow(row); });
      return true;
    }
    return Binding::eventFilter(watched, event);
  }

 private:
  // The row a navigation key moves to; −2 for keys that do not navigate.
  int NextRow(int key) const {
    // A page is one row less than fits: a 200-pixel viewport with 16-pixel rows holds 12, so the
    // step is 11. The inner max keeps the divisor positive for an empty list, the outer one makes
    // the step at least 1.
    int page = std::max(1, list_->viewport()->height() / std::max(1, list_->sizeHintForRow(0)) - 1);
    return RowForKey(key, list_->count(), box().ItemIndex(), page);
  }

  QListWidget* list_;
  TabbedRowDelegate* rows_;
  std::vector<std::string> shown_;
  int shownIndex_ = -1;
  int shownTop_ = 0;
};

// A drop-down list whose opening and closing the control hears: the pick
// reaches it as UserChoose, a list closed without a pick as UserDropDown.
class ComboWidget : public QComboBox {
 public:
  using QComboBox::QComboBox;
  std::function<void()> OnClosedWithoutPick;
  bool picked = false;

  void showPopup() override {
    picked = false;
    QComboBox::showPopup();
  }
  void hidePopup() override {
    QComboBox::hidePopup();
    // The pick, if any, is announced right after the list closes.
    QTimer::singleShot(0, this, [this] {
      // The timer is bound to this widget, so nothing runs if it is destroyed first.
      if (!picked && OnClosedWithoutPick) OnClosedWithoutPick();
      // hidePopup can run more than once for one opening; setting the flag limits the report to
      // one.
      picked = true;
    });
  }

 protected:
  // Rolling the wheel over a closed list must not pick for the person.
  void wheelEvent(QWheelEvent* event) override { event->ignore(); }
};

// The owner-drawn colour list paints a plain 16-pixel swatch before each text.
QIcon Swatch(ui::Color color, QSize size) {
  QPixmap pixmap(size);
  // The colour holds red in the high byte: 0xFF8000 gives 255, 128, 0.
  pixmap.fill(QColor(static_cast<int>((color >> 16) & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                     static_cast<int>(color & 0xFF)));
  return QIcon(pixmap);
}

class ComboBoxBinding : public Binding {
 public:
  ComboBoxBinding(Renderer& renderer, ui::Control& control, QWidget* host)
      : Binding(renderer, control, new ComboWidget(host)) {
    combo_ = static_cast<ComboWidget*>(Widget());
    combo_->setEditable(false);
    auto* box = static_cast<ui::ComboBox*>(&control);
    // activated fires for a person's choice, even of the row already shown, but not for
    // setCurrentIndex, so Update is not echoed back as a pick.
    QObject::connect(combo_, &QComboBox::activated, this, [this, box](int row) {
      combo_->picked = true;
      Person([box, row] { box->UserChoose(row); });
    });
    // This is called from a timer, by which time the control may be gone, hence the Alive test.
    combo_->OnClosedWithoutPick = [this, box] {
      if (Alive()) Person([box] { box->UserDropDown(); });
    };
    WatchFocus(combo_);
  }

 protected:
  void Update() override {
    const auto& box = static_cast<const ui::ComboBox&>(Control());
    std::vector<std::string> items = box.Items();
    std::vector<std::optional<ui::Color>> colors;
    for (int i = 0; i < box.Count(); ++i) colors.push_back(box.ItemColor(i));
    // Colours are baked into the icons, so a change in them or in owner drawing needs a refill
    // just as new texts do.
    if (items != shown_ || colors != colors_ || box.OwnerDrawn() != ownerDrawn_) {
      combo_->clear();
      // The swatch follows the font: a height of 16 gives 14 pixels, and it never drops below 8.
      QSize swatch(16, std::max(8, combo_->fontMetrics().height() - 2));
      combo_->setIconSize(swatch);
      for (std::size_t i = 0; i < items.size(); ++i) {
        QString text = QString::fromStdString(items[i]);
        if (box.OwnerDrawn() && colors[i])
          combo_->addItem(Swatch(*colors[i], swatch), text);
        else
          combo_->addItem(text);
      }
      shown_ = items;
      colors_ = colors;
      ownerDrawn_ = box.OwnerDrawn();
    }
    combo_->setMaxVisibleItems(std::max(1, box.DropDownCount()));
    // Set on every update, because a refill loses the index and Qt has already shown the person's
    // pick, which the control may not have kept.
    combo_->setCurrentIndex(box.ItemIndex());
  }

 private:
  ComboWidget* combo_;
  std::vector<std::string> shown_;
  std::vector<std::optional<ui::Color>> colors_;
  bool ownerDrawn_ = false;
};

}  // namespace

// Returns null for any other kind. The kind must match the control's real class, since the
// bindings cast without checking.
std::unique_ptr<Binding> MakeListBinding(Renderer& renderer, ui::Control& control, QWidget* host) {
  switch (control.GetKind()) {
    case ui::Kind::ListBox:
      return std::make_unique<ListBoxBinding>(renderer, control, host);
    case ui::Kind::ComboBox:
      return std::make_unique<ComboBoxBinding>(renderer, control, host);
    default:
      return nullptr;
  }
}

}  // namespace s9::gui
