// The embedded font faces. The test runs with no system fonts visible (an
// empty fontconfig setup), so every face found here comes from the program.
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <QtTest>

#include "tests/assets/faces_of.h"
#include "toolkit/fonts.h"

using kalorin::toolkit::Bold;
using kalorin::toolkit::Italic;
using kalorin::toolkit::kSansFace;
using kalorin::toolkit::kSerifFace;
using kalorin::toolkit::LineHeight;
using kalorin::toolkit::Regular;
using kalorin::toolkit::RegisterFonts;
using kalorin::toolkit::SansFont;
using kalorin::toolkit::SansFontWithSerifFallback;
using kalorin::toolkit::SerifFont;
using kalorin::toolkit::Underline;

// Qt Test runs the slots in the order declared here, and that order matters:
// onlyTheStylesAskedForAreRegistered needs a process in which no face has been asked for yet, so
// it must stay first after initTestCase, ahead of the tests and _data slots that request fonts.
class FontsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void onlyTheStylesAskedForAreRegistered();
    void everyStyleOfBothFacesIsAvailable();
    void facesResolveToTheEmbeddedFiles_data();
    void facesResolveToTheEmbeddedFiles();
    void facesCoverTheProgramsLetters_data();
    void facesCoverTheProgramsLetters();
    void eachCopyLaysOutTextAsItsWholeFace_data();
    void eachCopyLaysOutTextAsItsWholeFace();
    void registeringTwiceAddsNothing();
    void aLineIsAsHighMeasuredAloneAsInTheFaceItself();
    void theFormulaFontTakesGreekFromTheSerifFace();
};


// The solution's formulas hold λ and ′, which the sans face lacks: they come
// from the serif face, the rest from the sans face, and no glyph is missing.
void FontsTest::theFormulaFontTakesGreekFromTheSerifFace() {
    const QFont font = SansFontWithSerifFallback(24);
    // QFontInfo reports the family the font resolves to, here the main one, whatever fallback
    // serves single letters.
    QCOMPARE(QFontInfo(font).family(), QString::fromLatin1(kSansFace));
    // FacesOf adds one entry per glyph run and sorts them, so this passes with exactly one run
    // from each face and no "missing".
    QCOMPARE(FacesOf(QStringLiteral("Q = λ·m′"), font),
             (QStringList{QString::fromLatin1(kSansFace), QString::fromLatin1(kSerifFace)}));
    // The plain sans font has no fallback, so λ and ′ each become glyph 0, and FacesOf adds
    // "missing" once for each: 2.
    QCOMPARE(FacesOf(QStringLiteral("Q = λ·m′"), SansFont(24)).count(QStringLiteral("missing")), 2);
}

void FontsTest::initTestCase() {
    // Without the embedded files there is no such face at all here.
    QVERIFY2(!QFontDatabase::families().contains(QString::fromLatin1(kSansFace)),
             "Kalorin Sans is visible before registration: the test cannot tell embedded from system fonts");
    RegisterFonts();
}

// Registration is lazy: RegisterFonts has run by now, yet neither family is visible until a font
// of it is requested, and then just the requested style appears.
void FontsTest::onlyTheStylesAskedForAreRegistered() {
    const QString sans = QString::fromLatin1(kSansFace);
    const QString serif = QString::fromLatin1(kSerifFace);
    QVERIFY2(!QFontDatabase::families().contains(sans) && !QFontDatabase::families().contains(serif),
             "a test that ran before this one has asked for the faces already");
    const QFont heading = SerifFont(24, Bold | Italic);
    QCOMPARE(QFontInfo(heading).family(), serif);
    // The exact list matters, not mere presence: one request for bold italic must not bring in the
    // other three serif styles.
    QCOMPARE(QFontDatabase::styles(serif), QStringList{QStringLiteral("Bold Italic")});
    // Asking for a serif font must leave the sans face unregistered.
    QVERIFY(!QFontDatabase::families().contains(sans));
    const QFont text = SansFont(11);
    QCOMPARE(QFontInfo(text).family(), sans);
    QCOMPARE(QFontDatabase::styles(sans), QStringList{QStringLiteral("Regular")});
}

void FontsTest::everyStyleOfBothFacesIsAvailable() {
    // The casts give the initializer list a single element type, which the range loop needs to
    // deduce it.
    for (unsigned style : {unsigned(Regular), unsigned(Bold), unsigned(Italic), unsigned(Bold | Italic)}) {
        // The returned fonts are dropped on purpose; the request itself is what registers the
        // style.
        SansFont(11, style);
        SerifFont(11, style);
    }
    QVERIFY(QFontDatabase::families().contains(QString::fromLatin1(kSansFace)));
    QVERIFY(QFontDatabase::families().contains(QString::fromLatin1(kSerifFace)));
    for (const char* face : {kSansFace, kSerifFace}) {
        const QStringList styles = QFontDatabase::styles(QString::fromLatin1(face));
        for (const char* style : {"Regular", "Bold", "Italic", "Bold Italic"})
            QVERIFY2(styles.contains(QString::fromLatin1(style)), qPrintable(styles.join(", ")));
    }
}

