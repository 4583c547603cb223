// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/CodePage.h"

#include <array>
#include <bitset>
#include <cctype>
#include <cstdlib>
#include <iconv.h>
#include <locale.h>
#include <mutex>
#include <unordered_map>
#include <vector>
#include <wctype.h>

namespace tabrix {

namespace {

// Converts text between a fixed list of legacy code pages and Unicode, and measures, cuts,
// searches and case-folds such text without splitting two-byte characters. A CodePage carries a
// page number, and its methods look up the page's entry in the list by that number. The default
// page goes through the Windows-1252 functions of Ansi.h. The others use tables that are built
// from iconv the first time a page needs them and are only read afterwards, so iconv plays no part
// in the conversions themselves.
struct PageInfo {
    std::uint16_t number;
    const char* name;
    const char* title;
    const char* iconvName;
    bool doubleByte;
    // Further names, lower case without '-' and '_' (see Folded), separated by spaces.
    const char* aliases;
};

// By script, as a menu lists them; Windows-1252 first.
constexpr std::array<PageInfo, 15> Pages = {{
    {1252, "windows-1252", "Western (Windows-1252)", "", false, "cp1252 1252 ansi"},
    {1250, "windows-1250", "Central European (Windows-1250)", "CP1250", false, "cp1250 1250"},
    {1251, "windows-1251", "Cyrillic (Windows-1251)", "CP1251", false, "cp1251 1251"},
    {20866, "koi8-r", "Cyrillic (KOI8-R)", "KOI8-R", false, "cskoi8r 20866 cp20866"},
    {1253, "windows-1253", "Greek (Windows-1253)", "CP1253", false, "cp1253 1253"},
    {1254, "windows-1254", "Turkish (Windows-1254)", "CP1254", false, "cp1254 1254"},
    {1257, "windows-1257", "Baltic (Windows-1257)", "CP1257", false, "cp1257 1257"},
    {1255, "windows-1255", "Hebrew (Windows-1255)", "CP1255", false, "cp1255 1255"},
    {1256, "windows-1256", "Arabic (Windows-1256)", "CP1256", false, "cp1256 1256"},
    {874, "windows-874", "Thai (Windows-874)", "CP874", false, "cp874 874 ms874 tis620"},
    {1258, "windows-1258", "Vietnamese (Windows-1258)", "CP1258", false, "cp1258 1258"},
    {932, "cp932", "Japanese (Shift-JIS, 932)", "CP932", true,
     "windows932 932 ms932 windows31j shiftjis sjis mskanji csshiftjis"},
    {936, "cp936", "Chinese Simplified (GBK, 936)", "CP936", true,
     "windows936 936 ms936 gbk gb2312 euccn csgb2312"},
    {950, "cp950", "Chinese Traditional (Big5, 950)", "CP950", true,
     "windows950 950 ms950 big5 csbig5"},
    {949, "cp949", "Korean (Unified Hangul, 949)", "CP949", true,
     "windows949 949 ms949 mscp949 uhc euckr ksc56011987 csksc56011987"},
}};

// An unknown number falls back to the first entry. The result always refers to an element of
// `Pages`, which TablesOf relies on to work out an index.
const PageInfo& InfoOf(int number) {
    for (const PageInfo& info : Pages) {
        if (info.number == number) {
            return info;
        }
    }
    return Pages[0];
}

// Lower case, without the '-' and '_' that spellings of one name differ in.
std::string Folded(std::string_view name) {
    std::string folded;
    for (const char c : name) {
        if (c != '-' && c != '_') {
            folded += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    return folded;
}

// One past U+10FFFF, the last code point, so it cannot collide with a decoded character.
constexpr char32_t NoCharacter = 0x110000;

// What a page's bytes mean, read once from iconv and kept.
struct PageTables {
    // The code point of each byte standing alone; NoCharacter for lead bytes and for bytes the
    // page leaves undefined.
    std::array<char32_t, 256> single{};
    // Bytes that start at least one defined pair.
    std::bitset<256> lead;
    // Bytes that end a defined pair after some lead, not after every lead. A lead and a trail byte
    // can therefore both be set here while their entry in `pairs` is NoCharacter.
    std::bitset<256> trail;
    std::vector<char32_t> pairs; // lead * 256 + trail, for double-byte pages
    // The bytes of each code point: a byte below 256, a lead and trail byte as lead * 256
    // + trail.
    std::unordered_map<char32_t, std::uint16_t> encode;
    // The same for the code points below U+10000, at their index (0 for none; U+0000 is
    // byte 0 in every page), for the conversions of whole texts.
    std::vector<std::uint16_t> bmp;
    // Characters a composing page (1255, 1258) writes as a letter and its marks.
    std::unordered_map<char32_t, std::string> composed;
    // Each single byte in lower case, for the single-byte pages.
    std::array<unsigned char, 256> lower{};
};

// Unicode's lower case of a code point (the C library's UTF-8 locale holds the tables).
char32_t LowerCase(char32_t cp) {
    // Created once and kept for the life of the program. Without that locale only A to Z are
    // folded.
    static const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
    if (utf8 == locale_t{}) {
        return cp >= 'A' && cp <= 'Z' ? cp + 0x20 : cp;
    }
    return static_cast<char32_t>(towlower_l(static_cast<wint_t>(cp), utf8));
}

// Owns one iconv descriptor. Copying is ruled out because two owners would close it twice. Ready
// must be true before Convert is called.
class Converter {
  public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        if (cd_ != reinterpret_cast<iconv_t>(-1)) {
            iconv_close(cd_);
        }
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    bool Ready() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // The whole of `in` converted and flushed, or nothing when any of it fails.
    std::optional<std::string> Convert(std::string_view in) {
        // Puts the descriptor back in its initial state, since an earlier call that failed may
        // have left it in the middle of a sequence.
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        // Enough for the inputs used here, which are one character of at most four bytes; output
        // that does not fit counts as a failure.
        std::array<char, 64> buffer{};
        // iconv's signature wants a non-const pointer, though it does not write to the input.
        char* inBytes = const_cast<char*>(in.data());
        std::size_t inLeft = in.size();
        char* out = buffer.data();
        std::size_t outLeft = buffer.size();
        // The second iconv call, without input, flushes. A converter for a composing page may hold
        // a letter back to see whether a mark follows, and without the flush that letter would be
        // missing from the output.
        if (iconv(cd_, &inBytes, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1) ||
            inLeft != 0 ||
            iconv(cd_, nullptr, nullptr, &out, &outLeft) == static_cast<std::size_t>(-1)) {
            return std::nullopt;
        }
        return std::string(buffer.data(), static_cast<std::size_t>(out - buffer.data()));
    }

  private:
    iconv_t cd_;
};

// Little-endian, to match the "UTF-32LE" the converters are opened with: U+20AC becomes AC 20 00
// 00.
std::string Utf32(char32_t cp) {
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i) {
        bytes[static_cast<std::size_t>(i)] = static_cast<char>((cp >> (8 * i)) & 0xFF);
    }
    return bytes;
}

// The one code point `bytes` decode to, or NoCharacter.
char32_t DecodeOne(Converter& decoder, std::string_view bytes) {
    const auto out = decoder.Convert(bytes);
    // Four bytes are exactly one UTF-32 code point. Bytes that decode to none or to several are
    // refused, as is a lead byte on its own, which fails as an incomplete sequence.
    if (!out || out->size() != 4) {
        return NoCharacter;
    }
    char32_t cp = 0;
    // Starts at the last byte, the most significant one in little-endian order.
    for (int i = 3; i >= 0; --i) {
        cp = (cp << 8) | static_cast<unsigned char>((*out)[static_cast<std::size_t>(i)]);
    }
    return cp;
}

// The steps build on each other: single bytes, then pairs, then the reverse map over both, and
// from that the lower case, the flat table and the composed characters.
void BuildTables(const PageInfo& info, PageTables& t) {
    // A value-initialised array holds zeros, which would read as U+0000 for each byte.
    t.single.fill(NoCharacter);
    Converter decoder("UTF-32LE", info.iconvName);
    Converter encoder(info.iconvName, "UTF-32LE");
    if (!decoder.Ready() || !encoder.Ready()) {
        return; // every byte shows as invalid and nothing types; no C library lacks these
    }
    for (int b = 0; b < 256; ++b) {
        t.single[static_cast<std::size_t>(b)] =
            DecodeOne(decoder, std::string(1, static_cast<char>(b)));
    }
    // Has to stand before the code below, which collects the reverse map from `single` and takes a
    // byte with a meaning of its own as no lead byte.
    if (info.number == 932) {
        // Windows' own table gives these single bytes a code point that iconv's lacks.
        t.single[0x80] = 0x0080;
        t.single[0xA0] = 0xF8F0;
        t.single[0xFD] = 0xF8F1;
        t.single[0xFE] = 0xF8F2;
        t.single[0xFF] = 0xF8F3;
    }
    // The bytes each code point decodes from, first the single bytes.
    std::vector<std::pair<char32_t, std::uint16_t>> found;
    for (int b = 0; b < 256; ++b) {
        if (t.single[static_cast<std::size_t>(b)] != NoCharacter) {
            found.emplace_back(t.single[static_cast<std::size_t>(b)],
                               static_cast<std::uint16_t>(b));
        }
    }
    if (info.doubleByte) {
        t.pairs.assign(256 * 256, NoCharacter);
        for (int lead = 0x81; lead < 256; ++lead) {
            // A byte that is a character by itself cannot open a pair. In page 932 this passes
            // over the half-width katakana.
            if (t.single[static_cast<std::size_t>(lead)] != NoCharacter) {
                continue;
            }
            for (int trail = 0x40; trail < 256; ++trail) {
                const char pair[2] = {static_cast<char>(lead), static_cast<char>(trail)};
                const char32_t cp = DecodeOne(decoder, std::string_view(pair, 2));
                if (cp == NoCharacter) {
                    continue;
                }
                t.pairs[static_cast<std::size_t>(lead * 256 + trail)] = cp;
                // Marked only when a pair really decodes, so a byte that starts no character is
                // never treated as a lead.
                t.lead.set(static_cast<std::size_t>(lead));
                t.trail.set(static_cast<std::size_t>(trail));
                found.emplace_back(cp, static_cast<std::uint16_t>(lead * 256 + trail));
            }
        }
    }
    // Where several byte sequences decode to one code point, iconv's own choice is what
    // the page writes; else the first found.
    for (const auto& [cp, bytes] : found) {
        // Already settled by an earlier sequence for the same code point; asking the encoder again
        // would give the same answer.
        if (t.encode.count(cp) != 0) {
            continue;
        }
        // Stays in force when the encoder refuses the code point or answers with more than two
        // bytes. As single bytes were collected first, they come before pairs here.
        std::uint16_t chosen = bytes;
        if (const auto out = encoder.Convert(Utf32(cp))) {
            if (out->size() == 1) {
                chosen = static_cast<unsigned char>((*out)[0]);
            } else if (out->size() == 2) {
                chosen = static_cast<std::uint16_t>(static_cast<unsigned char>((*out)[0]) * 256 +
                                                    static_cast<unsigned char>((*out)[1]));
            }
        }
        t.encode.emplace(cp, chosen);
    }
    for (int b = 0; b < 256; ++b) {
        // A byte is its own lower case unless the page holds the lower-case letter in a single
        // byte too. Needs `encode` complete, which is why this loop comes after it.
        t.lower[static_cast<std::size_t>(b)] = static_cast<unsigned char>(b);
        const char32_t cp = t.single[static_cast<std::size_t>(b)];
        if (cp == NoCharacter) {
            continue;
        }
        if (const auto lower = t.encode.find(LowerCase(cp));
            lower != t.encode.end() && lower->second < 256) {
            t.lower[static_cast<std::size_t>(b)] = static_cast<unsigned char>(lower->second);
        }
    }
    // Repeats `encode` as a flat array, so that converting a whole text costs an index for each
    // character and not a hash lookup.
    t.bmp.assign(0x10000, 0);
    for (const auto& [cp, bytes] : t.encode) {
        if (cp < 0x10000) {
            t.bmp[cp] = bytes;
        }
    }
    if (info.number == 1255 || info.number == 1258) {
        // Keeps characters that no byte of the page decodes to but that the encoder can spell out.
        // In 1258, U+1EA5 becomes E2 EC: the letter a with circumflex, then the acute mark.
        const auto tryComposed = [&](char32_t from, char32_t to) {
            for (char32_t cp = from; cp <= to; ++cp) {
                if (t.encode.count(cp) != 0) {
                    continue;
                }
                if (const auto out = encoder.Convert(Utf32(cp)); out && out->size() > 1) {
                    t.composed.emplace(cp, *out);
                }
            }
        };
        // The ranges cover accented Latin letters, the additional Latin letters Vietnamese uses,
        // and the Hebrew presentation forms.
        tryComposed(0x00C0, 0x024F);
        tryComposed(0x1E00, 0x1EFF);
        tryComposed(0xFB1D, 0xFB4F);
    }
}

// `info` must be an element of `Pages` itself and not a copy, because its address gives the index.
// call_once lets several threads ask for the same page at once: one builds, the others wait. The
// tables are static, so the reference stays valid.
const PageTables& TablesOf(const PageInfo& info) {
    static std::array<PageTables, Pages.size()> tables;
    static std::array<std::once_flag, Pages.size()> built;
    const auto index = static_cast<std::size_t>(&info - Pages.data());
    std::call_once(built[index], [&] { BuildTables(info, tables[index]); });
    return tables[index];
}

} // namespace

// Compares folded spellings, so "Shift_JIS" becomes "shiftjis" and matches an alias of 932. A name
// of nothing but '-' and '_' folds to an empty string and names no page.
std::optional<CodePage> CodePage::Named(std::string_view name) {
    const std::string folded = Folded(name);
    if (folded.empty()) {
        return std::nullopt;
    }
    for (const PageInfo& info : Pages) {
        if (Folded(info.name) == folded || Folded(info.iconvName) == folded) {
            return CodePage(info.number);
        }
        std::string_view aliases = info.aliases;
        while (!aliases.empty()) {
            const std::size_t space = aliases.find(' ');
            // For the last alias `space` is npos, and substr then takes the whole rest.
            if (aliases.substr(0, space) == folded) {
                return CodePage(info.number);
            }
            aliases = space == std::string_view::npos ? "" : aliases.substr(space + 1);
        }
    }
    return std::nullopt;
}

std::span<const CodePage> CodePage::All() {
    // Built on the first call and static, so the returned span stays valid.
    static const auto all = [] {
        std::array<CodePage, Pages.size()> pages;
        for (std::size_t i = 0; i < Pages.size(); ++i) {
            pages[i] = CodePage(Pages[i].number);
        }
        return pages;
    }();
    return all;
}

// Reads a name of the form language_TERRITORY.charset@modifier. The charset is ignored: the
// language decides, with the script for Serbian and the territory for Chinese. "zh_TW.UTF-8" gives
// language "zh" and territory "TW", hence 950, while "zh_CN" gives 936. Any language not listed,
// "C" included, gets 1252.
CodePage CodePage::ForLocale(std::string_view locale) {
    const std::size_t languageEnd = locale.find_first_of("_.@");
    std::string language(locale.substr(0, languageEnd));
    for (char& c : language) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    std::string territory;
    if (languageEnd != std::string_view::npos && locale[languageEnd] == '_') {
        // Without a '.' or '@' the search returns npos; the count is then huge, and substr cuts it
        // to the end of the string.
        territory = locale.substr(languageEnd + 1,
                                  locale.find_first_of(".@", languageEnd) - languageEnd - 1);
        for (char& c : territory) {
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
    }
    const bool latinScript = locale.find("@latin") != std::string_view::npos;
    const auto in = [&language](std::initializer_list<std::string_view> languages) {
        for (const std::string_view l : languages) {
            if (language == l) {
                return true;
            }
        }
        return false;
    };
    int number = 1252;
    // Serbian is written in both scripts: "sr_RS@latin" gives 1250, "sr_RS" gives 1251.
    if (in({"sr"})) {
        number = latinScript ? 1250 : 1251;
    } else if (in({"ru", "uk", "be", "bg", "mk", "kk", "ky", "tt", "mn", "ba", "tg"})) {
        number = 1251;
    } else if (in({"pl", "cs", "sk", "hu", "sl", "hr", "ro", "sq", "bs"})) {
        number = 1250;
    } else if (in({"el"})) {
        number = 1253;
    } else if (in({"tr", "az"})) {
        number = 1254;
    } else if (in({"he", "yi"})) {
        number = 1255;
    } else if (in({"ar", "fa", "ur"})) {
        number = 1256;
    } else if (in({"lt", "lv", "et"})) {
        number = 1257;
    } else if (in({"vi"})) {
        number = 1258;
    } else if (in({"th"})) {
        number = 874;
    } else if (in({"ja"})) {
        number = 932;
    } else if (in({"ko"})) {
        number = 949;
    } else if (in({"zh"})) {
        number = territory == "TW" || territory == "HK" || territory == "MO" ? 950 : 936;
    }
    return CodePage(static_cast<std::uint16_t>(number));
}

CodePage CodePage::ForEnvironment() {
    // The order in which POSIX lets these variables override each other. One that is set but empty
    // counts as unset, and the next is tried.
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            return ForLocale(value);
        }
    }
    return CodePage();
}

std::string_view CodePage::Name() const {
    return InfoOf(number_).name;
}

std::string_view CodePage::Title() const {
    return InfoOf(number_).title;
}

bool CodePage::IsDoubleByte() const {
    return InfoOf(number_).doubleByte;
}

// The test for a double-byte page comes first, so a single-byte page does not get its tables built
// just to answer no.
bool CodePage::IsLeadByte(unsigned char byte) const {
    return IsDoubleByte() && TablesOf(InfoOf(number_)).lead.test(byte);
}

// The step the other methods walk by. It is never 0, so their loops always advance. A lead byte at
// the end of the text, or one before a byte that cannot be a trail, counts as a character of one
// byte. `at` must be the start of a character, since a trail byte can look like a lead.
std::size_t CodePage::CharacterLength(std::string_view text, std::size_t at) const {
    if (!IsDoubleByte() || at + 1 >= text.size()) {
        return 1;
    }
    const PageTables& t = TablesOf(InfoOf(number_));
    return t.lead.test(static_cast<unsigned char>(text[at])) &&
                   t.trail.test(static_cast<unsigned char>(text[at + 1]))
               ? 2
               : 1;
}

// The longest prefix of at most `limit` bytes that ends between characters. For 82 A0 82 A2 in
// page 932 and a limit of 3, the walk reaches 2, sees that the next character would end at 4, and
// returns 2.
std::size_t CodePage::FittingLength(std::string_view text, std::size_t limit) const {
    if (text.size() <= limit) {
        return text.size();
    }
    if (!IsDoubleByte()) {
        return limit;
    }
    std::size_t at = 0;
    // Walks from the start because a boundary cannot be recognised from the bytes around `limit`
    // alone.
    while (at < limit) {
        const std::size_t length = CharacterLength(text, at);
        if (at + length > limit) {
            break;
        }
        at += length;
    }
    return at;
}

std::size_t CodePage::CountCharacters(std::string_view text) const {
    if (!IsDoubleByte()) {
        return text.size();
    }
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); at += CharacterLength(text, at)) {
        ++count;
    }
    return count;
}

