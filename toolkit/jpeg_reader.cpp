#include "toolkit/jpeg_reader.h"

#include <dlfcn.h>

#include <csetjmp>
#include <cstddef>
#include <cstdio>

extern "C" {
#include <jpeglib.h>
}

namespace kalorin::toolkit {
namespace {

// The functions of libjpeg that decoding calls. The library is loaded when
// the first picture is decoded, not when the program starts: the main
// window's pictures are built in as bitmaps, and only the photographs of
// other windows need it.
struct Library {
    decltype(&jpeg_std_error) std_error;
    decltype(&jpeg_CreateDecompress) create_decompress;
    decltype(&jpeg_mem_src) mem_src;
    decltype(&jpeg_read_header) read_header;
    decltype(&jpeg_start_decompress) start_decompress;
    decltype(&jpeg_read_scanlines) read_scanlines;
    decltype(&jpeg_finish_decompress) finish_decompress;
    decltype(&jpeg_destroy_decompress) destroy_decompress;
};

template <class Function>
bool Resolve(void* handle, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(handle, name));
    return function != nullptr;
}

// libjpeg, loaded once; nothing where the system has no libjpeg of the
// version the program is built against (its functions are then missing).
const Library* Jpeg() {
    static const Library* const library = []() -> const Library* {
        void* handle = dlopen("libjpeg.so.62", RTLD_NOW | RTLD_LOCAL);
        if (!handle) return nullptr;
        static Library functions{};
        const bool whole = Resolve(handle, "jpeg_std_error", functions.std_error) &&
                           Resolve(handle, "jpeg_CreateDecompress", functions.create_decompress) &&
                           Resolve(handle, "jpeg_mem_src", functions.mem_src) &&
                           Resolve(handle, "jpeg_read_header", functions.read_header) &&
                           Resolve(handle, "jpeg_start_decompress", functions.start_decompress) &&
                           Resolve(handle, "jpeg_read_scanlines", functions.read_scanlines) &&
                           Resolve(handle, "jpeg_finish_decompress", functions.finish_decompress) &&
                           Resolve(handle, "jpeg_destroy_decompress", functions.destroy_decompress);
        return whole ? &functions : nullptr;
    }();
    return library;
}

// libjpeg reports a fatal error by calling error_exit, which must not return.
// We leave through longjmp. To keep that safe, every setjmp below sits in a
// function whose locals are all trivial, and the frames that a longjmp skips
// belong only to libjpeg (C code) and to the two handlers here: no C++ object
// with a destructor is ever jumped over. The C++ side (the QImage) lives in
// the caller, which only sees a success flag.
struct Decoder {
    jpeg_decompress_struct info;
    jpeg_error_mgr errors;
    std::jmp_buf failure;
};

[[noreturn]] void FailDecoding(j_common_ptr info) {
    Decoder* decoder = reinterpret_cast<Decoder*>(info->client_data);
    std::longjmp(decoder->failure, 1);
}

// Warnings (level -1) mean corrupt or truncated data: libjpeg would go on and
// hand back a partly grey picture, so we treat them as failures too. Trace
// messages (level >= 0) are dropped; nothing is printed.
void ReportMessage(j_common_ptr info, int level) {
    if (level < 0) FailDecoding(info);
}

// The largest picture side we accept; a damaged header cannot make us
// allocate gigabytes.
constexpr JDIMENSION kLargestSide = 8192;

// Sets up the decoder and reads the header. Whatever it returns, the caller
// must end the decoding (destroying a zeroed, never created decoder is safe).
// Returns false on any failure.
bool StartDecoding(Decoder* decoder, const unsigned char* data, unsigned long size) {
    const Library& jpeg = *Jpeg();
    decoder->info.err = jpeg.std_error(&decoder->errors);
    decoder->errors.error_exit = FailDecoding;
    decoder->errors.emit_message = ReportMessage;
    decoder->info.client_data = decoder;
    if (setjmp(decoder->failure) != 0) return false;
    jpeg.create_decompress(&decoder->info, JPEG_LIB_VERSION, sizeof(decoder->info));
    jpeg.mem_src(&decoder->info, data, size);
    if (jpeg.read_header(&decoder->info, TRUE) != JPEG_HEADER_OK) return false;
    decoder->info.out_color_space = JCS_RGB;
    jpeg.start_decompress(&decoder->info);
    return decoder->info.output_components == 3 && decoder->info.output_width > 0 &&
           decoder->info.output_height > 0 && decoder->info.output_width <= kLargestSide &&
           decoder->info.output_height <= kLargestSide;
}

// Decodes every scanline into rows of `stride` bytes starting at `pixels`.
bool FinishDecoding(Decoder* decoder, unsigned char* pixels, std::ptrdiff_t stride) {
    const Library& jpeg = *Jpeg();
    if (setjmp(decoder->failure) != 0) return false;
    while (decoder->info.output_scanline < decoder->info.output_height) {
        JSAMPROW row = pixels + stride * static_cast<std::ptrdiff_t>(decoder->info.output_scanline);
        if (jpeg.read_scanlines(&decoder->info, &row, 1) != 1) return false;
    }
    jpeg.finish_decompress(&decoder->info);
    return true;
}

void EndDecoding(Decoder* decoder) {
    // jpeg_destroy only frees memory; it raises no errors.
    Jpeg()->destroy_decompress(&decoder->info);
}

}  // namespace

QImage DecodeJpeg(const QByteArray& bytes) {
    if (bytes.isEmpty() || !Jpeg()) return {};
    Decoder decoder{};
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    const auto size = static_cast<unsigned long>(bytes.size());
    if (!StartDecoding(&decoder, data, size)) {
        EndDecoding(&decoder);
        return {};
    }
    QImage image(static_cast<int>(decoder.info.output_width),
                 static_cast<int>(decoder.info.output_height), QImage::Format_RGB888);
    if (image.isNull() || !FinishDecoding(&decoder, image.bits(), image.bytesPerLine())) {
        EndDecoding(&decoder);
        return {};
    }
    EndDecoding(&decoder);
    return image;
}

}  // namespace kalorin::toolkit
