// What the metafile fuzzers do with their input; the tests replay cases through the same functions.
// Input may be refused with MetafileError. Any exception that leaves these functions is a finding.
#pragma once

#include <optional>
#include <type_traits>

#include "platform/metafile/conversion.h"
#include "platform/metafile/reader.h"
#include "transfer/paste/interpreter.h"

namespace quorvel::fuzz {

/// The result of `action`; nothing when it refuses its input.
template <typename Action>
std::optional<std::invoke_result_t<Action>> UnlessRefused(Action action) {
    try {
        return action();
    } catch (const MetafileError&) {
        return std::nullopt;
    }
}

/// The interpreter, and the conversion to the other format, whose output must never be damaged.
inline void CheckEmf(ByteView emf) {
    constexpr TCoordPoint kOrigin{1000 * kCoordsPerMil, 1000 * kCoordsPerMil};
    UnlessRefused([&] { return InterpretMetafile(emf, {.origin = kOrigin}, {}, [](const MetafileObject&) {}); });
    if (const auto wmf = UnlessRefused([&] { return EmfToWmf(emf); })) {
        ReadWmfRecords(*wmf, [](const MetafileRecord&) {});
    }
}

inline void CheckWmf(ByteView wmf) {
    if (const auto emf = UnlessRefused([&] { return WmfToEmf(wmf); })) {
        ReadEmfRecords(*emf, [](const MetafileRecord&) {});
        CheckEmf(*emf);
    }
}

}  // namespace quorvel::fuzz
