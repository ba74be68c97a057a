#include "script/script_value.h"

#include <cmath>
#include <limits>

#include "script/code_page.h"
#include "script/number_text.h"

namespace tavrix {

namespace {

bool HasHexPrefix(const std::string& text) {
    return text.size() >= 2 && text[0] == '0' && (text[1] | 0x20) == 'x';
}

std::int32_t HexTextValue(const std::string& text) {
    std::int32_t value = 0;
    if (!ReadHex32(std::string_view(text).substr(2), value)) return 0;
    return value;
}

std::unique_ptr<ScriptArray> CopyArray(const ScriptArray& from) {
    auto copy = std::make_unique<ScriptArray>();
    copy->dimensionCount = from.dimensionCount;
    copy->sizes = from.sizes;
    copy->elementCount = from.elementCount;
    copy->elements.reserve(from.elements.size());
    for (const auto& [position, element] : from.elements) {
        copy->elements.emplace(position, std::make_unique<ScriptValue>(*element));
    }
    return copy;
}

// The numeric operations share one shape: scalars only, the result a Number.
template <typename Op>
void Arithmetic(ScriptValue& left, const ScriptValue& right, Op op) {
    if (!left.IsScalar() || !right.IsScalar()) return;
    left.SetNumber(op(left.AsNumber(), right.AsNumber()));
}

}  // namespace

double TextToNumber(const std::string& text) {
    if (HasHexPrefix(text)) return HexTextValue(text);
    return ReadLeadingDouble(text);
}

std::int32_t TextToInteger(const std::string& text) {
    if (HasHexPrefix(text)) return HexTextValue(text);
    return ReadLeadingInt(text);
}

ScriptValue::ScriptValue(const ScriptValue& other)
    : kind_(other.kind_), number_(other.number_), text_(other.text_), target_(other.target_) {
    if (other.array_) array_ = CopyArray(*other.array_);
}

ScriptValue& ScriptValue::CopyFrom(const ScriptValue& other) {
    if (this == &other) return *this;
    // The source may live inside this value (an element assigned to its own array): copy first.
    std::unique_ptr<ScriptArray> array = other.array_ ? CopyArray(*other.array_) : nullptr;
    kind_ = other.kind_;
    number_ = other.number_;
    text_ = other.text_;
    target_ = other.target_;
    array_ = std::move(array);
    return *this;
}

ScriptValue::~ScriptValue() = default;

ScriptValue ScriptValue::Number(double value) {
    ScriptValue v;
    v.SetNumber(value);
    return v;
}

ScriptValue ScriptValue::Text(std::string text) {
    ScriptValue v;
    v.SetText(std::move(text));
    return v;
}

ScriptValue ScriptValue::ReferenceTo(ScriptValue* target) {
    ScriptValue v;
    v.kind_ = ValueKind::Reference;
    v.target_ = target;
    return v;
}

void ScriptValue::SetText(std::string text) {
    kind_ = ValueKind::String;
    number_ = 0;
    text_ = std::move(text);
    target_ = nullptr;
    array_.reset();
}

double ScriptValue::AsNumber() const {
    switch (kind_) {
        case ValueKind::Number:
            return number_;
        case ValueKind::String:
            return TextToNumber(text_);
        default:
            return 0;
    }
}

std::int32_t ScriptValue::AsInteger() const {
    switch (kind_) {
        case ValueKind::Number:
            return TruncateToInt32(number_);
        case ValueKind::String:
            return TextToInteger(text_);
        default:
            return 0;
    }
}

std::string ScriptValue::AsText() const {
    switch (kind_) {
        case ValueKind::Number:
            return FormatNumber(number_);
        case ValueKind::String:
            return text_;
        default:
            return std::string();
    }
}

bool ScriptValue::IsTrue() const {
    switch (kind_) {
        case ValueKind::Number:
            return number_ != 0;
        case ValueKind::String:
            return !text_.empty();
        default:
            return false;
    }
}

void ScriptValue::MakeArray(int dimensionCount, const std::int32_t* sizes) {
    auto array = std::make_unique<ScriptArray>();
    array->dimensionCount = dimensionCount;
    array->elementCount = 1;
    for (int i = 0; i < dimensionCount; ++i) {
        array->sizes[static_cast<std::size_t>(i)] = sizes[i];
        array->elementCount *= sizes[i];
    }
    kind_ = ValueKind::Array;
    number_ = 0;
    text_.clear();
    target_ = nullptr;
    array_ = std::move(array);
}

ScriptValue& ScriptValue::Element(std::int64_t position) {
    std::unique_ptr<ScriptValue>& slot = array_->elements[position];
    if (!slot) slot = std::make_unique<ScriptValue>();
    return *slot;
}

const ScriptValue* ScriptValue::FindElement(std::int64_t position) const {
    if (!array_) return nullptr;
    auto it = array_->elements.find(position);
    return it == array_->elements.end() ? nullptr : it->second.get();
}

void Add(ScriptValue& left, const ScriptValue& right) {
    Arithmetic(left, right, [](double a, double b) { return a + b; });
}
void Subtract(ScriptValue& left, const ScriptValue& right) {
    Arithmetic(left, right, [](double a, double b) { return a - b; });
}
void Multiply(ScriptValue& left, const ScriptValue& right) {
    Arithmetic(left, right, [](double a, double b) { return a * b; });
}
void Divide(ScriptValue& left, const ScriptValue& right) {
    Arithmetic(left, right, [](double a, double b) { return a / b; });
}

void Concatenate(ScriptValue& left, const ScriptValue& right) {
    if (!left.IsScalar() || !right.IsScalar()) return;
    if (left.IsString()) {
        left.AppendText(right);
    } else {
        left.SetText(left.AsText() + right.AsText());
    }
}

void Not(ScriptValue& value) {
    if (!value.IsScalar()) return;
    value.SetInteger(TruncateToInt32(value.AsNumber()) == 0 ? 1 : 0);
}

void Negate(ScriptValue& value) {
    Multiply(value, ScriptValue::Integer(-1));
}

void Power(ScriptValue& left, const ScriptValue& right) {
    if (!left.IsScalar() || !right.IsScalar()) return;
    double base = left.AsNumber();
    double exponent = right.AsNumber();
    double result;
    if (base == 0) {
        result = exponent <= 0 ? 1 : 0;
    } else if (base > 0) {
        long double e = static_cast<long double>(exponent) * std::log2(static_cast<long double>(base));
        result = static_cast<double>(std::exp2(e));
    } else {
        result = std::numeric_limits<double>::quiet_NaN();
    }
    left.SetNumber(result);
}

bool Equal(const ScriptValue& left, const ScriptValue& right) {
    if (!left.IsScalar() || !right.IsScalar()) return false;
    if (left.IsString() && right.IsString()) return EqualNoCaseAscii(left.AsText(), right.AsText());
    return left.AsNumber() == right.AsNumber();
}

bool Greater(const ScriptValue& left, const ScriptValue& right) {
    if (!left.IsScalar() || !right.IsScalar()) return false;
    if (left.IsString() && right.IsString()) return CompareNoCaseAscii(left.AsText(), right.AsText()) > 0;
    return left.AsNumber() > right.AsNumber();
}

bool Less(const ScriptValue& left, const ScriptValue& right) {
    if (!left.IsScalar() || !right.IsScalar()) return false;
    if (left.IsString() && right.IsString()) return CompareNoCaseAscii(left.AsText(), right.AsText()) < 0;
    return left.AsNumber() < right.AsNumber();
}

bool StrictEqual(const ScriptValue& left, const ScriptValue& right) {
    if (!left.IsScalar() || !right.IsScalar()) return false;
    return left.AsText() == right.AsText();
}

bool BothTrue(const ScriptValue& left, const ScriptValue& right) {
    if (!left.IsScalar() || !right.IsScalar()) return false;
    return left.IsTrue() && right.IsTrue();
}

bool EitherTrue(const ScriptValue& left, const ScriptValue& right) {
    if (!left.IsScalar() || !right.IsScalar()) return false;
    return left.IsTrue() || right.IsTrue();
}

}  // namespace tavrix
