// What the metafile fuzzers do with their input; the tests replay cases through the same functions.
// Input may be refused with MetafileError. Any exception that leaves these functions is a finding.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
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

/// The interpreter, whose count must find what it makes, and the conversion to the other format, whose output must
/// never be damaged.
inline void CheckEmf(ByteView emf) {
    constexpr MetafilePlacement kPlacement{.origin = {1000 * kCoordsPerMil, 1000 * kCoordsPerMil}};
    ObjectTally made{};
    const auto interpreted = UnlessRefused([&] {
        return InterpretMetafile(emf, kPlacement, {}, [&](const MetafileObject& object) { ++made[object.index()]; });
    });
    const auto counted = UnlessRefused(
        [&] { return CountMetafileObjects(emf, kPlacement, {}, std::numeric_limits<std::int64_t>::max()); });
    if (interpreted.has_value() != counted.has_value() ||
        (counted && (counted->objects != made || counted->interpretation.state != interpreted->state ||
                     counted->interpretation.unread != interpreted->unread ||
                     counted->interpretation.fontFailed != interpreted->fontFailed))) {
        throw std::logic_error("The count of a metafile's objects differs from its interpretation");
    }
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
