#pragma once
// `start scenwright` and `fixture scenario PATH [OFFSET WIDTH VALUE | FIELD ENTRY VALUE]...`
// (VALUE of a FIELD may be one of its value names, as a poke takes it):
// Scenwright under uidrive, and the scenario files its scripts build.
namespace uidrive {

void RegisterScenwright();

}  // namespace uidrive
