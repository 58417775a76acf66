#include "toolkit/pictures.h"

#include <QImage>
#include <QtGlobal>

#include <array>
#include <limits>
#include <cstddef>

#include "toolkit/built_in_files.h"
#include "toolkit/jpeg_reader.h"

namespace kalorin::toolkit {
namespace {

enum class Coding { Jpeg, Bitmap };

struct PictureFile {
    Picture picture;
    const char* resource;
    Coding coding;
    int width;
    int height;
    const char* words;
};

// In the order of the enumeration.
constexpr std::array<PictureFile, 10> kPictures{{
    // The main window's two photographs, decoded at build time.
    {Picture::FrameStrip, ":/assets/frame-strip.bmp", Coding::Bitmap, 142, 55, ""},
    {Picture::Scientist, ":/assets/scientist.bmp", Coding::Bitmap, 142, 163, ""},
    {Picture::Baby, ":/assets/baby.jpg", Coding::Jpeg, 256, 318, ""},
    {Picture::Triangle, ":/assets/triangle.jpg", Coding::Jpeg, 589, 349, ""},
    {Picture::Portrait, ":/assets/portrait.jpg", Coding::Jpeg, 460, 581, ""},
    {Picture::Continue, ":/assets/continue.bmp", Coding::Bitmap, 85, 33, "Продовжити"},
    {Picture::Exit, ":/assets/exit.bmp", Coding::Bitmap, 85, 33, "ВИХІД"},
    {Picture::Calculate, ":/assets/calculate.bmp", Coding::Bitmap, 85, 33, "Обчислити"},
    {Picture::Back, ":/assets/back.bmp", Coding::Bitmap, 85, 33, "Спочатку"},
    {Picture::Ok, ":/assets/ok.bmp", Coding::Bitmap, 85, 33, "OK"},
}};

const PictureFile& FileOf(Picture picture) {
    const auto index = static_cast<std::size_t>(picture);
    Q_ASSERT(index < kPictures.size() && kPictures[index].picture == picture);
    return kPictures[index];
}

QImage Decode(const PictureFile& file) {
    const QByteArray bytes = BuiltInFile(file.resource);
    return file.coding == Coding::Jpeg ? DecodeJpeg(bytes) : DecodeBitmap(bytes);
}

}  // namespace

const QPixmap& LoadPicture(Picture picture) {
    // Decoded once and kept until the process ends. The pixmaps are never
    // destroyed on purpose: a pixmap must not outlive the application object,
    // and these are shared for the whole run.
    static std::array<QPixmap*, kPictures.size()> cache{};
    QPixmap*& slot = cache[static_cast<std::size_t>(picture)];
    if (slot == nullptr) {
        const PictureFile& file = FileOf(picture);
        QImage image = Decode(file);
        if (image.isNull()) {
            qWarning("Kalorin: the picture %s cannot be decoded", file.resource);
            image = QImage(file.width, file.height, QImage::Format_RGB32);
            image.fill(Qt::lightGray);
        }
        slot = new QPixmap(QPixmap::fromImage(std::move(image)));
    }
    return *slot;
}

QSize PictureSize(Picture picture) {
    const PictureFile& file = FileOf(picture);
    return {file.width, file.height};
}

QString PictureWords(Picture picture) {
    return QString::fromUtf8(FileOf(picture).words);
}

namespace {

quint32 Le(const QByteArray& bytes, qsizetype at, int size) {
    quint32 value = 0;
    for (int i = size - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes.at(at + i));
    return value;
}

// The colour rows of a device-independent bitmap (uncompressed, 1, 4, 8, 24
// or 32 bits a pixel; a 32-bit pixel's fourth byte is unused). `header` is
// where its info header starts in `bytes`, `pixels` where its rows start;
// `height` rows are read, bottom up unless `topDown`.
QImage DecodeDib(const QByteArray& bytes, qsizetype header, qsizetype pixels, int height, bool topDown) {
    if (header < 0 || header > bytes.size() - 40 || pixels < 0) return {};
    const quint32 headerSize = Le(bytes, header, 4);
    const int width = static_cast<qint32>(Le(bytes, header + 4, 4));
    const int bits = static_cast<int>(Le(bytes, header + 14, 2));
    const quint32 compression = Le(bytes, header + 16, 4);
    const quint32 used = Le(bytes, header + 32, 4);
    if (headerSize < 40 || compression != 0 || width <= 0 || width > 8192 || height <= 0 || height > 8192) return {};
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) return {};
    const qsizetype colours = bits <= 8 ? (used ? qsizetype(used) : qsizetype(1) << bits) : 0;
    const qsizetype palette = header + headerSize;
    if (colours > 256 || palette + 4 * colours > bytes.size()) return {};
    const qsizetype rowBytes = ((qsizetype(width) * bits + 31) / 32) * 4;
    if (pixels > bytes.size() - rowBytes * height) return {};

    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull()) return {};
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    const auto colourAt = [&](qsizetype at) { return qRgb(data[at + 2], data[at + 1], data[at]); };
    for (int y = 0; y < height; ++y) {
        const unsigned char* row = data + pixels + rowBytes * (topDown ? y : height - 1 - y);
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            if (bits >= 24) {
                const unsigned char* pixel = row + x * (bits / 8);
                line[x] = qRgb(pixel[2], pixel[1], pixel[0]);
            } else {
                const int bit = x * bits;
                const int index = (row[bit / 8] >> (8 - bits - bit % 8)) & ((1 << bits) - 1);
                line[x] = index < colours ? colourAt(palette + 4 * index) : qRgb(0, 0, 0);
            }
        }
    }
    return image;
}

}  // namespace

