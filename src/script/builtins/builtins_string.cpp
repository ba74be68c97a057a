// The STRING... built-ins. They never fail the script: bad counts and positions give the empty text or 0.
#include <vector>

#include "base/code_page_1252.h"
#include "script/builtins/builtins_string_math.h"
#include "script/builtins/format_text.h"
#include "script/builtins/string_functions.h"
#include "script/builtins/value_lists.h"
#include "script/engine.h"

namespace tavrix {

namespace {

using Args = const ArgumentList&;

int Len(CMarquel_Script&, Args args, ScriptValue& result) {
    result.SetNumber(static_cast<double>(args[0].AsText().size()));
    return kBuiltinOk;
}

int Left(CMarquel_Script&, Args args, ScriptValue& result) {
    result.SetText(TextLeft(args[0].AsText(), args[1].AsInteger()));
    return kBuiltinOk;
}

int Right(CMarquel_Script&, Args args, ScriptValue& result) {
    result.SetText(TextRight(args[0].AsText(), args[1].AsInteger()));
    return kBuiltinOk;
}

int Mid(CMarquel_Script&, Args args, ScriptValue& result) {
    result.SetText(TextMid(args[0].AsText(), args[1].AsInteger(), args[2].AsInteger()));
    return kBuiltinOk;
}

int TrimLeft(CMarquel_Script&, Args args, ScriptValue& result) {
    result.SetText(TextTrimLeft(args[0].AsText(), args[1].AsInteger()));
    return kBuiltinOk;
}

int TrimRight(CMarquel_Script&, Args args, ScriptValue& result) {
    result.SetText(TextTrimRight(args[0].AsText(), args[1].AsInteger()));
    return kBuiltinOk;
}

// STRINGINSTR (s, sub [, case-sensitive [, occurrence]]).
int InStr(CMarquel_Script& engine, Args args, ScriptValue& result) {
    std::int64_t occurrence = args.Count() >= 4 ? args[3].AsInteger() : 1;
    if (occurrence == 0) engine.errorCode = 1;
    bool caseSensitive = args[2].AsInteger() != 0;
    result.SetNumber(
        static_cast<double>(FindOccurrence(args[0].AsText(), args[1].AsText(), caseSensitive, occurrence)));
    return kBuiltinOk;
}

// STRINGREPLACE (s, find, replacement [, count [, case-sensitive]]). A result too long to build leaves the
// text as it was and sets ERROR.
int Replace(CMarquel_Script& engine, Args args, ScriptValue& result) {
    const std::string s = args[0].AsText();
    bool caseSensitive = args.Count() == 5 && args[4].AsInteger() != 0;
    std::optional<std::string> replaced =
        ReplaceText(s, args[1].AsText(), args[2].AsText(), args[3].AsInteger(), caseSensitive);
    if (!replaced) engine.errorCode = 1;
    result.SetText(replaced ? std::move(*replaced) : s);
    return kBuiltinOk;
}

// STRINGSPLIT (s, delimiters): [count, piece 1, ...]; [1, s] and ERROR 1 when there is nothing to split.
int Split(CMarquel_Script& engine, Args args, ScriptValue& result) {
    const std::string s = args[0].AsText();
    std::optional<std::vector<std::string>> pieces = SplitText(s, args[1].AsText());
    std::vector<ScriptValue> items;
    if (pieces && pieces->size() < static_cast<std::uint64_t>(kMaxArrayElements)) {
        items.reserve(pieces->size() + 1);
        items.push_back(ScriptValue::Number(static_cast<double>(pieces->size())));
        for (std::string& piece : *pieces) items.push_back(ScriptValue::Text(std::move(piece)));
    } else {
        engine.errorCode = 1;
        items = {ScriptValue::Number(1), ScriptValue::Text(s)};
    }
    SetValueList(result, std::move(items));
    return kBuiltinOk;
}

int StripWs(CMarquel_Script& engine, Args args, ScriptValue& result) {
    std::int32_t flags = args[1].AsInteger();
    if (flags == 0) {
        result = args[0];
    } else if (args[0].IsArray()) {
        engine.errorCode = 1;
        result.SetText(std::string());
    } else {
        result.SetText(StripWhiteSpace(args[0].AsText(), flags));
    }
    return kBuiltinOk;
}

std::string Upper(const std::string& s) {
    return UpperCase1252(s);
}
std::string Lower(const std::string& s) {
    return LowerCase1252(s);
}

template <std::string (*Convert)(const std::string&)>
int Converted(CMarquel_Script&, Args args, ScriptValue& result) {
    result.SetText(Convert(args[0].AsText()));
    return kBuiltinOk;
}

template <bool (*Test)(char)>
int EveryChar(CMarquel_Script&, Args args, ScriptValue& result) {
    result.SetInteger(AllChars(args[0].AsText(), Test) ? 1 : 0);
    return kBuiltinOk;
}

template <bool (*Test)(const std::string&)>
int WholeText(CMarquel_Script&, Args args, ScriptValue& result) {
    result.SetInteger(Test(args[0].AsText()) ? 1 : 0);
    return kBuiltinOk;
}

// STRINGFORMAT (format [, value ...]).
int Format(CMarquel_Script&, Args args, ScriptValue& result) {
    std::vector<FormatValue> values;
    for (std::size_t i = 1; i < args.Count(); ++i) {
        values.push_back({args[i].AsInteger(), args[i].AsNumber(), args[i].AsText()});
    }
    result.SetText(FormatText(args[0].AsText(), values));
    return kBuiltinOk;
}

const BuiltinRow kRows[] = {
    {"STRINGLEN", 1, 1, Len},
    {"STRINGLEFT", 2, 2, Left},
    {"STRINGRIGHT", 2, 2, Right},
    {"STRINGMID", 3, 3, Mid},
    {"STRINGTRIMLEFT", 2, 2, TrimLeft},
    {"STRINGTRIMRIGHT", 2, 2, TrimRight},
    {"STRINGINSTR", 2, 4, InStr},
    {"STRINGREPLACE", 3, 5, Replace},
    {"STRINGSPLIT", 2, 2, Split},
    {"STRINGSTRIPWS", 2, 2, StripWs},
    {"STRINGSTRIPCR", 1, 1, Converted<StripCarriageReturns>},
    {"STRINGADDCR", 1, 1, Converted<AddCarriageReturns>},
    {"STRINGLOWER", 1, 1, Converted<Lower>},
    {"STRINGUPPER", 1, 1, Converted<Upper>},
    {"STRINGFORMAT", 1, 33, Format},
    {"STRINGISALPHA", 1, 1, EveryChar<IsAlpha1252>},
    {"STRINGISALNUM", 1, 1, EveryChar<IsAlphaNumeric1252>},
    {"STRINGISLOWER", 1, 1, EveryChar<IsLower1252>},
    {"STRINGISUPPER", 1, 1, EveryChar<IsUpper1252>},
    {"STRINGISDIGIT", 1, 1, EveryChar<IsDigitChar>},
    {"STRINGISXDIGIT", 1, 1, EveryChar<IsHexDigitChar>},
    {"STRINGISSPACE", 1, 1, EveryChar<IsSpaceChar>},
    {"STRINGISASCII", 1, 1, EveryChar<IsAsciiChar>},
    {"STRINGISFLOAT", 1, 1, WholeText<IsFloatText>},
    {"STRINGISINT", 1, 1, WholeText<IsIntText>},
};

}  // namespace

BuiltinFamily StringBuiltins() {
    return kRows;
}

}  // namespace tavrix
