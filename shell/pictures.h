// The pictures the program shows, built into the executable as resources.
//
// JPEG pictures are decoded by our own loader over libjpeg; the bitmaps and
// the icon through Qt. Each picture is decoded once, on first use, and kept
// for the whole run.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>

namespace kalorin::shell {

enum class Picture {
    FrameStrip,  // frame-strip.jpg  142 × 55, one uniform strip blue
    Scientist,   // scientist.jpg    142 × 163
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

// The application icon (application.ico, 32 × 32).
const QIcon& ApplicationIcon();

}  // namespace kalorin::shell
