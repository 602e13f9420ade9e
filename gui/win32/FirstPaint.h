#pragma once
// The start-up mark the Windows benchmark reads: when the environment names
// a file in WRIGHT_FIRST_PAINT, the moment the process has first finished
// painting (a WM_PAINT dispatched and no window of its thread still waiting
// for one) is written there once, as nanoseconds since 1970 on the system
// clock, which Wine takes from the host's. Header-only, so the benchmark's
// minimal window marks by the same rule as the programs.
#include <windows.h>

#include <cstdio>

namespace s9::win32gui {

// Call after dispatching each message, with whether it was a WM_PAINT.
inline void NoteFirstPaint(bool painted) {
  static bool done = false;
  if (done || !painted) return;
  MSG pending;
  if (PeekMessageW(&pending, nullptr, WM_PAINT, WM_PAINT, PM_NOREMOVE | PM_NOYIELD)) return;
  done = true;
  FILETIME now{};
  GetSystemTimePreciseAsFileTime(&now);
  wchar_t path[MAX_PATH];
  const DWORD length = GetEnvironmentVariableW(L"WRIGHT_FIRST_PAINT", path, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return;
  const unsigned long long ticks =
      (static_cast<unsigned long long>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
  // 100 ns ticks since 1601 to nanoseconds since 1970.
  const unsigned long long unixNs = (ticks - 116444736000000000ULL) * 100ULL;
  FILE* file = _wfopen(path, L"wb");
  if (!file) return;
  std::fprintf(file, "%llu\n", unixNs);
  std::fclose(file);
}

}  // namespace s9::win32gui
