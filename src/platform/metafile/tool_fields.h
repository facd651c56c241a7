// Pens, brushes and fonts, which the two formats lay out alike but for the width of a `Field`.
// Private to this folder.
#pragma once

#include <type_traits>

#include "platform/metafile/byte_stream.h"
#include "platform/metafile/formats.h"

namespace quorvel {

template <std::signed_integral Field>
Pen ReadPen(ByteReader& fields) {
    using Style = std::make_unsigned_t<Field>;
    return {.style = fields.Read<Style>(), .width = fields.ReadPoint<Field>().x, .colour = fields.I32()};
}

template <std::signed_integral Field>
Brush ReadBrush(ByteReader& fields) {
    using Style = std::make_unsigned_t<Field>;
    return {.style = fields.Read<Style>(), .colour = fields.I32(), .hatch = fields.Read<Style>()};
}

/// Reads as far as the name.
template <std::signed_integral Field>
LogicalFont ReadFontWithoutName(ByteReader& fields) {
    LogicalFont font;
    font.height = fields.Read<Field>();
    fields.Skip(sizeof(Field));  // width
    font.escapement = fields.Read<Field>();
    font.orientation = fields.Read<Field>();
    font.weight = fields.Read<Field>();
    font.italic = fields.Read<std::uint8_t>() != 0;
    fields.Skip(kFontDetailsSize);
    return font;
}

}  // namespace quorvel
