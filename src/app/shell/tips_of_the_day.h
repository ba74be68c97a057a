// The tips shown at start: every line of "tips.txt" beside the program is one tip, shown one at a time from a
// random first one, "Next Tip" going round.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "app/shell/settings_files.h"
#include "platform/files.h"

namespace tavrix {

inline constexpr char kTipsFileName[] = "tips.txt";
inline constexpr char kTipsCaption[] = "Tips of the day";
inline constexpr char kTipHeading[] = "Did you know...\n\n";

class CTipsOfTheDay {
  public:
    // Reads the tips; false when the file is missing or holds no line, and no tips are to be shown.
    bool Load(Files& files, const std::string& programFolder);
    void SetTips(std::vector<std::string> tips) { tips_ = std::move(tips); }

    // The first tip shown: any number, taken modulo the count.
    void Start(unsigned random);
    void Next();
    // What the tip area shows.
    std::string Text() const;
    // The dialog closes; the tips show again at the next start unless the box was ticked.
    void Close(bool doNotShowAgain) { showAgain_ = !doNotShowAgain; }

    std::size_t index() const { return index_; }
    const std::vector<std::string>& tips() const { return tips_; }
    bool showAgain() const { return showAgain_; }

  private:
    std::vector<std::string> tips_;
    std::size_t index_ = 0;
    bool showAgain_ = true;
};

// The start-up step of the main window: reads "option.ini", shows the tips when they are wanted and there are
// some (`show` runs the dialog modally; the tips keep its answer), then writes "option.ini" with the show-tip
// flag. Answers the settings read, with the show-tip flag as the user left it.
TipSettings ShowTipsAtStart(Files& files, const std::string& programFolder, unsigned random,
                            const std::function<void(CTipsOfTheDay&)>& show);

}  // namespace tavrix
