// The record dialog: a thin window over RecordSession. It stays on top while the user records elsewhere,
// hands the hook library's messages to the session, and shows which buttons the session's state allows.
// In hidden recording it never shows itself and starts on its own; the stop hotkey's owner calls Stop().
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/input_hook.h"
#include "platform/platform.h"
#include "platform/win32/win32_handles.h"
#include "platform/win32/win32_window.h"
#include "record/record_session.h"

namespace tavrix::win32 {

class CRecordRobotDlg : public Dialog {
  public:
    // `hiddenRecording` for a recording started by the record hotkey.
    CRecordRobotDlg(Platform& platform, InputHook& hook, bool hiddenRecording);
    ~CRecordRobotDlg() override;

    // The stop step: the recording is cleaned up, the library released and the dialog ends with IDOK.
    // Nothing when not recording.
    void Stop();

    // The result, read after the dialog ended with IDOK (empty before the first start).
    const std::vector<std::string>& Lines() const;
    const std::vector<RecWinInfo>& WindowRecords() const;
    // While the dialog is open; none before it opens.
    const RecordSession* session() const { return session_ ? &*session_ : nullptr; }

  protected:
    bool OnInit() override;
    bool OnCommand(int id, int code, HWND control) override;
    void OnTimer(UINT_PTR id) override;
    bool OnClose() override;
    INT_PTR HandleMessage(UINT msg, WPARAM w, LPARAM l, bool& handled) override;

  private:
    void Start();
    void DropUnfinishedRecording();
    void ShowState();
    void OpenHelp();
    void MakeHelpLookLikeALink();

    Platform& platform_;
    InputHook& hook_;
    const bool hiddenRecording_;
    std::optional<RecordSession> session_;
    UniqueFont linkFont_;
};

}  // namespace tavrix::win32
