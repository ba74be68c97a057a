// The action insertion panels beside the editor's action list: what each Insert button composes from the
// panel's fields, the other panel's loop counter and tag list, the colour compare rows, the colour picker's
// texts and the path measuring tool. An empty required field composes nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/types.h"

namespace tavrix {

// Drop-down entries, in the order the panels list them.
inline const std::vector<std::string> kClickOptions = {"Left Click", "Right Click", "Double Click", "Left Down",
                                                      "Left Up",    "Right Down",  "Right Up"};
inline const std::vector<std::string> kPressOptions = {"Key Press", "Key Down", "Key Up"};
inline const std::vector<std::string> kWaitUnits = {"milliseconds", "seconds", "minutes"};
inline const std::vector<std::string> kComparisons = {"equal", "not equal", "approx"};
// The colour list's first entries, red-green-blue text with its colour (0x00BBGGRR).
struct ColourItem {
    std::string text;
    std::uint32_t colour = 0;
};
std::vector<ColourItem> InitialColourItems();

// Count fields' upper limits.
inline constexpr int kMaxClickCount = 999999;
inline constexpr int kMaxPressCount = 9999999;
inline constexpr int kMaxWaitCount = 9999;
inline constexpr int kMaxLoopCount = 9999;

// A count field's text as the number its up-down control holds.
int CountFromText(const std::string& text, int maximum);

// Mouse panel.
std::string MouseClickAction(const std::string& clickOption, int count);
std::string MouseMoveAction(const std::string& x, const std::string& y);
std::string RelativeMoveAction(const std::string& cx, const std::string& cy);
// Key panel: nothing while the key field is empty.
std::optional<std::string> KeyAction(const std::string& pressOption, const std::string& key, int count);
// Other panel.
std::string WaitAction(int count, const std::string& unit);
// A description is one line: each line break of the typed text (CR LF, CR or LF) becomes one blank.
std::optional<std::string> InputTextAction(const std::string& text);
std::optional<std::string> SwitchToTagAction(const std::string& tag);
inline constexpr char kEndLoopAction[] = "End loop block";

// The other panel's state: loops are numbered from 1 each time the editor opens, and the Switch To list
// offers the tags inserted meanwhile.
class COtherPanelModel {
  public:
    std::optional<std::string> InsertTag(const std::string& tag);
    std::string StartLoop(int count);
    const std::vector<std::string>& tags() const { return tags_; }
    int loopCounter() const { return loopCounter_; }

  private:
    std::vector<std::string> tags_;
    int loopCounter_ = 0;
};

// Colour compare panel: the condition row, "Else" and "EndIf".
struct ColourCompare {
    bool followingPoint = false;
    std::string x = "0";
    std::string y = "0";
    std::string comparison = "equal";
    std::string colourText = "000000";
};
std::vector<std::string> ColourCompareRows(const ColourCompare& compare);

// The colour picker's texts of a colour (0x00BBGGRR): "r,g,b" in decimal and "RRGGBB".
std::string ColourRgbText(std::uint32_t colour);
std::string ColourHexText(std::uint32_t colour);
std::string PointText(Point point);  // "x, y", the picker's position

// The path measuring tool: two points taken by hotkey, the live position standing in for unset ones.
class CPathMeasure {
  public:
    void SetPoint1(Point p) { point1_ = p; }
    void SetPoint2(Point p) { point2_ = p; }
    // "Point 1:" and "Point 2:" texts; a set point shows as "( x, y )", an unset one as the live position.
    std::string Point1Text(Point live) const { return Shown(point1_, live); }
    std::string Point2Text(Point live) const { return Shown(point2_, live); }
    // "( dx, dy )" with the live position standing in for unset points.
    std::string RelativeMoveText(Point live) const;
    // What OK gives the mouse panel: the difference once both are set, else 0, 0.
    Point Result() const;

  private:
    static std::string Shown(const std::optional<Point>& point, Point live);
    std::optional<Point> point1_;
    std::optional<Point> point2_;
};

}  // namespace tavrix
