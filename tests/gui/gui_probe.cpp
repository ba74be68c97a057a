// Reads the robot list of a running tavrix.exe from outside, as the GUI tests need it: the list control keeps
// its rows in the program's memory, so the texts are fetched through a buffer placed in that process.
//   gui_probe rows            one line per row: "1" or "0" for the check box, then the four texts, tab-split
//   gui_probe checkbox ROW    the screen point of the row's check box, "x y"
//   gui_probe layout          "client W H", "row H" (the first row's height), then "control ID X Y W H" for
//                             each visible control, in client pixels
// Exit status 0 when the main window was found, 1 when not, 2 for a usage error.
#include <windows.h>

#include <commctrl.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr int kRobotList = 1001;

struct Found {
    HWND window = nullptr;
};

BOOL CALLBACK FindMain(HWND window, LPARAM param) {
    char title[16] = {};
    GetWindowTextA(window, title, sizeof(title));
    if (std::strcmp(title, "Tavrix") != 0 || !GetDlgItem(window, kRobotList)) return TRUE;
    reinterpret_cast<Found*>(param)->window = window;
    return FALSE;
}

HWND FindList() {
    Found found;
    EnumWindows(FindMain, reinterpret_cast<LPARAM>(&found));
    return found.window ? GetDlgItem(found.window, kRobotList) : nullptr;
}

// Memory in the list's process for one exchange: an item record followed by its text buffer.
class RemoteBuffer {
  public:
    RemoteBuffer(HWND window, SIZE_T size) : size_(size) {
        DWORD pid = 0;
        GetWindowThreadProcessId(window, &pid);
        process_ = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, pid);
        if (process_) memory_ = VirtualAllocEx(process_, nullptr, size, MEM_COMMIT, PAGE_READWRITE);
    }
    ~RemoteBuffer() {
        if (memory_) VirtualFreeEx(process_, memory_, 0, MEM_RELEASE);
        if (process_) CloseHandle(process_);
    }
    RemoteBuffer(const RemoteBuffer&) = delete;
    RemoteBuffer& operator=(const RemoteBuffer&) = delete;
    bool ok() const { return memory_ != nullptr; }
    char* at(SIZE_T offset) const { return static_cast<char*>(memory_) + offset; }
    bool Write(SIZE_T offset, const void* data, SIZE_T size) const {
        return offset + size <= size_ && WriteProcessMemory(process_, at(offset), data, size, nullptr);
    }
    bool Read(SIZE_T offset, void* data, SIZE_T size) const {
        return offset + size <= size_ && ReadProcessMemory(process_, at(offset), data, size, nullptr);
    }

  private:
    HANDLE process_ = nullptr;
    void* memory_ = nullptr;
    SIZE_T size_;
};

constexpr SIZE_T kTextOffset = 256;
constexpr int kTextSize = 1024;

std::string CellText(HWND list, const RemoteBuffer& buffer, int row, int column) {
    LVITEMA item{};
    item.iSubItem = column;
    item.pszText = buffer.at(kTextOffset);
    item.cchTextMax = kTextSize;
    if (!buffer.Write(0, &item, sizeof(item))) return "?";
    SendMessageA(list, LVM_GETITEMTEXTA, row, reinterpret_cast<LPARAM>(buffer.at(0)));
    char text[kTextSize + 1] = {};
    buffer.Read(kTextOffset, text, kTextSize);
    return text;
}

int PrintRows(HWND list) {
    RemoteBuffer buffer(list, kTextOffset + kTextSize);
    if (!buffer.ok()) return 1;
    const int rows = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
    for (int row = 0; row < rows; ++row) {
        const auto state = static_cast<UINT>(SendMessageA(list, LVM_GETITEMSTATE, row, LVIS_STATEIMAGEMASK));
        std::printf("%d", ((state >> 12) & 0xF) == 2 ? 1 : 0);
        for (int column = 1; column <= 4; ++column)
            std::printf("\t%s", CellText(list, buffer, row, column).c_str());
        std::printf("\n");
    }
    return 0;
}

int PrintCheckBox(HWND list, int row) {
    RemoteBuffer buffer(list, sizeof(RECT));
    RECT rect{};
    rect.left = LVIR_BOUNDS;
    if (!buffer.ok() || !buffer.Write(0, &rect, sizeof(rect))) return 1;
    if (!SendMessageA(list, LVM_GETITEMRECT, row, reinterpret_cast<LPARAM>(buffer.at(0)))) return 1;
    buffer.Read(0, &rect, sizeof(rect));
    // The check box is the state picture at the row's left end, as wide as a small icon.
    const int box = GetSystemMetrics(SM_CXSMICON);
    POINT point{rect.left + 2 + box / 2, (rect.top + rect.bottom) / 2};
    ClientToScreen(list, &point);
    std::printf("%ld %ld\n", point.x, point.y);
    return 0;
}

int PrintLayout(HWND list) {
    HWND main = GetParent(list);
    RECT client{};
    GetClientRect(main, &client);
    std::printf("client %ld %ld\n", client.right, client.bottom);
    RemoteBuffer buffer(list, sizeof(RECT));
    RECT row{};
    row.left = LVIR_BOUNDS;
    if (buffer.ok() && buffer.Write(0, &row, sizeof(row)) &&
        SendMessageA(list, LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(buffer.at(0))) &&
        buffer.Read(0, &row, sizeof(row)))
        std::printf("row %ld\n", row.bottom - row.top);
    for (HWND child = GetWindow(main, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (!IsWindowVisible(child)) continue;
        RECT rect{};
        GetWindowRect(child, &rect);
        MapWindowPoints(nullptr, main, reinterpret_cast<POINT*>(&rect), 2);
        std::printf("control %d %ld %ld %ld %ld\n", GetDlgCtrlID(child), rect.left, rect.top,
                    rect.right - rect.left, rect.bottom - rect.top);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    const std::string command = argv[1];
    HWND list = FindList();
    if (!list) return 1;
    if (command == "rows") return PrintRows(list);
    if (command == "layout") return PrintLayout(list);
    if (command == "checkbox" && argc == 3) return PrintCheckBox(list, std::atoi(argv[2]));
    return 2;
}
