// The pictures the program shows, built into the executable as resources.
//
// JPEG pictures are decoded by our own loader over libjpeg, the bitmaps and
// the icon by our own readers (Qt's image reader would load every image
// plugin it has to find one for them). The main window's two photographs
// are built in as bitmaps of their JPEG files' pixels, decoded at build time
// by the same loader, so the start-up runs no JPEG decoder; they look as
// their JPEG files decoded. Each picture is decoded once, on first use, and
// kept for the whole run.
#pragma once

#include <QByteArray>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>

namespace kalorin::toolkit {

enum class Picture {
    FrameStrip,  // frame-strip.jpg  142 × 55, one uniform strip blue (built in as frame-strip.bmp)
    Scientist,   // scientist.jpg    142 × 163 (built in as scientist.bmp)
    Baby,        // baby.jpg         256 × 318
    Triangle,    // triangle.jpg     589 × 349
    Portrait,    // portrait.jpg     460 × 581
    Continue,    // continue.bmp     85 × 33, "Продовжити"
    Exit,        // exit.bmp         85 × 33, "ВИХІД"
    Calculate,   // calculate.bmp    85 × 33, "Обчислити"
    Back,        // back.bmp         85 × 33, "Спочатку"
    Ok,          // ok.bmp           85 × 33, "OK"
};

// The decoded picture; never null for a picture built into the program.
const QPixmap& LoadPicture(Picture picture);

// The size in pixels that the picture is made at.
QSize PictureSize(Picture picture);

// The words drawn on a button picture ("Продовжити", "ВИХІД", "Обчислити",
// "Спочатку", "OK"); empty for the other pictures. Screen readers use them.
QString PictureWords(Picture picture);

// The picture of a bitmap file (.bmp, uncompressed, 1 to 32 bits a pixel).
// Null for data that is no such bitmap.
QImage DecodeBitmap(const QByteArray& bytes);

// The picture of an icon file (.ico): its largest image, with the
// transparency of its mask. Null for data that is no icon.
QImage DecodeIcon(const QByteArray& bytes);

// The application icon (application.ico, 32 × 32).
const QIcon& ApplicationIcon();

}  // namespace kalorin::toolkit
