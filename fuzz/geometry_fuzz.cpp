/*
 * Runs CheckGeometry on each input and ignores its result, so refused input passes.
 */
#include "fuzz/geometry_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    quorvel::fuzz::CheckGeometry({data, size});
    return 0;
}
