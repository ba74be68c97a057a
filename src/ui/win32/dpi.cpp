#include "ui/win32/dpi.h"

namespace tavrix::win32 {

namespace {

const Library& User32() {
    static const Library user32("user32.dll");
    return user32;
}

}  // namespace

UINT DpiOf(HWND window) {
    using GetDpiForWindowFn = UINT WINAPI(HWND);
    if (auto* getDpi = User32().Get<GetDpiForWindowFn>("GetDpiForWindow")) {
        if (UINT dpi = getDpi(window)) return dpi;
    }
    WindowDc screen;
    const int dpi = screen.get() ? GetDeviceCaps(screen.get(), LOGPIXELSY) : 0;
    return dpi > 0 ? static_cast<UINT>(dpi) : kDefaultDpi;
}

int MetricAt(int index, UINT dpi) {
    using GetSystemMetricsForDpiFn = int WINAPI(int, UINT);
    if (auto* metric = User32().Get<GetSystemMetricsForDpiFn>("GetSystemMetricsForDpi"))
        return metric(index, dpi);
    return GetSystemMetrics(index);
}

UniqueFont MessageFont(UINT dpi, bool bold, int pointsMore, bool underline) {
    // The DPI-aware query exists in the wide form only; a font's face name is no text of ours anyway.
    using SystemParametersInfoForDpiFn = BOOL WINAPI(UINT, UINT, PVOID, UINT, UINT);
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof(metrics);
    bool scaled = false;
    if (auto* info = User32().Get<SystemParametersInfoForDpiFn>("SystemParametersInfoForDpi")) {
        scaled = info(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0, dpi) != 0;
    }
    if (!scaled) {
        // The system's answer is at the system DPI; bring its height to the window's.
        SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
        WindowDc screen;
        const int systemDpi = screen.get() ? GetDeviceCaps(screen.get(), LOGPIXELSY) : kDefaultDpi;
        metrics.lfMessageFont.lfHeight =
            MulDiv(metrics.lfMessageFont.lfHeight, static_cast<int>(dpi), systemDpi);
    }
    LOGFONTW font = metrics.lfMessageFont;
    if (pointsMore) font.lfHeight -= MulDiv(pointsMore, static_cast<int>(dpi), 72);
    if (bold) font.lfWeight = FW_BOLD;
    font.lfUnderline = underline ? TRUE : FALSE;
    return UniqueFont(CreateFontIndirectW(&font));
}

SIZE OuterSizeFor(HWND window, int clientWidth, int clientHeight, UINT dpi) {
    RECT rect{0, 0, clientWidth, clientHeight};
    const DWORD style = static_cast<DWORD>(GetWindowLongPtrA(window, GWL_STYLE));
    const DWORD exStyle = static_cast<DWORD>(GetWindowLongPtrA(window, GWL_EXSTYLE));
    using AdjustForDpiFn = BOOL WINAPI(LPRECT, DWORD, BOOL, DWORD, UINT);
    if (auto* adjust = User32().Get<AdjustForDpiFn>("AdjustWindowRectExForDpi")) {
        adjust(&rect, style, FALSE, exStyle, dpi);
    } else {
        AdjustWindowRectEx(&rect, style, FALSE, exStyle);
    }
    return SIZE{rect.right - rect.left, rect.bottom - rect.top};
}

void KeepDialogLayoutOurs(HWND dialog) {
    using SetDialogDpiChangeBehaviorFn = BOOL WINAPI(HWND, int, int);
    constexpr int kDisableAll = 1;  // DDC_DISABLE_ALL
    if (auto* set = User32().Get<SetDialogDpiChangeBehaviorFn>("SetDialogDpiChangeBehavior"))
        set(dialog, kDisableAll, kDisableAll);
}

}  // namespace tavrix::win32
