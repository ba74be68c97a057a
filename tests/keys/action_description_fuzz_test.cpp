// Malformed lines and descriptions: every converter step takes its pieces with clamped bounds, so no text,
// however broken, may make a conversion fail or read outside its argument. Run under the address sanitizer,
// each text sits in a heap buffer of exactly its size so that a read past its end is caught.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "keys/action_description.h"

namespace tavrix {
namespace {

// Well-formed texts of every form, and the pieces the converters search for, as mutation material.
const std::vector<std::string> kSeeds = {
    R"(MouseClick("left", 3)-> At Win [0]=> [remove on faster speed])",
    R"(MouseDoubleClick("left", 1))",
    R"(MouseWheel("up"))",
    R"(MouseDown("right"))",
    R"(MouseUp("left"))",
    "MouseMove(100, 200)",
    "MouseRelativeMove(-5, 12)",
    R"(KeySend("","","",",",1))",
    R"(KeyUp("","","","<Ctrl>", 2)-> At Win [1])",
    R"(KeyDown("","","","A", 1))",
    "WAIT(500)=> [remove on faster speed]",
    "WAITLONG(70000)",
    R"(Send("text"))",
    "If CheckColor(-1,-1,0,255,0,1) Then",
    "TAG $a",
    "GOTO $a",
    "For $count1 = 1 To 5",
    "Next",
    "Comment: x",
    "Mouse Left Click, 3 times At Win [0]=> [remove on faster speed]",
    "Mouse Double Click, 2 times",
    "Mouse Scroll Up",
    "Mouse move to 1, 2",
    "Relative mouse move 3, 4",
    "Key Press ,, 3 times",
    "Key Up <F5>, 2 times At Win [2]",
    "Key Down ,",
    "Wait 2 minutes",
    "Input text \"quoted\"",
    "If color at (1, 2) Equal to #FF8000, Then",
    "If color at mouse point Unqual to #00FF00, Then",
    "Switch to TAG a",
    "Start loop1, loop 5 times",
    "End loop block",
};

const std::vector<std::string> kPieces = {
    "\"",        ",",
    ", ",        "(",
    ")",         "[",
    "]",         "#",
    "=",         " ",
    "$",         "-> At Win [",
    " At Win [", "=> [remove on faster speed]",
    " times",    ",,",
    "-1",        std::string(1, '\0'),
    "\xFF",
};

// Converts a copy of `text` held in a buffer of exactly its length, in every direction.
void ConvertEveryWay(const std::string& text) {
    auto buffer = std::make_unique<char[]>(text.size() + 1);  // never empty, so the pointer is valid
    text.copy(buffer.get(), text.size());
    std::string_view exact(buffer.get(), text.size());

    std::string description = DescribeScriptLine(exact);
    std::string line = ScriptLineFromDescription(exact);
    // The faster-speed mark survives every conversion that writes anything.
    if (exact.ends_with(kFasterSpeedMark)) {
        EXPECT_TRUE(std::string_view(description).ends_with(kFasterSpeedMark)) << text;
        if (!line.empty()) {
            EXPECT_TRUE(std::string_view(line).ends_with(kFasterSpeedMark)) << text;
        }
    }
    EXPECT_EQ(ScriptLineFromDescription(description), ScriptLineFromDescription(description));
    DescribeScriptLine(line);
    ScriptLineFromDescription(description);
}

class Mutator {
  public:
    explicit Mutator(std::uint32_t seed) : random_(seed) {}

    std::size_t Below(std::size_t n) { return n == 0 ? 0 : random_() % n; }

    std::string RandomBytes() {
        std::string bytes(Below(48), '\0');
        for (char& c : bytes) c = static_cast<char>(Below(256));
        return bytes;
    }

    std::string Mutate(std::string text) {
        for (std::size_t edits = 1 + Below(4); edits > 0; --edits) {
            std::size_t at = Below(text.size() + 1);
            switch (Below(4)) {
                case 0:
                    if (at < text.size()) text[at] = static_cast<char>(Below(256));
                    break;
                case 1:
                    text.insert(at, kPieces[Below(kPieces.size())]);
                    break;
                case 2:
                    text.erase(at, Below(6));
                    break;
                default:
                    text.resize(at);
                    break;
            }
        }
        return text;
    }

  private:
    std::mt19937 random_;
};

TEST(ActionDescriptionFuzz, EveryCutOfAWellFormedTextConverts) {
    for (const std::string& seed : kSeeds) {
        for (std::size_t length = 0; length <= seed.size(); ++length) {
            ConvertEveryWay(seed.substr(0, length));
            ConvertEveryWay(seed.substr(length));
        }
    }
}

TEST(ActionDescriptionFuzz, MutatedAndRandomTextsConvert) {
    Mutator mutator(20261210u);
    for (int round = 0; round < 20000; ++round) {
        ConvertEveryWay(mutator.Mutate(kSeeds[mutator.Below(kSeeds.size())]));
        ConvertEveryWay(mutator.RandomBytes());
    }
}

TEST(ActionDescriptionFuzz, PrefixOnlyTextsConvert) {
    // Each form's prefix on its own, with nothing of the arguments it expects.
    for (const char* prefix : {"MouseClick(",
                               "MouseDoubleClick(",
                               "MouseWheel(",
                               "MouseDown(",
                               "MouseUp(",
                               "MouseMove(",
                               "MouseRelativeMove(",
                               "KeySend(",
                               "KeyUp(",
                               "KeyDown(",
                               "WAIT(",
                               "WAITLONG(",
                               "Send(",
                               "TAG $",
                               "GOTO $",
                               "For $count",
                               "If CheckColor(",
                               "Mouse Left Click",
                               "Mouse Scroll ",
                               "Mouse move to",
                               "Relative mouse move",
                               "Key Press ",
                               "Key Up ",
                               "Key Down ",
                               "Wait",
                               "Input text",
                               "If color at ",
                               "If color at (",
                               "TAG",
                               "Switch to TAG",
                               "Start loop"}) {
        SCOPED_TRACE(prefix);
        ConvertEveryWay(prefix);
        ConvertEveryWay(std::string(prefix) + "=> [remove on faster speed]");
        ConvertEveryWay(std::string(prefix) + " At Win []");
        ConvertEveryWay(std::string(prefix) + "-> At Win []");
    }
}

}  // namespace
}  // namespace tavrix
