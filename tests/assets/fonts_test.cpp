// The embedded font faces. The test runs with no system fonts visible (an
// empty fontconfig setup), so every face found here comes from the program.
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QtTest>

#include "shell/fonts.h"

using kalorin::shell::Bold;
using kalorin::shell::Italic;
using kalorin::shell::kSansFace;
using kalorin::shell::kSerifFace;
using kalorin::shell::Regular;
using kalorin::shell::RegisterFonts;
using kalorin::shell::SansFont;
using kalorin::shell::SerifFont;
using kalorin::shell::Underline;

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
    void registeringTwiceAddsNothing();
};

void FontsTest::initTestCase() {
    // Without the embedded files there is no such face at all here.
    QVERIFY2(!QFontDatabase::families().contains(QString::fromLatin1(kSansFace)),
             "PT Sans is visible before registration: the test cannot tell embedded from system fonts");
    RegisterFonts();
}

void FontsTest::onlyTheStylesAskedForAreRegistered() {
    const QString sans = QString::fromLatin1(kSansFace);
    const QString serif = QString::fromLatin1(kSerifFace);
    QVERIFY2(!QFontDatabase::families().contains(sans) && !QFontDatabase::families().contains(serif),
             "a test that ran before this one has asked for the faces already");
    const QFont heading = SerifFont(24, Bold | Italic);
    QCOMPARE(QFontInfo(heading).family(), serif);
    QCOMPARE(QFontDatabase::styles(serif), QStringList{QStringLiteral("Bold Italic")});
    QVERIFY(!QFontDatabase::families().contains(sans));
    const QFont text = SansFont(11);
    QCOMPARE(QFontInfo(text).family(), sans);
    QCOMPARE(QFontDatabase::styles(sans), QStringList{QStringLiteral("Regular")});
}

void FontsTest::everyStyleOfBothFacesIsAvailable() {
    for (unsigned style : {unsigned(Regular), unsigned(Bold), unsigned(Italic), unsigned(Bold | Italic)}) {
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
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<bool>("underline");
    QTest::newRow("sans 11 regular") << SansFont(11) << "PT Sans" << 11 << false << false << false;
    QTest::newRow("sans 24") << SansFont(24, Regular) << "PT Sans" << 24 << false << false << false;
    QTest::newRow("sans 24 bold") << SansFont(24, Bold) << "PT Sans" << 24 << true << false << false;
    QTest::newRow("sans 24 bold italic")
        << SansFont(24, Bold | Italic) << "PT Sans" << 24 << true << true << false;
    QTest::newRow("sans 16 italic") << SansFont(16, Italic) << "PT Sans" << 16 << false << true << false;
    QTest::newRow("sans 35 bold underline")
        << SansFont(35, Bold | Underline) << "PT Sans" << 35 << true << false << true;
    QTest::newRow("serif 24 regular") << SerifFont(24) << "Liberation Serif" << 24 << false << false << false;
    QTest::newRow("serif 24 bold") << SerifFont(24, Bold) << "Liberation Serif" << 24 << true << false << false;
    QTest::newRow("serif 24 bold italic")
        << SerifFont(24, Bold | Italic) << "Liberation Serif" << 24 << true << true << false;
    QTest::newRow("serif 19 italic") << SerifFont(19, Italic) << "Liberation Serif" << 19 << false << true << false;
}

void FontsTest::facesResolveToTheEmbeddedFiles() {
    QFETCH(QFont, font);
    QFETCH(QString, family);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(bool, underline);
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
    QString letters = QStringLiteral("0123456789.,:;!?-=()\"'·/ ЁёAaBbCcDdEeFfKkmQqtVv");
    for (char16_t c = u'А'; c <= u'я'; ++c) letters.append(QChar(c));
    for (QChar c : letters) {
        QVERIFY2(metrics.inFont(c), qPrintable(QStringLiteral("no glyph for '%1'").arg(c)));
    }
}

void FontsTest::registeringTwiceAddsNothing() {
    const QStringList before = QFontDatabase::families();
    RegisterFonts();
    QCOMPARE(QFontDatabase::families(), before);
}

QTEST_MAIN(FontsTest)
#include "fonts_test.moc"
