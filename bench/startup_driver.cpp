// Times how long a program takes from CreateProcessW until its window is shown and it waits for
// input, against a second program, in alternating runs. Prints the median of the ratios.
//
//   startup_driver RUNS PROGRAM TITLE BASELINE BASELINE_TITLE
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Target {
  std::wstring program;
  std::wstring title;
};

struct Timing {
  double shownMs;  // the window exists and is visible
  double idleMs;   // WaitForInputIdle has returned too
};

double Milliseconds(LARGE_INTEGER from, LARGE_INTEGER to) {
  static const double frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return static_cast<double>(f.QuadPart);
  }();
  return static_cast<double>(to.QuadPart - from.QuadPart) * 1000.0 / frequency;
}

HWND ShownWindow(const Target& target, DWORD process) {
  HWND window = FindWindowW(nullptr, target.title.c_str());
  DWORD owner = 0;
  if (window) GetWindowThreadProcessId(window, &owner);
  return owner == process && IsWindowVisible(window) ? window : nullptr;
}

// Starts the program, waits until it is shown and idle, then closes it and waits for its end.
bool TimeOnce(const Target& target, Timing& timing) {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  std::wstring commandLine = L"\"" + target.program + L"\"";
  LARGE_INTEGER start, now;
  QueryPerformanceCounter(&start);
  if (!CreateProcessW(target.program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process)) {
    std::fwprintf(stderr, L"cannot start %ls (error %lu)\n", target.program.c_str(), GetLastError());
    return false;
  }
  HWND window = nullptr;
  bool idle = false;
  timing = {};
  const ULONGLONG deadline = GetTickCount64() + 30000;
  for (;;) {
    if (!idle && WaitForInputIdle(process.hProcess, 0) == 0) {
      idle = true;
      QueryPerformanceCounter(&now);
      timing.idleMs = Milliseconds(start, now);
    }
    if (!window && (window = ShownWindow(target, process.dwProcessId))) {
      QueryPerformanceCounter(&now);
      timing.shownMs = Milliseconds(start, now);
    }
    if (window && idle) break;
    if (GetTickCount64() > deadline || WaitForSingleObject(process.hProcess, 0) == WAIT_OBJECT_0) {
      std::fwprintf(stderr, L"%ls ended or showed no window \"%ls\"\n", target.program.c_str(), target.title.c_str());
      TerminateProcess(process.hProcess, 1);
      CloseHandle(process.hThread);
      CloseHandle(process.hProcess);
      return false;
    }
    Sleep(1);
  }
  PostMessageW(window, WM_CLOSE, 0, 0);
  if (WaitForSingleObject(process.hProcess, 30000) != WAIT_OBJECT_0) TerminateProcess(process.hProcess, 1);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return true;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double Ready(const Timing& timing) { return std::max(timing.shownMs, timing.idleMs); }

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 6) {
    std::fwprintf(stderr, L"usage: startup_driver RUNS PROGRAM TITLE BASELINE BASELINE_TITLE\n");
    return 2;
  }
  const int runs = std::max(1, _wtoi(argv[1]));
  const Target program{argv[2], argv[3]}, baseline{argv[4], argv[5]};
  Timing timing{}, baseTiming{};
  // One start of each first: it fills the file cache and Wine's own caches.
  if (!TimeOnce(program, timing) || !TimeOnce(baseline, baseTiming)) return 1;
  std::vector<double> shown, ready, baseReady, ratios;
  for (int run = 0; run < runs; ++run) {
    // Alternating, the order flipped each run, so that a drift of the machine hits both alike.
    const bool programFirst = run % 2 == 0;
    if (!TimeOnce(programFirst ? program : baseline, programFirst ? timing : baseTiming) ||
        !TimeOnce(programFirst ? baseline : program, programFirst ? baseTiming : timing))
      return 1;
    shown.push_back(timing.shownMs);
    ready.push_back(Ready(timing));
    baseReady.push_back(Ready(baseTiming));
    ratios.push_back(Ready(timing) / Ready(baseTiming));
  }
  std::wprintf(L"runs: %d each, alternating\n", runs);
  std::wprintf(L"%ls: shown %.1f ms, shown and idle %.1f ms (medians)\n", program.title.c_str(), Median(shown),
               Median(ready));
  std::wprintf(L"%ls: shown and idle %.1f ms (median)\n", baseline.title.c_str(), Median(baseReady));
  std::wprintf(L"median ratio: %.2f\n", Median(ratios));
  return 0;
}
