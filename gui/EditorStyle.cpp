#include "gui/EditorStyle.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionComboBox>
#include <QVariant>
#include <QWidget>
#include <algorithm>

#include "gui/Fonts.h"
#include "gui/LazyIcon.h"

namespace s9::gui {
namespace {

constexpr char kStyleName[] = "wright-editors";
// The system font of a Simplified Chinese desktop, which windows without a
// font of their own (Savewright's, message boxes, file dialogs) draw in and
// which the dialog templates' units are measured by.
const ui::Font kSystemFont{"宋体", 12};
constexpr char kTabSpacing[] = "wrightTabSpacing";
// Tabs with their own spacing are the editors' page controls, whose strip
// keeps to the height the forms give it.
constexpr int kTabVerticalSpace = 4;
// The sunken border of a drop-down list.
constexpr int kComboBorder = 2;

class EditorStyle : public QProxyStyle {
 public:
  explicit EditorStyle(const QString& base) : QProxyStyle(QStyleFactory::create(base)) {
    setObjectName(QString::fromLatin1(kStyleName));
  }

  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    if ((metric == PM_TabBarTabHSpace || metric == PM_TabBarTabVSpace) && widget) {
      const QVariant space = widget->property(kTabSpacing);
      if (space.isValid()) return metric == PM_TabBarTabHSpace ? space.toInt() : kTabVerticalSpace;
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
  }

  // A drop-down list's text runs from just inside its border to its arrow
  // button, as a Windows combo box shows it; the classic style keeps a
  // wider margin that cuts four-character names in the narrow boxes.
  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                       const QWidget* widget) const override {
    QRect rect = QProxyStyle::subControlRect(control, option, part, widget);
    if (control == CC_GroupBox && part == SC_GroupBoxLabel && widget) {
      // A CJK font's line holds room above its glyphs; the caption's glyphs
      // start at the box's top, as the system font's do, so they keep clear
      // of the controls the form places just below.
      const QFontMetrics metrics(widget->font());
      const int above = metrics.ascent() + metrics.tightBoundingRect(QString::fromUtf8("国")).top();
      return rect.translated(0, -std::max(0, above - 1));
    }
    if (control != CC_ComboBox || part != SC_ComboBoxEditField) return rect;
    const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
    if (!combo || combo->editable || !combo->frame) return rect;
    const QRect arrow = QProxyStyle::subControlRect(control, option, SC_ComboBoxArrow, widget);
    // The label keeps a pixel from each side of the field.
    rect.setLeft(option->rect.left() + kComboBorder - 1);
    rect.setRight(arrow.left());
    return rect;
  }

  // Building a menu bar asks for its overflow button's icon, and loading a
  // stored icon starts Qt's image plugins; most icons are never drawn.
  QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                     const QWidget* widget) const override {
    if (option) return QProxyStyle::standardIcon(which, option, widget);
    QPointer<QStyle> base = baseStyle();
    QPointer<QWidget> asking = const_cast<QWidget*>(widget);
    return LazyIcon([base, asking, which] {
      return base ? base->standardIcon(which, nullptr, asking.data()) : QIcon();
    });
  }
};

}  // namespace

void UseEditorStyle() {
  QStyle* current = QApplication::style();
  if (current && current->objectName() == QLatin1String(kStyleName)) return;
  // A style a person names for Qt programs stays the one drawn.
  QString base = qEnvironmentVariable("QT_STYLE_OVERRIDE");
  if (base.isEmpty() || !QStyleFactory::keys().contains(base, Qt::CaseInsensitive))
    base = QStringLiteral("Windows");
  QApplication::setStyle(new EditorStyle(base));
  QApplication::setFont(UiFont(kSystemFont, kSystemFont));
}

void SetTabSpacing(QWidget* tabBar, int space) {
  if (tabBar->property(kTabSpacing) == QVariant(space)) return;
  tabBar->setProperty(kTabSpacing, space);
  QEvent change(QEvent::StyleChange);
  QApplication::sendEvent(tabBar, &change);
}

int NaturalTabSpacing(const QWidget* tabBar) {
  QStyle* style = tabBar->style();
  if (auto* proxy = qobject_cast<QProxyStyle*>(style)) style = proxy->baseStyle();
  return style->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, tabBar);
}

}  // namespace s9::gui
