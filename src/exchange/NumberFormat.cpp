// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <tuple>
#include <vector>

namespace tabrix {

namespace {

// Turns a number into the text that a spreadsheet format code shows for it. The code is split into
// sections, each section is parsed into tokens, and one section is chosen by its condition or by
// the sign of the value. That section is then rendered as a date, a fraction or a plain number.
// The general form, with up to fifteen significant digits, is the fallback for values that are not
// finite, for sections that say nothing about numbers and for values a renderer cannot show. No
// state is kept between calls.
char Lower(char c) {
    // Only ASCII letters change, whatever the locale; the bytes of a multi-byte character pass as
    // they are.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool StartsWithNoCase(std::string_view text, std::size_t at, std::string_view word) {
    // Tested first, so that the loop never reads past the end of the text.
    if (at + word.size() > text.size()) {
        return false;
    }
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (Lower(text[at + i]) != Lower(word[i])) {
            return false;
        }
    }
    return true;
}

// The sections of a format code, split at ";" outside quotes, brackets and escapes.
std::vector<std::string> Sections(std::string_view code) {
    // There is at least one section, even for an empty code; FormatNumber relies on that when it
    // picks one by index.
    std::vector<std::string> sections(1);
    bool quoted = false;
    bool bracket = false;
    for (std::size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        // An escaped character is copied together with its backslash, because Parse reads the
        // escape again. Taking both at once keeps an escaped quote, bracket or semicolon from
        // changing the state here.
        if (!quoted && !bracket && c == '\\' && i + 1 < code.size()) {
            sections.back() += c;
            sections.back() += code[++i];
            continue;
        }
        // Quotes and brackets stay in the section's text for Parse. A quote inside brackets and a
        // bracket inside quotes are plain characters.
        if (c == '"' && !bracket) {
            quoted = !quoted;
        } else if (!quoted && c == '[') {
            bracket = true;
        } else if (!quoted && c == ']') {
            bracket = false;
        } else if (!quoted && !bracket && c == ';') {
            // An empty section still counts, since sections are chosen by position: "0;;" gives
            // three.
            sections.emplace_back();
            continue;
        }
        sections.back() += c;
    }
    return sections;
}

// What a token stands for. Month is provisional while Parse runs: its last step turns some of them
// into Minute.
enum class Kind {
    Literal,
    Digit,   // 0 # ?
    Point,   // .
    Comma,   // ,
    Percent, // %
    Exponent,
    Slash,
    General,
    Year,
    Month,
    Day,
    Hour,
    Minute,
    Second,
    SubSecond, // the digits after seconds
    AmPm,
    ElapsedHours,
    ElapsedMinutes,
    ElapsedSeconds,
};

// Date and time letters leave the text empty, as FormatDate writes them from kind and count alone.
struct Token {
    Kind kind;
    std::string text; // Literal: the text; Digit: the placeholder; Exponent: "+" or "-"
    int count = 1;    // letters of a date token; digits of an exponent or a sub-second
};

struct Section {
    std::vector<Token> tokens;
    std::optional<std::pair<std::string, double>> condition; // [<0], [>=100] ...
    // Set by any date or time token. It sends the whole section to FormatDate, even if it has
    // digit places too.
    bool isDate = false;
};

// Reads the section from left to right, one token a turn. The order of the tests matters: quotes
// and escapes come first, and whole words such as "general" and "am/pm" come before the single
// letters, or their "e", "a" and "m" would be taken for date letters. Characters with no meaning
// of their own become literals.
Section Parse(std::string_view code) {
    Section section;
    std::vector<Token>& tokens = section.tokens;
    auto literal = [&tokens](std::string_view text) {
        if (!tokens.empty() && tokens.back().kind == Kind::Literal) {
            tokens.back().text += text;
        } else {
            tokens.push_back({Kind::Literal, std::string(text)});
        }
    };
    std::size_t i = 0;
    while (i < code.size()) {
        const char c = code[i];
        const char l = Lower(c);
        if (c == '"') {
            const std::size_t end = code.find('"', i + 1);
            literal(
                code.substr(i + 1, (end == std::string_view::npos ? code.size() : end) - i - 1));
            // A quote that is never closed takes the rest of the section as its text.
            i = end == std::string_view::npos ? code.size() : end + 1;
        } else if (c == '\\' && i + 1 < code.size()) {
            literal(code.substr(i + 1, 1));
            i += 2;
        } else if (c == '_' && i + 1 < code.size()) {
            // With "#,##0_);(#,##0)" the value 5 becomes "5 " and -5 becomes "(5)", so the digits
            // line up at the right.
            literal(" "); // the width of the next character
            i += 2;
        } else if (c == '*' && i + 1 < code.size()) {
            i += 2; // a fill to the width of the cell: nothing in a text
        } else if (c == '[') {
            const std::size_t end = code.find(']', i);
            const std::string_view inside =
                code.substr(i + 1, (end == std::string_view::npos ? code.size() : end) - i - 1);
            i = end == std::string_view::npos ? code.size() : end + 1;
            // The operator has one or two characters and the rest is the bound: "[>=100]" gives
            // ">=" and 100. A bound that is not a number reads as 0.
            if (!inside.empty() && (inside[0] == '<' || inside[0] == '>' || inside[0] == '=')) {
                std::size_t op = 1;
                if (inside.size() > 1 && (inside[1] == '=' || inside[1] == '>')) {
                    op = 2;
                }
                section.condition = {std::string(inside.substr(0, op)),
                                     std::atof(std::string(inside.substr(op)).c_str())};
            } else if (!inside.empty() && inside[0] == '$') {
                // [$€-407]: a currency symbol and a locale; [$-409]: a locale only.
                const std::size_t dash = inside.find('-');
                // The symbol lies between the "$" and the dash. In "$-409" the dash is at 1, so
                // the length is 0 and the literal is empty.
                literal(
                    inside.substr(1, (dash == std::string_view::npos ? inside.size() : dash) - 1));
            } else if (!inside.empty() && (Lower(inside[0]) == 'h' || Lower(inside[0]) == 'm' ||
                                           Lower(inside[0]) == 's')) {
                const Kind kind = Lower(inside[0]) == 'h'   ? Kind::ElapsedHours
                                  : Lower(inside[0]) == 'm' ? Kind::ElapsedMinutes
                                                            : Kind::ElapsedSeconds;
                // The number of letters is the least width: "[hh]" shows five hours as "05".
                tokens.push_back({kind, "", static_cast<int>(inside.size())});
                section.isDate = true;
            }
            // Colours ([Red], [Color 3]) and anything else show nothing.
        } else if (StartsWithNoCase(code, i, "general")) {
            tokens.push_back({Kind::General, ""});
            i += 7;
        } else if (StartsWithNoCase(code, i, "am/pm")) {
            tokens.push_back({Kind::AmPm, "AM/PM"});
            section.isDate = true;
            i += 5;
        } else if (StartsWithNoCase(code, i, "a/p")) {
            tokens.push_back({Kind::AmPm, "A/P"});
            section.isDate = true;
            i += 3;
        } else if (c == '0' || c == '#' || c == '?') {
            tokens.push_back({Kind::Digit, std::string(1, c)});
            ++i;
        } else if (c == '.') {
            // After seconds, zeros are the seconds' fraction.
            if (!tokens.empty() && tokens.back().kind == Kind::Second && i + 1 < code.size() &&
                code[i + 1] == '0') {
                // "ss.00" becomes a Second and a SubSecond of 2. The point is part of the
                // SubSecond, and FormatDate writes it again.
                std::size_t n = 0;
                while (i + 1 + n < code.size() && code[i + 1 + n] == '0') {
                    ++n;
                }
                tokens.push_back({Kind::SubSecond, "", static_cast<int>(n)});
                i += 1 + n;
            } else {
                tokens.push_back({Kind::Point, "."});
                ++i;
            }
        } else if (c == ',') {
            tokens.push_back({Kind::Comma, ","});
            ++i;
        } else if (c == '%') {
            tokens.push_back({Kind::Percent, "%"});
            ++i;
        } else if (l == 'e' && i + 1 < code.size() && (code[i + 1] == '+' || code[i + 1] == '-')) {
            // An "e" with a sign after it is an exponent; without one it falls through to the year
            // below. "0.00E+00" gives the text "+" and a count of 2.
            std::size_t n = 0;
            while (i + 2 + n < code.size() && (code[i + 2 + n] == '0' || code[i + 2 + n] == '#')) {
                ++n;
            }
            tokens.push_back({Kind::Exponent, std::string(1, code[i + 1]), static_cast<int>(n)});
            i += 2 + n;
        } else if (c == '/') {
            tokens.push_back({Kind::Slash, "/"});
            ++i;
        } else if (l == 'y' || l == 'm' || l == 'd' || l == 'h' || l == 's' || l == 'e' ||
                   l == 'n' || l == 'a') {
            // Fewer than three "a" are plain text. One letter is taken, and the next is looked at
            // afresh.
            if (l == 'a' && !StartsWithNoCase(code, i, "aaa")) {
                literal(code.substr(i, 1));
                ++i;
                continue;
            }
            // A run of one letter, in either case, is a single token, and its length selects the
            // form shown.
            std::size_t n = 0;
            while (i + n < code.size() && Lower(code[i + n]) == l) {
                ++n;
            }
            Kind kind = Kind::Year;
            int count = static_cast<int>(n);
            switch (l) {
            case 'y':
            case 'e':
                kind = Kind::Year;
                // A year written with "e" has four digits however many letters there are.
                count = l == 'e' ? 4 : count;
                break;
            case 'm':
                kind = Kind::Month;
                break;
            case 'd':
                kind = Kind::Day;
                break;
            case 'a': // LibreOffice's day names: aaa, aaaa
                kind = Kind::Day;
                // Brought to the counts of "d", where 3 is the short day name and 4 the full one.
                count = n >= 4 ? 4 : 3;
                break;
            case 'n': // nn, nnn: day names
                kind = Kind::Day;
                // One letter fewer than with "d": "nn" is the short name, "nnn" the full one.
                count = n >= 3 ? 4 : 3;
                break;
            case 'h':
                kind = Kind::Hour;
                break;
            default:
                kind = Kind::Second;
                break;
            }
            tokens.push_back({kind, "", count});
            section.isDate = true;
            i += n;
        } else {
            literal(code.substr(i, 1));
            ++i;
        }
    }
    // "m" right after hours, or right before seconds, means minutes.
    for (std::size_t t = 0; t < tokens.size(); ++t) {
        // Three letters or more are month names and never minutes. This has to wait until all
        // tokens are read, because the seconds that decide may come later.
        if (tokens[t].kind != Kind::Month || tokens[t].count > 2) {
            continue;
        }
        // Looks at the nearest token before it that is not a literal. In "m/d/yyyy h:mm" the
        // second "m" token finds the hour behind the ":" and becomes minutes, while the first has
        // nothing before it and a Slash after it, and stays a month.
        for (std::size_t b = t; b-- > 0;) {
            if (tokens[b].kind == Kind::Literal) {
                continue;
            }
            if (tokens[b].kind == Kind::Hour || tokens[b].kind == Kind::ElapsedHours) {
                tokens[t].kind = Kind::Minute;
            }
            break;
        }
        // The same search forwards, for codes such as "mm:ss" that have no hour.
        for (std::size_t a = t + 1; a < tokens.size(); ++a) {
            if (tokens[a].kind == Kind::Literal) {
                continue;
            }
            if (tokens[a].kind == Kind::Second || tokens[a].kind == Kind::ElapsedSeconds) {
                tokens[t].kind = Kind::Minute;
            }
            break;
        }
    }
    return section;
}

// --- dates ---

struct CivilDate {
    // Month and day count from 1, so the month name is looked up at month - 1.
    std::int64_t year;
    int month;
    int day;
};

// Days since 1970-01-01 to a civil date (proleptic Gregorian).
CivilDate CivilFromDays(std::int64_t z) {
    // Moves the start to a 1 March, so that a leap day is the last day of its year and needs no
    // special case. Day 0 gives era 4, day 135080 of the era, year 369 of the era and day 306 of
    // that year, which comes out as 1970-01-01.
    z += 719468;
    // Division rounds toward zero, so negative days are shifted first to round down: -1 belongs to
    // era -1, as its day 146096. That keeps the values below from being negative.
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months count from March as 0 here; five of them in a row have 153 days.
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February end the year that began in March, so they belong to the next civil
    // year.
    return {yoe + era * 400 + (m <= 2 ? 1 : 0), m, d};
}

constexpr const char* MonthNames[] = {"January",   "February", "March",    "April",
                                      "May",       "June",     "July",     "August",
                                      "September", "October",  "November", "December"};
// Starts with Sunday, to match the weekday computed in FormatDate.
constexpr const char* DayNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                    "Thursday", "Friday", "Saturday"};

