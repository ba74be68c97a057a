#include "app/shell/tips_of_the_day.h"

#include <optional>

#include "platform/path.h"

namespace tavrix {

bool CTipsOfTheDay::Load(Files& files, const std::string& programFolder) {
    std::optional<std::string> bytes = files.ReadAll(JoinPath(programFolder, kTipsFileName));
    tips_ = bytes ? TextLines(*bytes) : std::vector<std::string>{};
    return !tips_.empty();
}

void CTipsOfTheDay::Start(unsigned random) {
    index_ = tips_.empty() ? 0 : random % tips_.size();
}

void CTipsOfTheDay::Next() {
    if (tips_.empty()) return;
    index_ = (index_ + 1) % tips_.size();
}

std::string CTipsOfTheDay::Text() const {
    return tips_.empty() ? std::string() : kTipHeading + tips_[index_];
}

TipSettings ShowTipsAtStart(Files& files, const std::string& programFolder, unsigned random,
                            const std::function<void(CTipsOfTheDay&)>& show) {
    TipSettings settings = ReadTipSettings(files, programFolder);
    CTipsOfTheDay tips;
    if (settings.showTip && tips.Load(files, programFolder)) {
        tips.Start(random);
        show(tips);
        settings.showTip = tips.showAgain();
    }
    WriteTipSettings(files, programFolder, settings.showTip);
    return settings;
}

}  // namespace tavrix
