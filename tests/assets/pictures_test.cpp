// The built-in pictures: every one decodes at its size, the file formats are
// the ones the windows expect, and the JPEG loader refuses damaged streams.
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QtEndian>
#include <QtTest>

#include "toolkit/built_in_files.h"
#include "toolkit/jpeg_reader.h"
#include "toolkit/pictures.h"

using kalorin::toolkit::ApplicationIcon;
using kalorin::toolkit::BuiltInFile;
using kalorin::toolkit::DecodeBitmap;
using kalorin::toolkit::DecodeIcon;
using kalorin::toolkit::DecodeJpeg;
using kalorin::toolkit::LoadPicture;
using kalorin::toolkit::Picture;
using kalorin::toolkit::PictureSize;

// Makes Picture usable as a column type in the test tables; QTest stores their values as
// metatypes.
Q_DECLARE_METATYPE(Picture)

namespace {

// A built-in picture file's bytes, as the program reads them.
QByteArray ResourceBytes(const QString& name) {
    // The temporary Latin-1 array lives until the call returns, so the pointer passed to
    // BuiltInFile stays valid for its duration.
    return BuiltInFile((QStringLiteral(":/assets/") + name).toLatin1().constData());
}

// A JPEG file as the assets folder holds it: the program builds in the
// photographs of the windows other than the main one as these files, and the
// main window's two as bitmaps decoded from them.
QByteArray JpegFileBytes(const QString& name) {
    QFile file(QStringLiteral(KALORIN_ASSETS_DIR "/") + name);
    // A file that cannot be opened gives an empty array, which the tests notice through the checks
    // that follow.
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

// Reads at a fixed offset without checking the length, as do the two helpers below; the caller has
// to know that the bytes are there. The offset need not be aligned.
quint16 Le16(const QByteArray& bytes, int at) {
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}
quint32 Le32(const QByteArray& bytes, int at) {
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}
// The signed form is for a bitmap's height, where a negative value means rows stored top down.
qint32 Le32Signed(const QByteArray& bytes, int at) {
    return qFromLittleEndian<qint32>(bytes.constData() + at);
}

// Each channel may differ by up to the tolerance on its own; alpha is not compared.
bool Near(QRgb pixel, QRgb expected, int tolerance) {
    return qAbs(qRed(pixel) - qRed(expected)) <= tolerance &&
           qAbs(qGreen(pixel) - qGreen(expected)) <= tolerance &&
           qAbs(qBlue(pixel) - qBlue(expected)) <= tolerance;
}

// The frame of the first SOF marker of a JPEG stream: marker byte, height,
// width, components. Marker 0 when none is found.
struct FrameHeader {
    // FindFrame fills these fields by position in a braced list, so their order must not change
    // without changing that return too.
    int marker = 0;
    int height = 0;
    int width = 0;
    int components = 0;
    int end = 0;  // the offset just past the frame header
};

// Walks the stream from segment to segment, jumping by the stored lengths, until it meets a frame
// header. A stream without the start marker, or with a byte other than 0xFF where a marker is due,
// gives the default header with marker 0.
FrameHeader FindFrame(const QByteArray& jpeg) {
    // The cast is needed because char may be signed, and 0xFF would then read as -1 and match none
    // of the comparisons.
    const auto byte = [&](int at) { return static_cast<unsigned char>(jpeg.at(at)); };
    if (jpeg.size() < 4 || byte(0) != 0xFF || byte(1) != 0xD8) return {};
    int at = 2;
    // Four bytes must remain: two of the marker and two of the segment length.
    while (at + 4 <= jpeg.size()) {
        if (byte(at) != 0xFF) return {};
        const int marker = byte(at + 1);
        // A marker may be preceded by extra 0xFF fill bytes, so the walk moves on by one and looks
        // again.
        if (marker == 0xFF) { ++at; continue; }
        // The length is stored high byte first and counts its own two bytes but not the marker. A
        // frame header with three components has length 17, so the next segment starts 19 bytes
        // on.
        const int length = (byte(at + 2) << 8) | byte(at + 3);
        // The frame markers share the range C0 to CF with three others, which are left out: C4
        // defines Huffman tables, C8 is reserved and CC sets arithmetic coding.
        const bool isFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 &&
                             marker != 0xC8 && marker != 0xCC;
        // The component count at offset 9 is the last byte read, hence ten bytes; offset 4 holds
        // the sample precision, which is passed over.
        if (isFrame && at + 10 <= jpeg.size()) {
            return {marker, (byte(at + 5) << 8) | byte(at + 6), (byte(at + 7) << 8) | byte(at + 8),
                    byte(at + 9), at + 2 + length};
        }
        at += 2 + length;
    }
    return {};
}

// Gives an independently encoded stream, so that the decoder is also tried on data other than the
// asset files.
QByteArray EncodeWithQt(const QImage& image, int quality) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", quality);
    return bytes;
}

// An icon file holding one bitmap image of `picture` at `bits` per pixel
// (1, 4, 8 with a palette, or 24), with a mask that clears the pixels whose
// alpha is 0; or holding the picture as PNG data.
QByteArray IconFile(const QImage& picture, int bits, bool png = false) {
    // The file is put together in two parts: first the image, as PNG data or as header, palette,
    // colour rows and mask, then the directory in front, which needs the finished image's size.
    const int w = picture.width(), h = picture.height();
    QByteArray image;
    if (png) {
        QBuffer buffer(&image);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
    } else {
        QList<QRgb> palette;
        // Colours are collected in scanning order with alpha forced to opaque, so a clear pixel
        // shares the entry of opaque black. The picture must not have more than 1 << bits colours,
        // or the indexes would no longer fit; SamplePicture has four.
        if (bits <= 8) {
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    if (!palette.contains(picture.pixel(x, y) | 0xFF000000)) palette << (picture.pixel(x, y) | 0xFF000000);
            while (palette.size() < (1 << bits)) palette << 0xFF000000;
        }
        // Appends the low byte first, as the format stores its numbers.
        const auto put = [&image](quint32 value, int size) {
            for (int i = 0; i < size; ++i) image.append(char((value >> (8 * i)) & 0xFF));
        };
        // The 40-byte info header begins here. Its height is twice the picture's, because it
        // counts the colour rows and the mask rows together.
        put(40, 4), put(quint32(w), 4), put(quint32(2 * h), 4), put(1, 2), put(quint32(bits), 2);
        // Six zero fields complete the 40 bytes. Among them is the number of colours used, where 0
        // means a full palette of 1 << bits entries; this is why the palette was padded.
        put(0, 4), put(0, 4), put(0, 4), put(0, 4), put(0, 4), put(0, 4);
        // With the low byte first, 0xRRGGBB comes out as blue, green, red and a zero, the order of
        // a palette entry.
        for (QRgb c : palette) put(c & 0xFFFFFF, 4);
        // Rows are padded to whole groups of 32 bits. A width of 11 at 4 bits takes 44 bits, so 8
        // bytes; its mask row takes 11 bits, so 4 bytes.
        const int colourRow = ((w * bits + 31) / 32) * 4, maskRow = ((w + 31) / 32) * 4;
        // Rows are stored bottom up, in the colour part and in the mask alike.
        for (int y = h - 1; y >= 0; --y) {
            QByteArray row(colourRow, '\0');
            for (int x = 0; x < w; ++x) {
                const QRgb c = picture.pixel(x, y) | 0xFF000000;
                if (bits == 24) {
                    row[3 * x] = char(qBlue(c)), row[3 * x + 1] = char(qGreen(c)), row[3 * x + 2] = char(qRed(c));
                } else {
                    // Pixels are packed from the high bits down. At 4 bits, x = 3 gives bit 12:
                    // byte 1, shift 8 - 4 - 4 = 0, so the low half of that byte.
                    const int index = int(palette.indexOf(c)), bit = x * bits;
                    row[bit / 8] = char(row.at(bit / 8) | (index << (8 - bits - bit % 8)));
                }
            }
            image.append(row);
        }
        // A set mask bit makes its pixel clear, the leftmost pixel being the highest bit: x = 10
        // sets 0x20 in the second byte.
        for (int y = h - 1; y >= 0; --y) {
            QByteArray row(maskRow, '\0');
            for (int x = 0; x < w; ++x)
                if (qAlpha(picture.pixel(x, y)) == 0) row[x / 8] = char(row.at(x / 8) | (0x80 >> (x % 8)));
            image.append(row);
        }
    }
    QByteArray file;
    const auto put = [&file](quint32 value, int size) {
        for (int i = 0; i < size; ++i) file.append(char((value >> (8 * i)) & 0xFF));
    };
    // The directory header: a reserved zero, type 1 for an icon, and one image.
    put(0, 2), put(1, 2), put(1, 2);
    // Width and height take one byte each, so pictures must stay below 256 pixels a side. The
    // colour count has one byte too: 16 at 4 bits, while 256 at 8 bits wraps to 0, as the format
    // expects.
    put(quint32(w), 1), put(quint32(h), 1), put(bits <= 8 && !png ? quint32(1 << bits) & 0xFF : 0, 1), put(0, 1);
    // The image starts at offset 22, right behind the 6-byte header and the single 16-byte entry.
    put(1, 2), put(quint32(bits), 2), put(quint32(image.size()), 4), put(6 + 16, 4);
    return file + image;
}

// A bitmap file of `picture` as Qt writes it, in the given format.
QByteArray BitmapFile(const QImage& picture) {
    // Qt picks the bits per pixel from the image's format, so the caller selects the kind of
    // bitmap by converting the picture first.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "BMP");
    return bytes;
}

// The same bitmap with its rows stored top down (a negative height).
QByteArray TopDown(QByteArray bytes) {
    // Offset 22 holds the height and offset 10 the start of the pixel rows. The input must be
    // stored bottom up, with a positive height, for the division and the loop to work.
    const qint32 height = Le32Signed(bytes, 22);
    const quint32 pixels = Le32(bytes, 10);
    // The row length, padding included, follows from the file's size: at 24 bits the 11 by 6
    // sample has 216 bytes of pixels, so 36 per row. This holds as long as nothing follows the
    // rows.
    const qsizetype row = (bytes.size() - pixels) / height;
    QByteArray rows;
    for (int y = height - 1; y >= 0; --y) rows += bytes.mid(pixels + row * y, row);
    // The parameter is a copy, so writing the negated height leaves the caller's bytes untouched.
    qToLittleEndian<qint32>(-height, bytes.data() + 22);
    return bytes.left(pixels) + rows;
}

// A small picture with four colours and clear corners.
QImage SamplePicture() {
    // A width of 11 does not fill whole bytes at 1 bit or whole 32-bit groups at 1, 4, 8 or 24
    // bits, so the row padding gets exercised.
    QImage picture(11, 6, QImage::Format_ARGB32);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 11; ++x)
            picture.setPixel(x, y, (x + y) % 3 == 0 ? 0xFF202080u : (x < 5 ? 0xFFC0C0C0u : 0xFFFFFFFFu));
    // The black pixel and the clear corners are set after the pattern, which would otherwise paint
    // over them. Black at (3, 2) is the fourth colour, besides dark blue, grey and white.
    picture.setPixel(3, 2, 0xFF000000u);
    for (QPoint corner : {QPoint(0, 0), QPoint(10, 0), QPoint(0, 5), QPoint(10, 5)}) picture.setPixel(corner, 0);
    return picture;
}

