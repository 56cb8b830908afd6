#include <gtest/gtest.h>

#include <string>

#include "modal_driver.h"

namespace quillory {
namespace {

// The folder that the build fills with rich_edit_probe.exe and a planted msftedit.dll.
std::wstring PlantedFolder() {
  wchar_t self[MAX_PATH];
  std::wstring path(self, GetModuleFileNameW(nullptr, self, MAX_PATH));
  path.resize(path.rfind(L'\\') + 1);
  return path + L"planted\\";
}

const std::wstring kMarker = PlantedFolder() + L"planted-dll-ran";

bool PlantedDllRan() { return GetFileAttributesW(kMarker.c_str()) != INVALID_FILE_ATTRIBUTES; }

// Starts the probe in its folder, that folder current too, as a program run from Downloads.
class Probe {
 public:
  explicit Probe(const std::wstring& arguments) {
    DeleteFileW(kMarker.c_str());
    const std::wstring folder = PlantedFolder();
    std::wstring command = L"\"" + folder + L"rich_edit_probe.exe\" " + arguments;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    started_ = CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &startup,
                              &process_);
  }
  // Ends a probe that a failed test left running.
  ~Probe() {
    if (!started_) return;
    TerminateProcess(process_.hProcess, 99);
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
  }
  Probe(const Probe&) = delete;
  Probe& operator=(const Probe&) = delete;

  bool started() const { return started_; }
  DWORD mainThread() const { return process_.dwThreadId; }
  // Its message loop (a message box's) waits for input.
  bool WaitUntilIdle() const { return WaitForInputIdle(process_.hProcess, 20000) == 0; }
  // The exit code, or "still running" after 20 s.
  DWORD ExitCode() const {
    DWORD code = STILL_ACTIVE;
    if (WaitForSingleObject(process_.hProcess, 20000) == WAIT_OBJECT_0) GetExitCodeProcess(process_.hProcess, &code);
    return code;
  }

 private:
  bool started_ = false;
  PROCESS_INFORMATION process_{};
};

TEST(SystemLibrary, ARichEditBoxComesFromTheSystemLibraryNotFromADllBesideTheProgram) {
  {
    // The folder does plant: a load by the bare name runs the DLL beside the probe.
    Probe bare(L"bare");
    ASSERT_TRUE(bare.started());
    EXPECT_EQ(bare.ExitCode(), 0u);
    ASSERT_TRUE(PlantedDllRan()) << "a bare-name load should run the planted msftedit.dll";
  }
  Probe probe(L"");
  ASSERT_TRUE(probe.started());
  EXPECT_EQ(probe.ExitCode(), 0u) << "0: the box was made, 1: the library was refused, 2: no box";
  EXPECT_FALSE(PlantedDllRan()) << "the planted msftedit.dll ran in the probe";
}

// Wine's load order for the probe alone, with the library disabled while the object lives. Set in
// the registry: a WINEDLLOVERRIDES in the child's environment block does not reach its loader.
class DisabledForTheProbe {
 public:
  explicit DisabledForTheProbe(const wchar_t* library) {
    HKEY key = nullptr;
    RegCreateKeyExW(HKEY_CURRENT_USER, (std::wstring(kProbeKey) + L"\\DllOverrides").c_str(), 0, nullptr, 0,
                    KEY_SET_VALUE, nullptr, &key, nullptr);
    RegSetValueExW(key, library, 0, REG_SZ, reinterpret_cast<const BYTE*>(L""), sizeof(wchar_t));
    RegCloseKey(key);
  }
  ~DisabledForTheProbe() { RegDeleteTreeW(HKEY_CURRENT_USER, kProbeKey); }
  DisabledForTheProbe(const DisabledForTheProbe&) = delete;
  DisabledForTheProbe& operator=(const DisabledForTheProbe&) = delete;

 private:
  static constexpr const wchar_t* kProbeKey = L"Software\\Wine\\AppDefaults\\rich_edit_probe.exe";
};

TEST(SystemLibrary, AWindowIsToldWhenTheRichEditLibraryCannotBeLoaded) {
  DisabledForTheProbe disabled(L"msftedit");
  Probe probe(L"");
  ASSERT_TRUE(probe.started());
  ASSERT_TRUE(probe.WaitUntilIdle());
  MessageBoxSeen seen;
  ASSERT_TRUE(DismissMessageBox(seen, probe.mainThread())) << "no message box in the probe";
  EXPECT_EQ(seen.title, "提示");
  EXPECT_EQ(seen.text, "无法载入系统组件 Msftedit.dll，此窗口无法打开。");
  EXPECT_EQ(probe.ExitCode(), 1u) << "LoadRichEditOrSaySo should give false";
}

}  // namespace
}  // namespace quillory
