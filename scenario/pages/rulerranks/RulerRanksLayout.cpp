/*
 * Holds the grid and the two buttons as one static table, so the returned span stays valid for the
 * whole run.
 */
#include "scenario/pages/rulerranks/RulerRanksLayout.h"

namespace scenwright::layout {
namespace {

const ControlEntry kControls[] = {
    {"StringGridG", {8, 8, 190, 204}, nullptr, "请输入 0 - 60000 的数值；"},
    {"SpdBtnGSav", {8, 222, 90, 22}, "保存修改"},
    {"SpdBtnGRel", {108, 222, 90, 22}, "重新载入"},
};

}  // namespace

std::span<const ControlEntry> RulerRanksControls() {
  return kControls;
}

}  // namespace scenwright::layout
