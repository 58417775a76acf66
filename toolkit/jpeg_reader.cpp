#include "toolkit/jpeg_reader.h"

#include <csetjmp>
#include <cstddef>
#include <cstdio>

extern "C" {
#include <jpeglib.h>
}

namespace kalorin::toolkit {
namespace {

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
    decoder->info.err = jpeg_std_error(&decoder->errors);
    decoder->errors.error_exit = FailDecoding;
    decoder->errors.emit_message = ReportMessage;
    decoder->info.client_data = decoder;
    if (setjmp(decoder->failure) != 0) return false;
    jpeg_create_decompress(&decoder->info);
    jpeg_mem_src(&decoder->info, data, size);
    if (jpeg_read_header(&decoder->info, TRUE) != JPEG_HEADER_OK) return false;
    decoder->info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&decoder->info);
    return decoder->info.output_components == 3 && decoder->info.output_width > 0 &&
           decoder->info.output_height > 0 && decoder->info.output_width <= kLargestSide &&
           decoder->info.output_height <= kLargestSide;
}

// Decodes every scanline into rows of `stride` bytes starting at `pixels`.
bool FinishDecoding(Decoder* decoder, unsigned char* pixels, std::ptrdiff_t stride) {
    if (setjmp(decoder->failure) != 0) return false;
    while (decoder->info.output_scanline < decoder->info.output_height) {
        JSAMPROW row = pixels + stride * static_cast<std::ptrdiff_t>(decoder->info.output_scanline);
        if (jpeg_read_scanlines(&decoder->info, &row, 1) != 1) return false;
    }
    jpeg_finish_decompress(&decoder->info);
    return true;
}

void EndDecoding(Decoder* decoder) {
    // jpeg_destroy only frees memory; it raises no errors.
    jpeg_destroy_decompress(&decoder->info);
}

}  // namespace

QImage DecodeJpeg(const QByteArray& bytes) {
    if (bytes.isEmpty()) return {};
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
