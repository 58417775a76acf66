// The files built into the program: its pictures, its faces and Qt's Russian
// words. They come in two blocks. The files the main window needs to be
// shown are registered with Qt's resources when the program starts; the
// others (the faces and pictures of the other windows, the translation) are
// registered the first time one of them is asked for here, so that the
// start-up reads none of their pages.
#pragma once

#include <QByteArray>

namespace kalorin::toolkit {

// The bytes of a built-in file, read in place where it is stored
// uncompressed (not copied); the block that holds it registered first where
// it is not yet.
//   BuiltInFile(":/assets/exit.bmp") → its 8 502 bytes, "BM6!…"
//   BuiltInFile(":/fonts/KalorinSerif-Regular.ttf") → its bytes; from now on
//     Qt's resources know every built-in file
//   BuiltInFile(":/assets/none.png") → empty (no such file; both blocks are
//     registered then)
QByteArray BuiltInFile(const char* path);

}  // namespace kalorin::toolkit
