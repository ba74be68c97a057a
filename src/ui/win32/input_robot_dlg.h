// The robot editor (dialog 155): a thin view over CRobotEditorModel and the insertion panels' models. It
// copies its fields in and out, shows the action list as the model holds it, and runs the record dialog for
// the record panel.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/input_hook.h"
#include "platform/platform.h"
#include "platform/win32/win32_window.h"
#include "ui/insert_panels.h"
#include "ui/robot_editor_model.h"
#include "ui/win32/help_viewer.h"
#include "ui/win32/key_edit_ctrl.h"

namespace tavrix::win32 {

class CRecordRobotDlg;

class CInputRobotDlg : public Dialog {
  public:
    CInputRobotDlg(Platform& platform, InputHook& hook, CRobotEditorModel& model);
    ~CInputRobotDlg() override;

    // The record panel's recording: the editor hides, the record dialog runs (hidden in hotkey record mode)
    // and a recording stopped with OK replaces the actions. The editor shows again in any case.
    void StartRecording();
    // The stop hotkey: the running recording stops as its stop button would.
    void StopRecording();

  protected:
    bool OnInit() override;
    bool OnCommand(int id, int code, HWND control) override;
    void OnTimer(UINT_PTR id) override;
    INT_PTR HandleMessage(UINT msg, WPARAM w, LPARAM l, bool& handled) override;

  private:
    void SetUpControls();
    void ShowFields(const EditorFields& fields);
    EditorFields ReadFields() const;
    std::string Text(int id) const;
    void SetCombo(int id, const std::vector<std::string>& items, int selected);
    std::string ComboText(int id) const;
    void SetCount(int edit, int spin, int maximum);
    int Count(int edit, int maximum) const;

    // The action list: the view shows what the model holds, and reports the selection before each command.
    void ShowRows();
    void ReadSelection();
    void Insert(const std::optional<std::string>& description);
    void InsertRows(const std::vector<std::string>& descriptions);
    void RunListCommand(int id);
    static LRESULT CALLBACK ListKeys(HWND window, UINT msg, WPARAM w, LPARAM l, UINT_PTR id, DWORD_PTR self);

    void OpenRepeatOptions();
    void MeasurePath();
    void OpenHelp();
    void OpenHelpFile();
    bool IsLink(HWND control) const;
    void PickColour();
    void ShowRecWinSwitches(bool useRecordedWindows);
    void OnPanelCommand(int id);
    void Save();
    void ShowMousePosition();

    Platform& platform_;
    InputHook& hook_;
    CRobotEditorModel& model_;
    COtherPanelModel other_;
    CKeyEditCtrl startKey_;
    CKeyEditCtrl endKey_;
    CKeyEditCtrl keyToPress_;
    CRecordRobotDlg* recording_ = nullptr;
    HelpViewer helpViewer_;
};

}  // namespace tavrix::win32