// The width is a minimum and does not count the sign: -5 at width 2 is "-05", and longer numbers
// are not cut.
std::string Padded(std::int64_t value, int width) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (static_cast<int>(digits.size()) < width) {
        digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
    }
    return value < 0 ? "-" + digits : digits;
}

// Turns the serial number into a count of the smallest unit shown, then takes days, hours, minutes
// and seconds from that one integer, so that the parts agree with each other. In "yyyy-mm-dd
// hh:mm", 44197.75 is day 44197 and 64800 seconds: "2021-01-01 18:00".
std::string FormatDate(double value, const Section& section, bool date1904) {
    // Beyond the year 9999 and before year 0 no date is shown: the number as it is.
    if (std::fabs(value) > 3e6) {
        return GeneralNumber(value);
    }
    // A pass of its own, because the hour is written before the AM/PM or the fraction that decides
    // how it looks has been reached.
    int subDigits = 0;
    bool ampm = false;
    for (const Token& t : section.tokens) {
        if (t.kind == Kind::SubSecond) {
            subDigits = std::max(subDigits, std::min(t.count, 3)); // milliseconds at most
        }
        ampm = ampm || t.kind == Kind::AmPm;
    }
    // Whole units of the smallest part shown.
    const double unitsPerDay = 86400.0 * std::pow(10.0, subDigits);
    // Cut, not rounded, to the smallest part shown, as LibreOffice shows times.
    const double totalUnits = std::floor(value * unitsPerDay + 1e-6);
    // At most 3e6 days in milliseconds, under 2.6e14, so the cast cannot overflow.
    const std::int64_t units = static_cast<std::int64_t>(totalUnits);
    const std::int64_t perDay = static_cast<std::int64_t>(unitsPerDay);
    std::int64_t days = units / perDay;
    std::int64_t rest = units % perDay;
    // The time of day has to count forward from midnight. For -0.25 the remainder is -21600
    // seconds; a day is added to it and taken from the days, giving 18:00 on the day before.
    if (rest < 0) {
        rest += perDay;
        --days;
    }
    // Units in a second: 1, 10, 100 or 1000, by the digits shown.
    const std::int64_t scale = perDay / 86400;
    const std::int64_t seconds = rest / scale;
    const std::int64_t fraction = rest % scale;
    // Serial 0 is 1899-12-30 (25569 days before 1970-01-01), or 1904-01-01.
    const CivilDate date = CivilFromDays(days - (date1904 ? 24107 : 25569));
    // The remainder lies between -6 and 6, and adding 11 makes it positive before the second one.
    // 1970-01-01 gives 4, a Thursday.
    const int weekday = static_cast<int>(((days - (date1904 ? 24107 : 25569)) % 7 + 11) % 7);
    const std::int64_t hour = seconds / 3600;
    const std::int64_t minute = seconds / 60 % 60;
    const std::int64_t second = seconds % 60;
    // Elapsed times start from the value itself and do not wrap at a day: 1.5 shows as 36 under
    // "[h]".
    const double totalSeconds = value * 86400.0;

    std::string out;
    for (const Token& t : section.tokens) {
        switch (t.kind) {
        case Kind::Year:
            out += t.count <= 2 ? Padded(date.year % 100, 2) : Padded(date.year, 4);
            break;
        case Kind::Month:
            if (t.count <= 2) {
                out += Padded(date.month, t.count);
            } else if (t.count == 3) {
                out += std::string(MonthNames[date.month - 1]).substr(0, 3);
            } else if (t.count == 4) {
                out += MonthNames[date.month - 1];
            } else {
                // Five letters or more give the initial: "J" for January.
                out += MonthNames[date.month - 1][0];
            }
            break;
        case Kind::Day:
            if (t.count <= 2) {
                out += Padded(date.day, t.count);
            } else if (t.count == 3) {
                out += std::string(DayNames[weekday]).substr(0, 3);
            } else {
                out += DayNames[weekday];
            }
            break;
        case Kind::Hour: {
            std::int64_t h = hour;
            if (ampm) {
                // Hour 0 and hour 12 both show as 12, and 13 as 1.
                h = h % 12 == 0 ? 12 : h % 12;
            }
            out += Padded(h, std::min(t.count, 2));
            break;
        }
        case Kind::Minute:
            out += Padded(minute, std::min(t.count, 2));
            break;
        case Kind::Second:
            out += Padded(second, std::min(t.count, 2));
            break;
        case Kind::SubSecond:
            // The fraction has subDigits digits, and a token that shows fewer drops the last ones.
            // Under "ss.00" a quarter of a second is 25 hundredths, written ".25"; "ss.00000"
            // still shows three digits, the most that are computed.
            out += "." + Padded(fraction / static_cast<std::int64_t>(
                                               std::pow(10.0, std::max(0, subDigits - t.count))),
                                std::min(t.count, subDigits));
            break;
        case Kind::AmPm:
            if (t.text == "A/P") {
                out += hour < 12 ? "A" : "P";
            } else {
                out += hour < 12 ? "AM" : "PM";
            }
            break;
        case Kind::ElapsedHours:
            // The small addition keeps a product that lands just under a whole hour from losing
            // that hour.
            out +=
                Padded(static_cast<std::int64_t>(std::floor(totalSeconds / 3600 + 1e-9)), t.count);
            break;
        case Kind::ElapsedMinutes:
            out += Padded(static_cast<std::int64_t>(std::floor(totalSeconds / 60 + 1e-9)), t.count);
            break;
        case Kind::ElapsedSeconds:
            out += Padded(static_cast<std::int64_t>(std::round(totalSeconds)), t.count);
            break;
        case Kind::General:
            out += GeneralNumber(value);
            break;
        case Kind::Digit:
        case Kind::Point:
        case Kind::Comma:
        case Kind::Percent:
        case Kind::Exponent:
        case Kind::Slash:
        case Kind::Literal:
            // In a date these are plain characters: the Slash tokens of "m/d/yyyy" come out as
            // "/".
            out += t.text;
            break;
        }
    }
    return out;
}