// The same pixels, every fully transparent one counted alike.
bool SamePixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            // Colour hidden under zero alpha is ignored, since a decoder is free to leave anything
            // there; partly or fully opaque pixels must match exactly.
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (qAlpha(p) != qAlpha(q) || (qAlpha(p) != 0 && p != q)) return false;
        }
    return true;
}

}  // namespace

// Qt Test calls a slot ending in _data first and then runs the slot of the same name once for each
// row that it added.
class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void everyPictureLoadsAtItsSize_data();
    void everyPictureLoadsAtItsSize();
    void frameStripIsStripBlueEverywhere();
    void bitmapHeaders_data();
    void bitmapHeaders();
    void lettering_staysOffTheOuterColumns();
    void iconIsOneOpaqueSixteenColourImage();
    void iconsDecodeToTheirPictures_data();
    void iconsDecodeToTheirPictures();
    void damagedIconsDecodeToNothing_data();
    void damagedIconsDecodeToNothing();
    void bitmapsDecodeAsQtsReaderReadsThem_data();
    void bitmapsDecodeAsQtsReaderReadsThem();
    void damagedBitmapsDecodeToNothing_data();
    void damagedBitmapsDecodeToNothing();
    void jpegFilesAreBaselineColour_data();
    void jpegFilesAreBaselineColour();
    void photographsAreBuiltInAsTheirJpegFiles_data();
    void photographsAreBuiltInAsTheirJpegFiles();
    void decoderReadsWhatQtWrites_data();
    void decoderReadsWhatQtWrites();
    void decoderRefusesDamagedStreams_data();
    void decoderRefusesDamagedStreams();
};