QImage DecodeBitmap(const QByteArray& bytes) {
    // The file header ("BM", size, reserved, where the rows start), then the
    // info header; a negative height means rows stored top down.
    if (bytes.size() < 14 + 40 || !bytes.startsWith("BM")) return {};
    const qint32 height = static_cast<qint32>(Le(bytes, 14 + 8, 4));
    if (height == 0 || height == std::numeric_limits<qint32>::min()) return {};
    return DecodeDib(bytes, 14, Le(bytes, 10, 4), height < 0 ? -height : height, height < 0);
}

QImage DecodeIcon(const QByteArray& bytes) {
    // The icon directory: reserved 0, type 1, the number of images, then one
    // 16-byte entry an image. The largest image is taken.
    if (bytes.size() < 6 + 16 || Le(bytes, 0, 2) != 0 || Le(bytes, 2, 2) != 1) return {};
    const int count = static_cast<int>(Le(bytes, 4, 2));
    if (count < 1 || bytes.size() < 6 + 16 * count) return {};
    qsizetype best = -1;
    int bestWidth = 0;
    for (int i = 0; i < count; ++i) {
        const qsizetype entry = 6 + 16 * qsizetype(i);
        const int width = static_cast<unsigned char>(bytes.at(entry)) == 0 ? 256 : static_cast<unsigned char>(bytes.at(entry));
        if (width > bestWidth) {
            bestWidth = width;
            best = entry;
        }
    }
    const qsizetype length = Le(bytes, best + 8, 4);
    const qsizetype offset = Le(bytes, best + 12, 4);
    if (offset < 0 || length < 40 || offset > bytes.size() - length) return {};
    const QByteArray image = bytes.mid(offset, length);
    if (image.startsWith("\x89PNG")) return QImage::fromData(image, "PNG");

    // A bitmap whose info header counts the colour rows and the rows of the
    // transparency mask after them.
    const quint32 header = Le(image, 0, 4);
    const int width = static_cast<int>(Le(image, 4, 4));
    const int height = static_cast<int>(Le(image, 8, 4)) / 2;
    const int bits = static_cast<int>(Le(image, 14, 2));
    const quint32 used = Le(image, 32, 4);
    if (header < 40 || header > quint32(length) || width <= 0 || width > 256 || height <= 0 || height > 256) return {};
    const qsizetype palette = 4 * qsizetype(used ? used : (bits <= 8 ? 1u << bits : 0u));
    const qsizetype colourRow = ((qsizetype(width) * bits + 31) / 32) * 4;
    const qsizetype maskRow = ((qsizetype(width) + 31) / 32) * 4;
    const qsizetype colourStart = header + palette;
    const qsizetype maskStart = colourStart + colourRow * height;
    if (maskStart + maskRow * height > length) return {};
    QImage decoded = DecodeDib(image, 0, colourStart, height, false);
    if (decoded.isNull()) return {};

    decoded = decoded.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        // Rows are stored bottom up; a set mask bit is a transparent pixel.
        const qsizetype row = maskStart + maskRow * (height - 1 - y);
        QRgb* line = reinterpret_cast<QRgb*>(decoded.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const bool clear = (static_cast<unsigned char>(image.at(row + x / 8)) >> (7 - x % 8)) & 1;
            if (bits == 32) {
                const qsizetype pixel = colourStart + colourRow * (height - 1 - y) + 4 * x;
                line[x] = qRgba(qRed(line[x]), qGreen(line[x]), qBlue(line[x]),
                                clear ? 0 : static_cast<unsigned char>(image.at(pixel + 3)));
            } else if (clear) {
                line[x] = 0;
            }
        }
    }
    return decoded;
}

const QIcon& ApplicationIcon() {
    // Decoded here: Qt's image reader would load its image plugins, every one
    // of them, to find a reader for it.
    static const QIcon* icon = [] {
        const QImage image = DecodeIcon(BuiltInFile(":/assets/application.ico"));
        if (image.isNull()) qWarning("Kalorin: the application icon cannot be decoded");
        return new QIcon(QPixmap::fromImage(image));
    }();
    return *icon;
}

}  // namespace kalorin::toolkit