// --- numbers ---

std::string Grouped(const std::string& digits) {
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // Counts the digits still to come, so the groups are formed from the right: "1234567"
        // becomes "1,234,567". The argument has to be digits only, without a sign.
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            out += ',';
        }
        out += digits[i];
    }
    return out;
}

// The digits of `value` (not negative) rounded to `decimals`: integer part and fraction.
std::pair<std::string, std::string> Digits(double value, int decimals) {
    // Halves round away from zero, as spreadsheets round them (printf rounds to even).
    const double scale = std::pow(10.0, decimals);
    // 0.125 to two decimals is scaled to 12.5, rounded to 13 and shown as 0.13. From 1e15 on the
    // scaled value is near the limit of a double's precision, and the rounding is left to printf.
    if (value * scale < 1e15) {
        value = std::round(value * scale) / scale;
    }
    // Large enough for what FormatPlainNumber passes: below 1e300 with at most 30 decimals.
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    const std::string text = buffer;
    const std::size_t point = text.find('.');
    // No point is printed when there are no decimals.
    if (point == std::string::npos) {
        return {text, ""};
    }
    return {text.substr(0, point), text.substr(point + 1)};
}

// Integer placeholders and fraction placeholders rendered from digit strings.
std::string IntegerPart(std::string digits, const std::string& placeholders, bool grouping) {
    const std::size_t zeros =
        static_cast<std::size_t>(std::count(placeholders.begin(), placeholders.end(), '0'));
    const std::size_t spaces =
        static_cast<std::size_t>(std::count(placeholders.begin(), placeholders.end(), '?'));
    // Without a "0" place a zero integer part disappears: "#.##" shows 0.5 as ".5".
    if (digits == "0" && zeros == 0) {
        digits.clear();
    }
    // Zeros go in before the grouping, so that they get commas too: 5 under "0,000" is "0,005".
    if (digits.size() < zeros) {
        digits.insert(0, zeros - digits.size(), '0');
    }
    if (grouping) {
        digits = Grouped(digits);
    }
    if (digits.size() < zeros + spaces) {
        digits.insert(0, zeros + spaces - digits.size(), ' ');
    }
    return digits;
}

