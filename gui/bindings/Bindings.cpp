/*
 * Chooses the factory for a control by its kind, several related kinds sharing one.
 * Renderer::Build calls it, takes ownership of the result and then attaches it to the parent
 * binding.
 */
#include "gui/bindings/Bindings.h"

#include <QWidget>
#include <stdexcept>

#include "gui/Binding.h"

namespace s9::gui {

std::unique_ptr<Binding> MakeBinding(Renderer& renderer, ui::Control& control, Binding* parent) {
  using ui::Kind;
  // A root control has no parent binding and so no host widget.
  QWidget* host = parent ? parent->ChildHost() : nullptr;
  switch (control.GetKind()) {
    case Kind::Form:
    case Kind::Dialog:
      // Forms and dialogs are windows of their own, so no host is passed.
      return MakeFormBinding(renderer, control);
    case Kind::MainMenu:
    case Kind::MenuItem:
      // Menus receive the parent binding itself, where the other child controls receive its host
      // widget.
      return MakeMenuBinding(renderer, control, parent);
    case Kind::Label:
    case Kind::Static:
    case Kind::GroupBox:
    case Kind::Panel:
    case Kind::StatusBar:
      return MakeTextBinding(renderer, control, host);
    case Kind::Edit:
    case Kind::MaskEdit:
    case Kind::Memo:
    case Kind::SpinEdit:
      return MakeEditBinding(renderer, control, host);
    case Kind::Button:
    case Kind::CheckBox:
    case Kind::RadioButton:
    case Kind::RadioGroup:
    case Kind::SpeedButton:
    case Kind::UpDown:
      return MakeButtonBinding(renderer, control, host);
    case Kind::ListBox:
    case Kind::ComboBox:
      return MakeListBinding(renderer, control, host);
    case Kind::ListView:
      return MakeListViewBinding(renderer, control, host);
    case Kind::StringGrid:
      return MakeGridBinding(renderer, control, host);
    case Kind::PaintBox:
    case Kind::Image:
    case Kind::ImageBox:
      return MakePictureBinding(renderer, control, host);
    case Kind::PageControl:
    case Kind::TabSheet:
    case Kind::TabControl:
      return MakeTabBinding(renderer, control, host);
    case Kind::TrackBar:
      return MakeSliderBinding(renderer, control, host);
  }
  // Reached by a kind without a case above. Throwing here happens before Renderer::Build records
  // anything for the control, so no null binding enters its map.
  throw std::logic_error("no rendering for control kind");
}

}  // namespace s9::gui
