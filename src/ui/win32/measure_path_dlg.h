// "Measure Path": the pointer's motion between two points taken with Ctrl+Alt+1 and Ctrl+Alt+2, for the mouse
// panel's relative move. A view of CPathMeasure.
#pragma once

#include "platform/types.h"
#include "platform/win32/win32_window.h"
#include "ui/insert_panels.h"

namespace tavrix::win32 {

class CMouseMovePathMesure : public Dialog {
  public:
    // After OK: the move from point 1 to point 2, or none unless both were set.
    Point result() const { return measure_.Result(); }

  protected:
    bool OnInit() override;
    void OnTimer(UINT_PTR id) override;
    INT_PTR HandleMessage(UINT msg, WPARAM w, LPARAM l, bool& handled) override;

  private:
    void Show();

    CPathMeasure measure_;
};

}  // namespace tavrix::win32
