#pragma once
// The training viewer (dialog 147, "训练过程中的武将"): a read-only window on
// the eight slots of an extended save's training state. With a base save
// its fields stay empty and its slot buttons do nothing.
namespace s9::ui {
class DesktopServices;
}

namespace savewright {

class SaveDocument;

void RunTrainingViewer(s9::ui::DesktopServices& services, const SaveDocument& document);

}  // namespace savewright