// Digits filled into places with literals among them, from the right; digits beyond the
// places go before the first.
std::string FilledPlaces(std::string digits, const std::string& places,
                         const std::vector<std::string>& literals) {
    if (digits == "0") {
        digits.clear(); // a "0" place shows the zero
    }
    std::string out;
    std::size_t literal = literals.size();
    // Walks the places from the right and takes digits from the end. "000-00-0000" with 123456789
    // gives "123-45-6789". A "#" place with no digit left adds nothing.
    for (std::size_t i = places.size(); i-- > 0;) {
        if (places[i] == '\x01') {
            // The markers and the literals have the same number and order, so the last marker met
            // from the right takes the last literal.
            out.insert(0, literals[--literal]);
        } else if (!digits.empty()) {
            out.insert(out.begin(), digits.back());
            digits.pop_back();
        } else if (places[i] == '0') {
            out.insert(out.begin(), '0');
        } else if (places[i] == '?') {
            out.insert(out.begin(), ' ');
        }
    }
    return digits + out;
}

// Both strings must have the same length, one digit a place. FormatPlainNumber sees to that by
// asking Digits for as many decimals as there are places.
std::string FractionPart(std::string digits, const std::string& placeholders) {
    // Trailing digits of "#" and "?" places go when they are zeros.
    std::size_t keep = digits.size();
    // Under "0.0##" the digits "500" are cut back to "5"; a "0" place stops the cutting, so 2
    // shows as "2.0".
    while (keep > 0 && placeholders[keep - 1] != '0' && digits[keep - 1] == '0') {
        --keep;
    }
    std::string out = digits.substr(0, keep);
    // Each "?" place that lost its digit leaves a blank, which keeps the points of a column
    // aligned.
    for (std::size_t i = keep; i < placeholders.size(); ++i) {
        if (placeholders[i] == '?') {
            out += ' ';
        }
    }
    return out;
}

