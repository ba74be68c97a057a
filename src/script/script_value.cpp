#include "script/script_value.h"

#include <bitset>
#include <cmath>
#include <limits>

#include "base/ascii_case.h"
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
    return std::make_unique<ScriptArray>(from);
}

constexpr std::int64_t kPageBits = 10;
constexpr std::int64_t kPageSize = std::int64_t{1} << kPageBits;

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

double ScriptValue::OtherAsNumber() const {
    return kind_ == ValueKind::String ? TextToNumber(text_) : 0;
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

struct ScriptArray::Page {
    std::array<ScriptValue, kPageSize> values;
    std::bitset<kPageSize> reached;
};

ScriptArray::ScriptArray() = default;
ScriptArray::~ScriptArray() = default;

ScriptArray::ScriptArray(const ScriptArray& other)
    : dimensionCount(other.dimensionCount), sizes(other.sizes), elementCount(other.elementCount) {
    pages_.resize(other.pages_.size());
    for (std::size_t i = 0; i < other.pages_.size(); ++i) {
        if (other.pages_[i]) pages_[i] = std::make_unique<Page>(*other.pages_[i]);
    }
}

ScriptValue& ScriptArray::Element(std::int64_t position) {
    const auto index = static_cast<std::size_t>(position >> kPageBits);
    if (index >= pages_.size()) pages_.resize(index + 1);
    if (!pages_[index]) pages_[index] = std::make_unique<Page>();
    Page& page = *pages_[index];
    const auto offset = static_cast<std::size_t>(position & (kPageSize - 1));
    page.reached.set(offset);
    return page.values[offset];
}

const ScriptValue* ScriptArray::Find(std::int64_t position) const {
    const auto index = static_cast<std::size_t>(position >> kPageBits);
    if (position < 0 || index >= pages_.size() || !pages_[index]) return nullptr;
    const auto offset = static_cast<std::size_t>(position & (kPageSize - 1));
    return pages_[index]->reached.test(offset) ? &pages_[index]->values[offset] : nullptr;
}

void ScriptArray::ForEachReached(const std::function<void(std::int64_t, ScriptValue&)>& visit) {
    for (std::size_t index = 0; index < pages_.size(); ++index) {
        if (!pages_[index]) continue;
        for (std::size_t offset = 0; offset < static_cast<std::size_t>(kPageSize); ++offset) {
            if (pages_[index]->reached.test(offset))
                visit(static_cast<std::int64_t>(index) * kPageSize + static_cast<std::int64_t>(offset),
                      pages_[index]->values[offset]);
        }
    }
}

ScriptValue& ScriptValue::Element(std::int64_t position) {
    return array_->Element(position);
}

const ScriptValue* ScriptValue::FindElement(std::int64_t position) const {
    return array_ ? array_->Find(position) : nullptr;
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
    if (left.IsString() && right.IsString()) return EqualsIgnoringAsciiCase(left.AsText(), right.AsText());
    return left.AsNumber() == right.AsNumber();
}

bool Greater(const ScriptValue& left, const ScriptValue& right) {
    if (!left.IsScalar() || !right.IsScalar()) return false;
    if (left.IsString() && right.IsString())
        return CompareIgnoringAsciiCase(left.AsText(), right.AsText()) > 0;
    return left.AsNumber() > right.AsNumber();
}

bool Less(const ScriptValue& left, const ScriptValue& right) {
    if (!left.IsScalar() || !right.IsScalar()) return false;
    if (left.IsString() && right.IsString())
        return CompareIgnoringAsciiCase(left.AsText(), right.AsText()) < 0;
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