void PicturesTest::everyPictureLoadsAtItsSize_data() {
    QTest::addColumn<Picture>("picture");
    QTest::addColumn<QSize>("size");
    QTest::newRow("frame strip") << Picture::FrameStrip << QSize(142, 55);
    QTest::newRow("scientist") << Picture::Scientist << QSize(142, 163);
    QTest::newRow("baby") << Picture::Baby << QSize(256, 318);
    QTest::newRow("triangle") << Picture::Triangle << QSize(589, 349);
    QTest::newRow("portrait") << Picture::Portrait << QSize(460, 581);
    QTest::newRow("continue") << Picture::Continue << QSize(85, 33);
    QTest::newRow("exit") << Picture::Exit << QSize(85, 33);
    QTest::newRow("calculate") << Picture::Calculate << QSize(85, 33);
    QTest::newRow("back") << Picture::Back << QSize(85, 33);
    QTest::newRow("ok") << Picture::Ok << QSize(85, 33);
}

void PicturesTest::everyPictureLoadsAtItsSize() {
    QFETCH(Picture, picture);
    QFETCH(QSize, size);
    // Must come before LoadPicture: decoding happens once, so the warning would not appear again
    // on a later request.
    QTest::failOnWarning(QRegularExpression("cannot be decoded"));
    const QPixmap& pixmap = LoadPicture(picture);
    QVERIFY(!pixmap.isNull());
    QCOMPARE(pixmap.size(), size);
    QCOMPARE(PictureSize(picture), size);
    // Decoded once: the second request hands back the same pixmap.
    QCOMPARE(&LoadPicture(picture), &pixmap);
    // The equal cache key shows that the pixel data is shared as well, not just the address of the
    // object.
    QCOMPARE(LoadPicture(picture).cacheKey(), pixmap.cacheKey());
    // Not the grey stand-in for an undecodable picture.
    const QImage image = pixmap.toImage();
    // Sampling every third pixel is enough here: the check fails just for a picture that is light
    // grey in all the samples. The uniformly blue frame strip passes.
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3) colours.insert(image.pixel(x, y));
    QVERIFY(!(colours.size() == 1 && colours.contains(QColor(Qt::lightGray).rgb())));
}

