// "Pick color": a colour from the system's colour chooser, or from the screen by dragging "Pick" over it;
// the texts it shows come from the colour compare panel's model.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/types.h"
#include "platform/win32/win32_handles.h"
#include "platform/win32/win32_window.h"

namespace tavrix::win32 {

class CColorPickerDlg : public Dialog {
  public:
    // After OK: the colour (0x00BBGGRR), whether the position is wanted too, and the last picked position.
    std::uint32_t colour() const { return colour_; }
    bool addPosition() const { return addPosition_; }
    Point position() const { return position_; }

    // The drag as the Pick label reports it; public for the test that drives it without a mouse.
    void BeginPick();
    void PickAt(Point screen);
    void EndPick();
    bool picking() const { return picking_; }

  protected:
    bool OnInit() override;
    bool OnCommand(int id, int code, HWND control) override;
    INT_PTR HandleMessage(UINT msg, WPARAM w, LPARAM l, bool& handled) override;

  private:
    void SetColour(std::uint32_t colour);
    void ChooseFromSystem();
    static LRESULT CALLBACK PickProc(HWND window, UINT msg, WPARAM w, LPARAM l, UINT_PTR id, DWORD_PTR self);

    std::uint32_t colour_ = 0;
    bool addPosition_ = false;
    Point position_;
    bool picking_ = false;
    UniqueBrush previewBrush_;
};

}  // namespace tavrix::win32
