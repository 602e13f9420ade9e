// Tabs: VCL's page control with its sheets and Win32's tab control. Both are
// a tab bar over a framed area whose children sit at their own bounds; the
// control decides which sheet shows, Qt's tab bar only reports the click.
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QTabBar>
#include <algorithm>

#include "common/ui/PageControl.h"
#include "common/ui/TabControl.h"
#include "gui/Binding.h"
#include "gui/EditorStyle.h"
#include "gui/Renderer.h"
#include "gui/bindings/Bindings.h"

namespace s9::gui {
namespace {

class TabbedWidget : public QWidget {
 public:
  static constexpr int kTabStrip = 22;
  explicit TabbedWidget(QWidget* host) : QWidget(host) {
    bar = new QTabBar(this);
    bar->setDrawBase(false);
    bar->setExpanding(false);
    bar->setUsesScrollButtons(true);
    bar->setFocusPolicy(Qt::TabFocus);
  }
  QTabBar* bar;

  void SetTabs(const QStringList& tabs) {
    bool same = bar->count() == tabs.size();
    for (int i = 0; same && i < tabs.size(); ++i) same = bar->tabText(i) == tabs[i];
    if (same) return;
    while (bar->count() > 0) bar->removeTab(0);
    for (const QString& tab : tabs) bar->addTab(tab);
    FitTabs();
  }

 protected:
  void resizeEvent(QResizeEvent*) override { FitTabs(); }
  void paintEvent(QPaintEvent*) override {
    QStylePainter painter(this);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    frame.rect = QRect(0, bar->height() - 1, width(), height() - bar->height() + 1);
    frame.tabBarSize = bar->size();
    frame.selectedTabRect = bar->tabRect(bar->currentIndex()).translated(bar->pos());
    painter.drawPrimitive(QStyle::PE_FrameTabWidget, frame);
  }

 private:
  // The widest spacing, stepping down by two from the style's own, at which
  // every tab fits; the scroll arrows only when none does. A tab's width
  // grows with its spacing one for one, so the first guess is computed and
  // only checked with the bar.
  void FitTabs() {
    const int natural = NaturalTabSpacing(bar);
    const int room = width() - 4;
    SetTabSpacing(bar, natural);
    const int count = bar->count();
    const int over = bar->sizeHint().width() - room;
    if (count > 0 && over > 0 && natural >= 4) {
      const int lowest = natural - (natural - 4) / 2 * 2;
      const int steps = (over + 2 * count - 1) / (2 * count);
      int space = std::max(lowest, natural - 2 * steps);
      SetTabSpacing(bar, space);
      while (space > lowest && bar->sizeHint().width() > room) SetTabSpacing(bar, space -= 2);
      while (space < natural && Fits(space + 2, room)) space += 2;
      SetTabSpacing(bar, space);
    }
    Arrange();
  }

  bool Fits(int space, int room) {
    SetTabSpacing(bar, space);
    return bar->sizeHint().width() <= room;
  }

  void Arrange() {
    // The tabs keep to the strip above the sheets (22 pixels, as the
    // described page controls draw them at this font size).
    QSize hint = bar->sizeHint();
    bar->setGeometry(2, 0, std::min(width() - 4, hint.width()), std::min(hint.height(), kTabStrip));
    bar->raise();
  }
};

class PageControlBinding : public Binding {
 public:
  PageControlBinding(Renderer& renderer, ui::Control& control, QWidget* host)
      : Binding(renderer, control, new TabbedWidget(host)) {
    tabs_ = static_cast<TabbedWidget*>(Widget());
    auto* pages = static_cast<ui::PageControl*>(&control);
    QObject::connect(tabs_->bar, &QTabBar::currentChanged, this, [this, pages](int index) {
      Person([pages, index] { pages->UserSelectPage(index); });
    });
    QObject::connect(tabs_->bar, &QTabBar::tabBarClicked, this, [this, pages](int index) {
      // A click on the tab already shown still moves the focus to the control.
      if (index == pages->ActivePageIndex())
        Person([pages, index] { pages->UserSelectPage(index); });
    });
    BlockDuringRefresh(tabs_->bar);
    WatchFocus(tabs_->bar);
  }
  QWidget* FocusWidget() const override { return tabs_->bar; }

 protected:
  void Update() override {
    const auto& pages = static_cast<const ui::PageControl&>(Control());
    QStringList captions;
    for (const ui::TabSheet* sheet : pages.Pages())
      captions << QString::fromStdString(sheet->Text());
    tabs_->SetTabs(captions);
    for (int i = 0; i < static_cast<int>(pages.Pages().size()); ++i)
      if (tabs_->bar->isTabEnabled(i) != pages.Pages()[i]->Enabled())
        tabs_->bar->setTabEnabled(i, pages.Pages()[i]->Enabled());
    if (tabs_->bar->currentIndex() != pages.ActivePageIndex())
      tabs_->bar->setCurrentIndex(pages.ActivePageIndex());
    tabs_->update();
  }

 private:
  TabbedWidget* tabs_;
};

// A sheet is a plain area at its bounds; only the active one is visible. Its
// caption is its tab's, which the page control's repaint picks up.
class TabSheetBinding : public Binding {
 public:
  TabSheetBinding(Renderer& renderer, ui::Control& control, QWidget* host)
      : Binding(renderer, control, new QWidget(host)) {}

 protected:
  void Update() override {
    // Without bounds of its own the sheet fills the area below the tabs.
    const ui::Rect& bounds = Control().Bounds();
    QWidget* parent = Widget()->parentWidget();
    if ((bounds.width <= 0 || bounds.height <= 0) && parent)
      Widget()->setGeometry(4, 26, parent->width() - 8, parent->height() - 30);
    // The page control repaints its tabs once for all its sheets.
    if (Binding* pages = ParentBinding(); pages && pages->Alive()) renderer_.Schedule(*pages);
  }
};

class TabControlBinding : public Binding {
 public:
  TabControlBinding(Renderer& renderer, ui::Control& control, QWidget* host)
      : Binding(renderer, control, new TabbedWidget(host)) {
    tabs_ = static_cast<TabbedWidget*>(Widget());
    auto* tabControl = static_cast<ui::TabControl*>(&control);
    QObject::connect(tabs_->bar, &QTabBar::currentChanged, this, [this, tabControl](int index) {
      Person([tabControl, index] { tabControl->UserSelectTab(index); });
    });
    BlockDuringRefresh(tabs_->bar);
    WatchFocus(tabs_->bar);
  }
  QWidget* FocusWidget() const override { return tabs_->bar; }

 protected:
  void Update() override {
    const auto& tabControl = static_cast<const ui::TabControl&>(Control());
    QStringList captions;
    for (const std::string& tab : tabControl.Tabs()) captions << QString::fromStdString(tab);
    tabs_->SetTabs(captions);
    if (tabs_->bar->currentIndex() != tabControl.CurSel())
      tabs_->bar->setCurrentIndex(tabControl.CurSel());
    tabs_->update();
  }

 private:
  TabbedWidget* tabs_;
};

}  // namespace

std::unique_ptr<Binding> MakeTabBinding(Renderer& renderer, ui::Control& control, QWidget* host) {
  switch (control.GetKind()) {
    case ui::Kind::PageControl:
      return std::make_unique<PageControlBinding>(renderer, control, host);
    case ui::Kind::TabSheet:
      return std::make_unique<TabSheetBinding>(renderer, control, host);
    case ui::Kind::TabControl:
      return std::make_unique<TabControlBinding>(renderer, control, host);
    default:
      return nullptr;
  }
}

}  // namespace s9::gui