void PicturesTest::frameStripIsStripBlueEverywhere() {
    const QImage strip = LoadPicture(Picture::FrameStrip).toImage();
    QCOMPARE(strip.size(), QSize(142, 55));
    const QRgb stripBlue = qRgb(0, 114, 184);
    for (int y = 0; y < strip.height(); ++y) {
        for (int x = 0; x < strip.width(); ++x) {
            const QRgb pixel = strip.pixel(x, y);
            // The strip comes from a JPEG file, so a channel may be off by up to 3 from the exact
            // blue.
            if (!Near(pixel, stripBlue, 3)) {
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is RGB(%3, %4, %5)")
                                     .arg(x).arg(y).arg(qRed(pixel)).arg(qGreen(pixel)).arg(qBlue(pixel))));
            }
        }
    }
}

void PicturesTest::bitmapHeaders_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("bitsPerPixel");
    QTest::newRow("continue") << "continue.bmp" << 24;
    QTest::newRow("exit") << "exit.bmp" << 24;
    QTest::newRow("calculate") << "calculate.bmp" << 32;
    QTest::newRow("back") << "back.bmp" << 24;
    QTest::newRow("ok") << "ok.bmp" << 24;
}

void PicturesTest::bitmapHeaders() {
    QFETCH(QString, file);
    QFETCH(int, bitsPerPixel);
    const QByteArray bytes = ResourceBytes(file);
    // 54 bytes are the 14-byte file header and the 40-byte info header; the fixed offsets below
    // rely on them.
    QVERIFY(bytes.size() >= 54);
    QCOMPARE(bytes.left(2), QByteArray("BM"));
    QCOMPARE(Le32(bytes, 2), quint32(bytes.size()));
    QVERIFY(Le32(bytes, 14) >= 40);             // an info header, not the old core one
    QCOMPARE(Le32Signed(bytes, 18), 85);        // width
    // A negative height is accepted as well, since it just means that the rows run top down.
    QCOMPARE(qAbs(Le32Signed(bytes, 22)), 33);  // height
    QCOMPARE(Le16(bytes, 26), quint16(1));      // planes
    QCOMPARE(int(Le16(bytes, 28)), bitsPerPixel);
    QCOMPARE(Le32(bytes, 30), quint32(0));      // uncompressed, no alpha mask
    // Row length rounded up to a multiple of four: at 24 bits 255 bytes become 256, at 32 bits 340
    // stay 340.
    const quint32 rowBytes = ((85 * quint32(bitsPerPixel) / 8) + 3) & ~3u;
    // Compares with "at least", so extra bytes behind the 33 rows are allowed while a missing row
    // is not.
    QVERIFY(quint32(bytes.size()) >= Le32(bytes, 10) + rowBytes * 33);

    const QImage image = QImage::fromData(bytes, "BMP");
    QCOMPARE(image.size(), QSize(85, 33));
    // In the 32-bit file the fourth byte of a pixel is filler; it must not be taken for
    // transparency.
    QVERIFY(!image.hasAlphaChannel());
    // The plate colour fills the middle of the face between the letters.
    QSet<QRgb> colours;
    // Columns 2 to 82 are the middle 81 of the 85, the part left when a narrower button cuts off
    // two on each side.
    for (int x = 2; x < 83; ++x) colours.insert(image.pixel(x, 4));
    QVERIFY2(colours.contains(qRgb(160, 199, 239)), "no plate colour on the fourth row");
}

