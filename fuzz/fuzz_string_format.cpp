// Any format text with any values: the formatter must never read a missing value or write past a buffer, and
// no conversion may produce more than one bounded piece, so the whole result is bounded by the format.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "script/builtins/format_text.h"

namespace {

// The input is NUL-separated: the format first, then up to 32 values (each one's text also read as numbers).
std::vector<std::string> SplitFields(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> fields(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            if (fields.size() > 32) break;
            fields.emplace_back();
        } else {
            fields.back() += static_cast<char>(data[i]);
        }
    }
    return fields;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 8192) return 0;
    std::vector<std::string> fields = SplitFields(data, size);
    const std::string& format = fields.front();
    std::vector<tavrix::FormatValue> values;
    for (std::size_t i = 1; i < fields.size(); ++i) {
        tavrix::FormatValue value;
        value.text = fields[i];
        value.number = std::strtod(fields[i].c_str(), nullptr);
        value.integer = static_cast<std::int32_t>(std::strtol(fields[i].c_str(), nullptr, 0));
        values.push_back(value);
    }
    std::string result = tavrix::FormatText(format, values);
    std::size_t conversions = static_cast<std::size_t>(std::count(format.begin(), format.end(), '%'));
    if (result.size() > format.size() + conversions * tavrix::kMaxFormatPiece) std::abort();
    return 0;
}
