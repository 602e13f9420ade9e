#pragma once
// The renderer's one mapping from a headless control kind to its binding.
#include <memory>

#include "common/ui/Control.h"

class QWidget;

namespace s9::gui {

class Binding;
class Renderer;

// Builds the binding for `control`, its widget placed inside the parent
// binding's child host (a form gets a window of its own).
std::unique_ptr<Binding> MakeBinding(Renderer& renderer, ui::Control& control, Binding* parent);

// One maker per family of kinds; each returns null for a kind it does not know.
std::unique_ptr<Binding> MakeFormBinding(Renderer& renderer, ui::Control& control);
std::unique_ptr<Binding> MakeTextBinding(Renderer& renderer, ui::Control& control, QWidget* host);
std::unique_ptr<Binding> MakeEditBinding(Renderer& renderer, ui::Control& control, QWidget* host);
std::unique_ptr<Binding> MakeButtonBinding(Renderer& renderer, ui::Control& control, QWidget* host);
std::unique_ptr<Binding> MakeListBinding(Renderer& renderer, ui::Control& control, QWidget* host);
std::unique_ptr<Binding> MakeListViewBinding(Renderer& renderer, ui::Control& control,
                                             QWidget* host);
std::unique_ptr<Binding> MakeGridBinding(Renderer& renderer, ui::Control& control, QWidget* host);
std::unique_ptr<Binding> MakePictureBinding(Renderer& renderer, ui::Control& control,
                                            QWidget* host);
std::unique_ptr<Binding> MakeTabBinding(Renderer& renderer, ui::Control& control, QWidget* host);
std::unique_ptr<Binding> MakeSliderBinding(Renderer& renderer, ui::Control& control, QWidget* host);
std::unique_ptr<Binding> MakeMenuBinding(Renderer& renderer, ui::Control& control, Binding* parent);

}  // namespace s9::gui