void PicturesTest::lettering_staysOffTheOuterColumns() {
    // The five pictures share one plate and differ only in their lettering,
    // which must stay inside the middle 81 columns (81-wide buttons cut two
    // columns off each side). So the two outer columns on each side are the
    // same in all five pictures.
    const Picture buttons[] = {Picture::Continue, Picture::Exit, Picture::Calculate, Picture::Back,
                               Picture::Ok};
    // Bringing the images to one format lets the comparisons below depend on the pixels alone,
    // although calculate.bmp has 32 bits a pixel and the others 24.
    const QImage first = LoadPicture(buttons[0]).toImage().convertToFormat(QImage::Format_RGB32);
    for (Picture button : buttons) {
        const QImage image = LoadPicture(button).toImage().convertToFormat(QImage::Format_RGB32);
        for (int x : {0, 1, 83, 84})
            for (int y = 0; y < 33; ++y)
                QCOMPARE(image.pixel(x, y), first.pixel(x, y));
        // ...and the lettering does differ inside.
        if (button != buttons[0]) QVERIFY(image != first);
    }
}

void PicturesTest::iconIsOneOpaqueSixteenColourImage() {
    const QByteArray bytes = ResourceBytes(QStringLiteral("application.ico"));
    // The least an icon with one bitmap can have: 6 bytes of header, 16 of directory entry and 40
    // of info header.
    QVERIFY(bytes.size() >= 6 + 16 + 40);
    QCOMPARE(Le16(bytes, 0), quint16(0));  // reserved
    QCOMPARE(Le16(bytes, 2), quint16(1));  // an icon, not a cursor
    QCOMPARE(Le16(bytes, 4), quint16(1));  // one image
    QCOMPARE(int(static_cast<unsigned char>(bytes.at(6))), 32);   // width
    QCOMPARE(int(static_cast<unsigned char>(bytes.at(7))), 32);   // height
    QCOMPARE(int(static_cast<unsigned char>(bytes.at(8))), 16);   // colours
    // Offset 18 is the field in the entry that says where the image begins; offset 14, used next,
    // holds its length. Together they must reach the end of the file exactly, with nothing behind
    // the image.
    const quint32 offset = Le32(bytes, 18);
    QCOMPARE(Le32(bytes, 14) + offset, quint32(bytes.size()));
    QCOMPARE(Le16(bytes, int(offset) + 14), quint16(4));          // 4 bits per pixel

    const QImage image = QImage::fromData(bytes, "ICO");
    QCOMPARE(image.size(), QSize(32, 32));
    QSet<QRgb> colours;
    int blackLowerRight = 0;
    int blackElsewhere = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const QRgb pixel = image.pixel(x, y);
            // The mask must not clear a single pixel.
            QCOMPARE(qAlpha(pixel), 255);
            colours.insert(pixel);
            // The conditional picks which counter to raise: black pixels with x from 8 and y from
            // 12 count as lettering, others as stray.
            if ((pixel & 0xFFFFFF) == 0) ++(x >= 8 && y >= 12 ? blackLowerRight : blackElsewhere);
        }
    }
    QVERIFY(colours.size() <= 16);
    QVERIFY2(colours.size() >= 3, "a dithered pattern and black letters need three colours at least");
    QVERIFY2(blackLowerRight >= 30, "no black letters in the lower right corner");
    QCOMPARE(blackElsewhere, 0);

    const QIcon& icon = ApplicationIcon();
    QVERIFY(!icon.isNull());
    // Equal addresses show that the icon is built once and then handed out again.
    QCOMPARE(&ApplicationIcon(), &icon);
    QCOMPARE(icon.pixmap(32, 32).size(), QSize(32, 32));
}