void FontsTest::facesResolveToTheEmbeddedFiles_data() {
    // Each row asks for a font through the helpers and lists what it must resolve to. Underline is
    // a drawing attribute, not a style of the face, so the underlined row still resolves to a bold
    // face.
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<bool>("underline");
    QTest::newRow("sans 11 regular") << SansFont(11) << "Kalorin Sans" << 11 << false << false << false;
    QTest::newRow("sans 24") << SansFont(24, Regular) << "Kalorin Sans" << 24 << false << false << false;
    QTest::newRow("sans 24 bold") << SansFont(24, Bold) << "Kalorin Sans" << 24 << true << false << false;
    QTest::newRow("sans 24 bold italic")
        << SansFont(24, Bold | Italic) << "Kalorin Sans" << 24 << true << true << false;
    QTest::newRow("sans 16 italic") << SansFont(16, Italic) << "Kalorin Sans" << 16 << false << true << false;
    QTest::newRow("sans 35 bold underline")
        << SansFont(35, Bold | Underline) << "Kalorin Sans" << 35 << true << false << true;
    QTest::newRow("serif 24 regular") << SerifFont(24) << "Kalorin Serif" << 24 << false << false << false;
    QTest::newRow("serif 24 bold") << SerifFont(24, Bold) << "Kalorin Serif" << 24 << true << false << false;
    QTest::newRow("serif 24 bold italic")
        << SerifFont(24, Bold | Italic) << "Kalorin Serif" << 24 << true << true << false;
    QTest::newRow("serif 19 italic") << SerifFont(19, Italic) << "Kalorin Serif" << 19 << false << true << false;
}

void FontsTest::facesResolveToTheEmbeddedFiles() {
    QFETCH(QFont, font);
    QFETCH(QString, family);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(bool, underline);
    // QFontInfo describes the font that was matched, not the one requested, so a silent
    // substitution shows up as a different family, size or style.
    const QFontInfo info(font);
    QCOMPARE(info.family(), family);
    QCOMPARE(info.pixelSize(), pixelSize);
    QCOMPARE(info.bold(), bold);
    QCOMPARE(info.italic(), italic);
    QCOMPARE(info.underline(), underline);
    // A real face of that style, not a synthesized slant or weight.
    QCOMPARE(QFontDatabase::italic(family, info.styleName()), italic);
    QCOMPARE(QFontDatabase::bold(family, info.styleName()), bold);
    // The face is used as it is, never merged with glyphs of another one.
    QVERIFY(font.styleStrategy() & QFont::NoFontMerging);
}

void FontsTest::facesCoverTheProgramsLetters_data() {
    QTest::addColumn<QFont>("font");
    QTest::newRow("sans") << SansFont(24);
    QTest::newRow("sans bold italic") << SansFont(24, Bold | Italic);
    QTest::newRow("serif bold") << SerifFont(24, Bold);
}

void FontsTest::facesCoverTheProgramsLetters() {
    QFETCH(QFont, font);
    const QFontMetrics metrics(font);
    // Ё and ё are listed here by hand because they lie outside the range the loop below adds.
    QString letters = QStringLiteral("0123456789.,:;!?-=()\"'·/ ЁёAaBbCcDdEeFfKkmQqtVv");
    // А (U+0410) to я (U+044F) is one unbroken run of 64 letters, 32 capitals followed by 32 small
    // ones.
    for (char16_t c = u'А'; c <= u'я'; ++c) letters.append(QChar(c));
    for (QChar c : letters) {
        QVERIFY2(metrics.inFont(c), qPrintable(QStringLiteral("no glyph for '%1'").arg(c)));
    }
}

// Each embedded face is a cut-down copy of a face of Debian's font packages
// (hinting and the legacy kerning table dropped, renamed). Text must come
// out exactly as with the whole face: the same line metrics, the same
// advances (kerning and ligatures included) and the same characters covered.
void FontsTest::eachCopyLaysOutTextAsItsWholeFace_data() {
    QTest::addColumn<QString>("copy");
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("pixelSize");
    // KALORIN_FONT_SOURCES is a list of copy=source pairs separated by commas, so a comma inside a
    // path would break the split.
    for (const QString& pair : QStringLiteral(KALORIN_FONT_SOURCES).split(QLatin1Char(','))) {
        const QString copy = pair.section(QLatin1Char('='), 0, 0);
        // Takes everything after the first equals sign, so "A=/x/b=c.ttf" gives the path
        // "/x/b=c.ttf".
        const QString source = pair.section(QLatin1Char('='), 1);
        for (int size : {11, 16, 24, 35}) {
            QTest::newRow(qPrintable(QStringLiteral("%1 at %2 px").arg(copy).arg(size))) << copy << source << size;
        }
    }
}

