// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/Rfc4180Reader.h"

#include "exchange/ImportPasses.h"
#include "platform/Ansi.h"
#include "table/TDB.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>
#include <vector>

namespace tabrix {

namespace {

constexpr char Quote = '"';

// Walks the text record by record. The fields of the record in hand are collected in one
// buffer, so a record costs no allocation once the buffer has grown to its size.
class Rfc4180Parser {
  public:
    // `lostAt`: the offset of the first character the text lost on its way to Windows-1252,
    // whose cell the check names; npos for none.
    Rfc4180Parser(std::string_view text, char delimiter, std::size_t lostAt, CodePage page)
        : text_(text), delimiter_(delimiter), lostAt_(lostAt), page_(page) {
        for (const char c : {delimiter, '\r', '\n'}) {
            endsPlain_[static_cast<unsigned char>(c)] = true;
        }
        for (const char c : {Quote, '\r', '\n'}) {
            endsQuotedRun_[static_cast<unsigned char>(c)] = true;
        }
    }

    // Fills `table` only when the whole text passed.
    Rfc4180Check Run(TStringGrid& table) {
        Rfc4180Check check;
        std::vector<PackedRow> rows;
        while (pos_ < text_.size()) {
            ++check.record;
            const std::size_t recordStart = pos_;
            if (AtLineEnd()) {
                SkipLineEnd(); // an empty line: no row
                continue;
            }
            const Rfc4180Problem problem = ReadRecord();
            if (problem != Rfc4180Problem::None) {
                check.problem = problem;
                return check;
            }
            const auto fieldCount = static_cast<std::int64_t>(ends_.size());
            if (check.rows == 0) {
                check.fields = fieldCount;
            } else if (fieldCount > check.fields) {
                check.problem = Rfc4180Problem::TooManyFields;
                check.found = fieldCount;
                return check;
            }
            if (lostAt_ >= recordStart && lostAt_ < pos_) {
                check.firstLost = LostCell(check.rows);
            }
            ++check.rows;
            // A file that breaks a limit is rejected at the end: its rows need no storing.
            if (check.fields <= MaxFields && check.rows <= MaxRecords + 1) {
                rows.push_back(PackRow(static_cast<int>(check.fields), check.rows - 1, check.cut));
            }
        }
        if (check.rows < 2 || check.fields > MaxFields || check.rows > MaxRecords + 1) {
            check.problem = Rfc4180Problem::Limits;
            return check;
        }

        const TableChangeBatch batch(table); // a new table: told once
        table.SetRowCount(0);
        table.SetColCount(static_cast<int>(check.fields) + 1);
        table.SetRowCount(static_cast<int>(rows.size()));
        for (std::size_t r = 0; r < rows.size(); ++r) {
            table.ReplaceRow(static_cast<int>(r), std::move(rows[r]));
        }
        return check;
    }

  private:
    bool AtLineEnd() const { return text_[pos_] == '\r' || text_[pos_] == '\n'; }

    void SkipLineEnd() {
        if (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') {
            ++pos_;
        }
        ++pos_;
    }

    // Where the first lost character of the record in hand (row `row`) is.
    ImportedCell LostCell(std::int64_t row) const {
        std::int64_t field = 0;
        while (static_cast<std::size_t>(field) < starts_.size() &&
               starts_[static_cast<std::size_t>(field)] <= lostAt_) {
            ++field;
        }
        return {row, field};
    }

    // Reads the fields of one record into the buffer and moves past its line end.
    Rfc4180Problem ReadRecord() {
        buffer_.clear();
        ends_.clear();
        starts_.clear();
        for (;;) {
            starts_.push_back(pos_);
            if (pos_ < text_.size() && text_[pos_] == Quote) {
                const Rfc4180Problem problem = ReadQuotedField();
                if (problem != Rfc4180Problem::None) {
                    return problem;
                }
            } else {
                ReadPlainField();
            }
            EndField();
            if (pos_ == text_.size()) {
                return Rfc4180Problem::None;
            }
            if (text_[pos_] == delimiter_) {
                ++pos_;
                continue;
            }
            SkipLineEnd();
            return Rfc4180Problem::None;
        }
    }

    // An unquoted field runs to the delimiter or the line end. A quote inside it is text.
    void ReadPlainField() {
        const std::size_t start = pos_;
        pos_ = Find(endsPlain_, pos_);
        Append(text_.substr(start, pos_ - start));
    }