void PicturesTest::iconsDecodeToTheirPictures_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QImage>("expected");
    const QByteArray application = ResourceBytes(QStringLiteral("application.ico"));
    QTest::newRow("the application icon, as Qt's icon reader reads it")
        << application << QImage::fromData(application, "ICO");
    // Going through the one-bit format and back reduces the sample to two colours, as many as a
    // 1-bit palette holds. The reduced picture is also the expected result.
    const QImage twoColours =
        SamplePicture().convertToFormat(QImage::Format_Mono).convertToFormat(QImage::Format_ARGB32);
    QTest::newRow("1 bit, two colours") << IconFile(twoColours, 1) << twoColours;
    QTest::newRow("4 bits with clear corners") << IconFile(SamplePicture(), 4) << SamplePicture();
    QTest::newRow("8 bits with clear corners") << IconFile(SamplePicture(), 8) << SamplePicture();
    // The mask clears pixels at every depth below 32 bits (Qt's own reader
    // drops it at 24).
    QTest::newRow("24 bits with clear corners") << IconFile(SamplePicture(), 24) << SamplePicture();
    // The 32 goes just into the directory entry; the PNG data carries its own depth.
    QTest::newRow("PNG inside") << IconFile(SamplePicture(), 32, true) << SamplePicture();
}

void PicturesTest::iconsDecodeToTheirPictures() {
    QFETCH(QByteArray, bytes);
    QFETCH(QImage, expected);
    QVERIFY(!expected.isNull());
    // The decoder's format may vary with the icon's depth, so both sides are brought to ARGB32
    // before the pixels are compared.
    const QImage decoded = DecodeIcon(bytes).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(decoded.size(), expected.size());
    QVERIFY(SamePixels(decoded, expected.convertToFormat(QImage::Format_ARGB32)));
}

void PicturesTest::damagedIconsDecodeToNothing_data() {
    QTest::addColumn<QByteArray>("bytes");
    // The intact 4-bit file has 198 bytes: 22 of directory, 40 of header, 64 of palette, 48 of
    // colour rows and 24 of mask. The rows below each damage a copy of it.
    const QByteArray good = IconFile(SamplePicture(), 4);
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("a cursor, not an icon") << QByteArray(good).replace(2, 1, "\x02");
    QTest::newRow("no images") << QByteArray(good).replace(4, 1, "\x00");
    // Byte 12 lies inside the directory entry, which spans bytes 6 to 21.
    QTest::newRow("cut in the directory") << good.left(12);
    // Four bytes are exactly one mask row of the 11-pixel sample, so the colour rows stay complete
    // and the mask alone is short.
    QTest::newRow("cut in the mask") << good.left(good.size() - 4);
    // Changes the image's offset from 22 to 127; with its 176 bytes the image would end at 303 in
    // a file of 198.
    QTest::newRow("image beyond the end") << QByteArray(good).replace(18, 1, "\x7F");
}

void PicturesTest::damagedIconsDecodeToNothing() {
    QFETCH(QByteArray, bytes);
    QVERIFY(DecodeIcon(bytes).isNull());
}

void PicturesTest::bitmapsDecodeAsQtsReaderReadsThem_data() {
    QTest::addColumn<QByteArray>("bytes");
    for (const char* file : {"continue.bmp", "exit.bmp", "calculate.bmp", "back.bmp", "ok.bmp"})
        QTest::newRow(file) << ResourceBytes(QString::fromLatin1(file));
    // RGB32 drops the alpha channel, so the sample is written as an ordinary opaque bitmap.
    const QImage sample = SamplePicture().convertToFormat(QImage::Format_RGB32);
    QTest::newRow("24 bits, rows bottom up") << BitmapFile(sample);
    QTest::newRow("24 bits, rows top down") << TopDown(BitmapFile(sample));
    QTest::newRow("8 bits with a palette") << BitmapFile(sample.convertToFormat(QImage::Format_Indexed8));
    QTest::newRow("1 bit") << BitmapFile(sample.convertToFormat(QImage::Format_Mono));
}

void PicturesTest::bitmapsDecodeAsQtsReaderReadsThem() {
    QFETCH(QByteArray, bytes);
    // The expected picture is Qt's reading of the same bytes, not the source image, so colour
    // changes made by the conversions to 8 bits and 1 bit do not count as errors.
    const QImage expected = QImage::fromData(bytes, "BMP").convertToFormat(QImage::Format_RGB32);
    QVERIFY(!expected.isNull());
    const QImage decoded = DecodeBitmap(bytes);
    QCOMPARE(decoded.size(), expected.size());
    QVERIFY(SamePixels(decoded.convertToFormat(QImage::Format_ARGB32), expected.convertToFormat(QImage::Format_ARGB32)));
}

void PicturesTest::damagedBitmapsDecodeToNothing_data() {
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray good = ResourceBytes(QStringLiteral("back.bmp"));
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not a bitmap") << QByteArray(good).replace(0, 2, "PK");
    // Ten bytes are less than one row of 256, so even a single incomplete row has to be refused.
    QTest::newRow("cut in the rows") << good.left(good.size() - 10);
    // The cut falls inside the info header, just behind the field with the bits per pixel.
    QTest::newRow("cut in the header") << good.left(30);
    // Offset 30 is the compression field, and 1 stands for 8-bit run-length coding.
    QTest::newRow("run-length compressed") << QByteArray(good).replace(30, 1, "\x01");
    QTest::newRow("no rows") << QByteArray(good).replace(22, 4, QByteArray(4, '\0'));
    // Changes the depth at offset 28 from 24 to 16 and leaves the rest of the file alone.
    QTest::newRow("16 bits a pixel") << QByteArray(good).replace(28, 1, "\x10");
}