// A byte match counts only where a character starts. In page 932 the bytes 83 5C 5C are a two-byte
// character and a backslash. Searching for the backslash matches at 1 first, but `boundary` goes
// from 0 to 2, so that match is dropped and the one at 2 is returned.
std::size_t CodePage::FindCharacters(std::string_view text, std::string_view needle,
                                     std::size_t from) const {
    if (!IsDoubleByte()) {
        return text.find(needle, from);
    }
    std::size_t boundary = 0; // a character starts here
    for (std::size_t at = text.find(needle, from); at != std::string_view::npos;
         at = text.find(needle, at + 1)) {
        // `boundary` is kept between matches, so the text is walked once however many matches are
        // refused.
        while (boundary < at) {
            boundary += CharacterLength(text, boundary);
        }
        if (boundary == at) {
            return at;
        }
    }
    return std::string_view::npos;
}

// The result has the same length as the input, so offsets found in folded text also hold in the
// original. A letter whose lower case the page lacks, or would write in another number of bytes,
// stays as it is.
std::string CodePage::FoldCase(std::string_view text) const {
    std::string folded(text);
    if (IsDefault() || !IsDoubleByte()) {
        if (IsDefault()) {
            for (char& c : folded) {
                std::string lower;
                const char32_t cp = AnsiToUnicode(static_cast<unsigned char>(c));
                // In Windows-1252 the byte C4 decodes to U+00C4, its lower case is U+00E4, and E4
                // replaces it.
                if (Encode(LowerCase(cp), lower) && lower.size() == 1) {
                    c = lower[0];
                }
            }
            return folded;
        }
        const PageTables& t = TablesOf(InfoOf(number_));
        for (char& c : folded) {
            c = static_cast<char>(t.lower[static_cast<unsigned char>(c)]);
        }
        return folded;
    }
    std::size_t at = 0;
    std::string lower;
    while (at < text.size()) {
        const std::size_t start = at;
        // Moves `at` past the character, so `at - start` below is the number of bytes it took.
        const char32_t cp = Decode(text, at);
        lower.clear();
        if (cp != InvalidByte && Encode(LowerCase(cp), lower) && lower.size() == at - start) {
            // Equal lengths keep `folded` in step with `text`, whose offsets are used to write
            // into it.
            folded.replace(start, lower.size(), lower);
        }
    }
    return folded;
}