std::string FormatFraction(double value, const Section& section) {
    // [whole][literal]numerator/denominator: the digit places before the slash are the
    // numerator's; digit places before them, apart by a literal, the whole part's.
    const auto& tokens = section.tokens;
    std::size_t slash = 0;
    // The loop has no end test: the caller has made sure that there is a Slash.
    while (tokens[slash].kind != Kind::Slash) {
        ++slash;
    }
    std::string numeratorPlaces;
    std::size_t i = slash;
    while (i > 0 && tokens[i - 1].kind == Kind::Digit) {
        numeratorPlaces.insert(0, tokens[--i].text);
    }
    std::string between;
    bool whole = false;
    if (i > 0 && tokens[i - 1].kind == Kind::Literal) {
        // In "# ?/?" this is the blank, and the "#" before it makes the whole part separate.
        between = tokens[i - 1].text;
        for (std::size_t w = 0; w + 1 < i; ++w) {
            whole = whole || tokens[w].kind == Kind::Digit;
        }
    }
    std::string denominatorPlaces;
    std::string fixedDenominator;
    for (std::size_t d = slash + 1; d < tokens.size(); ++d) {
        if (tokens[d].kind == Kind::Digit) {
            denominatorPlaces += tokens[d].text;
        } else if (tokens[d].kind == Kind::Literal && denominatorPlaces.empty() &&
                   !tokens[d].text.empty() && tokens[d].text[0] >= '1' &&
                   tokens[d].text[0] <= '9') {
            // A denominator that starts with 1 to 9 was parsed as a literal, since only "0", "#"
            // and "?" are digit places.
            fixedDenominator = tokens[d].text;
            break;
        } else {
            break;
        }
    }
    const double magnitude = std::fabs(value);
    if (magnitude >= 1e15) {
        return GeneralNumber(value);
    }
    // Without a whole part the numerator takes the entire value: 2.5 under "?/?" is "5/2".
    std::int64_t integer = whole ? static_cast<std::int64_t>(std::floor(magnitude)) : 0;
    const double rest = magnitude - static_cast<double>(integer);
    std::int64_t bestNum = 0;
    std::int64_t bestDen = 1;
    if (!fixedDenominator.empty()) {
        bestDen = std::max<std::int64_t>(1, std::atoll(fixedDenominator.c_str()));
        bestNum = static_cast<std::int64_t>(std::llround(rest * static_cast<double>(bestDen)));
    } else {
        // Up to four digits of denominator: more would only take longer.
        const std::size_t digits = std::clamp<std::size_t>(denominatorPlaces.size(), 1, 4);
        // One, two, three or four places allow denominators up to 9, 99, 999 or 9999.
        const std::int64_t maxDen = static_cast<std::int64_t>(std::pow(10.0, digits)) - 1;
        // Larger than any error that can occur, so denominator 1 is accepted first and there is
        // always a result.
        double bestError = 2;
        for (std::int64_t den = 1; den <= maxDen; ++den) {
            const std::int64_t num = std::llround(rest * static_cast<double>(den));
            const double error =
                std::fabs(rest - static_cast<double>(num) / static_cast<double>(den));
            // Only a real gain replaces the best so far, so the smallest of equal fractions stays:
            // 0.5 is 1/2 and not 2/4.
            if (error < bestError - 1e-12) {
                bestError = error;
                bestNum = num;
                bestDen = den;
            }
        }
    }
    // The fraction rounded up to a whole: 2.99 under "# ?/?" gives 1/1 for the rest and shows as
    // "3".
    if (whole && bestNum == bestDen) {
        ++integer;
        bestNum = 0;
    }
    std::string out = value < 0 ? "-" : "";
    if (whole && bestNum == 0) {
        return out + std::to_string(integer);
    }
    if (whole) {
        // A whole part of 0 is left out, but the text after it stays: 0.5 under "# ?/?" is " 1/2".
        out += (integer > 0 ? std::to_string(integer) : std::string()) + between;
    }
    std::string numerator = std::to_string(bestNum);
    const std::size_t numeratorSpaces =
        static_cast<std::size_t>(std::count(numeratorPlaces.begin(), numeratorPlaces.end(), '?'));
    // The numerator is filled on the left and the denominator on the right, so that the slashes of
    // a column stand under each other.
    if (numerator.size() < numeratorSpaces) {
        numerator.insert(0, numeratorSpaces - numerator.size(), ' ');
    }
    std::string denominator = fixedDenominator.empty() ? std::to_string(bestDen) : fixedDenominator;
    const std::size_t denominatorSpaces = static_cast<std::size_t>(
        std::count(denominatorPlaces.begin(), denominatorPlaces.end(), '?'));
    if (denominator.size() < denominatorSpaces) {
        denominator.append(denominatorSpaces - denominator.size(), ' ');
    }
    return out + numerator + "/" + denominator;
}

