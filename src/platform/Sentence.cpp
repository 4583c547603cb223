// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Sentence.h"

namespace tabrix {

// Builds a message by copying its source once from left to right with the places filled in, and
// keeps source, pieces and count beside the finished text.
std::string FillPlaces(std::string_view source, const std::vector<SentencePiece>& pieces,
                       std::optional<long long> count) {
    std::string text;
    text.reserve(source.size());
    for (std::size_t i = 0; i < source.size(); ++i) {
        const char next = i + 1 < source.size() ? source[i + 1] : '\0';
        // A place has one digit: %12 is place 1 followed by a plain 2.
        if (source[i] == '%' && next >= '1' && next <= '9' &&
            static_cast<std::size_t>(next - '1') < pieces.size()) {
            // The piece is not scanned again, so a %2 inside it stays as it is.
            text += pieces[static_cast<std::size_t>(next - '1')].text;
            ++i;
        } else if (source[i] == '%' && next == 'n' && count) {
            text += std::to_string(*count);
            ++i;
        } else {
            text += source[i];
        }
    }
    return text;
}

Sentence MakeSentence(const char* source, std::vector<SentencePiece> pieces) {
    Sentence sentence;
    sentence.source = source;
    sentence.text = FillPlaces(source, pieces);
    // Moved only after the filling, which still reads them.
    sentence.pieces = std::move(pieces);
    return sentence;
}

Sentence MakeCountSentence(const char* source, long long count, std::vector<SentencePiece> pieces) {
    Sentence sentence;
    sentence.source = source;
    sentence.count = count;
    sentence.text = FillPlaces(source, pieces, count);
    sentence.pieces = std::move(pieces);
    return sentence;
}

Sentence MakeCountSentence(const char* one, const char* many, long long count,
                           std::vector<SentencePiece> pieces) {
    Sentence sentence = MakeCountSentence(many, count, std::move(pieces));
    if (count == 1) {
        // Filled from the sentence, as the parameter was moved from above. Only `text` changes:
        // `source` stays `many`, and counts such as 0 or -1 keep its wording.
        sentence.text = FillPlaces(one, sentence.pieces);
    }
    return sentence;
}

} // namespace tabrix
