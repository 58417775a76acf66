#include "core/notebook/spoken_text.h"

#include "core/notebook/spoken_words.h"
#include "core/notebook/worked_solution.h"

namespace kalorin {

namespace {

// Signs that close what stands before them: no blank goes before them.
bool ClosesBefore(char c) { return c == ',' || c == '.' || c == ';' || c == ':' || c == '!' || c == '?' || c == ')'; }

// Appends a word after one blank, or none before a closing sign.
void AppendWord(std::string& out, std::string_view word) {
    if (word.empty()) return;
    if (!out.empty() && !ClosesBefore(word.front())) out += ' ';
    out += word;
}

std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

// "Замечаний: 1", "Замечаний: 2", …: the count of the block, its words in
// the solution.
std::string RemarkCount(std::size_t count) {
    return "Замечаний: " + std::to_string(count) + (count == 1 ? ", оно в решении." : ", они в решении.");
}

constexpr std::string_view kRemarks = "Замечания:";

// The bullets of the solution's block «Замечания:».
std::size_t RemarksIn(std::string_view solution) {
    static constexpr std::string_view kBullet = "• ";
    std::size_t remarks = 0;
    bool inRemarks = false;
    for (const std::string_view line : Lines(solution)) {
        if (line.empty()) inRemarks = false;
        if (inRemarks && line.starts_with(kBullet)) ++remarks;
        if (line == kRemarks) inRemarks = true;
    }
    return remarks;
}

}  // namespace

std::string SentenceWithSymbols(std::string_view text, int minBlanks, const std::vector<std::string>& symbols) {
    std::string out;
    std::size_t symbol = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const bool blank = text[i] == ' ';
        std::size_t end = i;
        while (end < text.size() && (text[end] == ' ') == blank) ++end;
        if (!blank) {
            AppendWord(out, text.substr(i, end - i));
        } else if (static_cast<int>(end - i) >= minBlanks && symbol < symbols.size()) {
            AppendWord(out, symbols[symbol++]);
        }
        i = end;
    }
    return out;
}

std::string SpokenAnswer(std::string_view solution) {
    static constexpr std::string_view kAnswer = "Ответ: ";
    std::string out;
    bool inAnswer = false;
    for (const std::string_view line : Lines(solution)) {
        if (line.starts_with(kAnswer)) {
            inAnswer = true;
            AppendWord(out, line.substr(kAnswer.size()));
        } else if (line.empty()) {
            inAnswer = false;
        } else if (inAnswer && line != kRemarks) {
            AppendWord(out, line);
        }
    }
    if (const std::size_t remarks = RemarksIn(solution); remarks > 0) AppendWord(out, RemarkCount(remarks));
    return out;
}

std::string SpokenResult(std::string_view symbol, std::string_view resultText, std::string_view message,
                         std::string_view solution) {
    static constexpr std::string_view kAbout = "≈";
    if (resultText.empty()) return std::string(message);
    std::string out(symbol);
    if (!resultText.starts_with(kAbout)) out += " =";
    AppendWord(out, resultText);
    if (!out.ends_with('.')) out += '.';
    if (const std::size_t remarks = RemarksIn(solution); remarks > 0) AppendWord(out, RemarkCount(remarks));
    return out;
}

std::string SpokenCapacity(std::int32_t capacity) {
    return spoken::Symbol(QuantitySymbol(Quantity::c)) + " " + spoken::Sign(" = ") + " " +
           spoken::Quantity(SchoolNumber(static_cast<double>(capacity)), QuantityUnit(Quantity::c));
}

std::string SpokenQuestion(std::string_view symbol, std::string_view unit) {
    return "Найти: " + spoken::Symbol(symbol) + ", " + spoken::UnitIn(unit);
}

}  // namespace kalorin
