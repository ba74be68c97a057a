// Conversions between numbers, characters and hexadecimal text, type tests, UBOUND, the bit operations, the
// arithmetic functions and RANDOM. Failures are told through the result and ERROR, never as script errors.
#include <cmath>

#include "script/builtins/builtins_string_math.h"
#include "script/builtins/number_functions.h"
#include "script/engine.h"
#include "script/number_text.h"

namespace tavrix {

namespace {

using Args = const ArgumentList&;

int Asc(CMarquel_Script&, Args args, ScriptValue& result) {
    const std::string s = args[0].AsText();
    result.SetInteger(s.empty() ? 0 : static_cast<unsigned char>(s[0]));
    return kBuiltinOk;
}

int Chr(CMarquel_Script&, Args args, ScriptValue& result) {
    char code = static_cast<char>(args[0].AsInteger() & 0xFF);
    result.SetText(args[0].IsNumber() && code != 0 ? std::string(1, code) : std::string());
    return kBuiltinOk;
}

// HEX (n, length): n is read through 64 bits so that values up to 0xFFFFFFFF keep their digits.
int Hex(CMarquel_Script& engine, Args args, ScriptValue& result) {
    auto value = static_cast<std::uint32_t>(static_cast<std::uint64_t>(TruncateToInt64(args[0].AsNumber())));
    std::optional<HexDigits> hex = HexText(value, args[1].AsInteger());
    if (!hex || !hex->fits) engine.errorCode = 1;
    result.SetText(hex ? hex->text : std::string());
    return kBuiltinOk;
}

int Dec(CMarquel_Script& engine, Args args, ScriptValue& result) {
    std::int32_t value = 0;
    if (!ReadHex32(args[0].AsText(), value)) {
        engine.errorCode = 1;
        value = 0;
    }
    result.SetInteger(value);
    return kBuiltinOk;
}

int ToNumber(CMarquel_Script&, Args args, ScriptValue& result) {
    result.SetNumber(args[0].AsNumber());
    return kBuiltinOk;
}

int ToString(CMarquel_Script&, Args args, ScriptValue& result) {
    result.SetText(args[0].AsText());
    return kBuiltinOk;
}

int Int(CMarquel_Script&, Args args, ScriptValue& result) {
    result.SetNumber(static_cast<double>(TruncateToInt64(args[0].AsNumber())));
    return kBuiltinOk;
}

bool HasFraction(double x) {
    return std::isfinite(x) && std::trunc(x) != x;
}
bool IsWhole(double x) {
    return std::isfinite(x) && std::trunc(x) == x;
}

template <bool (*Test)(const ScriptValue&)>
int TypeTest(CMarquel_Script&, Args args, ScriptValue& result) {
    result.SetInteger(Test(args[0]) ? 1 : 0);
    return kBuiltinOk;
}

bool ArrayValue(const ScriptValue& v) {
    return v.IsArray();
}
bool StringValue(const ScriptValue& v) {
    return v.IsString();
}
bool NumberValue(const ScriptValue& v) {
    return v.IsNumber();
}
bool IntegerValue(const ScriptValue& v) {
    return v.IsNumber() && IsWhole(v.AsNumber());
}
bool FloatValue(const ScriptValue& v) {
    return v.IsNumber() && HasFraction(v.AsNumber());
}

// UBOUND (array [, dimension]): the size of a dimension, or with dimension 0 the number of dimensions.
int UBound(CMarquel_Script& engine, Args args, ScriptValue& result) {
    const ScriptArray* array = args[0].IsArray() ? args[0].array() : nullptr;
    std::int32_t dimension = args.Count() >= 2 ? args[1].AsInteger() : 1;
    if (!array || dimension < 0 || dimension > array->dimensionCount) {
        engine.errorCode = 1;
        result.SetInteger(0);
        return kBuiltinOk;
    }
    std::int32_t size =
        dimension == 0 ? array->dimensionCount : array->sizes[static_cast<std::size_t>(dimension - 1)];
    if (size == 0) engine.errorCode = 1;
    result.SetInteger(size);
    return kBuiltinOk;
}

std::int32_t And(std::int32_t a, std::int32_t b) {
    return a & b;
}
std::int32_t Or(std::int32_t a, std::int32_t b) {
    return a | b;
}
std::int32_t Xor(std::int32_t a, std::int32_t b) {
    return a ^ b;
}

template <std::int32_t (*Combine)(std::int32_t, std::int32_t)>
int BitFold(CMarquel_Script&, Args args, ScriptValue& result) {
    std::int32_t value = args[0].AsInteger();
    for (std::size_t i = 1; i < args.Count(); ++i) value = Combine(value, args[i].AsInteger());
    result.SetInteger(value);
    return kBuiltinOk;
}

int BitNot(CMarquel_Script&, Args args, ScriptValue& result) {
    result.SetInteger(~args[0].AsInteger());
    return kBuiltinOk;
}

int Shift(CMarquel_Script&, Args args, ScriptValue& result) {
    result.SetInteger(BitShift(args[0].AsInteger(), args[1].AsInteger()));
    return kBuiltinOk;
}

double Abs(double x) {
    return std::fabs(x);
}
double Sqrt(double x) {
    return std::sqrt(x);
}
double Exp(double x) {
    return std::exp(x);
}
double Log(double x) {
    return std::log(x);
}
double Sin(double x) {
    return std::sin(x);
}
double Cos(double x) {
    return std::cos(x);
}
double Tan(double x) {
    return std::tan(x);
}
double Asin(double x) {
    return std::asin(x);
}
double Acos(double x) {
    return std::acos(x);
}
double Atan(double x) {
    return std::atan(x);
}

template <double (*Function)(double)>
int OfDouble(CMarquel_Script&, Args args, ScriptValue& result) {
    result.SetNumber(Function(args[0].AsNumber()));
    return kBuiltinOk;
}

int Mod(CMarquel_Script&, Args args, ScriptValue& result) {
    result.SetNumber(std::fmod(args[0].AsNumber(), args[1].AsNumber()));
    return kBuiltinOk;
}

int Round(CMarquel_Script&, Args args, ScriptValue& result) {
    result.SetNumber(RoundTo(args[0].AsNumber(), args[1].AsInteger()));
    return kBuiltinOk;
}

// RANDOM ([[min,] max]): ERROR 1 for a value that cannot bound the range, 2 for an empty range; the result
// then stays 1.
int Random(CMarquel_Script& engine, Args args, ScriptValue& result) {
    if (args.Count() == 0) {
        result.SetNumber(DrawFraction(engine.random()));
        return kBuiltinOk;
    }
    const bool range = args.Count() == 2;
    const double low = range ? args[0].AsNumber() : 0;
    const ScriptValue& high = args[range ? 1 : 0];
    if (range ? (!args[0].IsScalar() || !high.IsScalar()) : !high.IsNumber()) {
        engine.errorCode = 1;
        return kBuiltinOk;
    }
    if (!(low < high.AsNumber())) {
        engine.errorCode = 2;
        return kBuiltinOk;
    }
    result.SetNumber(low + DrawFraction(engine.random()) * (high.AsNumber() - low));
    return kBuiltinOk;
}

const BuiltinRow kRows[] = {
    {"ASC", 1, 1, Asc},
    {"CHR", 1, 1, Chr},
    {"HEX", 2, 2, Hex},
    {"DEC", 1, 1, Dec},
    {"NUMBER", 1, 1, ToNumber},
    {"STRING", 1, 1, ToString},
    {"INT", 1, 1, Int},
    {"ISARRAY", 1, 1, TypeTest<ArrayValue>},
    {"ISSTRING", 1, 1, TypeTest<StringValue>},
    {"ISNUMBER", 1, 1, TypeTest<NumberValue>},
    {"ISINT", 1, 1, TypeTest<IntegerValue>},
    {"ISFLOAT", 1, 1, TypeTest<FloatValue>},
    {"UBOUND", 1, 2, UBound},
    {"BITAND", 2, kAnyArgCount, BitFold<And>},
    {"BITOR", 2, kAnyArgCount, BitFold<Or>},
    {"BITXOR", 2, kAnyArgCount, BitFold<Xor>},
    {"BITNOT", 1, 1, BitNot},
    {"BITSHIFT", 2, 2, Shift},
    {"ABS", 1, 1, OfDouble<Abs>},
    {"SQRT", 1, 1, OfDouble<Sqrt>},
    {"EXP", 1, 1, OfDouble<Exp>},
    {"LOG", 1, 1, OfDouble<Log>},
    {"SIN", 1, 1, OfDouble<Sin>},
    {"COS", 1, 1, OfDouble<Cos>},
    {"TAN", 1, 1, OfDouble<Tan>},
    {"ASIN", 1, 1, OfDouble<Asin>},
    {"ACOS", 1, 1, OfDouble<Acos>},
    {"ATAN", 1, 1, OfDouble<Atan>},
    {"MOD", 2, 2, Mod},
    {"ROUND", 1, 2, Round},
    {"RANDOM", 0, 2, Random},
};

}  // namespace

BuiltinFamily MathBuiltins() {
    return kRows;
}

}  // namespace tavrix
