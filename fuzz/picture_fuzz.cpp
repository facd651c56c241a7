#include <png.h>
#include <zlib.h>

#include "fuzz/picture_checks.h"

namespace {

/// Without this nearly every change to a PNG would end at the checksum of its chunk.
void MendPngChecksums(std::span<std::uint8_t> file) {
    constexpr std::size_t kSignatureSize = 8;
    constexpr std::size_t kFieldSize = 4;
    constexpr std::size_t kFrameSize = 3 * kFieldSize;  // The length, the type and the checksum.
    if (file.size() < kSignatureSize || png_sig_cmp(file.data(), 0, kSignatureSize) != 0) {
        return;
    }
    for (auto rest = file.subspan(kSignatureSize); rest.size() >= kFrameSize;) {
        const std::size_t length = png_get_uint_32(rest.data());
        if (length > rest.size() - kFrameSize) {
            return;
        }
        const auto checked = rest.subspan(kFieldSize, kFieldSize + length);
        png_save_uint_32(checked.data() + checked.size(), crc32_z(0, checked.data(), checked.size()));
        rest = rest.subspan(kFrameSize + length);
    }
}

}  // namespace

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned) {
    size = LLVMFuzzerMutate(data, size, maxSize);
    MendPngChecksums({data, size});
    return size;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    quorvel::fuzz::CheckPicture({data, size});
    return 0;
}
