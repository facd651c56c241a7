/*
 * Runs CheckEmf on each input; an exception that escapes stops the fuzzer.
 */
#include "fuzz/metafile_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    quorvel::fuzz::CheckEmf({data, size});
    return 0;
}
