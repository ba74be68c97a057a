// The engine's numbered messages: script errors show them by number.
#pragma once

namespace tavrix {

inline constexpr int kMessageCount = 61;

// The text of message n (1-61); empty for any other number.
const char* EngineMessage(int n);

// Message numbers the engine raises by name.
namespace msg {
inline constexpr int kCaption = 1;
inline constexpr int kBadFunc = 4;
inline constexpr int kCannotParse = 6;
inline constexpr int kMissingRightBracket = 7;
inline constexpr int kUnbalancedBrackets = 9;
inline constexpr int kBadExpression = 10;
inline constexpr int kBadCall = 11;
inline constexpr int kWrongArgCount = 12;
inline constexpr int kTextAfterStatement = 14;
inline constexpr int kIfWithoutEndIf = 15;
inline constexpr int kElseWithoutIf = 16;
inline constexpr int kTooManyElse = 18;
inline constexpr int kWhileWithoutWend = 19;
inline constexpr int kWendWithoutWhile = 20;
inline constexpr int kUndeclared = 21;
inline constexpr int kBadSubscripts = 22;
inline constexpr int kBadSubscriptFormat = 23;
inline constexpr int kNotAnArray = 24;
inline constexpr int kTooManyDimensions = 25;
inline constexpr int kNoDeclaredVariable = 27;
inline constexpr int kExpectedAssign = 28;
inline constexpr int kBadLineKeyword = 29;
inline constexpr int kArrayTooLarge = 30;
inline constexpr int kFuncWithoutEndFunc = 31;
inline constexpr int kDuplicateFunction = 32;
inline constexpr int kUnknownFunction = 33;
inline constexpr int kUnknownMacro = 34;
inline constexpr int kProcessList = 36;
inline constexpr int kBadOption = 38;
inline constexpr int kDimBeforeAssign = 40;
inline constexpr int kExpectedVariable = 44;
inline constexpr int kDoWithoutUntil = 45;
inline constexpr int kUntilWithoutDo = 46;
inline constexpr int kNextWithoutFor = 48;
inline constexpr int kLoopExitOutsideLoop = 49;
inline constexpr int kForWithoutNext = 50;
inline constexpr int kCaseWithoutSelect = 51;
inline constexpr int kRecursionLimit = 53;
inline constexpr int kBadFor = 57;
inline constexpr int kBadSelect = 58;
inline constexpr int kIfWithoutThen = 59;
}  // namespace msg

}  // namespace tavrix
