// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/SortByFields.h"

#include <array>

namespace tabrix {

namespace {

// Turns the cells of the chosen columns into comparable keys and works out a row order from them,
// leaving the grid unmoved. SortByFieldsOrder has MakeFieldKey read a key for each record and
// field up front, then sorts record indexes through StableSortItems with FieldLess as the test,
// asking a later field just when the earlier ones tie. Date keys pass through ReadThreeGroups and
// ValidDay; DateOrderOf uses the same splitter to find the order that ReadDateKey takes.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The groups of digits of a text, with what stands between them.
struct DigitGroups {
    std::array<int, 3> values{};
    std::array<int, 3> lengths{};
    int count = 0;
};

// Three groups of digits separated by single separators, then the end or a blank (a time
// may follow). Nothing for any other text.
std::optional<DigitGroups> ReadThreeGroups(std::string_view text) {
    DigitGroups groups;
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') {
        ++i;
    }
    while (groups.count < 3) {
        int value = 0;
        int length = 0;
        // A fifth digit is taken in so that the length test below can refuse the group; stopping
        // there keeps `value` at 99999 or less, so a long run of digits cannot overflow it.
        while (i < text.size() && IsDigit(text[i]) && length < 5) {
            value = value * 10 + (text[i] - '0');
            ++length;
            ++i;
        }
        if (length == 0 || length > 4 || (i < text.size() && IsDigit(text[i]))) {
            return std::nullopt;
        }
        groups.values[groups.count] = value;
        groups.lengths[groups.count] = length;
        ++groups.count;
        if (groups.count == 3) {
            break;
        }
        if (i >= text.size()) {
            return std::nullopt;
        }
        const char separator = text[i];
        if (separator != '.' && separator != '/' && separator != '-' && separator != ' ') {
            return std::nullopt;
        }
        ++i;
    }
    // A full stop may close the date ("25. 11. 2013."), a blank may start a time.
    if (i < text.size() && text[i] == '.') {
        ++i;
    }
    if (i < text.size() && text[i] != ' ') {
        return std::nullopt;
    }
    return groups;
}

bool ValidDay(int year, int month, int day) {
    static constexpr int Days[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month is tested before it indexes Days. February counts 29 days here and the leap test
    // settles the last one: 29 February 2000 passes, 1900 and 2013 fail.
    if (month < 1 || month > 12 || day < 1 || day > Days[month - 1]) {
        return false;
    }
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month != 2 || day < 29 || leap;
}

} // namespace

DateOrder DateOrderOf(std::string_view formatted25November2013) {
    const std::optional<DigitGroups> groups = ReadThreeGroups(formatted25November2013);
    if (!groups) {
        return DateOrder::DayMonthYear;
    }
    // 25, 11 and 13 differ, so the first group alone tells the order: "11/25/13" starts with the
    // month.
    if (groups->values[0] == 11) {
        return DateOrder::MonthDayYear;
    }
    if (groups->values[0] == 2013 || groups->values[0] == 13) {
        return DateOrder::YearMonthDay;
    }
    return DateOrder::DayMonthYear;
}

std::optional<std::int32_t> ReadDateKey(std::string_view text, DateOrder order) {
    const std::optional<DigitGroups> groups = ReadThreeGroups(text);
    if (!groups) {
        return std::nullopt;
    }
    const auto& v = groups->values;
    int year = 0;
    int month = 0;
    int day = 0;
    int yearDigits = 0;
    if (groups->lengths[0] == 4 || order == DateOrder::YearMonthDay) {
        year = v[0];
        month = v[1];
        day = v[2];
        yearDigits = groups->lengths[0];
    } else if (order == DateOrder::MonthDayYear) {
        month = v[0];
        day = v[1];
        year = v[2];
        yearDigits = groups->lengths[2];
    } else {
        day = v[0];
        month = v[1];
        year = v[2];
        yearDigits = groups->lengths[2];
    }
    // 49 becomes 2049 and 50 becomes 1950; a year of one or three digits is refused.
    if (yearDigits == 2) {
        year += year < 50 ? 2000 : 1900;
    } else if (yearDigits != 4) {
        return std::nullopt;
    }
    if (!ValidDay(year, month, day)) {
        return std::nullopt;
    }
    // Month and day together reach 1231 at most, so they cannot spill into the year: 25 November
    // 2013 gives 20131125. The largest key, 99991231, fits 32 bits.
    return year * 10000 + month * 100 + day;
}

FieldKey MakeFieldKey(std::string_view text, SortKind kind, char decimalSeparator,
                      DateOrder dateOrder) {
    FieldKey key;
    // Kept even when a value is read, because a Text comparison falls back on it when the other
    // key has no value.
    key.text = text;
    if (kind == SortKind::Date) {
        if (const std::optional<std::int32_t> date = ReadDateKey(text, dateOrder)) {
            key.value = *date;
            key.readsAsValue = true;
        }
    } else if (const std::optional<long double> number = ReadSortNumber(text, decimalSeparator)) {
        key.value = *number;
        key.readsAsValue = true;
    }
    return key;
}

bool FieldLess(const FieldKey& a, const FieldKey& b, const SortField& field) {
    if (field.kind == SortKind::Text) {
        // The comparison of Sort normal and Sort reverse.
        const FieldKey& first = field.descending ? b : a;
        const FieldKey& second = field.descending ? a : b;
        // Values and bytes can disagree in a circle: "2" < "10" by value, but "10" < "1a" and "1a"
        // < "2" by bytes.
        if (first.readsAsValue && second.readsAsValue) {
            return first.value < second.value;
        }
        return first.text < second.text;
    }
    // Texts that are no number (or date) come last in either direction.
    if (a.readsAsValue != b.readsAsValue) {
        return a.readsAsValue;
    }
    if (a.readsAsValue) {
        // Descending swaps the operands instead of negating the answer, so equal keys still give
        // false both ways.
        return field.descending ? b.value < a.value : a.value < b.value;
    }
    return field.descending ? b.text < a.text : a.text < b.text;
}

std::vector<int> SortByFieldsOrder(const TStringGrid& grid, std::span<const SortField> fields,
                                   char decimalSeparator, DateOrder dateOrder) {
    const int records = grid.RowCount() - 1;
    std::vector<int> order(static_cast<std::size_t>(grid.RowCount()));
    for (int r = 0; r < grid.RowCount(); ++r) {
        order[static_cast<std::size_t>(r)] = r;
    }
    // This also stops a grid without rows, where `records` is -1, before the unsigned cast below.
    if (records < 2 || fields.empty()) {
        return order;
    }
    // keys[f * records + (r - 1)]: the key of record r in field f.
    const std::size_t stride = static_cast<std::size_t>(records);
    std::vector<FieldKey> keys(fields.size() * stride);
    for (std::size_t f = 0; f < fields.size(); ++f) {
        for (int r = 1; r <= records; ++r) {
            keys[f * stride + static_cast<std::size_t>(r - 1)] = MakeFieldKey(
                grid.Cell(fields[f].col, r), fields[f].kind, decimalSeparator, dateOrder);
        }
    }
    std::vector<int> items(stride);
    for (int i = 0; i < records; ++i) {
        items[static_cast<std::size_t>(i)] = i;
    }
    StableSortItems(items, [&](int a, int b) {
        for (std::size_t f = 0; f < fields.size(); ++f) {
            const FieldKey& keyA = keys[f * stride + static_cast<std::size_t>(a)];
            const FieldKey& keyB = keys[f * stride + static_cast<std::size_t>(b)];
            if (FieldLess(keyA, keyB, fields[f])) {
                return true;
            }
            // A false answer above means equal or after; asking in reverse tells the two apart,
            // and a tie moves on to the next field.
            if (FieldLess(keyB, keyA, fields[f])) {
                return false;
            }
        }
        return false;
    });
    // Items count from 0 and rows from 1, so both sides shift by one: items {2, 0, 1} give order
    // {0, 3, 1, 2}.
    for (int i = 0; i < records; ++i) {
        order[static_cast<std::size_t>(i + 1)] = items[static_cast<std::size_t>(i)] + 1;
    }
    return order;
}

} // namespace tabrix
