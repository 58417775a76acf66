// The icons of the desktop's icon theme show the application icon's design:
// the 32 x 32 one is the built-in icon pixel for pixel, the larger ones come
// back to it when shrunk to 32 x 32.
#include <QFile>
#include <QImage>
#include <QTest>
#include <cstdlib>

class ThemeIcons : public QObject {
    Q_OBJECT

    static QImage ApplicationIcon() {
        QFile file(QStringLiteral(":/assets/application.ico"));
        if (!file.open(QIODevice::ReadOnly)) return {};
        return QImage::fromData(file.readAll(), "ICO").convertToFormat(QImage::Format_RGB32);
    }

    // The mean difference of grey levels between two images of one size.
    static double MeanGreyDifference(const QImage& a, const QImage& b) {
        double sum = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) sum += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
        return sum / (a.width() * a.height());
    }

private slots:
    void everyThemeSizeShowsTheApplicationIconsDesign_data() {
        QTest::addColumn<int>("size");
        // Shrinking smooths the letters drawn afresh at the larger sizes; a
        // mirrored or turned design differs by 60 grey levels or more.
        QTest::addColumn<double>("tolerance");
        QTest::newRow("32 x 32, the built-in icon itself") << 32 << 0.0;
        QTest::newRow("48 x 48") << 48 << 25.0;
        QTest::newRow("64 x 64") << 64 << 20.0;
        QTest::newRow("128 x 128") << 128 << 20.0;
        QTest::newRow("256 x 256") << 256 << 20.0;
    }
    void everyThemeSizeShowsTheApplicationIconsDesign() {
        QFETCH(int, size);
        QFETCH(double, tolerance);
        const QImage icon = ApplicationIcon();
        QCOMPARE(icon.size(), QSize(32, 32));

        const QString file = QStringLiteral(KALORIN_THEME_ICONS "/%1.png").arg(size);
        QImage rendering(file);
        QVERIFY2(!rendering.isNull(), qPrintable(file));
        QCOMPARE(rendering.size(), QSize(size, size));
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) QCOMPARE(qAlpha(rendering.pixel(x, y)), 255);

        const QImage shrunk = rendering.convertToFormat(QImage::Format_RGB32)
                                  .scaled(32, 32, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const double difference = MeanGreyDifference(shrunk, icon);
        QVERIFY2(difference <= tolerance, qPrintable(QStringLiteral("mean grey difference %1").arg(difference)));
    }
};

QTEST_GUILESS_MAIN(ThemeIcons)
#include "theme_icons_test.moc"
