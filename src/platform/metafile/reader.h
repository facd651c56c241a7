// Reading metafiles. Every size, count and offset is checked against the bytes that are there before it is used.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "base/files.h"
#include "platform/metafile/records.h"

namespace quorvel {

using RecordHandler = std::function<void(const MetafileRecord&)>;

/// The largest metafile file that is read, in bytes. A picture of the most objects that a board takes from one
/// picture fits many times over, while the file and its reading stay a small part of the memory.
inline constexpr std::uint64_t kMetafileFileLimit = 100'000'000;

/// Whether `file` starts as an enhanced metafile does.
bool IsEmf(ByteView file);

// All of these throw MetafileError for a damaged file, which may be after some records were handled.
// A drawing record that MetafileRecord has no type for comes as an UnreadRecord of its kind; other records that
// it has no type for are passed over.

EmfHeader ReadEmfHeader(ByteView file);
void ReadEmfRecords(ByteView file, const RecordHandler& handle);

/// What a 16-bit metafile says about its size, when it has the placeable header.
struct PlaceableHeader {
    CanvasRect box;
    int unitsPerInch = 0;
};

std::optional<PlaceableHeader> ReadPlaceableHeader(ByteView file);
/// With or without the placeable header.
void ReadWmfRecords(ByteView file, const RecordHandler& handle);

}  // namespace quorvel
