#pragma once
// The first window: the header and item forms, the output box, the hint bar and the buttons
// around them. Its controls and holders are the program's data model.

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

#include "generator/form.h"
#include "generator/random_source.h"
#include "main_window/layout.h"
#include "platform/gdi.h"
#include "platform/window.h"
#include "state/form_fields.h"

namespace quillory {

class MainWindow : public Window {
 public:
  // Creates the window with every control in its initial state; ShowWindow shows it. Closing it
  // posts the quit message that ends the program's message loop. hwnd() is null when the window
  // could not be made.
  MainWindow();
  ~MainWindow() override;

  // A control by its name, or nullptr.
  HWND Control(std::string_view name) const;
  // The holder fields' values (their members; the others stay unused) and 编辑框读取, the last
  // pasted text that was read.
  FormValues& holders() { return holders_; }
  std::string& pastedText() { return pastedText_; }

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  static LRESULT CALLBACK ControlProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                      DWORD_PTR self);
  bool CreateControls();
  void PreparePictures();

  // True when the control must not see the message.
  bool OnControlMessage(HWND control, UINT message, WPARAM wParam);
  void OnClick(std::string_view button);
  void Run(Action action);
  // The brush behind a label or button: the hint bar's colour, elsewhere the window picture.
  HBRUSH ControlBackground(HWND control, HDC dc) const;
  void OnActivate(bool active);

  // The values of both forms, or of one part only (the other part's stay empty): a generator
  // reads just its own, holders included.
  FormValues ReadForm(std::optional<FormPart> part = std::nullopt) const;
  void WriteForm(const FormValues& form);
  void ClearForm(FormPart part);
  void SetFieldText(const FormField& field, std::string_view text);
  ListChoice ReadList(std::string_view name) const;
  void SelectItem(std::string_view list, int index) const;
  void AppendToOutput(std::string_view text) const;

  void GenerateMenuHeader();
  void GenerateItem();
  void ClearOutput();
  void ClearHeaderFields();
  void ClearItemFields();
  // Ctrl alone with A selects the whole output; gives true when it swallowed the key.
  bool OutputBoxKeyDown(WPARAM key, int modifiers) const;
  void ReadPastedConfig();
  void ShowItemIds();

  FormValues holders_;
  std::string pastedText_;
  SystemRandom random_;
  bool created_ = false;  // all of WM_CREATE went well
  HWND focus_ = nullptr;  // the control that gets the focus back when the window is activated
  OwnedBitmap backgroundScaled_, slotMap_, colourCodes_;
  OwnedBrush backgroundBrush_, hintBrush_;
  SIZE backgroundSize_{};
};

}  // namespace quillory
