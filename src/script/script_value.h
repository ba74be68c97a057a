// The one value type of the script language: a number, a text, an array of values, or a reference to a value
// owned elsewhere (a BYREF parameter's argument).
#pragma once

#include <array>
#include <cassert>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tavrix {

enum class ValueKind { Number, String, Array, Reference };

inline constexpr int kMaxArrayDimensions = 8;
inline constexpr std::int64_t kMaxArrayElements = 16777216;

class ScriptValue;

// An array's shape and the elements touched so far; an element never reached is absent and reads as 0.
// Elements live in pages of consecutive positions made when one of them is first reached, so a large array
// costs memory only where it is used, and elements never move.
struct ScriptArray {
    ScriptArray();
    ~ScriptArray();
    ScriptArray(const ScriptArray& other);
    ScriptArray& operator=(const ScriptArray&) = delete;

    // The element at a position below elementCount, created as the Number 0 when never reached.
    ScriptValue& Element(std::int64_t position);
    const ScriptValue* Find(std::int64_t position) const;
    // The row-major position of valid subscripts, one per dimension.
    std::int64_t Position(const std::int32_t* subscripts) const {
        std::int64_t position = 0;
        for (int i = 0; i < dimensionCount; ++i)
            position = position * sizes[static_cast<std::size_t>(i)] + subscripts[i];
        return position;
    }
    // Calls `visit(position, element)` for every element reached, in position order.
    void ForEachReached(const std::function<void(std::int64_t, ScriptValue&)>& visit);

    int dimensionCount = 0;
    std::array<std::int32_t, kMaxArrayDimensions> sizes{};
    std::int64_t elementCount = 0;

  private:
    struct Page;
    std::vector<std::unique_ptr<Page>> pages_;
};

class ScriptValue {
  public:
    ScriptValue() = default;
    ScriptValue(const ScriptValue& other);
    // Numbers, the most copied values, take the short way.
    ScriptValue& operator=(const ScriptValue& other) {
        if (other.kind_ != ValueKind::Number) return CopyFrom(other);
        SetNumber(other.number_);
        return *this;
    }
    ScriptValue(ScriptValue&&) noexcept = default;
    ScriptValue& operator=(ScriptValue&&) noexcept = default;
    ~ScriptValue() = default;

    static ScriptValue Number(double value);
    static ScriptValue Integer(std::int32_t value) { return Number(value); }
    static ScriptValue Text(std::string text);
    static ScriptValue ReferenceTo(ScriptValue* target);

    ValueKind kind() const { return kind_; }
    bool IsNumber() const { return kind_ == ValueKind::Number; }
    bool IsString() const { return kind_ == ValueKind::String; }
    bool IsArray() const { return kind_ == ValueKind::Array; }
    bool IsReference() const { return kind_ == ValueKind::Reference; }
    // Arrays and references take part in no arithmetic or comparison.
    bool IsScalar() const { return kind_ == ValueKind::Number || kind_ == ValueKind::String; }

    void SetNumber(double value) {
        // Every way a value becomes a Number leaves it without text, target or elements, so a Number only
        // takes the new figure.
        if (kind_ == ValueKind::Number) [[likely]] {
            assert(text_.empty() && !target_ && !array_);
            number_ = value;
            return;
        }
        kind_ = ValueKind::Number;
        number_ = value;
        text_.clear();
        target_ = nullptr;
        array_.reset();
    }
    void SetInteger(std::int32_t value) { SetNumber(value); }
    // Back to a fresh value, giving back any text or elements held; a plain Number holds none.
    void Clear() {
        if (kind_ == ValueKind::Number && text_.capacity() <= ScriptValue().text_.capacity() && !array_) {
            number_ = 0;
            target_ = nullptr;
        } else {
            *this = ScriptValue();
        }
    }
    void SetText(std::string text);
    // A String grows by the text form of a scalar, in place.
    void AppendText(const ScriptValue& tail) {
        if (tail.kind_ == ValueKind::String) {
            text_ += tail.text_;
        } else {
            text_ += tail.AsText();
        }
    }

    double AsNumber() const { return kind_ == ValueKind::Number ? number_ : OtherAsNumber(); }
    std::int32_t AsInteger() const;
    std::string AsText() const;
    // The text of a String without a copy; null for other kinds.
    const std::string* TextIfString() const { return kind_ == ValueKind::String ? &text_ : nullptr; }
    bool IsTrue() const;

    ScriptValue* target() const { return target_; }

    // Array shape. MakeArray replaces the value with an array of these sizes, every element untouched.
    void MakeArray(int dimensionCount, const std::int32_t* sizes);
    const ScriptArray* array() const { return array_.get(); }
    ScriptArray* array() { return array_.get(); }
    // A share in the array's elements, which outlives a ReDim or an assignment of this value: what a BYREF
    // parameter bound to one of them holds, so that its reference never points into freed elements.
    std::shared_ptr<ScriptArray> SharedArray() const { return array_; }
    // The element at a row-major position, created as the Number 0 when never reached.
    ScriptValue& Element(std::int64_t position);
    // The element if it was ever reached.
    const ScriptValue* FindElement(std::int64_t position) const;

  private:
    ScriptValue& CopyFrom(const ScriptValue& other);
    double OtherAsNumber() const;

    ValueKind kind_ = ValueKind::Number;
    double number_ = 0;
    std::string text_;
    ScriptValue* target_ = nullptr;
    std::shared_ptr<ScriptArray> array_;
};

// Arithmetic changes `left` in place; an Array or Reference on either side leaves it as it was.
void Add(ScriptValue& left, const ScriptValue& right);
void Subtract(ScriptValue& left, const ScriptValue& right);
void Multiply(ScriptValue& left, const ScriptValue& right);
void Divide(ScriptValue& left, const ScriptValue& right);
void Concatenate(ScriptValue& left, const ScriptValue& right);
void Not(ScriptValue& value);
void Negate(ScriptValue& value);
void Power(ScriptValue& left, const ScriptValue& right);

// Comparisons and truth combinations; an Array or Reference on either side is false.
bool Equal(const ScriptValue& left, const ScriptValue& right);
bool Greater(const ScriptValue& left, const ScriptValue& right);
bool Less(const ScriptValue& left, const ScriptValue& right);
bool StrictEqual(const ScriptValue& left, const ScriptValue& right);
bool BothTrue(const ScriptValue& left, const ScriptValue& right);
bool EitherTrue(const ScriptValue& left, const ScriptValue& right);

// A text read as a number, as a String value converts: "0x" hexadecimal, else the atof reading.
double TextToNumber(const std::string& text);
std::int32_t TextToInteger(const std::string& text);

}  // namespace tavrix
