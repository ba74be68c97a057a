#include "platform/sim/sim_windows.h"

#include <algorithm>

#include "base/ascii_case.h"

namespace tavrix {

namespace {

std::string Limit(const std::string& text, std::size_t maxChars) {
    return text.size() > maxChars ? text.substr(0, maxChars) : text;
}

bool IsList(const std::string& className) {
    return className == "ListBox" || className == "ComboBox";
}

// Lines of an edit control's text: separated by CR LF (a lone LF also ends a line).
std::vector<std::string> EditLines(const std::string& text) {
    std::vector<std::string> lines(1);
    for (char c : text) {
        if (c == '\n') {
            if (!lines.back().empty() && lines.back().back() == '\r') lines.back().pop_back();
            lines.emplace_back();
        } else {
            lines.back() += c;
        }
    }
    return lines;
}

}  // namespace

SimWindows::Node* SimWindows::Live(WindowId window) {
    auto it = nodes_.find(window.value);
    if (it == nodes_.end()) return nullptr;
    Node& node = it->second;
    if (NowMs() < node.bornMs || (node.goneMs && NowMs() >= *node.goneMs)) return nullptr;
    if (node.spec.parent && !Live(node.spec.parent)) return nullptr;
    return &node;
}

SimWindows::Node& SimWindows::Existing(WindowId window) {
    return nodes_.at(window.value);
}

WindowId SimWindows::Add(const SimWindowSpec& spec) {
    return AddAt(0, spec);
}

WindowId SimWindows::AddAt(std::int64_t ms, const SimWindowSpec& spec) {
    const WindowId id{nextId_++};
    Node node;
    node.spec = spec;
    node.bornMs = ms;
    nodes_[id.value] = node;
    order_.push_back(id);
    input_.AddWindow(id, spec.thread, spec.parent);
    return id;
}

void SimWindows::CloseAt(WindowId window, std::int64_t ms) {
    Existing(window).goneMs = ms;
}

void SimWindows::CloseNow(WindowId window) {
    if (Node* node = Live(window)) node->goneMs = NowMs();
    if (focus_ == window) focus_ = {};
}

std::vector<WindowId> SimWindows::TopLevelWindows() {
    std::vector<WindowId> result;
    for (WindowId id : order_) {
        if (!Existing(id).spec.parent && Live(id)) result.push_back(id);
    }
    return result;
}

std::vector<WindowId> SimWindows::Descendants(WindowId window) {
    std::vector<WindowId> result;
    if (window == kDesktop) {
        for (WindowId top : TopLevelWindows()) {
            result.push_back(top);
            for (WindowId child : Descendants(top)) result.push_back(child);
        }
        return result;
    }
    if (!Live(window)) return result;
    for (WindowId id : order_) {
        if (Existing(id).spec.parent == window && Live(id)) {
            result.push_back(id);
            for (WindowId child : Descendants(id)) result.push_back(child);
        }
    }
    return result;
}

WindowId SimWindows::FindTopLevel(const std::string& className, const std::string& title) {
    for (WindowId id : TopLevelWindows()) {
        const SimWindowSpec& spec = Existing(id).spec;
        if ((className.empty() || EqualsIgnoringAsciiCase(spec.className, className)) &&
            (title.empty() || spec.title == title)) {
            return id;
        }
    }
    return {};
}

bool SimWindows::IsChild(WindowId parent, WindowId window) {
    for (WindowId id : Descendants(parent)) {
        if (id == window) return true;
    }
    return false;
}

std::string SimWindows::Title(WindowId window, std::size_t maxChars) {
    Node* node = Live(window);
    return node ? Limit(node->spec.title, maxChars) : std::string();
}

std::string SimWindows::ClassName(WindowId window, std::size_t maxChars) {
    if (window == kDesktop) return "#32769";
    Node* node = Live(window);
    return node ? Limit(node->spec.className, maxChars) : std::string();
}

bool SimWindows::IsHung(WindowId window) {
    Node* node = Live(window);
    return node && node->hung;
}

bool SimWindows::IsVisible(WindowId window) {
    Node* node = Live(window);
    if (!node || !node->spec.visible) return false;
    return !node->spec.parent || IsVisible(node->spec.parent);
}

bool SimWindows::IsEnabled(WindowId window) {
    Node* node = Live(window);
    return node && node->spec.enabled;
}

bool SimWindows::IsMaximized(WindowId window) {
    Node* node = Live(window);
    return node && node->maximized;
}

std::optional<Rect> SimWindows::WindowRect(WindowId window) {
    Node* node = Live(window);
    if (!node) return std::nullopt;
    return node->spec.rect;
}

std::optional<Rect> SimWindows::ClientRect(WindowId window) {
    Node* node = Live(window);
    if (!node) return std::nullopt;
    const Rect& r = node->spec.rect;
    const Rect& in = node->clientInset;
    return Rect{0, 0, std::max(0, r.right - r.left - in.left - in.right),
                std::max(0, r.bottom - r.top - in.top - in.bottom)};
}

std::optional<Point> SimWindows::ClientToScreen(WindowId window, Point point) {
    Node* node = Live(window);
    if (!node) return std::nullopt;
    return Point{point.x + node->spec.rect.left + node->clientInset.left,
                 point.y + node->spec.rect.top + node->clientInset.top};
}

std::optional<Point> SimWindows::ScreenToClient(WindowId window, Point point) {
    Node* node = Live(window);
    if (!node) return std::nullopt;
    return Point{point.x - node->spec.rect.left - node->clientInset.left,
                 point.y - node->spec.rect.top - node->clientInset.top};
}

int SimWindows::ControlId(WindowId window) {
    Node* node = Live(window);
    return node ? node->spec.controlId : 0;
}

std::optional<std::string> SimWindows::ProgramPath(WindowId window) {
    Node* node = Live(window);
    if (!node || node->spec.programPath.empty()) return std::nullopt;
    return node->spec.programPath;
}

bool SimWindows::Show(WindowId window, int command) {
    Node* node = Live(window);
    if (!node) return false;
    Record(window, 0, static_cast<std::uint64_t>(command), 0, "ShowWindow", false);
    node->spec.visible = command != show::kHide;
    input_.SetMinimized(window, command == show::kMinimize || command == show::kShowMinimized ||
                                    command == show::kMinNoActive);
    node->maximized = command == show::kMaximize;
    return true;
}

bool SimWindows::Move(WindowId window, int x, int y, int width, int height) {
    Node* node = Live(window);
    if (!node) return false;
    node->spec.rect = Rect{x, y, x + width, y + height};
    return true;
}

bool SimWindows::PlaceAndShow(WindowId window, int x, int y, int width, int height) {
    if (!Move(window, x, y, width, height)) return false;
    Existing(window).spec.visible = true;
    return true;
}

bool SimWindows::SetTopmost(WindowId window, bool topmost) {
    Node* node = Live(window);
    if (!node) return false;
    node->topmost = topmost;
    return true;
}

bool SimWindows::SetTitle(WindowId window, const std::string& title) {
    Node* node = Live(window);
    if (!node) return false;
    node->spec.title = title;
    return true;
}

bool SimWindows::Enable(WindowId window, bool enable) {
    Node* node = Live(window);
    if (!node) return false;
    node->spec.enabled = enable;
    return true;
}

bool SimWindows::SetFocus(WindowId window) {
    Node* node = Live(window);
    if (!node || node->refusesFocus || !node->spec.enabled) return false;
    focus_ = window;
    return true;
}

WindowId SimWindows::FocusWindow() {
    return Live(focus_) ? focus_ : WindowId{};
}

bool SimWindows::SetActiveWindow(WindowId window) {
    Record(window, 0, 0, 0, "SetActiveWindow", false);
    return Live(window) != nullptr;
}

bool SimWindows::CloseWithin(WindowId window, std::uint32_t) {
    Node* node = Live(window);
    if (!node || node->hung) return false;
    Record(window, wmsg::kClose, 0, 0, {}, false);
    CloseNow(window);
    return true;
}

bool SimWindows::EndOwnerProcess(WindowId window) {
    Node* node = Live(window);
    if (!node) return false;
    const std::uint32_t process = node->spec.process;
    ended_.push_back(process);
    for (auto& [id, other] : nodes_) {
        if (other.spec.process == process && Live(WindowId{id})) other.goneMs = NowMs();
    }
    return true;
}

void SimWindows::Record(WindowId window, unsigned message, std::uint64_t wParam, std::int64_t lParam,
                        std::string text, bool posted) {
    log_.push_back({window, message, wParam, lParam, std::move(text), posted});
}

std::int64_t SimWindows::ListMessage(Node& node, unsigned message, std::uint64_t wParam,
                                     const std::string* text) {
    const bool combo = node.spec.className == "ComboBox";
    std::vector<std::string>& items = node.items;
    const auto count = static_cast<std::int64_t>(items.size());
    const auto index = static_cast<std::int64_t>(static_cast<std::int32_t>(wParam));
    // The find and select messages start after the item wParam names and wrap around.
    auto search = [&](bool exact) -> std::int64_t {
        for (std::int64_t step = 1; step <= count; ++step) {
            const std::int64_t i = ((index < 0 ? -1 : index) + step) % count;
            const std::string& item = items[static_cast<std::size_t>(i)];
            if (exact ? EqualsIgnoringAsciiCase(item, *text) : StartsWithIgnoringAsciiCase(item, *text))
                return i;
        }
        return wmsg::kListError;
    };
    auto select = [&](std::int64_t i) -> std::int64_t {
        if (i < 0 || i >= count) {
            node.selection = -1;
            return wmsg::kListError;
        }
        node.selection = static_cast<int>(i);
        if (combo) node.spec.title = items[static_cast<std::size_t>(i)];
        return i;
    };
    switch (message) {
        case wmsg::kCbAddString:
        case wmsg::kLbAddString:
            items.push_back(*text);
            return count;
        case wmsg::kCbDeleteString:
        case wmsg::kLbDeleteString:
            if (index < 0 || index >= count) return wmsg::kListError;
            items.erase(items.begin() + index);
            return count - 1;
        case wmsg::kCbFindStringExact:
        case wmsg::kLbFindStringExact:
            return search(true);
        case wmsg::kCbSelectString:
        case wmsg::kLbSelectString: {
            const std::int64_t found = search(false);
            return found < 0 ? wmsg::kListError : select(found);
        }
        case wmsg::kCbSetCurSel:
        case wmsg::kLbSetCurSel:
            return select(index);
        case wmsg::kCbGetCurSel:
        case wmsg::kLbGetCurSel:
            return node.selection;
        case wmsg::kCbGetCount:
        case wmsg::kLbGetCount:
            return count;
        case wmsg::kCbGetLbTextLen:
        case wmsg::kLbGetTextLen:
            if (index < 0 || index >= count) return wmsg::kListError;
            return static_cast<std::int64_t>(items[static_cast<std::size_t>(index)].size());
        case wmsg::kCbShowDropdown:
            node.dropdown = wParam != 0;
            return 1;
        default:
            return 0;
    }
}

std::int64_t SimWindows::EditMessage(Node& node, unsigned message, std::uint64_t wParam) {
    const std::string& text = node.spec.title;
    switch (message) {
        case wmsg::kEmGetSel:
            return static_cast<std::int64_t>((node.selStart & 0xFFFF) | ((node.selEnd & 0xFFFF) << 16));
        case wmsg::kEmGetLineCount:
            return static_cast<std::int64_t>(EditLines(text).size());
        case wmsg::kEmLineFromChar: {
            auto index = static_cast<std::int64_t>(static_cast<std::int32_t>(wParam));
            if (index < 0) index = node.selStart;
            index = std::min<std::int64_t>(index, static_cast<std::int64_t>(text.size()));
            return std::count(text.begin(), text.begin() + index, '\n');
        }
        default:
            return 0;
    }
}

std::int64_t SimWindows::SendNumbers(WindowId window, unsigned message, std::uint64_t wParam,
                                     std::int64_t lParam) {
    Node* node = Live(window);
    if (!node || node->hung) return 0;
    Record(window, message, wParam, lParam, {}, false);
    switch (message) {
        case wmsg::kGetTextLength:
            return static_cast<std::int64_t>(node->spec.title.size());
        case wmsg::kBmGetCheck:
            return node->check;
        case wmsg::kTcmGetCurSel:
            return node->tabSelection;
        case wmsg::kSbGetParts:
            return static_cast<std::int64_t>(node->parts.size());
        case wmsg::kEmGetSel:
        case wmsg::kEmGetLineCount:
        case wmsg::kEmLineFromChar:
            return EditMessage(*node, message, wParam);
        default:
            return IsList(node->spec.className) ? ListMessage(*node, message, wParam, nullptr) : 0;
    }
}

std::int64_t SimWindows::SendWithText(WindowId window, unsigned message, std::uint64_t wParam,
                                      const std::string& text) {
    Node* node = Live(window);
    if (!node || node->hung) return 0;
    Record(window, message, wParam, 0, text, false);
    switch (message) {
        case wmsg::kSetText:
            node->spec.title = text;
            return 1;
        case wmsg::kEmReplaceSel: {
            std::string& body = node->spec.title;
            const auto size = static_cast<int>(body.size());
            const int start = std::clamp(std::min(node->selStart, node->selEnd), 0, size);
            const int end = std::clamp(std::max(node->selStart, node->selEnd), 0, size);
            body.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start), text);
            node->selStart = node->selEnd = start + static_cast<int>(text.size());
            return 0;
        }
        default:
            return IsList(node->spec.className) ? ListMessage(*node, message, wParam, &text) : 0;
    }
}

