#pragma once
// `start savewright [FOLDER]`, Savewright under uidrive, and the files its
// scripts build: `fixture save base|extended PATH [AREA RECORD OFFSET WIDTH
// VALUE]...`, `fixture faces FOLDER [BASE [EXPANSION]]` (face files with that
// many faces and image.inf), `resize WIDTH HEIGHT` (the person drags the main
// window's border to that client size) and `bounds CTRL` (prints
// "bounds CTRL = LEFT TOP WIDTH HEIGHT"). Paths in the fixture commands take
// "\" as a separator, as the program's own paths do.
namespace savewright {
class MainWindow;
}

namespace uidrive {

class DrivenProgram;

void RegisterSavewright();
// The main window when `program` is Savewright, else nullptr (for in-process
// drivers such as the fuzzers, which check its document).
savewright::MainWindow* SavewrightMainWindow(DrivenProgram* program);

}  // namespace uidrive
