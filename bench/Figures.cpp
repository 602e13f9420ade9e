// The figures and their targets. A person notices a delay of about a display
// frame (16 ms at 60 Hz); what answers a click should leave room to spare
// within one. The editors' files are small, so their work is held to what
// copying or reading the bytes costs.
#include "bench/support/FigureTable.h"

namespace wright::bench {
namespace {

// In seconds, about 0.0167, and written as 1.0 / 60 because 1 / 60 in integers would be 0. The
// frame rows take it as their reference, so a target of 0.5 allows about 8.3 ms and a target of 1
// the whole 16.7 ms.
constexpr double kFrame = 1.0 / 60;
// In bytes, 16,777,216, the unit of the peak_bytes counter that
// bench/process/peak_memory_bench.cpp fills from KiB times 1024. The row of 1,000 undo steps has
// target 0.01, so all its steps together may take about 167,772 bytes, or some 168 bytes a step.
constexpr double kMemoryLimit = 16.0 * 1024 * 1024;

using Q = Quantity;
// A row is measured against either another benchmark, named in the fourth field with 0 after it,
// or a fixed value in the fifth, with nullptr before it. The last number is the largest ratio
// allowed: 5 lets a load take five times its copy, 0.2 holds a conversion to a fifth of iconv's
// time. The names must match the registered ones letter for letter, with "/extended:1" where
// ArgName is set and a bare "/5" where it isn't. First-paint rows instead name two counters of one
// benchmark, the reference first, since FirstPaint times both programs in the same run.
constexpr Figure kFigures[] = {
    {"Scenwright open + fills / file read", Q::Time, "BM_ScenwrightOpen", "BM_ReadScenarioFile", 0,
     20},
    {"Savewright Load base / copy", Q::Time, "BM_LoadFromBytes/extended:0",
     "BM_CopyFileBytes/extended:0", 0, 5},
    {"Savewright Load extended / copy", Q::Time, "BM_LoadFromBytes/extended:1",
     "BM_CopyFileBytes/extended:1", 0, 5},
    {"Savewright Save base / copy", Q::Time, "BM_SaveToBytes/extended:0",
     "BM_CopyFileBytes/extended:0", 0, 5},
    {"Savewright Save extended / copy", Q::Time, "BM_SaveToBytes/extended:1",
     "BM_CopyFileBytes/extended:1", 0, 5},
    {"Savewright Load base file / file read", Q::Time, "BM_LoadFile/extended:0",
     "BM_ReadWholeFile/extended:0", 0, 5},
    {"Savewright Load extended file / file read", Q::Time, "BM_LoadFile/extended:1",
     "BM_ReadWholeFile/extended:1", 0, 5},
    {"Savewright Save base file / safe write", Q::Time, "BM_SaveFile/extended:0",
     "BM_WriteFileSafely/extended:0", 0, 5},
    {"Savewright Save extended file / safe write", Q::Time, "BM_SaveFile/extended:1",
     "BM_WriteFileSafely/extended:1", 0, 5},
    {"wright check 10,000 files / cat", Q::Time, "BM_WrightCheckMany", "BM_CatMany", 0, 2},
    {"wright dump --format json, extended / 10 ms", Q::Time, "BM_WrightDumpJsonExtended", nullptr,
     0.010, 1},
    {"Big5ToGbk / iconv via UTF-8", Q::Time, "BM_Big5ToGbk", "BM_IconvBig5ToGbk", 0, 0.2},
    {"GbkToBig5 / iconv via UTF-8", Q::Time, "BM_GbkToBig5", "BM_IconvGbkToBig5", 0, 0.2},
    {"SortOfficerList 800, leadership / frame", Q::Time, "BM_SortOfficerList/key:4", nullptr,
     kFrame, 0.5},
    {"SortOfficerList 800, location / frame", Q::Time, "BM_SortOfficerList/key:3", nullptr, kFrame,
     0.5},
    {"SortListByColumn 850, text / frame", Q::Time, "BM_SortColumnClick/0", nullptr, kFrame, 0.5},
    {"SortListByColumn 850, numeric / frame", Q::Time, "BM_SortColumnClick/5", nullptr, kFrame,
     0.5},
    {"Savewright refill, base / frame", Q::Time, "BM_SavewrightRefill/extended:0", nullptr, kFrame,
     0.5},
    {"Savewright refill, extended / frame", Q::Time, "BM_SavewrightRefill/extended:1", nullptr,
     kFrame, 0.5},
    {"Savewright officers fill, extended / frame", Q::Time, "BM_OfficersFill/extended:1", nullptr,
     kFrame, 0.5},
    {"Savewright refill keeping 3 officers, extended / frame", Q::Time,
     "BM_OfficersRefillKeepingViews/extended:1", nullptr, kFrame, 0.5},
    {"Savewright officers name sort, extended / frame", Q::Time, "BM_OfficersNameSort/extended:1",
     nullptr, kFrame, 0.5},
    {"Scenwright undo, apply-all, 137 districts / frame", Q::Time, "BM_ScenwrightUndoBulk", nullptr,
     kFrame, 1},
    {"Scenwright redo, apply-all, 137 districts / frame", Q::Time, "BM_ScenwrightRedoBulk", nullptr,
     kFrame, 1},
    {"Savewright undo, give all treasures, base / frame", Q::Time,
     "BM_SavewrightUndoGiveAll/extended:0", nullptr, kFrame, 1},
    {"Savewright undo, give all treasures, extended / frame", Q::Time,
     "BM_SavewrightUndoGiveAll/extended:1", nullptr, kFrame, 1},
    {"Savewright redo, give all treasures, base / frame", Q::Time,
     "BM_SavewrightRedoGiveAll/extended:0", nullptr, kFrame, 1},
    {"Savewright redo, give all treasures, extended / frame", Q::Time,
     "BM_SavewrightRedoGiveAll/extended:1", nullptr, kFrame, 1},
    // Each step of one field holds its few bytes and its bookkeeping; 1,000
    // of them are held to 1 % of the history's 16 MiB cap.
    {"Scenwright 1,000 one-field steps / 16 MiB", Q::PeakMemory, "BM_ScenwrightUndoSteps", nullptr,
     kMemoryLimit, 0.01},
    {"Scenwright peak memory / 16 MiB", Q::PeakMemory, "BM_PeakMemory/scenwright", nullptr,
     kMemoryLimit, 1},
    {"Savewright peak memory / 16 MiB", Q::PeakMemory, "BM_PeakMemory/savewright", nullptr,
     kMemoryLimit, 1},
    {"trivial process peak memory / 16 MiB", Q::PeakMemory, "BM_PeakMemory/trivial", nullptr,
     kMemoryLimit, 0},
    {"Scenwright first paint / minimal Qt", Q::Time, "BM_FirstPaint/scenwright", nullptr, 0, 1.5,
     "minimal_seconds", "program_seconds"},
    {"Savewright first paint / minimal Qt", Q::Time, "BM_FirstPaint/savewright", nullptr, 0, 1.5,
     "minimal_seconds", "program_seconds"},
    {"minimal Qt, English line / Chinese line", Q::Time, "BM_FirstPaint/minimal_latin", nullptr, 0,
     0, "minimal_seconds", "program_seconds"},
};

}  // namespace

// The span refers to the constant array itself, which lives as long as the program, so nothing is
// copied and callers may keep it. Its length comes from the array, so a new row needs no count
// changed. bench/main.cpp hands it to PrintFigureTable after the benchmarks have run.
std::span<const Figure> Figures() {
  return kFigures;
}

}  // namespace wright::bench