std::optional<std::string> SimWindows::SendForText(WindowId window, unsigned message, std::uint64_t wParam,
                                                   std::size_t maxChars) {
    Node* node = Live(window);
    if (!node || node->hung) return std::nullopt;
    Record(window, message, wParam, 0, {}, false);
    const auto index = static_cast<std::int64_t>(static_cast<std::int32_t>(wParam));
    switch (message) {
        case wmsg::kGetText:
            return Limit(node->spec.title, maxChars);
        case wmsg::kCbGetLbText:
        case wmsg::kLbGetText:
            if (index < 0 || index >= static_cast<std::int64_t>(node->items.size())) return std::nullopt;
            return Limit(node->items[static_cast<std::size_t>(index)], maxChars);
        case wmsg::kEmGetLine: {
            const std::vector<std::string> lines = EditLines(node->spec.title);
            if (index < 0 || index >= static_cast<std::int64_t>(lines.size())) return std::string();
            return Limit(lines[static_cast<std::size_t>(index)], maxChars);
        }
        default:
            return std::nullopt;
    }
}

bool SimWindows::Post(WindowId window, unsigned message, std::uint64_t wParam, std::int64_t lParam) {
    Node* node = Live(window);
    if (!node) return false;
    Record(window, message, wParam, lParam, {}, true);
    if (message == wmsg::kClose && !node->hung) CloseNow(window);
    if (message == wmsg::kLButtonUp && node->checkBox) node->check = node->check ? 0 : 1;
    return true;
}