    Rfc4180Problem ReadQuotedField() {
        ++pos_; // the opening quote
        for (;;) {
            const std::size_t next = Find(endsQuotedRun_, pos_);
            if (next == text_.size()) {
                return Rfc4180Problem::OpenQuote;
            }
            Append(text_.substr(pos_, next - pos_));
            pos_ = next;
            if (text_[pos_] != Quote) {
                SkipLineEnd();
                Append("\r\n"); // any line break is stored the way the grid stores one
                continue;
            }
            ++pos_;
            if (pos_ < text_.size() && text_[pos_] == Quote) {
                Append("\"");
                ++pos_;
                continue;
            }
            // The closing quote: the field ends here.
            if (pos_ < text_.size() && text_[pos_] != delimiter_ && !AtLineEnd()) {
                return Rfc4180Problem::TextAfterQuote;
            }
            return Rfc4180Problem::None;
        }
    }

    // The first position from `from` on that holds a byte of `set`, or the end of the text.
    std::size_t Find(const std::array<bool, 256>& set, std::size_t from) const {
        while (from < text_.size() && !set[static_cast<unsigned char>(text_[from])]) {
            ++from;
        }
        return from;
    }

    void Append(std::string_view text) {
        // A cell cannot hold NUL bytes: the database format could not store them.
        if (text.find('\0') == std::string_view::npos) {
            buffer_ += text;
            return;
        }
        for (char c : text) {
            if (c != '\0') {
                buffer_ += c;
            }
        }
    }

    void EndField() { ends_.push_back(buffer_.size()); }

    // The record's fields as a row of `columns` cells, column 0 left empty. A field keeps
    // its first 1000 characters, and never half of a line break.
    PackedRow PackRow(int columns, std::int64_t row, CutFields& cut) {
        cells_.assign(static_cast<std::size_t>(columns) + 1, {});
        std::size_t start = 0;
        for (std::size_t i = 0; i < ends_.size(); ++i) {
            std::string_view field(buffer_.data() + start, ends_[i] - start);
            start = ends_[i];
            if (field.size() > MaxTypedCellLength) {
                const bool splitsLineBreak =
                    field[MaxTypedCellLength - 1] == '\r' && field[MaxTypedCellLength] == '\n';
                field = field.substr(
                    0, page_.FittingLength(field, MaxTypedCellLength - (splitsLineBreak ? 1 : 0)));
                if (cut.count++ == 0) {
                    cut.first = {row, static_cast<std::int64_t>(i) + 1};
                }
            }
            cells_[i + 1] = field;
        }
        return PackedRow::FromCells(cells_);
    }

    std::string_view text_;
    char delimiter_;
    std::array<bool, 256> endsPlain_{};     // the delimiter, CR and LF
    std::array<bool, 256> endsQuotedRun_{}; // a quote, CR and LF
    std::size_t lostAt_;
    CodePage page_;
    std::size_t pos_ = 0;
    std::string buffer_;
    std::vector<std::size_t> starts_; // where each field of the record begins in the text
    std::vector<std::size_t> ends_;
    std::vector<std::string_view> cells_;
};

} // namespace

Rfc4180Check ReadRfc4180Text(const ImportText& text, char delimiter, TStringGrid& table) {
    return Rfc4180Parser(text.bytes, delimiter, text.lost > 0 ? text.firstLost : std::string::npos,
                         text.page)
        .Run(table);
}

Rfc4180Check ReadRfc4180Into(std::string fileBytes, const Rfc4180ReadOptions& options,
                             TStringGrid& table) {
    const ImportText text = PrepareImportText(std::move(fileBytes), options.encoding, options.page);
    return ReadRfc4180Text(text, options.delimiter, table);
}

Rfc4180Table ReadRfc4180(std::string fileBytes, const Rfc4180ReadOptions& options) {
    Rfc4180Table result;
    result.check = ReadRfc4180Into(std::move(fileBytes), options, result.table);
    return result;
}

std::string Rfc4180ProblemText(const Rfc4180Check& check) {
    ImportCheck same;
    same.line = check.record;
    same.expected = check.fields - 1;
    same.found = check.found - 1;
    same.rows = check.rows;
    switch (check.problem) {
    case Rfc4180Problem::None:
        return {};
    case Rfc4180Problem::TextAfterQuote:
        return "Import has found an error with the file in row " + std::to_string(check.record) +
               ".  Import was expecting a delimiter or a line end after a closing double "
               "quote.  Please check the file and re-import.";
    case Rfc4180Problem::OpenQuote:
        same.problem = ImportProblem::OpenQuote;
        break;
    case Rfc4180Problem::TooManyFields:
        same.problem = ImportProblem::TooManyColumns;
        break;
    case Rfc4180Problem::Limits:
        same.problem = ImportProblem::Limits;
        break;
    }
    return ImportProblemText(same);
}

} // namespace tabrix
