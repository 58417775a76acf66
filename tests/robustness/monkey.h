// A seeded monkey that works the running program's windows from inside its
// process through Qt's test events: clicks on every kind of control, key
// presses, typed and pasted texts (numbers, signs, exponents, letters,
// Cyrillic, blanks, control characters, embedded NULs, invalid UTF-8, texts
// of 10,000 characters), list picks and typed completions, menu choices and
// window closes, answering each error box as it comes. After every event it
// checks the window rules (window_rules.h). The same seed gives the same
// events.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

class QWidget;

namespace kalorin::robustness {

struct MonkeyOptions {
    std::uint64_t seed = 1;
    long events = 2000;    // at most this many events
    double seconds = 600;  // and no longer than this
};

struct MonkeyReport {
    long events = 0;
    double seconds = 0;
    int presses = 0;  // presses on calculate
    int boxes = 0;    // error boxes answered
    std::optional<std::string> finding;
    std::vector<std::string> log;  // every event, in order
};

class Monkey {
public:
    explicit Monkey(MonkeyOptions options);
    MonkeyReport Run();

private:
    // A whole number in [0, n).
    int Below(int n);
    bool Chance(int percent) { return Below(100) < percent; }
    template <class T>
    const T& Pick(const std::vector<T>& items) {
        return items[static_cast<size_t>(Below(static_cast<int>(items.size())))];
    }

    std::string Step();
    // A click at a random point of a control; says what it did.
    std::string Click(QWidget* control);
    void SelectAllBeforeLongText(QWidget* target, bool isLong, std::string& done);
    QString RandomText();
    QString LongText();
    void AnswerBox(QWidget* box);

    MonkeyOptions options_;
    std::mt19937_64 random_;
    std::vector<std::string> boxAnswers_;
};

}  // namespace kalorin::robustness
