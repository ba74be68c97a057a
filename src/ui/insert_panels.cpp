#include "ui/insert_panels.h"

#include <algorithm>
#include <cstdio>

#include "base/code_page_1252.h"
#include "base/leading_integer.h"

namespace tavrix {

namespace {

std::string Times(int count) {
    return count == 1 ? std::string() : ", " + std::to_string(count) + " times";
}

std::string Pair(int a, int b) {
    return "( " + std::to_string(a) + ", " + std::to_string(b) + " )";
}

const char* ComparisonText(const std::string& comparison) {
    if (comparison == "not equal") return "Unqual to #";
    if (comparison == "approx") return "Approximately equal to #";
    return "Equal to #";
}

unsigned Red(std::uint32_t colour) { return colour & 0xFF; }
unsigned Green(std::uint32_t colour) { return (colour >> 8) & 0xFF; }
unsigned Blue(std::uint32_t colour) { return (colour >> 16) & 0xFF; }

}  // namespace

std::vector<ColourItem> InitialColourItems() {
    return {{"000000", 0x000000}, {"FF0000", 0x0000FF}, {"00FF00", 0x00FF00}, {"0000FF", 0xFF0000},
            {"FFFFFF", 0xFFFFFF}};
}

int CountFromText(const std::string& text, int maximum) {
    return std::clamp(ReadLeadingInt(text), 1, maximum);
}

std::string MouseClickAction(const std::string& clickOption, int count) {
    return "Mouse " + clickOption + Times(count);
}

std::string MouseMoveAction(const std::string& x, const std::string& y) {
    return "Mouse move to " + x + ", " + y;
}

std::string RelativeMoveAction(const std::string& cx, const std::string& cy) {
    return "Relative mouse move " + cx + ", " + cy;
}

std::optional<std::string> KeyAction(const std::string& pressOption, const std::string& key, int count) {
    if (key.empty()) return std::nullopt;
    return pressOption + " " + key + Times(count);
}

std::string WaitAction(int count, const std::string& unit) {
    return "Wait " + std::to_string(count) + " " + unit;
}

std::optional<std::string> InputTextAction(const std::string& text) {
    if (text.empty()) return std::nullopt;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        line += text[i] == '\r' || text[i] == '\n' ? ' ' : text[i];
    }
    return "Input text " + line;
}

std::optional<std::string> SwitchToTagAction(const std::string& tag) {
    if (tag.empty()) return std::nullopt;
    return "Switch to TAG " + tag;
}

std::optional<std::string> COtherPanelModel::InsertTag(const std::string& tag) {
    if (tag.empty()) return std::nullopt;
    const std::string folded = UpperCase1252(tag);
    if (std::none_of(tags_.begin(), tags_.end(),
                     [&](const std::string& known) { return UpperCase1252(known) == folded; })) {
        tags_.push_back(tag);
    }
    return "TAG " + tag;
}

std::string COtherPanelModel::StartLoop(int count) {
    ++loopCounter_;
    return "Start loop" + std::to_string(loopCounter_) + ", loop " + std::to_string(count) + " times";
}

std::vector<std::string> ColourCompareRows(const ColourCompare& compare) {
    std::string condition = compare.followingPoint
                                ? "If color at (" + compare.x + ", " + compare.y + ") "
                                : std::string("If color at mouse point ");
    condition += ComparisonText(compare.comparison);
    condition += compare.colourText + ", Then";
    return {condition, "Else", "EndIf"};
}

std::string ColourRgbText(std::uint32_t colour) {
    char text[16];
    std::snprintf(text, sizeof text, "%u,%u,%u", Red(colour), Green(colour), Blue(colour));
    return text;
}

std::string ColourHexText(std::uint32_t colour) {
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", Red(colour), Green(colour), Blue(colour));
    return text;
}

std::string PointText(Point point) {
    return std::to_string(point.x) + ", " + std::to_string(point.y);
}

std::string CPathMeasure::Shown(const std::optional<Point>& point, Point live) {
    const Point p = point.value_or(live);
    return Pair(p.x, p.y);
}

std::string CPathMeasure::RelativeMoveText(Point live) const {
    const Point a = point1_.value_or(live);
    const Point b = point2_.value_or(live);
    return Pair(b.x - a.x, b.y - a.y);
}

Point CPathMeasure::Result() const {
    if (!point1_ || !point2_) return Point{};
    return Point{point2_->x - point1_->x, point2_->y - point1_->y};
}

}  // namespace tavrix
