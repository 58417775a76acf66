/*
 * Turns a Picture value into a pixmap, a size or the words on a button through one constant table.
 * LoadPicture looks up the row, decodes the resource in the way the row names and caches the
 * pixmap. The size and the words come straight from the table, without decoding.
 */
#include "shell/pictures.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QtGlobal>

#include <array>
#include <cstddef>

#include "shell/jpeg_reader.h"

namespace kalorin::shell {
namespace {

// Selects the decoder in Decode: DecodeJpeg or Qt's bitmap reader.
enum class Coding { Jpeg, Bitmap };

// One row of the table. Its first field repeats the enumerator so that FileOf can check the order.
struct PictureFile {
    Picture picture;
    const char* resource;
    Coding coding;
    // The declared size: PictureSize returns it and the grey substitute is made from it. It is not
    // compared with the decoded image.
    int width;
    int height;
    // UTF-8 text; an empty string, not null, for a picture without words.
    const char* words;
};

// In the order of the enumeration.
constexpr std::array<PictureFile, 10> kPictures{{
    {Picture::FrameStrip, ":/assets/frame-strip.jpg", Coding::Jpeg, 142, 55, ""},
    {Picture::Scientist, ":/assets/scientist.jpg", Coding::Jpeg, 142, 163, ""},
    {Picture::Baby, ":/assets/baby.jpg", Coding::Jpeg, 256, 318, ""},
    {Picture::Triangle, ":/assets/triangle.jpg", Coding::Jpeg, 589, 349, ""},
    {Picture::Portrait, ":/assets/portrait.jpg", Coding::Jpeg, 460, 581, ""},
    {Picture::Continue, ":/assets/continue.bmp", Coding::Bitmap, 85, 33, "Продовжити"},
    {Picture::Exit, ":/assets/exit.bmp", Coding::Bitmap, 85, 33, "ВИХІД"},
    {Picture::Calculate, ":/assets/calculate.bmp", Coding::Bitmap, 85, 33, "Обчислити"},
    {Picture::Back, ":/assets/back.bmp", Coding::Bitmap, 85, 33, "Спочатку"},
    {Picture::Ok, ":/assets/ok.bmp", Coding::Bitmap, 85, 33, "OK"},
}};

// The enumerator's value is the index, so a new picture needs its row at the same position. The
// assertion checks this only in builds where Q_ASSERT is active.
const PictureFile& FileOf(Picture picture) {
    const auto index = static_cast<std::size_t>(picture);
    Q_ASSERT(index < kPictures.size() && kPictures[index].picture == picture);
    return kPictures[index];
}

// Gives a null image when the resource cannot be opened or read; the caller supplies the
// substitute.
QImage Decode(const PictureFile& file) {
    if (file.coding == Coding::Jpeg) {
        QFile resource(QString::fromLatin1(file.resource));
        if (!resource.open(QIODevice::ReadOnly)) return {};
        return DecodeJpeg(resource.readAll());
    }
    QImageReader reader(QString::fromLatin1(file.resource), "bmp");
    return reader.read();
}

}  // namespace

const QPixmap& LoadPicture(Picture picture) {
    // Decoded once and kept until the process ends. The pixmaps are never
    // destroyed on purpose: a pixmap must not outlive the application object,
    // and these are shared for the whole run.
    static std::array<QPixmap*, kPictures.size()> cache{};
    // A reference to the cache entry, so the assignment below fills the cache itself.
    QPixmap*& slot = cache[static_cast<std::size_t>(picture)];
    if (slot == nullptr) {
        const PictureFile& file = FileOf(picture);
        QImage image = Decode(file);
        // The grey substitute is cached like a real picture, so the warning appears once and
        // layouts keep the declared size.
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

// Made on the first call and never deleted, so no icon is destroyed after the application object
// at exit.
const QIcon& ApplicationIcon() {
    static const QIcon* icon = new QIcon(QStringLiteral(":/assets/application.ico"));
    return *icon;
}

}  // namespace kalorin::shell
