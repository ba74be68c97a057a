#include "script/builtins/pixel_scan.h"

#include <algorithm>
#include <bit>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tavrix {

namespace {

constexpr std::uint32_t kAdlerModulus = 65521;

// The first point of the line start, start + step, ... (up to last) at or after `from`; none past `last`.
std::optional<std::int64_t> FirstOnLineFrom(std::int64_t start, std::int64_t last, std::int64_t step,
                                            std::int64_t from) {
    std::int64_t first = start;
    if (first < from) first += (from - start + step - 1) / step * step;
    if (first > last) return std::nullopt;
    return first;
}

// The last point of the line start, start + step, ... at or before `to`.
std::int64_t LastOnLineUpTo(std::int64_t start, std::int64_t last, std::int64_t step, std::int64_t to) {
    const std::int64_t end = std::min(last, to);
    return start + (end - start) / step * step;
}

std::size_t Index(const ScreenSnapshot& snapshot, std::int64_t x, std::int64_t y) {
    return static_cast<std::size_t>(y - snapshot.area.top) * static_cast<std::size_t>(snapshot.Width()) +
           static_cast<std::size_t>(x - snapshot.area.left);
}

// The Adler-32 sums of each column of a rectangle taken on their own, added to one row at a time: per column
// the sum of its bytes, and the sum of that running sum after each byte.
class ColumnSums {
  public:
    // Rows that can be added before the sums must be reduced for 32 bits to hold them: each row adds at most
    // 765 to a column's sum and three times its sum plus 1530 to the other.
    static constexpr std::int64_t kRowsBetweenReductions = 512;

    explicit ColumnSums(std::size_t columns) : sums_(columns), running_(columns) {}

    // One pixel per column from `row`, `across` pixels apart.
    void AddRow(const std::uint32_t* row, std::size_t across) {
        const std::size_t columns = sums_.size();
        std::uint32_t* sums = sums_.data();
        std::uint32_t* running = running_.data();
        std::size_t c = 0;
#if defined(__SSE2__)
        // Adjacent columns, four at a time: the same sums in 32-bit lanes, which wrap as the scalar ones do.
        if (across == 1) {
            const __m128i byte = _mm_set1_epi32(0xFF);
            for (; c + 4 <= columns; c += 4) {
                const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + c));
                const __m128i blue = _mm_and_si128(pixels, byte);
                const __m128i green = _mm_and_si128(_mm_srli_epi32(pixels, 8), byte);
                const __m128i red = _mm_and_si128(_mm_srli_epi32(pixels, 16), byte);
                const __m128i added = _mm_add_epi32(_mm_add_epi32(red, green), blue);
                // 3 * red + 2 * green + blue
                const __m128i weighted = _mm_add_epi32(added, _mm_add_epi32(_mm_add_epi32(red, red), green));
                __m128i* sumsAt = reinterpret_cast<__m128i*>(sums + c);
                __m128i* runningAt = reinterpret_cast<__m128i*>(running + c);
                const __m128i sum = _mm_loadu_si128(sumsAt);
                const __m128i tripled = _mm_add_epi32(sum, _mm_add_epi32(sum, sum));
                _mm_storeu_si128(runningAt,
                                 _mm_add_epi32(_mm_loadu_si128(runningAt), _mm_add_epi32(tripled, weighted)));
                _mm_storeu_si128(sumsAt, _mm_add_epi32(sum, added));
            }
        }
#endif
        for (; c < columns; ++c) {
            const std::uint32_t pixel = row[c * across];
            const std::uint32_t red = (pixel >> 16) & 0xFF;
            const std::uint32_t green = (pixel >> 8) & 0xFF;
            const std::uint32_t blue = pixel & 0xFF;
            // The running sum after red, after green and after blue.
            running[c] += 3 * sums[c] + 3 * red + 2 * green + blue;
            sums[c] += red + green + blue;
        }
    }
    void Reduce() {
        for (std::uint32_t& sum : sums_) sum %= kAdlerModulus;
        for (std::uint32_t& sum : running_) sum %= kAdlerModulus;
    }
    // The checksum of the columns' bytes one column after another; `bytesPerColumn` modulo the modulus.
    std::uint32_t Joined(std::uint64_t bytesPerColumn) const {
        std::uint64_t a = kEmptyChecksum;
        std::uint64_t b = 0;
        for (std::size_t c = 0; c < sums_.size(); ++c) {
            b = (b + bytesPerColumn * a + running_[c]) % kAdlerModulus;
            a = (a + sums_[c]) % kAdlerModulus;
        }
        return static_cast<std::uint32_t>((b << 16) | a);
    }

  private:
    std::vector<std::uint32_t> sums_;
    std::vector<std::uint32_t> running_;
};

// The index of the first of `count` adjacent pixels in the range, or `count`.
std::size_t FirstInRange(const std::uint32_t* pixels, std::size_t count, const ColourRange& range) {
    std::size_t i = 0;
#if defined(__SSE2__)
    // Four pixels at a time: a pixel is in the range when each of its bytes lies between the low and the high
    // byte; the fourth byte, which holds no colour, always does.
    auto packed = [](const std::array<std::uint8_t, 3>& bytes, std::uint32_t fourth) {
        return static_cast<int>(bytes[0] | bytes[1] << 8 | bytes[2] << 16 | fourth << 24);
    };
    const __m128i low = _mm_set1_epi32(packed(range.low, 0));
    const __m128i high = _mm_set1_epi32(packed(range.high, 0xFF));
    for (; i + 4 <= count; i += 4) {
        const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + i));
        const __m128i inside = _mm_and_si128(_mm_cmpeq_epi8(_mm_max_epu8(four, low), four),
                                             _mm_cmpeq_epi8(_mm_min_epu8(four, high), four));
        const auto bytes = static_cast<unsigned>(_mm_movemask_epi8(inside));
        // A bit for each pixel whose four bytes are all inside.
        const unsigned whole = bytes & (bytes >> 1) & (bytes >> 2) & (bytes >> 3) & 0x1111u;
        if (whole != 0) return i + static_cast<std::size_t>(std::countr_zero(whole)) / 4;
    }
