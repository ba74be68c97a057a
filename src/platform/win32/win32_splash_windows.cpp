// The splash and progress windows: plain windows of the class "Tavrix v5" that show without taking the focus.
#include <windows.h>
// After windows.h, which they build on.
#include <commctrl.h>
#include <ocidl.h>
#include <olectl.h>

#include <algorithm>
#include <memory>

#include "platform/win32/win32_dialogs.h"
#include "platform/win32/win32_handles.h"

namespace tavrix {

namespace {

constexpr char kWindowClass[] = "Tavrix v5";

bool RegisterShownWindowClass() {
    WNDCLASSEXA cls{};
    cls.hCursor = LoadCursor(nullptr, IDC_ARROW);
    cls.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    cls.lpszClassName = kWindowClass;
    return win32::RegisterWindowClass(cls);
}

struct WindowStyle {
    bool caption = true;
    bool topmost = true;
    bool disabled = true;
};

// A top-level window with a client area of the given size; centred (on the screen, or its work area) where
// no position is given.
HWND CreateShownWindow(win32::Window& window, const std::string& title, WindowStyle options, int width,
                       int height, std::optional<int> x, std::optional<int> y, bool centreInWorkArea) {
    if (!RegisterShownWindowClass()) return nullptr;
    DWORD style =
        WS_POPUP | (options.caption ? WS_CAPTION : WS_BORDER) | (options.disabled ? WS_DISABLED : 0);
    // Owned windows have no taskbar button; these have no owner to lend them that.
    DWORD exStyle = WS_EX_TOOLWINDOW | (options.topmost ? WS_EX_TOPMOST : 0);
    RECT frame{0, 0, width, height};
    AdjustWindowRectEx(&frame, style, FALSE, exStyle);
    const int outerWidth = frame.right - frame.left;
    const int outerHeight = frame.bottom - frame.top;
    RECT area{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    if (centreInWorkArea) SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
    const int left = x.value_or(area.left + (area.right - area.left - outerWidth) / 2);
    const int top = y.value_or(area.top + (area.bottom - area.top - outerHeight) / 2);
    return window.Create(kWindowClass, title.c_str(), style, exStyle, left, top, outerWidth, outerHeight,
                         nullptr, nullptr, GetModuleHandleA(nullptr));
}

std::string DefaultGuiFace() {
    LOGFONTA font{};
    GetObjectA(GetStockObject(DEFAULT_GUI_FONT), sizeof font, &font);
    return font.lfFaceName;
}

HFONT MakeFont(const std::string& face, int points, int weight) {
    const int height = -MulDiv(GetDeviceCaps(win32::WindowDc().get(), LOGPIXELSY), points, 72);
    return CreateFontA(height, 0, 0, 0, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH,
                       face.empty() ? nullptr : face.c_str());
}

HWND Child(HWND parent, const char* windowClass, const std::string& text, DWORD style, int x, int y,
           int width, int height, DWORD exStyle = 0) {
    return CreateWindowExA(exStyle, windowClass, text.c_str(), WS_CHILD | WS_VISIBLE | style, x, y, width,
                           height, parent, nullptr, GetModuleHandleA(nullptr), nullptr);
}

void SetFont(HWND window, HGDIOBJ font) {
    SendMessageA(window, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

struct ComRelease {
    void operator()(IUnknown* object) const { object->Release(); }
};

// A stream over a copy of the bytes; the stream frees the copy.
std::unique_ptr<IStream, ComRelease> StreamOf(const std::string& bytes) {
    win32::UniqueGlobal memory(GlobalAlloc(GMEM_MOVEABLE, bytes.size()));
    if (!memory) return nullptr;
    {
        win32::GlobalLockScope lock(memory.get());
        if (!lock.data) return nullptr;
        std::copy(bytes.begin(), bytes.end(), static_cast<char*>(lock.data));
    }
    IStream* stream = nullptr;
    if (FAILED(CreateStreamOnHGlobal(memory.get(), TRUE, &stream))) return nullptr;
    memory.release();
    return std::unique_ptr<IStream, ComRelease>(stream);
}

// The picture's bytes drawn into a bitmap of the given size; null when they are no picture.
win32::UniqueBitmap RenderPicture(const std::string& bytes, int width, int height) {
    if (!LooksLikePicture(bytes)) return {};
    std::unique_ptr<IStream, ComRelease> stream = StreamOf(bytes);
    if (!stream) return {};
    IPicture* rawPicture = nullptr;
    if (FAILED(OleLoadPicture(stream.get(), static_cast<LONG>(bytes.size()), FALSE, IID_IPicture,
                              reinterpret_cast<void**>(&rawPicture))) ||
        !rawPicture) {
        return {};
    }
    std::unique_ptr<IPicture, ComRelease> picture(rawPicture);
    OLE_XSIZE_HIMETRIC pictureWidth = 0;
    OLE_YSIZE_HIMETRIC pictureHeight = 0;
    // A loader that accepts bytes it cannot read answers an empty picture.
    if (FAILED(picture->get_Width(&pictureWidth)) || FAILED(picture->get_Height(&pictureHeight)) ||
        pictureWidth <= 0 || pictureHeight <= 0) {
        return {};
    }
    win32::WindowDc screen;
    win32::UniqueBitmap bitmap(CreateCompatibleBitmap(screen.get(), std::max(width, 1), std::max(height, 1)));
    if (!bitmap) return {};
    win32::MemoryDc canvas(screen.get(), bitmap.get());
    if (canvas.ok()) {
        picture->Render(canvas.get(), 0, 0, width, height, 0, pictureHeight, pictureWidth, -pictureHeight,
                        nullptr);
    }
    return bitmap;
}

DWORD AlignStyle(TextAlign align) {
    switch (align) {
        case TextAlign::Left:
            return SS_LEFT;
        case TextAlign::Right:
            return SS_RIGHT;
        case TextAlign::Centre:
            break;
    }
    return SS_CENTER;
}

}  // namespace

bool Win32Dialogs::ShowSplash(const SplashRequest& request) {
    splash_ = nullptr;
    auto shown = std::make_unique<win32::ShownWindow>();
    if (request.picture) {
        shown->bitmap = RenderPicture(*request.picture, request.width, request.height);
        if (!shown->bitmap) return false;
    }
    HWND window =
        CreateShownWindow(shown->window, request.title, {request.caption, request.topmost, request.disabled},
                          request.width, request.height, request.x, request.y, false);
    if (!window) return !request.picture;
    if (request.picture) {
        HWND image = Child(window, "STATIC", "", SS_BITMAP, 0, 0, request.width, request.height);
        SendMessageA(image, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(shown->bitmap.get()));
    } else {
        const std::string face = request.fontName.empty() ? DefaultGuiFace() : request.fontName;
        shown->font.reset(MakeFont(face, request.fontPoints, request.fontWeight));
        HWND text = Child(window, "STATIC", request.text, AlignStyle(request.align), 0, 0, request.width,
                          request.height);
        SetFont(text, shown->font.get());
    }
    ShowWindow(window, SW_SHOWNOACTIVATE);
    UpdateWindow(window);
    splash_ = std::move(shown);
    return true;
}

void Win32Dialogs::ShowProgress(const ProgressRequest& request) {
    progress_ = nullptr;
    constexpr int kWidth = 300;
    constexpr int kHeight = 100;
    auto shown = std::make_unique<win32::ShownWindow>();
    HWND window =
        CreateShownWindow(shown->window, request.title, {request.caption, request.topmost, request.disabled},
                          kWidth, kHeight, request.x, request.y, true);
    if (!window) return;
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_PROGRESS_CLASS};
    InitCommonControlsEx(&controls);
    shown->boldFont.reset(MakeFont(DefaultGuiFace(), 10, 600));
    shown->mainLabel = Child(window, "STATIC", request.mainText, SS_LEFT, kWidth - 281, 4, 1280, 24);
    SetFont(shown->mainLabel, shown->boldFont.get());
    shown->progressBar =
        Child(window, PROGRESS_CLASSA, "", 0, (kWidth - 260) / 2, 30, 260, 20, WS_EX_CLIENTEDGE);
    SendMessageA(shown->progressBar, PBM_SETRANGE, 0, MAKELPARAM(0, 100));
    SendMessageA(shown->progressBar, PBM_SETSTEP, 1, 0);
    shown->subLabel = Child(window, "STATIC", request.subText, SS_LEFT, kWidth - 280, 55, 1280, 50);
    SetFont(shown->subLabel, GetStockObject(DEFAULT_GUI_FONT));
    ShowWindow(window, SW_SHOWNOACTIVATE);
    UpdateWindow(window);
    progress_ = std::move(shown);
}

void Win32Dialogs::UpdateProgress(const ProgressUpdate& update) {
    if (!progress_) return;
    if (update.percent)
        SendMessageA(progress_->progressBar, PBM_SETPOS, static_cast<WPARAM>(*update.percent), 0);
    if (update.subText) SetWindowTextA(progress_->subLabel, update.subText->c_str());
    if (update.mainText) SetWindowTextA(progress_->mainLabel, update.mainText->c_str());
}

}  // namespace tavrix