std::optional<std::string> SimWindows::StatusBarText(WindowId statusBar, int part) {
    Node* node = Live(statusBar);
    if (!node || node->hung || part < 0 || part >= static_cast<int>(node->parts.size())) return std::nullopt;
    return node->parts[static_cast<std::size_t>(part)];
}

const std::vector<SimMenuItem>* SimWindows::MenuItems(MenuId menu) {
    auto it = menus_.find(menu);
    if (it == menus_.end()) return nullptr;
    Node* node = Live(it->second.first);
    if (!node) return nullptr;
    const std::vector<SimMenuItem>* items = &node->menu;
    for (int position : it->second.second) {
        if (position < 0 || position >= static_cast<int>(items->size())) return nullptr;
        items = &(*items)[static_cast<std::size_t>(position)].submenu;
    }
    return items;
}

MenuId SimWindows::MenuBar(WindowId window) {
    Node* node = Live(window);
    if (!node || node->menu.empty()) return 0;
    for (const auto& [id, where] : menus_) {
        if (where.first == window && where.second.empty()) return id;
    }
    const MenuId id = menus_.size() + 1;
    menus_[id] = {window, {}};
    return id;
}

int SimWindows::MenuItemCount(MenuId menu) {
    const std::vector<SimMenuItem>* items = MenuItems(menu);
    return items ? static_cast<int>(items->size()) : -1;
}

