#include "script/line_cache.h"

namespace tavrix {

void LineCache::Rebuild() {
    revision_ = script_.Revision();
    lines_.clear();
    lines_.resize(static_cast<std::size_t>(script_.LineCount()) + 1);
    lastLine_ = static_cast<unsigned>(script_.LineCount());
    tagLines_.clear();
    for (int n = 1; n <= script_.LineCount(); ++n) {
        if (script_.LineText(n)->compare(0, 5, "TAG $") == 0) tagLines_.push_back(n);
    }
}

}  // namespace tavrix
