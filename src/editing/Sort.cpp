// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/Sort.h"

#include "editing/SortOrder.h"

#include <algorithm>
#include <array>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <locale.h>
#include <string>
#include <utility>

namespace tabrix {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// strtold follows the process's locale, which the GUI sets from the user's settings; the
// normalised text below always uses "." so it is read in the C locale.
locale_t CLocale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
    return c;
}

// Powers of ten that extended precision holds exactly (5^27 < 2^64).
constexpr int ExactPowers = 27;
long double PowerOfTen(int k) {
    static const auto table = [] {
        std::array<long double, ExactPowers + 1> powers{};
        long double p = 1;
        for (int i = 0; i <= ExactPowers; ++i) {
            powers[i] = p;
            p *= 10;
        }
        return powers;
    }();
    return table[k];
}

template <bool Ascending> bool Less(const SortKey& a, const SortKey& b) {
    if (a.isNumber && b.isNumber) {
        return Ascending ? a.number < b.number : a.number > b.number;
    }
    return Ascending ? a.text < b.text : a.text > b.text;
}

// How many key visits pass between two polls of the progress callback: a few
// milliseconds of work, even with long keys.
constexpr std::int64_t WorkBetweenPolls = 1 << 16;

template <bool Ascending>
bool PartitionSort(std::vector<SortKey>& keys, int lo, int hi, const SortProgress& progress) {
    std::vector<std::pair<int, int>> pending; // right parts still to sort, innermost last
    const int total = hi - lo + 1;
    int settled = 0;
    std::int64_t work = 0;
    for (;;) {
        if (progress) {
            work += hi - lo + 1;
            if (work >= WorkBetweenPolls) {
                work = 0;
                if (!progress(std::clamp(settled, 0, total), total)) {
                    return false;
                }
            }
        }
        int i = lo;
        int j = hi;
        const SortKey pivot = keys[lo + (hi - lo) / 2];
        while (i < j) {
            // The pivot's key, and after a swap the two keys just exchanged, stop these
            // scans inside lo ... hi; the bounds only guard against a broken order test.
            while (i <= hi && Less<Ascending>(keys[i], pivot)) {
                ++i;
            }
            while (j >= lo && Less<Ascending>(pivot, keys[j])) {
                --j;
            }
            if (i <= j) {
                std::swap(keys[i], keys[j]);
                ++i;
                --j;
            }
        }
        // The two parts can share one key (when the scans meet on it), so the left part is
        // sorted first, as the recursive form does.
        settled += (hi - lo + 1) - (j > lo ? j - lo + 1 : 0) - (i < hi ? hi - i + 1 : 0);
        if (i < hi) {
            pending.emplace_back(i, hi);
        }
        if (j > lo) {
            hi = j;
            continue;
        }
        if (pending.empty()) {
            return true;
        }
        std::tie(lo, hi) = pending.back();
        pending.pop_back();
    }
}

} // namespace

std::optional<long double> ReadSortNumber(std::string_view text, char decimalSeparator) {
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n && text[i] == ' ') {
        ++i;
    }
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::size_t intStart = i;
    while (i < n && IsDigit(text[i])) {
        ++i;
    }
    const std::string_view intDigits = text.substr(intStart, i - intStart);
    bool separator = false;
    std::string_view fracDigits;
    if (i < n && text[i] == decimalSeparator) {
        separator = true;
        const std::size_t fracStart = ++i;
        while (i < n && IsDigit(text[i])) {
            ++i;
        }
        fracDigits = text.substr(fracStart, i - fracStart);
    }
    if (intDigits.empty() && !separator) {
        return std::nullopt;
    }
    bool negativeExponent = false;
    std::string_view expDigits;
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            ++i;
        }
        const std::size_t expStart = i;
        while (i < n && IsDigit(text[i])) {
            ++i;
        }
        expDigits = text.substr(expStart, i - expStart);
    }
    while (i < n && text[i] == ' ') {
        ++i;
    }
    if (i != n) {
        return std::nullopt;
    }

    // Short numbers (at most 19 significant digits, a small exponent) are one exact integer
    // times or divided by one exact power of ten: a single rounding, the same result as the
    // full conversion below, at a fraction of its cost.
    {
        std::uint64_t mantissa = 0;
        int digits = 0;
        bool fits = true;
        for (std::string_view part : {intDigits, fracDigits}) {
            for (char c : part) {
                if (digits == 0 && c == '0') {
                    continue; // leading zeros carry no precision
                }
                if (++digits > 19) {
                    fits = false;
                    break;
                }
                mantissa = mantissa * 10 + static_cast<unsigned>(c - '0');
            }
        }
        int exponent = 0;
        if (fits && expDigits.size() <= 4) {
            for (char c : expDigits) {
                exponent = exponent * 10 + (c - '0');
            }
            exponent =
                (negativeExponent ? -exponent : exponent) - static_cast<int>(fracDigits.size());
            if (mantissa == 0) {
                return negative ? -0.0L : 0.0L;
            }
            if (exponent >= -ExactPowers && exponent <= ExactPowers) {
                long double value = static_cast<long double>(mantissa);
                if (exponent > 0) {
                    value *= PowerOfTen(exponent);
                } else if (exponent < 0) {
                    value /= PowerOfTen(-exponent);
                }
                return negative ? -value : value;
            }
        }
    }

    std::string normal;
    normal.reserve(text.size() + 4);
    if (negative) {
        normal += '-';
    }
    if (intDigits.empty()) {
        normal += '0';
    }
    normal += intDigits;
    normal += '.';
    normal += fracDigits;
    if (!expDigits.empty()) {
        normal += negativeExponent ? "e-" : "e";
        normal += expDigits;
    }
    const long double value = strtold_l(normal.c_str(), nullptr, CLocale());
    // Overflow is not a number; underflow reads as the nearest small value or zero.
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

SortKey MakeSortKey(std::string_view text, char decimalSeparator, int row) {
    SortKey key;
    key.text = text;
    key.row = row;
    if (const auto number = ReadSortNumber(text, decimalSeparator)) {
        key.number = *number;
        key.isNumber = true;
    }
    return key;
}

bool SortLess(const SortKey& a, const SortKey& b, int direction) {
    return direction == 1 ? Less<true>(a, b) : Less<false>(a, b);
}

void QuickSortRows(std::vector<SortKey>& keys, int lo, int hi, int direction) {
    QuickSortRows(keys, lo, hi, direction, SortProgress{});
}

bool QuickSortRows(std::vector<SortKey>& keys, int lo, int hi, int direction,
                   const SortProgress& progress) {
    lo = std::max(lo, 0);
    hi = std::min(hi, static_cast<int>(keys.size()) - 1);
    if (lo >= hi) {
        return true; // no comparison would happen
    }
    return direction == 1 ? PartitionSort<true>(keys, lo, hi, progress)
                          : PartitionSort<false>(keys, lo, hi, progress);
}

std::vector<int> SortRecords(TStringGrid& grid, int sortCol, int direction, char separator,
                             const SortProgress& progress) {
    // The order first, then the row handles moved to it: no cell text is copied, and a
    // cancelled sort has changed nothing.
    std::optional<std::vector<int>> order =
        SortedRowOrder(grid, sortCol, direction, separator, progress);
    if (!order) {
        return {};
    }
    ApplyRowOrder(grid, *order);
    return std::move(*order);
}

} // namespace tabrix