#endif
    for (; i < count; ++i) {
        if (range.Contains(pixels[i])) return i;
    }
    return count;
}

}  // namespace

std::optional<PixelGrid> ClipGrid(const PixelGrid& grid, const Rect& area) {
    const std::int64_t step = std::max<std::int64_t>(grid.step, 1);
    const auto left = FirstOnLineFrom(grid.left, grid.right, step, area.left);
    const auto top = FirstOnLineFrom(grid.top, grid.bottom, step, area.top);
    if (!left || !top || *left >= area.right || *top >= area.bottom) return std::nullopt;
    PixelGrid clipped;
    clipped.left = *left;
    clipped.top = *top;
    clipped.right = LastOnLineUpTo(*left, grid.right, step, std::int64_t{area.right} - 1);
    clipped.bottom = LastOnLineUpTo(*top, grid.bottom, step, std::int64_t{area.bottom} - 1);
    clipped.step = step;
    return clipped;
}

Rect SnapshotArea(const PixelGrid& clipped) {
    return Rect{static_cast<int>(clipped.left), static_cast<int>(clipped.top),
                static_cast<int>(clipped.right + 1), static_cast<int>(clipped.bottom + 1)};
}

bool ColourRange::Contains(std::uint32_t colour) const {
    for (std::size_t i = 0; i < 3; ++i) {
        const auto component = static_cast<std::uint8_t>(colour >> (8 * i));
        if (component < low[i] || component > high[i]) return false;
    }
    return true;
}

ColourRange ShadeRange(std::uint32_t colour, int shade) {
    const int spread = std::clamp(shade, 0, 255);
    ColourRange range;
    for (std::size_t i = 0; i < 3; ++i) {
        const int component = static_cast<int>((colour >> (8 * i)) & 0xFF);
        range.low[i] = static_cast<std::uint8_t>(std::max(component - spread, 0));
        range.high[i] = static_cast<std::uint8_t>(std::min(component + spread, 255));
    }
    return range;
}

// Row by row, so that the snapshot is read in memory order; what a column-by-column scan finds first is the
// match with the smallest x, and of those the one in the first row to reach it. A row need only be read left
// of the best x so far.
std::optional<Point> FindColour(const ScreenSnapshot& snapshot, const PixelGrid& clipped,
                                const ColourRange& range) {
    // The range in the snapshot's byte order, so that no pixel needs converting.
    ColourRange inSnapshotOrder = range;
    std::swap(inSnapshotOrder.low[0], inSnapshotOrder.low[2]);
    std::swap(inSnapshotOrder.high[0], inSnapshotOrder.high[2]);
    const auto across = static_cast<std::size_t>(clipped.step);
    std::int64_t bestX = clipped.right + 1;
    std::int64_t bestY = 0;
    for (std::int64_t y = clipped.top; y <= clipped.bottom && bestX > clipped.left; y += clipped.step) {
        std::size_t at = Index(snapshot, clipped.left, y);
        if (across == 1) {
            const auto count = static_cast<std::size_t>(bestX - clipped.left);
            const std::size_t first = FirstInRange(&snapshot.pixels[at], count, inSnapshotOrder);
            if (first < count) {
                bestX = clipped.left + static_cast<std::int64_t>(first);
                bestY = y;
            }
            continue;
        }
        for (std::int64_t x = clipped.left; x < bestX; x += clipped.step, at += across) {
            if (inSnapshotOrder.Contains(snapshot.pixels[at])) {
                bestX = x;
                bestY = y;
                break;
            }
        }
    }
    if (bestX > clipped.right) return std::nullopt;
    return Point{static_cast<int>(bestX), static_cast<int>(bestY)};
}

// Column by column as the checksum is defined, but read row by row in memory order: each column's bytes are
// summed on their own across the rows, and the columns' sums are then joined in order as Adler-32 joins two
// runs of bytes. The bytes of each pixel (0x00RRGGBB) are red, green, blue.
std::uint32_t PixelChecksum(const ScreenSnapshot& snapshot, const PixelGrid& clipped) {
    const auto columns = static_cast<std::size_t>((clipped.right - clipped.left) / clipped.step + 1);
    const auto across = static_cast<std::size_t>(clipped.step);
    ColumnSums sums(columns);
    std::int64_t rowsSinceReduced = 0;
    for (std::int64_t y = clipped.top; y <= clipped.bottom; y += clipped.step) {
        sums.AddRow(&snapshot.pixels[Index(snapshot, clipped.left, y)], across);
        if (++rowsSinceReduced == ColumnSums::kRowsBetweenReductions) {
            sums.Reduce();
            rowsSinceReduced = 0;
        }
    }
    sums.Reduce();
    const std::uint64_t bytesPerColumn =
        static_cast<std::uint64_t>(3 * ((clipped.bottom - clipped.top) / clipped.step + 1)) % kAdlerModulus;
    return sums.Joined(bytesPerColumn);
}

}  // namespace tavrix
