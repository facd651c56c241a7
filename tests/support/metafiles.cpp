/*
 * Builds and splits enhanced metafiles as plain arrays of 32-bit fields. In a file each record is
 * its type, its size in bytes and then its fields; an Emr holds no size, so MakeEmf computes it
 * and SplitEmf uses it to find the next record. SampleMetafile reads a stored file instead.
 */
#include "tests/support/metafiles.h"

#include <fmt/ranges.h>

#include <bit>
#include <cstring>
#include <stdexcept>

#include "tests/support/files.h"

namespace quorvel::test {
namespace {

// Fields are copied to and from the file's bytes unchanged, which is right only where memory has
// the format's byte order.
static_assert(std::endian::native == std::endian::little);

constexpr int kFieldSize = sizeof(std::int32_t);
constexpr int kPrefixFields = 2;

}  // namespace

std::ostream& operator<<(std::ostream& out, const Emr& record) {
    return out << fmt::format("record {} {}", static_cast<int>(record.type), record.fields);
}

Bytes MakeEmf(const std::vector<Emr>& records) {
    std::vector<std::int32_t> fields;
    const auto add = [&](const Emr& record) {
        fields.push_back(record.type);
        // The size counts the type and the size itself: the end record below has three fields, so
        // (2 + 3) * 4 = 20 bytes.
        fields.push_back((kPrefixFields + static_cast<int>(record.fields.size())) * kFieldSize);
        fields.insert(fields.end(), record.fields.begin(), record.fields.end());
    };
    // A frame of 100 by 100 pixels on a device of four pixels to the millimetre.
    add({kEmrHeader, {0, 0, 99, 99, 0, 0, 2500, 2500, 0x464D4520, 0x10000, 0, 0, 1, 0, 0, 0, 400, 400, 100, 100}});
    std::ranges::for_each(records, add);
    add({kEmrEnd, {0, 16, 20}});

    Bytes emf(fields.size() * kFieldSize);
    std::memcpy(emf.data(), fields.data(), emf.size());
    return emf;
}

std::vector<Emr> SplitEmf(ByteView emf) {
    std::vector<std::int32_t> fields(emf.size() / kFieldSize);
    std::memcpy(fields.data(), emf.data(), fields.size() * kFieldSize);

    std::vector<Emr> records;
    for (auto next = fields.begin(); next != fields.end();) {
        const int count = fields.end() - next < kPrefixFields ? 0 : next[1] / kFieldSize;
        // A size under 8 bytes would keep the loop from moving past the record's own prefix, and
        // one beyond the end would read outside the array.
        if (count < kPrefixFields || count > fields.end() - next) {
            throw std::runtime_error("The records do not fill the file");
        }
        records.push_back({static_cast<EmrType>(next[0]), {next + kPrefixFields, next + count}});
        next += count;
    }
    return records;
}

Bytes SampleMetafile(std::string_view name) {
    return ReadFileBytes(SourcePath("tests/data/metafiles/") + std::string(name));
}

}  // namespace quorvel::test