// Finds the stretch of tokens that makes up the number, from the first digit place to the last.
// What stands before or after it is copied as text, and the stretch itself is sorted into integer
// places, decimal places, exponent and commas before any digit is made. The work is done on the
// magnitude, and the sign is put in front at the end.
std::string FormatPlainNumber(double value, const Section& section, bool showMinus) {
    const auto& tokens = section.tokens;
    const bool fraction = std::any_of(tokens.begin(), tokens.end(),
                                      [](const Token& t) { return t.kind == Kind::Slash; }) &&
                          std::any_of(tokens.begin(), tokens.end(),
                                      [](const Token& t) { return t.kind == Kind::Digit; });
    if (fraction) {
        return FormatFraction(showMinus ? value : std::fabs(value), section);
    }
    std::size_t first = tokens.size();
    std::size_t last = 0;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const Kind k = tokens[i].kind;
        // A comma belongs to the number only once the number has begun. One after the last digit
        // place still does, since it scales the value.
        if (k == Kind::Digit || k == Kind::Point || k == Kind::Exponent || k == Kind::General ||
            (k == Kind::Comma && first < tokens.size())) {
            first = std::min(first, i);
            last = i;
        }
    }
    int percents = 0;
    for (const Token& t : tokens) {
        percents += t.kind == Kind::Percent ? 1 : 0;
    }
    // Every percent sign multiplies by 100, and the sign itself is copied as text: 0.25 under "0%"
    // is "25%".
    double magnitude = std::fabs(value) * std::pow(100.0, percents);
    std::string prefix;
    std::string suffix;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (i >= first && i <= last) {
            continue;
        }
        const std::string piece = tokens[i].kind == Kind::General ? "" : tokens[i].text;
        (i < first ? prefix : suffix) += piece;
    }
    const std::string sign = value < 0 && showMinus ? "-" : "";
    // Without a number token everything went into the prefix: the third section of 0;-0;"none"
    // shows zero as "none".
    if (first == tokens.size()) {
        return sign + prefix + suffix; // a format of literals only
    }
    std::string intPlaces;
    std::vector<std::string> intLiterals; // the literals marked by \x01 in intPlaces
    std::string decPlaces;
    bool point = false;
    bool grouping = false;
    int scaleCommas = 0;
    const Token* exponent = nullptr;
    int expPlaces = 0;
    bool general = false;
    for (std::size_t i = first; i <= last; ++i) {
        const Token& t = tokens[i];
        if (t.kind == Kind::General) {
            general = true;
        } else if (t.kind == Kind::Exponent) {
            exponent = &t;
            expPlaces = t.count;
        } else if (exponent) {
            continue;
        } else if (t.kind == Kind::Digit) {
            (point ? decPlaces : intPlaces) += t.text;
        } else if (t.kind == Kind::Point) {
            point = true;
        } else if (t.kind == Kind::Comma) {
            // A comma between digit places groups thousands; at the end it divides by 1000.
            const bool digitAfter = i + 1 <= last && tokens[i + 1].kind == Kind::Digit;
            if (digitAfter && !point) {
                // In "#,##0" a digit place follows the comma.
                grouping = true;
            } else if (!digitAfter) {
                // In "0,," neither comma has a digit place after it, so the value is divided by
                // 1000 twice: 5000000 shows as "5".
                ++scaleCommas;
            }
        } else if (t.kind == Kind::Literal && !point) {
            // Literals among the digit places ("000-00-0000"): kept in their places.
            intPlaces += '\x01';
            // Added together with its marker, which keeps the two in step for FilledPlaces.
            intLiterals.push_back(t.text);
        }
    }
    // "General" inside a longer code prints the number in its general form between the texts, and
    // digit places beside it are ignored.
    if (general) {
        return sign + prefix + GeneralNumber(magnitude) + suffix;
    }
    magnitude /= std::pow(1000.0, scaleCommas);
    // The percent scaling can overflow to infinity. The unscaled value is shown then.
    if (!std::isfinite(magnitude) || magnitude >= 1e300) {
        return GeneralNumber(value);
    }
    // The places are shortened along with the count, because FractionPart needs one digit for each
    // place.
    const int decimals = std::min(static_cast<int>(decPlaces.size()), 30);
    decPlaces.resize(static_cast<std::size_t>(decimals));
    if (exponent) {
        // Zero has no logarithm, so its power is set to 0.
        int power = magnitude == 0 ? 0 : static_cast<int>(std::floor(std::log10(magnitude)));
        // With a "#" among several integer places the power moves in steps of that many digits.
        // "##0.0E+0" has a step of 3: 12345 has power 4, which becomes 3, and shows as "12.3E+3".
        const int step = intPlaces.find('#') != std::string::npos && intPlaces.size() > 1
                             ? static_cast<int>(intPlaces.size())
                             : 1;
        if (step > 1) {
            // Rounded down rather than toward zero, so small values keep a mantissa of at least 1:
            // 0.05 has power -2, which becomes -3, and shows as "50.0E-3".
            power = static_cast<int>(std::floor(static_cast<double>(power) / step)) * step;
        } else if (!intPlaces.empty()) {
            // With "0" places only, the mantissa fills all of them: 1234 under "00.0E+0" is
            // "12.3E+2".
            power -= static_cast<int>(intPlaces.size()) - 1;
        }
        double mantissa = magnitude / std::pow(10.0, power);
        auto [intDigits, decDigits] = Digits(mantissa, decimals);
        // Under "0.00E+00" 9.999 rounds to "10.00", one digit too many. The power goes up by one
        // and the digits are made again: "1.00E+01".
        if (step == 1 && intDigits.size() > std::max<std::size_t>(intPlaces.size(), 1)) {
            ++power; // rounding carried into another digit
            mantissa = magnitude / std::pow(10.0, power);
            std::tie(intDigits, decDigits) = Digits(mantissa, decimals);
        }
        std::string out = sign + prefix + IntegerPart(intDigits, intPlaces, false);
        if (point) {
            out += "." + FractionPart(decDigits, decPlaces);
        }
        // A negative power always shows its minus; a plus appears only when the code says "E+".
        out += power < 0 ? "E-" : (exponent->text == "+" ? "E+" : "E");
        return out + Padded(std::abs(power), expPlaces) + suffix;
    }
    auto [intDigits, decDigits] = Digits(magnitude, decimals);
    // FilledPlaces has already put every digit in its place, so IntegerPart must not pad or group
    // the result again.
    if (!intLiterals.empty()) {
        intDigits = FilledPlaces(intDigits, intPlaces, intLiterals);
        intPlaces.clear();
        grouping = false;
    }
    // No minus for a number whose digits are all zeros: -0.001 under "0.00" is "0.00".
    const bool allZero =
        std::all_of(intDigits.begin(), intDigits.end(), [](char c) { return c == '0'; }) &&
        std::all_of(decDigits.begin(), decDigits.end(), [](char c) { return c == '0'; });
    std::string out =
        (allZero ? "" : sign) + prefix +
        (intLiterals.empty() ? IntegerPart(intDigits, intPlaces, grouping) : intDigits);
    // The point belongs to the code and stays even when no decimals are left: 5 under "0.##" is
    // "5.".
    if (point) {
        const std::string decimalsText = FractionPart(decDigits, decPlaces);
        out += "." + decimalsText;
    }
    return out + suffix;
}

