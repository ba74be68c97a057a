// What the engine keeps of each script line between runs of it: its tokens, and the partner lines that block
// scans found. Everything is dropped when the script changes.
#pragma once

#include <cstdint>
#include <vector>

#include "script/script_file.h"
#include "script/tokens.h"

namespace tavrix {

struct LineRecord {
    bool tokenized = false;
    // The line holds a %, so a string literal may expand to what the environment says at that moment.
    bool mayExpand = false;
    TokenList tokens;
    // While, Do, For: the closing line, 0 while not known.
    int partner = 0;
    // If, Select: once scanned, the branch lines at the block's own depth (Else and ElseIf, or Case) and the
    // closing line (0 when the script ends first).
    bool scanned = false;
    std::vector<int> branches;
    int closing = 0;
};

class LineCache {
  public:
    explicit LineCache(const CMarquel_ScriptFile& script) : script_(script) {}

    // The record of line n (1 = first line), which must exist.
    LineRecord& Line(int n) {
        Refresh();
        return lines_[static_cast<std::size_t>(n)];
    }
    // The record of line n, or null when the script has no such line.
    LineRecord* Find(int n) {
        Refresh();
        // One unsigned comparison covers both ends; the count is kept as records are larger than a power of
        // two, and a division by their size would come with every line run.
        if (static_cast<unsigned>(n) - 1 >= lastLine_) return nullptr;
        return &lines_[static_cast<std::size_t>(n)];
    }
    // The lines that define a label ("TAG $..."), in order.
    const std::vector<int>& TagLines() {
        Refresh();
        return tagLines_;
    }

  private:
    void Refresh() {
        if (revision_ != script_.Revision()) [[unlikely]]
            Rebuild();
    }
    void Rebuild();

    const CMarquel_ScriptFile& script_;
    // No script has this revision, so the first look builds the records.
    std::uint64_t revision_ = UINT64_MAX;
    std::vector<LineRecord> lines_;
    std::vector<int> tagLines_;
    unsigned lastLine_ = 0;  // lines_.size() - 1
};

}  // namespace tavrix
