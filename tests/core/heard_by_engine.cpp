/*
 * Checks spoken texts in two ways: by the phonemes that one run of espeak-ng prints for them, and
 * by patterns in the texts themselves. EngineReadings writes the texts to a temporary file with a
 * known separator word after each, runs the engine on it and cuts the output wherever the
 * separator's phonemes fill a line. WhatIsHeardWrong takes one text with its reading and joins its
 * findings into one string, empty when there are none. HeardRight ties the two together by index,
 * so the readings must stay in the order of the texts.
 */
#include "tests/core/heard_by_engine.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

namespace kalorin::engine {

namespace {

// A word between the texts whose phonemes stand on a line of their own.
constexpr const char* kSeparator = "абвгдабвгд.";
// Must equal, character for character, the line the engine prints for kSeparator, so the two
// change together. If they differ, no cut is made: all phonemes fall into the first reading and
// the rest come out empty.
constexpr const char* kSeparatorPhonemes = "abvgd'Apfkt";

std::string Flattened(std::string text) {
    for (char& c : text) {
        if (c == '\n' || c == '\r' || c == '\t') c = ' ';
    }
    return text;
}

// The whole output of a command.
std::string Output(const std::string& command) {
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        std::size_t n = 0;
        while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
        pclose(pipe);
    }
    return out;
}

// A Latin or Greek letter, a sign, a sub- or superscript, as UTF-8 text.
const std::wregex& LeftToTheEngine() {
    static const std::wregex signs(L"[A-Za-z\u0370-\u03FF\u00B0%\u00B7\u2248\u2212/|\u2080-\u2089\u2070-\u2079"
                                   L"\u00B9\u00B2\u00B3\u207B\u221E\u2032\u2103]");
    return signs;
}

std::wstring Wide(const std::string& utf8) {
    std::wstring out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        // The lead byte gives the length: 0xD0 >> 5 is 6, so two bytes. For D0 B4 («д») the mask
        // 0x7F >> 2 leaves 0x10, and (0x10 << 6) | 0x34 is 0x434.
        const std::size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : 4;
        wchar_t c = n == 1 ? b : b & (0x7F >> n);
        for (std::size_t k = 1; k < n && i + k < utf8.size(); ++k) c = (c << 6) | (utf8[i + k] & 0x3F);
        out += c;
        i += n;
    }
    return out;
}

std::string Narrow(const std::wstring& wide) {
    std::string out;
    for (const wchar_t c : wide) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

}  // namespace

bool EngineAvailable() { return std::system("espeak-ng --version >/dev/null 2>&1") == 0; }

std::vector<std::string> EngineReadings(const std::vector<std::string>& texts) {
    char path[] = "/tmp/kalorin-heard-XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0) return {};
    close(fd);
    {
        // The inner block closes the stream, and so flushes it, before the engine opens the file.
        std::ofstream file(path);
        for (const std::string& text : texts) file << Flattened(text) << "\n\n" << kSeparator << "\n\n";
    }
    const std::string out = Output(std::string("espeak-ng -q -x -v ru -f ") + path + " 2>&1");
    std::remove(path);
    // Starts with one empty reading so that back() is valid. The separator after the last text
    // opens one too many, which resize drops; when separators were missed, resize pads with empty
    // readings instead.
    std::vector<std::string> readings(1);
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        while (!line.empty() && line.front() == ' ') line.erase(0, 1);
        if (line == kSeparatorPhonemes) {
            readings.emplace_back();
            continue;
        }
        if (!readings.back().empty()) readings.back() += " | ";
        readings.back() += line;
    }
    readings.resize(texts.size());
    return readings;
}

std::string WhatIsHeardWrong(const std::string& text, const std::string& phonemes) {
    std::vector<std::string> wrong;
    static const std::regex voice(R"(\(([a-z]{2,3})\))");
    if (std::smatch m; std::regex_search(phonemes, m, voice)) {
        wrong.push_back("the engine switches to the voice «" + m[1].str() + "»");
    }
    // A digit group after a blank, a no-break space or a narrow one.
    static const std::regex grouped("[0-9]( |\xC2\xA0|\xE2\x80\xAF|\xE2\x80\x89)[0-9]{3}([^0-9]|$)");
    // «252 000 Дж» matches from the «2» before the blank to the character after «000»; four digits
    // after the blank do not match.
    if (std::smatch m; std::regex_search(text, m, grouped)) {
        wrong.push_back("a number is read as two: «" + m.str() + "»");
    }
    // The patterns below use Cyrillic ranges, which need whole characters and not UTF-8 bytes.
    const std::wstring wide = Wide(text);
    if (std::wsmatch m; std::regex_search(wide, m, LeftToTheEngine())) {
        wrong.push_back("«" + Narrow(m.str()) + "» is left to the engine");
    }
    static const std::wregex unit(L"(^|[^\u0400-\u04FF])(Дж|кДж|МДж|кг|мг|Вт|кВт|мин)([^\u0400-\u04FF]|$)");
    // These one-letter signs need a digit before them, because «с» is also a preposition: «672 с»
    // gives «2 с», while «с водой» gives nothing.
    static const std::wregex unitAfterNumber(L"[0-9] ?(г|т|К|с|ч)([^\u0400-\u04FF]|$)");
    if (std::wsmatch m; std::regex_search(wide, m, unit) || std::regex_search(wide, m, unitAfterNumber)) {
        wrong.push_back("the unit sign «" + Narrow(m.str()) + "» is left to the engine");
    }
    // The engine reads digits in the nominative: after a preposition that
    // declines a number («до 20», «при 100») it would say «до двадцать».
    static const std::wregex undeclined(L"(^|[^\u0400-\u04FF])(от|От|до|До|из|Из|при|При|к|К|с|С|со|Со|около|Около|"
                                        L"ниже|выше|больше|меньше|более|менее) (минус )?[0-9]+");
    if (std::wsmatch m; std::regex_search(wide, m, undeclined)) {
        wrong.push_back("a number after a preposition is read in the nominative: «" + Narrow(m.str()) + "»");
    }
    std::string out;
    for (const std::string& w : wrong) out += (out.empty() ? "" : "; ") + w;
    return out;
}

testing::AssertionResult HeardRight(const std::vector<Heard>& texts) {
    std::vector<std::string> plain;
    plain.reserve(texts.size());
    for (const Heard& heard : texts) plain.push_back(heard.text);
    const std::vector<std::string> readings = EngineReadings(plain);
    std::string failures;
    std::size_t wrong = 0;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::string phonemes = i < readings.size() ? readings[i] : "";
        std::string what = WhatIsHeardWrong(texts[i].text, phonemes);
        // Replaces the other findings, since a silent engine makes them pointless. An empty text
        // with an empty reading passes.
        if (phonemes.empty() && !texts[i].text.empty()) what = "the engine said nothing";
        if (what.empty()) continue;
        ++wrong;
        failures += "\n" + texts[i].where + ": «" + texts[i].text + "»\n    " + what + "\n    the engine read: " +
                    phonemes + "\n";
    }
    if (wrong == 0) return testing::AssertionSuccess();
    return testing::AssertionFailure() << wrong << " of " << texts.size() << " texts are heard wrong:" << failures;
}

}  // namespace kalorin::engine
