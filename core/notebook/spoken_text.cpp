/*
 * Builds screen-reader sentences: a gapped text is rejoined run by run through AppendSpoken, while
 * the capacity and the question are fixed phrases filled with words from spoken_words.h.
 */
#include "core/notebook/spoken_text.h"

#include "core/notebook/spoken_words.h"
#include "core/notebook/worked_solution.h"

namespace kalorin {

namespace {

// Signs that close what stands before them: no blank goes before them.
bool ClosesBefore(char c) { return c == ',' || c == '.' || c == ';' || c == ':' || c == '!' || c == '?' || c == ')'; }

}  // namespace

void detail::AppendSpoken(std::string& out, std::string_view word) {
    if (word.empty()) return;
    // One byte is enough to test: the closing signs are ASCII, and no byte of a multi-byte UTF-8
    // letter equals one.
    if (!out.empty() && !ClosesBefore(word.front())) out += ' ';
    out += word;
}

std::string SentenceWithSymbols(std::string_view text, int minBlanks, const std::vector<std::string>& symbols) {
    std::string out;
    std::size_t symbol = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const bool blank = text[i] == ' ';
        std::size_t end = i;
        while (end < text.size() && (text[end] == ' ') == blank) ++end;
        if (!blank) {
            detail::AppendSpoken(out, text.substr(i, end - i));
        } else if (static_cast<int>(end - i) >= minBlanks && symbol < symbols.size()) {
            // Only a run that takes a symbol advances the index. With minBlanks 6, "массу", six
            // blanks and "," give "массу m,"; shorter runs append nothing, since AppendSpoken
            // spaces the next word.
            detail::AppendSpoken(out, symbols[symbol++]);
        }
        i = end;
    }
    return out;
}

std::string SpokenCapacity(std::int32_t capacity) {
    // Sign drops the blanks around "=", so the ones added here are needed.
    return spoken::Symbol(QuantitySymbol(Quantity::c)) + " " + spoken::Sign(" = ") + " " +
           spoken::Quantity(SchoolNumber(static_cast<double>(capacity)), QuantityUnit(Quantity::c));
}

std::string SpokenQuestion(std::string_view symbol, std::string_view unit) {
    return "Найти: " + spoken::Symbol(symbol) + ", " + spoken::UnitIn(unit);
}

}  // namespace kalorin
