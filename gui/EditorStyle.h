#pragma once
// The look of both editors' windows: Qt's classic Windows style and the
// system font of a Simplified Chinese desktop (宋体 9 pt, or its stand-in),
// the look of the programs whose layouts the forms keep, with two additions.
// A tab bar can be given its own spacing beside the captions, and the
// style's standard icons are made when first drawn rather than when a widget
// is built.
class QWidget;

namespace s9::gui {

// Makes the editor style and font the application's; does nothing when the
// style already is. A style named in QT_STYLE_OVERRIDE takes the place of
// the Windows style. Needs the QApplication.
void UseEditorStyle();

// The room beside each caption of `tabBar` (Qt's tab "hspace"); the bar
// measures its tabs again.
void SetTabSpacing(QWidget* tabBar, int space);
// The style's own room beside a tab caption.
int NaturalTabSpacing(const QWidget* tabBar);

}  // namespace s9::gui
