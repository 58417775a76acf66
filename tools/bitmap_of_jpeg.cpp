// Writes the picture of a JPEG file as an uncompressed 24-bit bitmap, at
// build time, for the pictures the main window shows: read back by the
// program's bitmap reader they are the very pixels its JPEG reader gives, and
// the start-up needs no JPEG decoder.
//
//   kalorin_bitmap_of_jpeg assets/scientist.jpg build/assets/pictures/scientist.bmp
//     → a 142 × 163 bitmap, rows bottom up, each padded to four bytes; exit code 0
//   a file that is missing, no JPEG or cannot be written → a message on stderr, exit code 1
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QtEndian>

#include <cstdio>

#include "toolkit/jpeg_reader.h"

namespace {

void PutLe(QByteArray& bytes, qsizetype at, quint32 value, int size) {
    for (int i = 0; i < size; ++i) bytes[at + i] = char((value >> (8 * i)) & 0xFF);
}

// The file header ("BM", size, where the rows start) and a 40-byte info
// header, then the rows, bottom up, blue-green-red.
QByteArray Bitmap(const QImage& picture) {
    const QImage image = picture.convertToFormat(QImage::Format_RGB888);
    const int width = image.width(), height = image.height();
    const qsizetype rowBytes = (qsizetype(width) * 3 + 3) / 4 * 4;
    constexpr qsizetype kRows = 14 + 40;
    QByteArray bytes(kRows + rowBytes * height, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    PutLe(bytes, 2, static_cast<quint32>(bytes.size()), 4);
    PutLe(bytes, 10, kRows, 4);
    PutLe(bytes, 14, 40, 4);
    PutLe(bytes, 18, static_cast<quint32>(width), 4);
    PutLe(bytes, 22, static_cast<quint32>(height), 4);
    PutLe(bytes, 26, 1, 2);   // planes
    PutLe(bytes, 28, 24, 2);  // bits a pixel
    PutLe(bytes, 34, static_cast<quint32>(rowBytes * height), 4);
    PutLe(bytes, 38, 3780, 4);  // 96 dpi
    PutLe(bytes, 42, 3780, 4);
    for (int y = 0; y < height; ++y) {
        const uchar* source = image.constScanLine(y);
        char* row = bytes.data() + kRows + rowBytes * (height - 1 - y);
        for (int x = 0; x < width; ++x) {
            row[3 * x] = char(source[3 * x + 2]);
            row[3 * x + 1] = char(source[3 * x + 1]);
            row[3 * x + 2] = char(source[3 * x]);
        }
    }
    return bytes;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s PICTURE.jpg PICTURE.bmp\n", argv[0]);
        return 1;
    }
    QFile input(QString::fromLocal8Bit(argv[1]));
    if (!input.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: %s cannot be read\n", argv[0], argv[1]);
        return 1;
    }
    const QImage picture = kalorin::toolkit::DecodeJpeg(input.readAll());
    if (picture.isNull()) {
        std::fprintf(stderr, "%s: %s is no JPEG picture that can be decoded\n", argv[0], argv[1]);
        return 1;
    }
    QFile output(QString::fromLocal8Bit(argv[2]));
    const QByteArray bitmap = Bitmap(picture);
    if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate) || output.write(bitmap) != bitmap.size()) {
        std::fprintf(stderr, "%s: %s cannot be written\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