// Expects the operators as Parse cuts them.
bool Holds(const std::pair<std::string, double>& condition, double value) {
    const auto& [op, bound] = condition;
    if (op == "<") {
        return value < bound;
    }
    if (op == "<=") {
        return value <= bound;
    }
    if (op == ">") {
        return value > bound;
    }
    if (op == ">=") {
        return value >= bound;
    }
    if (op == "<>") {
        return value != bound;
    }
    // Every operator not named above, "=" among them, tests for equality.
    return value == bound;
}

} // namespace

// Maps a built-in format number to its code. The views refer to string literals and stay valid for
// the whole run.
std::string_view BuiltinNumberFormat(int id) {
    switch (id) {
    case 1:
        return "0";
    case 2:
        return "0.00";
    case 3:
        return "#,##0";
    case 4:
        return "#,##0.00";
    case 5:
        return "\"$\"#,##0_);(\"$\"#,##0)";
    case 6:
        return "\"$\"#,##0_);[Red](\"$\"#,##0)";
    case 7:
        return "\"$\"#,##0.00_);(\"$\"#,##0.00)";
    case 8:
        return "\"$\"#,##0.00_);[Red](\"$\"#,##0.00)";
    case 9:
        return "0%";
    case 10:
        return "0.00%";
    case 11:
        return "0.00E+00";
    case 12:
        return "# ?/?";
    case 13:
        return "# ?\?/?\?";
    case 14:
        return "m/d/yyyy";
    case 15:
        return "d-mmm-yy";
    case 16:
        return "d-mmm";
    case 17:
        return "mmm-yy";
    case 18:
        return "h:mm AM/PM";
    case 19:
        return "h:mm:ss AM/PM";
    case 20:
        return "h:mm";
    case 21:
        return "h:mm:ss";
    case 22:
        return "m/d/yyyy h:mm";
    case 37:
        return "#,##0_);(#,##0)";
    case 38:
        return "#,##0_);[Red](#,##0)";
    case 39:
        return "#,##0.00_);(#,##0.00)";
    case 40:
        return "#,##0.00_);[Red](#,##0.00)";
    case 45:
        return "mm:ss";
    case 46:
        return "[h]:mm:ss";
    case 47:
        return "mm:ss.0";
    case 48:
        return "##0.0E+0";
    case 49:
        // A text format: FormatNumber finds nothing but "@" in it and shows the number in its
        // general form.
        return "@";
    default:
        // Number 0 ends here, and so do the gaps, such as 23 to 36.
        return "General";
    }
}