// Steps by character because a trail byte may have the value of a capital letter. In page 932 the
// pair 83 41 is one character, and turning its 41 into 61 would make it another one.
std::string CodePage::FoldAsciiLetters(std::string_view text) const {
    std::string folded(text);
    for (std::size_t at = 0; at < folded.size(); at += CharacterLength(folded, at)) {
        char& c = folded[at];
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return folded;
}

// `at` must lie inside the text and moves past what was read. An undefined pair uses up both of
// its bytes and yields a single InvalidByte.
char32_t CodePage::Decode(std::string_view text, std::size_t& at) const {
    const auto byte = static_cast<unsigned char>(text[at]);
    if (IsDefault()) {
        ++at;
        return AnsiToUnicode(byte);
    }
    const PageTables& t = TablesOf(InfoOf(number_));
    if (CharacterLength(text, at) == 2) {
        const char32_t cp = t.pairs[byte * 256u + static_cast<unsigned char>(text[at + 1])];
        at += 2;
        return cp == NoCharacter ? InvalidByte : cp;
    }
    ++at;
    const char32_t cp = t.single[byte];
    return cp == NoCharacter ? InvalidByte : cp;
}

// Appends to `out`, and leaves it unchanged when it returns false. FromUtf8Counted relies on this
// to put a '?' in the character's place.
bool CodePage::Encode(char32_t cp, std::string& out) const {
    if (IsDefault()) {
        if (!AnsiHolds(cp)) {
            return false;
        }
        out += AnsiFromUnicode(cp);
        return true;
    }
    const PageTables& t = TablesOf(InfoOf(number_));
    if (const auto found = t.encode.find(cp); found != t.encode.end()) {
        // Lead bytes begin at 0x81, so the value of a pair is always above 255 and that of a
        // single byte never is.
        if (found->second >= 256) {
            out += static_cast<char>(found->second >> 8);
        }
        out += static_cast<char>(found->second & 0xFF);
        return true;
    }
    // Only composing pages have entries here; one character then adds two or more bytes.
    if (const auto found = t.composed.find(cp); found != t.composed.end()) {
        out += found->second;
        return true;
    }
    return false;
}

bool CodePage::Holds(char32_t cp) const {
    std::string scratch;
    return Encode(cp, scratch);
}

// Decodes as Decode does, but fetches the tables once for the whole text. Bytes without a meaning
// come out as InvalidByte and are not dropped.
std::string CodePage::ToUtf8(std::string_view bytes) const {
    if (IsDefault()) {
        return AnsiToUtf8(bytes);
    }
    const PageTables& t = TablesOf(InfoOf(number_));
    const bool doubleByte = IsDoubleByte();
    std::string out;
    out.reserve(bytes.size() * 2);
    for (std::size_t at = 0; at < bytes.size();) {
        const auto byte = static_cast<unsigned char>(bytes[at]);
        // Only the start of a character gets here. An ASCII value used as a trail byte has already
        // been consumed with its lead.
        if (byte < 0x80) { // ASCII is ASCII in every page
            out += static_cast<char>(byte);
            ++at;
            continue;
        }
        char32_t cp;
        if (doubleByte && at + 1 < bytes.size() && t.lead.test(byte) &&
            t.trail.test(static_cast<unsigned char>(bytes[at + 1]))) {
            cp = t.pairs[byte * 256u + static_cast<unsigned char>(bytes[at + 1])];
            at += 2;
        } else {
            cp = t.single[byte];
            ++at;
        }
        AppendUtf8(out, cp == NoCharacter ? InvalidByte : cp);
    }
    return out;
}

std::string CodePage::FromUtf8(std::string_view utf8) const {
    return FromUtf8Counted(utf8).text;
}

// Invalid UTF-8 costs one '?' for each byte, a character the page lacks one '?' in total. Both
// count in `lost`.
AnsiConversion CodePage::FromUtf8Counted(std::string_view utf8) const {
    if (IsDefault()) {
        return Utf8ToAnsiCounted(utf8);
    }
    const PageTables& t = TablesOf(InfoOf(number_));
    AnsiConversion result;
    std::string& out = result.text;
    out.reserve(utf8.size());
    const auto lose = [&result] {
        // The offset is taken before the '?' is appended, so it points at that '?'.
        if (result.lost++ == 0) {
            result.firstLost = result.text.size();
        }
        result.text += '?';
    };
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if (byte < 0x80) {
            out += static_cast<char>(byte);
            ++i;
            continue;
        }
        char32_t cp;
        const std::size_t length = DecodeUtf8(utf8, i, cp);
        if (length == 0) {
            lose();
            ++i;
            continue;
        }
        i += length;
        // 0 means that the flat table has no entry. It cannot be mistaken for U+0000, which the
        // ASCII branch above has already copied. Encode then tries code points from U+10000 up and
        // the composed characters.
        if (const std::uint16_t bytes = cp < 0x10000 ? t.bmp[cp] : 0; bytes != 0) {
            if (bytes >= 256) {
                out += static_cast<char>(bytes >> 8);
            }
            out += static_cast<char>(bytes & 0xFF);
        } else if (!Encode(cp, out)) {
            lose();
        }
    }
    return result;
}

} // namespace tabrix