std::string SimWindows::MenuItemText(MenuId menu, int position) {
    const std::vector<SimMenuItem>* items = MenuItems(menu);
    if (!items || position < 0 || position >= static_cast<int>(items->size())) return {};
    return (*items)[static_cast<std::size_t>(position)].text;
}

int SimWindows::MenuItemCommand(MenuId menu, int position) {
    const std::vector<SimMenuItem>* items = MenuItems(menu);
    if (!items || position < 0 || position >= static_cast<int>(items->size())) return -1;
    const SimMenuItem& item = (*items)[static_cast<std::size_t>(position)];
    return item.submenu.empty() ? item.command : -1;
}

MenuId SimWindows::SubMenu(MenuId menu, int position) {
    const std::vector<SimMenuItem>* items = MenuItems(menu);
    if (!items || position < 0 || position >= static_cast<int>(items->size())) return 0;
    if ((*items)[static_cast<std::size_t>(position)].submenu.empty()) return 0;
    auto [window, path] = menus_.at(menu);
    path.push_back(position);
    for (const auto& [id, where] : menus_) {
        if (where.first == window && where.second == path) return id;
    }
    const MenuId id = menus_.size() + 1;
    menus_[id] = {window, path};
    return id;
}

void SimWindows::ShowTooltip(const std::string& text, Point at) {
    if (tooltipsCreated_ == 0) tooltipsCreated_ = 1;
    tooltipText_ = text;
    tooltipAt_ = at;
}