void FontsTest::eachCopyLaysOutTextAsItsWholeFace() {
    QFETCH(QString, copy);
    QFETCH(QString, source);
    QFETCH(int, pixelSize);
    // The style is read from the copy's name: a name with both words gives Bold | Italic, one with
    // neither gives Regular.
    const unsigned style = (copy.contains(QLatin1String("Bold")) ? Bold : Regular) |
                           (copy.contains(QLatin1String("Italic")) ? Italic : Regular);
    const QFont copied = copy.startsWith(QLatin1String("KalorinSerif")) ? SerifFont(pixelSize, style)
                                                                        : SansFont(pixelSize, style);
    // Answers -1 for a file that cannot be loaded. The whole face stays registered for the rest of
    // the run, as nothing here removes it.
    const int id = QFontDatabase::addApplicationFont(source);
    QVERIFY2(id >= 0, qPrintable(source));
    QFont whole = copied;
    // Only the family is exchanged; size, weight, slant and style strategy stay those of the copy,
    // so a difference found below comes from the font files.
    whole.setFamilies(QFontDatabase::applicationFontFamilies(id));
    // Guards the comparison itself: with different styles matched, say bold against regular, the
    // metrics would differ for the wrong reason.
    QCOMPARE(QFontInfo(whole).styleName(), QFontInfo(copied).styleName());

    // The floating-point metrics are used because whole pixels could round a small difference
    // away.
    const QFontMetricsF a(copied), b(whole);
    QCOMPARE(a.ascent(), b.ascent());
    QCOMPARE(a.descent(), b.descent());
    QCOMPARE(a.height(), b.height());
    QCOMPARE(a.underlinePos(), b.underlinePos());
    // The fifth line gathers letter pairs that are usually kerned, such as AV and ГА, and the
    // ligature candidates ff, fi and fl; the fourth brings in the Ukrainian letters.
    const QStringList texts{
        QStringLiteral("Количество теплоты рассчитывается по формуле"),
        QStringLiteral("Определение удельной теплоемкости: Дж/(кг·°C)"),
        QStringLiteral("Q = m · c (t2 − t1) 0123456789 ,.;:!? «»—–"),
        QStringLiteral("ВИХІД Продовжити Обчислити Спочатку ґєії Ёё"),
        QStringLiteral("AVAWAYTaTeToVaVeWaYa LT ff fi fl ГАГОГУ ТАТОТУ РА"),
        QStringLiteral("АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ абвгдежзийклмнопрстуфхцчшщъыьэюя"),
    };
    for (const QString& text : texts) {
        // The widths are compared with == and not with QCOMPARE, which lets floating-point values
        // differ slightly.
        QVERIFY2(a.horizontalAdvance(text) == b.horizontalAdvance(text),
                 qPrintable(QStringLiteral("%1: %2 against %3").arg(text).arg(a.horizontalAdvance(text)).arg(
                     b.horizontalAdvance(text))));
    }
    // Runs from the space to U+23FF, 9184 code points, and stops at the first one that just one of
    // the two fonts has. The code is padded to four hex digits, so 0x41 prints as U+0041.
    for (char32_t c = 0x20; c < 0x2400; ++c) {
        if (a.inFontUcs4(c) != b.inFontUcs4(c)) {
            QFAIL(qPrintable(QStringLiteral("U+%1 is %2 the copy").arg(uint(c), 4, 16, QLatin1Char('0')).arg(
                a.inFontUcs4(c) ? QStringLiteral("only in") : QStringLiteral("missing from"))));
        }
    }
}

void FontsTest::registeringTwiceAddsNothing() {
    // The list is taken just before the second call, so families added by earlier tests are in
    // both lists and do not disturb the comparison.
    const QStringList before = QFontDatabase::families();
    RegisterFonts();
    QCOMPARE(QFontDatabase::families(), before);
}

// The sizes a window's text is looked for in are measured without a font
// engine of each: at every size and style of both faces the line is as high
// as the face itself makes it.
void FontsTest::aLineIsAsHighMeasuredAloneAsInTheFaceItself() {
    // Mismatches are gathered and reported together, so one failing run shows the whole pattern
    // over 2 faces, 4 styles and 64 sizes, 512 combinations.
    QStringList differing;
    for (const char* face : {kSansFace, kSerifFace}) {
        for (unsigned style : {unsigned(Regular), unsigned(Bold), unsigned(Italic), unsigned(Bold | Italic)}) {
            for (int size = 1; size <= 64; ++size) {
                // This compares addresses, not text; it works because face is taken from a list of
                // these same constants.
                const QFont font = face == kSansFace ? SansFont(size, style) : SerifFont(size, style);
                const int expected = QFontMetrics(font).height();
                const int measured = LineHeight(face, size, style);
                if (measured != expected) {
                    differing << QStringLiteral("%1 %2 px, style %3: %4, the face's %5")
                                     .arg(QLatin1String(face)).arg(size).arg(style).arg(measured).arg(expected);
                }
            }
        }
    }
    QVERIFY2(differing.isEmpty(), qPrintable(differing.join("; ")));
    // A family that is not one of the embedded faces must give 0, not a guessed height.
    QCOMPARE(LineHeight("Times New Roman", 11), 0);
}

// The macro creates the application object before the slots run, which the font classes need. The
// moc output is included below because a Q_OBJECT class is defined in a source file.
QTEST_MAIN(FontsTest)
#include "fonts_test.moc"
