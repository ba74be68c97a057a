// A borderless topmost window of the test's own, painted in four blocks of known colours with one marker
// pixel of a fifth, for reading the real screen under Wine. Windows build only.
#pragma once

#include <windows.h>

#include <cstdint>

#include "platform/types.h"
#include "platform/win32/win32_window.h"
#include "support/win32_message_pump.h"

namespace tavrix::test {

class PaintedWindow : public win32::Window {
  public:
    // Where the window sits on the screen, and its blocks.
    static constexpr int kLeft = 200;
    static constexpr int kTop = 150;
    static constexpr int kBlockWidth = 80;
    static constexpr int kBlockHeight = 60;
    static constexpr int kWidth = 2 * kBlockWidth;
    static constexpr int kHeight = 2 * kBlockHeight;
    // Colours as the screen holds them (0x00BBGGRR): top-left, top-right, bottom-left, bottom-right.
    static constexpr std::uint32_t kTopLeft = 0x00332211;
    static constexpr std::uint32_t kTopRight = 0x000000FF;
    static constexpr std::uint32_t kBottomLeft = 0x0000FF00;
    static constexpr std::uint32_t kBottomRight = 0x00FF0000;
    // One pixel of its own colour inside the top-right block, in window coordinates.
    static constexpr Point kMarker = {130, 20};
    static constexpr std::uint32_t kMarkerColour = 0x00ABCDEF;

    // `cursor` is the system cursor (an IDC_* id) the window shows under the pointer.
    explicit PaintedWindow(int cursor);
    ~PaintedWindow() override;
    PaintedWindow(const PaintedWindow&) = delete;
    PaintedWindow& operator=(const PaintedWindow&) = delete;

    bool ok() const { return hwnd() != nullptr; }
    // The colour the window paints at a point of its own (window coordinates).
    static std::uint32_t ColourAt(Point at);
    // Pumps this thread's messages until `condition` holds; false after `timeoutMs`.
    template <typename Condition>
    bool PumpUntil(Condition condition, DWORD timeoutMs = 15000) {
        const DWORD start = GetTickCount();
        while (!condition()) {
            if (GetTickCount() - start >= timeoutMs) return false;
            PumpMessages(20);
        }
        return true;
    }
    int paints() const { return paints_; }

  protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    void Paint(HDC dc) const;

    int paints_ = 0;
};

}  // namespace tavrix::test