void SimWindows::SetHung(WindowId window, bool hung) {
    Existing(window).hung = hung;
}

void SimWindows::SetMaximized(WindowId window, bool maximized) {
    Existing(window).maximized = maximized;
}

void SimWindows::SetItems(WindowId window, std::vector<std::string> items, int selection) {
    Node& node = Existing(window);
    node.items = std::move(items);
    node.selection = selection;
}

const std::vector<std::string>& SimWindows::Items(WindowId window) {
    return Existing(window).items;
}

int SimWindows::Selection(WindowId window) {
    return Existing(window).selection;
}

void SimWindows::SetChecked(WindowId window, int check) {
    Existing(window).check = check;
}

void SimWindows::MakeCheckBox(WindowId window) {
    Existing(window).checkBox = true;
}

void SimWindows::SetTabs(WindowId window, int count, int selection) {
    Node& node = Existing(window);
    node.tabCount = count;
    node.tabSelection = selection;
}

void SimWindows::SetEditSelection(WindowId window, int start, int end) {
    Node& node = Existing(window);
    node.selStart = start;
    node.selEnd = end;
}

void SimWindows::SetStatusParts(WindowId window, std::vector<std::string> parts) {
    Existing(window).parts = std::move(parts);
}

void SimWindows::SetMenu(WindowId window, std::vector<SimMenuItem> items) {
    Existing(window).menu = std::move(items);
}

void SimWindows::SetClientInset(WindowId window, Rect inset) {
    Existing(window).clientInset = inset;
}

void SimWindows::RefuseFocus(WindowId window) {
    Existing(window).refusesFocus = true;
}

bool SimWindows::IsTopmost(WindowId window) {
    return Existing(window).topmost;
}

bool SimWindows::DropdownShown(WindowId window) {
    return Existing(window).dropdown;
}

}  // namespace tavrix
