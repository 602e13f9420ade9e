#pragma once
// `start testform`: a small program holding one control of each kind, whose
// handlers write every event they hear into the label `Log`. uidrive's own
// scripts drive it to check the tool; it also shows a newcomer what each
// command does.
namespace uidrive {

void RegisterTestProgram();

}  // namespace uidrive
