// A check of the spoken form of a shown solution, for the window tests.
#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QtTest>

// What is wrong with a screen reader's form of a shown solution, as text;
// empty when nothing is: it must have the shown solution's lines, one for
// one and blank where it is blank, and no sign, sub- or superscript or Latin
// or Greek letter a speech engine would read wrongly.
inline QString NotSaidLineForLine(const QString& said, const QString& shown) {
    const QStringList saidLines = said.split('\n');
    const QStringList shownLines = shown.split('\n');
    if (saidLines.size() != shownLines.size()) {
        return QString("%1 lines said for %2 shown:\n%3").arg(saidLines.size()).arg(shownLines.size()).arg(said);
    }
    static const QRegularExpression notation(QStringLiteral("[A-Za-z\u0370-\u03FF°·≈−₀-₉⁰-⁹\u00A0]"));
    for (qsizetype i = 0; i < saidLines.size(); ++i) {
        if (saidLines[i].isEmpty() != shownLines[i].isEmpty()) {
            return QString("line %1 «%2» is said «%3»").arg(i + 1).arg(shownLines[i], saidLines[i]);
        }
        if (const QRegularExpressionMatch m = notation.match(saidLines[i]); m.hasMatch()) {
            return QString("line %1 «%2» is said «%3», with «%4» left in the notation")
                .arg(i + 1)
                .arg(shownLines[i], saidLines[i], m.captured());
        }
    }
    return {};
}
#define COMPARE_SAID(said, shown)                                             \
    do {                                                                      \
        const QString wrong = NotSaidLineForLine((said), (shown));            \
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));                         \
    } while (false)