void PicturesTest::damagedBitmapsDecodeToNothing() {
    QFETCH(QByteArray, bytes);
    QVERIFY(DecodeBitmap(bytes).isNull());
}

void PicturesTest::jpegFilesAreBaselineColour_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    QTest::newRow("frame strip") << "frame-strip.jpg" << QSize(142, 55);
    QTest::newRow("scientist") << "scientist.jpg" << QSize(142, 163);
    QTest::newRow("baby") << "baby.jpg" << QSize(256, 318);
    QTest::newRow("triangle") << "triangle.jpg" << QSize(589, 349);
    QTest::newRow("portrait") << "portrait.jpg" << QSize(460, 581);
}

void PicturesTest::jpegFilesAreBaselineColour() {
    QFETCH(QString, file);
    QFETCH(QSize, size);
    const QByteArray bytes = JpegFileBytes(file);
    // The size is checked twice, once in the file's own frame header and once in the decoded
    // image, so a mismatch tells which side is off.
    const FrameHeader frame = FindFrame(bytes);
    QCOMPARE(frame.marker, 0xC0);  // SOF0: baseline DCT
    QCOMPARE(frame.components, 3);
    QCOMPARE(QSize(frame.width, frame.height), size);
    const QImage image = DecodeJpeg(bytes);
    // Three bytes a pixel is the decoder's output format; the grey picture in
    // decoderReadsWhatQtWrites must come out in it as well.
    QCOMPARE(image.format(), QImage::Format_RGB888);
    QCOMPARE(image.size(), size);
}

void PicturesTest::photographsAreBuiltInAsTheirJpegFiles_data() {
    QTest::addColumn<Picture>("picture");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("builtIn");
    // The main window's two, built in as bitmaps decoded at build time …
    QTest::newRow("frame strip") << Picture::FrameStrip << "frame-strip.jpg" << "frame-strip.bmp";
    QTest::newRow("scientist") << Picture::Scientist << "scientist.jpg" << "scientist.bmp";
    // … the others as the JPEG files themselves, decoded when first shown.
    QTest::newRow("baby") << Picture::Baby << "baby.jpg" << "baby.jpg";
    QTest::newRow("triangle") << Picture::Triangle << "triangle.jpg" << "triangle.jpg";
    QTest::newRow("portrait") << Picture::Portrait << "portrait.jpg" << "portrait.jpg";
}

void PicturesTest::photographsAreBuiltInAsTheirJpegFiles() {
    QFETCH(Picture, picture);
    QFETCH(QString, file);
    QFETCH(QString, builtIn);
    QVERIFY2(!ResourceBytes(builtIn).isEmpty(), qPrintable(builtIn + QStringLiteral(" is not built in")));
    // Where a bitmap stands in for the JPEG file, the JPEG itself must not be built in too, or the
    // program would carry the picture twice.
    if (builtIn != file) {
        QVERIFY2(ResourceBytes(file).isEmpty(), qPrintable(file + QStringLiteral(" is built in beside ") + builtIn));
    }
    // The match has to be exact, without tolerance, because both sides are meant to come from the
    // same JPEG data. Both are brought to RGB32 first.
    const QImage decoded = DecodeJpeg(JpegFileBytes(file)).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!decoded.isNull());
    const QImage shown = LoadPicture(picture).toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), decoded.size());
    for (int y = 0; y < decoded.height(); ++y) {
        for (int x = 0; x < decoded.width(); ++x) {
            if (shown.pixel(x, y) == decoded.pixel(x, y)) continue;
            // Stops at the first differing pixel and prints both colours as six hex digits; the
            // mask takes the alpha byte off.
            QFAIL(qPrintable(QStringLiteral("at (%1, %2) the window shows #%3, the JPEG file decodes to #%4")
                                 .arg(x)
                                 .arg(y)
                                 .arg(shown.pixel(x, y) & 0xFFFFFF, 6, 16, QLatin1Char('0'))
                                 .arg(decoded.pixel(x, y) & 0xFFFFFF, 6, 16, QLatin1Char('0'))));
        }
    }
}