// Prints the number in scientific form first to learn its power of ten, then chooses between that
// form and a plain one.
std::string GeneralNumber(double value) {
    if (!std::isfinite(value)) {
        // Only NaN differs from itself.
        return value != value ? "NaN" : (value < 0 ? "-Inf" : "Inf");
    }
    // Also catches negative zero, which would print with a minus.
    if (value == 0) {
        return "0";
    }
    // Fifteen significant digits; as LibreOffice shows them, without an exponent from 1E-9
    // to below 1E+16, else with one ("1E-10", "1.5E+020").
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.14e", value);
    const std::string scientific = buffer;
    const std::size_t e = scientific.find('e');
    // Taken from the rounded text, so a value that fifteen digits round up to the next power of
    // ten has that power's exponent.
    const int exponent = std::atoi(scientific.c_str() + e + 1);
    auto trimmed = [](std::string text) {
        // Zeros are dropped only after a point; those of "100" belong to the number.
        if (text.find('.') != std::string::npos) {
            while (!text.empty() && text.back() == '0') {
                text.pop_back();
            }
            if (!text.empty() && text.back() == '.') {
                text.pop_back();
            }
        }
        return text;
    };
    if (exponent >= 16 || exponent <= -10) {
        std::string digits = std::to_string(std::abs(exponent));
        if (exponent > 0 && digits.size() < 3) {
            digits.insert(0, 3 - digits.size(), '0');
        } else if (digits.size() < 2) {
            digits.insert(0, 1, '0');
        }
        return trimmed(scientific.substr(0, e)) + (exponent < 0 ? "E-" : "E+") + digits;
    }
    // Leaves fifteen significant digits in all: 123.456 has exponent 2, so 12 decimals are printed
    // and the zeros trimmed. With exponent 15 there are no decimals.
    std::snprintf(buffer, sizeof buffer, "%.*f", std::max(0, 14 - exponent), value);
    const std::string fixed = trimmed(buffer);
    return fixed == "-0" ? "0" : fixed;
}

// Every section is parsed before one is chosen, because a condition in any of them replaces the
// choice by sign.
std::string FormatNumber(double value, std::string_view code, bool date1904) {
    if (!std::isfinite(value)) {
        return GeneralNumber(value);
    }
    const std::vector<std::string> texts = Sections(code);
    std::vector<Section> sections;
    for (const std::string& text : texts) {
        sections.push_back(Parse(text));
    }
    // Which section: by the conditions when any is given, else positive;negative;zero;text.
    std::size_t chosen = 0;
    // Tells whether the renderer writes the minus; a section meant for negative numbers brings its
    // own sign or parentheses.
    bool showMinus = true;
    const bool conditional = std::any_of(sections.begin(), sections.end(),
                                         [](const Section& s) { return s.condition.has_value(); });
    if (conditional) {
        // The last section is the default, and the first condition that holds wins. Under
        // "[>=100]0;0.0" the value 250 shows as "250" and 5 as "5.0".
        chosen = sections.size() - 1;
        for (std::size_t i = 0; i < sections.size(); ++i) {
            if (sections[i].condition && Holds(*sections[i].condition, value)) {
                chosen = i;
                break;
            }
        }
        // A later section without a condition takes what the conditions left; no minus sign
        // is shown in a section chosen for negative numbers.
        showMinus = !(sections[chosen].condition && sections[chosen].condition->second <= 0 &&
                      sections[chosen].condition->first[0] == '<');
    } else if (value < 0 && sections.size() >= 2) {
        // Under "0.0;(0.0)" the value -2.5 shows as "(2.5)". With one section only, the first is
        // used and the minus is written.
        chosen = 1;
        showMinus = false;
    } else if (value == 0 && sections.size() >= 3) {
        // Tests the value itself, not its rounded form: 0.001 stays in the first section even if
        // that shows "0.00". With two sections zero uses the first.
        chosen = 2;
    }
    const Section& section = sections[chosen];
    // Stays true only if every token is a literal with an "@" in it. One digit place is enough to
    // make it a number format.
    bool onlyText = !section.tokens.empty();
    for (const Token& t : section.tokens) {
        onlyText = onlyText && t.kind == Kind::Literal && t.text.find('@') != std::string::npos;
    }
    if (section.tokens.empty() || onlyText) {
        return GeneralNumber(value);
    }
    // Asked before the number formats, since a date section may hold Slash and Digit tokens that
    // would look like a fraction.
    if (section.isDate) {
        return FormatDate(value, section, date1904);
    }
    return FormatPlainNumber(value, section, showMinus);
}

} // namespace tabrix
