// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editing/Sort.h"
#include "table/TStringGrid.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace tabrix {

// Sorting the records on up to three fields at once (Tools > Sort by...). Unlike Sort
// normal and Sort reverse, the sort is stable: records equal in every key keep their order.

// How a field's texts compare.
enum class SortKind {
    Text,   // as Sort normal compares: as numbers when both read as numbers, else as bytes
    Number, // texts that read as numbers by value, the others after them by their bytes
    Date,   // texts that read as dates by date, the others after them by their bytes
};

struct SortField {
    int col = 1;
    bool descending = false;
    SortKind kind = SortKind::Text;
};

// The order of day, month and year in the user's short date format.
enum class DateOrder { DayMonthYear, MonthDayYear, YearMonthDay };

// The order a short date format shows 25 November 2013 in ("25.11.2013", "11/25/13",
// "2013-11-25"); day, month, year when it cannot tell.
DateOrder DateOrderOf(std::string_view formatted25November2013);

// A date text as a number that orders dates (year * 10000 + month * 100 + day): three
// groups of digits separated by one of "./-" or a blank (a time after the date is
// ignored), in `order`, or year first when the first group has four digits. A year of two
// digits lies in 1950 ... 2049. Nothing when the text is no valid date.
std::optional<std::int32_t> ReadDateKey(std::string_view text, DateOrder order);

// A record's key in one field, read once per sort.
struct FieldKey {
    long double value = 0; // the number or the date
    std::string_view text; // points into the grid
    bool readsAsValue = false;
};
FieldKey MakeFieldKey(std::string_view text, SortKind kind, char decimalSeparator,
                      DateOrder dateOrder);
// True when key `a` comes before key `b` for the field; false both ways for equal keys.
bool FieldLess(const FieldKey& a, const FieldKey& b, const SortField& field);

// A stable merge sort of `items` by `less`. It stays inside the list whatever `less`
// answers, so an order test that is not a strict order (Text on mixed keys) cannot harm it.
template <class Less> void StableSortItems(std::vector<int>& items, Less less);

// The order the fields give the records, without moving them: `order[r]` is the row
// whose record belongs in row r (order[0] is 0), as ApplyRowOrder takes it.
std::vector<int> SortByFieldsOrder(const TStringGrid& grid, std::span<const SortField> fields,
                                   char decimalSeparator, DateOrder dateOrder);

template <class Less> void StableSortItems(std::vector<int>& items, Less less) {
    const std::size_t count = items.size();
    constexpr std::size_t Run = 24;
    // Short runs by insertion, each item moving left only past items greater than it.
    for (std::size_t start = 0; start < count; start += Run) {
        const std::size_t end = std::min(count, start + Run);
        for (std::size_t i = start + 1; i < end; ++i) {
            const int item = items[i];
            std::size_t j = i;
            while (j > start && less(item, items[j - 1])) {
                items[j] = items[j - 1];
                --j;
            }
            items[j] = item;
        }
    }
    // Then runs merged pairwise; on a tie the left run's item goes first.
    std::vector<int> buffer(count);
    std::vector<int>* from = &items;
    std::vector<int>* to = &buffer;
    for (std::size_t width = Run; width < count; width *= 2) {
        for (std::size_t left = 0; left < count; left += 2 * width) {
            const std::size_t middle = std::min(count, left + width);
            const std::size_t right = std::min(count, left + 2 * width);
            std::size_t a = left;
            std::size_t b = middle;
            std::size_t out = left;
            while (a < middle && b < right) {
                (*to)[out++] = less((*from)[b], (*from)[a]) ? (*from)[b++] : (*from)[a++];
            }
            while (a < middle) {
                (*to)[out++] = (*from)[a++];
            }
            while (b < right) {
                (*to)[out++] = (*from)[b++];
            }
        }
        std::swap(from, to);
    }
    if (from != &items) {
        items = std::move(*from);
    }
}

} // namespace tabrix
