// The one place where every program and extra command joins uidrive.
#include "tools/uidrive/DrivenProgram.h"
#include "tools/uidrive/SavewrightProgram.h"
#include "tools/uidrive/ScenwrightProgram.h"
#include "tools/uidrive/TestProgram.h"

namespace uidrive {

void RegisterAllPrograms() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterTestProgram();
  RegisterScenwright();
  RegisterSavewright();
  // Each program adds its adapter and its fixture commands here, e.g.
  //   RegisterScenwright();   // start scenwright, fixture scenario ...
  //   RegisterSavewright();   // start savewright [FOLDER], fixture save ..., fixture faces ...
}

}  // namespace uidrive
