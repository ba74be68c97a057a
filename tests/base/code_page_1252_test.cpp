#include "base/code_page_1252.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace tavrix {
namespace {

// The code page's letters that have two cases, as (capital, small letter) pairs.
std::vector<std::pair<int, int>> CasePairs() {
    std::vector<std::pair<int, int>> pairs = {{0x8A, 0x9A}, {0x8C, 0x9C}, {0x8E, 0x9E}, {0x9F, 0xFF}};
    for (int c = 'A'; c <= 'Z'; ++c) pairs.emplace_back(c, c + 32);
    for (int c = 0xC0; c <= 0xDE; ++c) {
        if (c != 0xD7) pairs.emplace_back(c, c + 32);  // multiplication and division signs are no letters
    }
    return pairs;
}

struct Expected {
    unsigned char upper[256];
    unsigned char lower[256];
    bool isUpper[256] = {};
    bool isLower[256] = {};
    bool isAlpha[256] = {};
    Expected() {
        for (int b = 0; b < 256; ++b) upper[b] = lower[b] = static_cast<unsigned char>(b);
        for (auto [capital, small] : CasePairs()) {
            upper[small] = static_cast<unsigned char>(capital);
            lower[capital] = static_cast<unsigned char>(small);
            isUpper[capital] = isAlpha[capital] = true;
            isLower[small] = isAlpha[small] = true;
        }
        // f hook, micro sign and sharp s are small letters without a capital; the ordinals are letters of
        // neither case.
        for (int b : {0x83, 0xB5, 0xDF}) isLower[b] = isAlpha[b] = true;
        for (int b : {0xAA, 0xBA}) isAlpha[b] = true;
    }
};

TEST(CodePage1252Test, EveryByteCasesAndClassifiesAsTheCodePageDoes) {
    const Expected expected;
    for (int b = 0; b < 256; ++b) {
        SCOPED_TRACE(b);
        const char c = static_cast<char>(b);
        EXPECT_EQ(static_cast<unsigned char>(UpperChar1252(c)), expected.upper[b]);
        EXPECT_EQ(static_cast<unsigned char>(LowerChar1252(c)), expected.lower[b]);
        EXPECT_EQ(IsUpper1252(c), expected.isUpper[b]);
        EXPECT_EQ(IsLower1252(c), expected.isLower[b]);
        EXPECT_EQ(IsAlpha1252(c), expected.isAlpha[b]);
        EXPECT_EQ(IsAlphaNumeric1252(c), expected.isAlpha[b] || (b >= '0' && b <= '9'));
    }
}

// Whole texts, long enough for the blocks of sixteen bytes and a tail, starting at every place of a block.
TEST(CodePage1252Test, WholeTextsCaseEveryByte) {
    const Expected expected;
    std::string all;
    for (int round = 0; round < 2; ++round) {
        for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
        all += "only ASCII letters here, Forty Bytes long";
    }
    for (std::size_t start = 0; start < 17; ++start) {
        SCOPED_TRACE(start);
        const std::string text = all.substr(start);
        std::string upper, lower;
        for (char c : text) {
            upper += static_cast<char>(expected.upper[static_cast<unsigned char>(c)]);
            lower += static_cast<char>(expected.lower[static_cast<unsigned char>(c)]);
        }
        EXPECT_EQ(UpperCase1252(text), upper);
        EXPECT_EQ(LowerCase1252(text), lower);
    }
}

}  // namespace
}  // namespace tavrix
