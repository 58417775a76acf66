// Decoding of the program's JPEG pictures through libjpeg.
#pragma once

#include <QByteArray>
#include <QImage>

namespace kalorin::toolkit {

// Decodes a JPEG stream held in memory into an RGB image (QImage::Format_RGB888).
// A stream that libjpeg cannot decode completely (corrupt, truncated, empty,
// not a JPEG at all) gives a null image; the call never throws and leaks
// nothing. libjpeg (the system's libjpeg.so.62) is loaded the first time a
// stream is decoded, not when the program starts; where it cannot be
// loaded, every stream gives a null image.
QImage DecodeJpeg(const QByteArray& bytes);

}  // namespace kalorin::toolkit