void PicturesTest::decoderReadsWhatQtWrites_data() {
    QTest::addColumn<QImage>("source");
    // Four flat areas that meet at x = 32 and y = 24; large even areas keep JPEG losses small away
    // from those lines.
    QImage quadrants(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x)
            quadrants.setPixel(x, y, y < 24 ? (x < 32 ? qRgb(220, 30, 30) : qRgb(30, 200, 40))
                                            : (x < 32 ? qRgb(20, 40, 210) : qRgb(250, 250, 250)));
    QTest::newRow("colour quadrants") << quadrants;
    // 33 by 17 is one pixel more than whole 8-pixel blocks in both directions, so the last blocks
    // are mostly padding that the decoder must cut off.
    QImage grey(33, 17, QImage::Format_Grayscale8);  // odd sizes, one component
    for (int y = 0; y < 17; ++y)
        for (int x = 0; x < 33; ++x) grey.setPixel(x, y, x < 16 ? qRgb(60, 60, 60) : qRgb(200, 200, 200));
    QTest::newRow("grey, odd size") << grey;
}

void PicturesTest::decoderReadsWhatQtWrites() {
    QFETCH(QImage, source);
    // The high quality of 95 keeps the losses within the tolerance used below.
    const QImage decoded = DecodeJpeg(EncodeWithQt(source, 95));
    QCOMPARE(decoded.format(), QImage::Format_RGB888);
    QCOMPARE(decoded.size(), source.size());
    // Compare away from the colour edges, where JPEG blurs.
    for (int y = 2; y < source.height() - 2; ++y) {
        for (int x = 2; x < source.width() - 2; ++x) {
            // The skipped bands lie around the edges: 13 to 19 around the grey picture's step at x
            // = 16, 28 to 35 and 20 to 27 around the quadrants' lines at 32 and 24. They apply to
            // both pictures, so the grey one is compared at x 2 to 12 and 20 to 27.
            if (x >= 13 && x <= 19) continue;
            if (x >= 28 && x <= 35) continue;
            if (y >= 20 && y <= 27) continue;
            QVERIFY2(Near(decoded.pixel(x, y), source.pixel(x, y), 12),
                     qPrintable(QStringLiteral("at (%1, %2)").arg(x).arg(y)));
        }
    }
}

void PicturesTest::decoderRefusesDamagedStreams_data() {
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray scientist = JpegFileBytes(QStringLiteral("scientist.jpg"));
    // The cuts below need a stream of some length; a file that could not be read would turn them
    // into further empty inputs.
    QVERIFY(scientist.size() > 1000);
    QByteArray garbage(4096, '\0');
    // A fixed formula gives the same bytes on each run: 13, then 7932 % 251 = 151, and so on. The
    // values stay below 251, so 0xFF, which starts a marker, does not occur.
    for (int i = 0; i < garbage.size(); ++i) garbage[i] = char((i * 7919 + 13) % 251);
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("garbage") << garbage;
    QTest::newRow("start marker then garbage") << QByteArray("\xFF\xD8", 2) + garbage;
    QTest::newRow("start marker only") << QByteArray("\xFF\xD8", 2);
    QTest::newRow("cut inside the header") << scientist.left(120);
    // The stream ends right behind the frame header, so the size is known but no pixel data
    // follows.
    QTest::newRow("cut after the frame header") << scientist.left(FindFrame(scientist).end);
    QTest::newRow("cut half way through the scan") << scientist.left(scientist.size() / 2);
    // Takes off the end marker and a little of the coded data, so a decoder that fills in the
    // missing rest would be caught.
    QTest::newRow("cut before the last bytes of the scan") << scientist.left(scientist.size() - 40);
    QByteArray badTables = scientist;
    for (int i = 0; i + 1 < badTables.size(); ++i) {
        if (uchar(badTables[i]) == 0xFF && uchar(badTables[i + 1]) == 0xC4) {  // Huffman table
            // Bytes i + 5 to i + 20 are the 16 counts of codes for the lengths 1 to 16, behind the
            // marker, the length and the table's number. 255 codes of one bit cannot exist, since
            // one bit allows two at most.
            for (int j = i + 5; j < i + 21; ++j) badTables[j] = char(0xFF);
            // One broken table is enough, so the search ends with the first.
            break;
        }
    }
    QTest::newRow("impossible Huffman table") << badTables;
}

void PicturesTest::decoderRefusesDamagedStreams() {
    QFETCH(QByteArray, bytes);
    const QImage image = DecodeJpeg(bytes);
    // A damaged stream must give a null image, not the part that could still be decoded.
    QVERIFY(image.isNull());
}

// Pixmaps and icons need a running GUI application, which this macro sets up before the slots are
// called.
QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
