#include "toolkit/built_in_files.h"

#include <QResource>
#include <QString>

// The block of the files that wait for another window, in rcc's binary
// form, as the assets' build packs it; in a section of its own, after the
// read-only data that the start-up uses, so that no page of it is read
// before it is asked for. The kernel keeps a file's pages in the page cache
// in blocks (folios) of up to 2 MiB, aligned to their size, and maps the
// whole block when a page of it is read: the section starts on a 2 MiB
// boundary, so that no block holds both data the start-up reads and these
// files.
asm(".pushsection .kalorin_later_files, \"a\", @progbits\n"
    ".p2align 21\n"
    ".globl kalorin_later_files\n"
    ".hidden kalorin_later_files\n"
    ".type kalorin_later_files, @object\n"
    "kalorin_later_files:\n"
    ".incbin \"" KALORIN_LATER_FILES_BLOCK "\"\n"
    ".size kalorin_later_files, . - kalorin_later_files\n"
    ".popsection\n");
extern "C" const unsigned char kalorin_later_files[];

namespace kalorin::toolkit {
namespace {

// The block registered from its first use to the end of the program, when
// Qt's resources let go of it again.
struct LaterFiles {
    LaterFiles() : registered(QResource::registerResource(kalorin_later_files)) {
        if (!registered) qWarning("Kalorin: the built-in files of the other windows cannot be registered");
    }
    ~LaterFiles() {
        if (registered) QResource::unregisterResource(kalorin_later_files);
    }
    LaterFiles(const LaterFiles&) = delete;
    LaterFiles& operator=(const LaterFiles&) = delete;
    const bool registered;
};

void RegisterLaterFiles() { static const LaterFiles block; }

QByteArray BytesOf(const QResource& resource) {
    if (resource.compressionAlgorithm() != QResource::NoCompression) return resource.uncompressedData();
    return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                   static_cast<qsizetype>(resource.size()));
}

}  // namespace

QByteArray BuiltInFile(const char* path) {
    QResource resource(QString::fromLatin1(path));
    if (!resource.isValid()) {
        RegisterLaterFiles();
        resource.setFileName(QString::fromLatin1(path));
    }
    if (!resource.isValid()) return {};
    return BytesOf(resource);
}

}  // namespace kalorin::toolkit
