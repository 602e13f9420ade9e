#pragma once
// `start scenwright` and `fixture scenario PATH [OFFSET WIDTH VALUE | FIELD ENTRY VALUE]...`:
// Scenwright under uidrive, and the scenario files its scripts build.
namespace uidrive {

void RegisterScenwright();

}  // namespace uidrive
