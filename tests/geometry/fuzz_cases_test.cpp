// The geometry fuzzer's cases, replayed through its own checks.
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "fuzz/geometry_checks.h"
#include "tests/support/files.h"

namespace quorvel::test {
namespace {

struct FuzzCase {
    std::string name;
    std::vector<std::uint8_t> bytes;
};

/// The rows of tests/data/geometry/cases.txt: a name, then bytes in hex; "#" starts a comment.
std::vector<FuzzCase> ReadCases() {
    std::ifstream file(SourcePath("tests/data/geometry/cases.txt"));
    std::vector<FuzzCase> cases;
    for (std::string line; std::getline(file, line);) {
        std::istringstream row(line);
        FuzzCase next;
        if (!(row >> next.name) || next.name.starts_with('#')) {
            continue;
        }
        for (std::string hex; row >> hex;) {
            next.bytes.push_back(static_cast<std::uint8_t>(std::stoi(hex, nullptr, 16)));
        }
        cases.push_back(std::move(next));
    }
    return cases;
}

TEST(GeometryFuzzCases, KeepEveryInvariant) {
    const std::vector<FuzzCase> cases = ReadCases();
    ASSERT_GE(cases.size(), 10u);
    for (const FuzzCase& each : cases) {
        EXPECT_NO_THROW(fuzz::CheckGeometry(each.bytes)) << each.name;
    }
}

TEST(GeometryFuzzCases, DecodeIntoRingsAndLooseElements) {
    // A tolerance, a square of lines, a ring of a line and two half circles, a loose line and one corner that stays
    // alone.
    const fuzz::GeometryCase decoded = fuzz::DecodeGeometry(
        std::vector<std::uint8_t>{0x02, 0x00, 0, 0, 0x00, 4,    0, 0x00, 4, 4, 0x00, 0, 4, 0xF0, 0x01, 0, 0, 0x02, 2,
                                  0,    0x03, 2, 2, 0xF1, 0xC0, 8, 0,    0, 0, 16,   0, 8, 0,    0x00, 9, 9});
    constexpr double kPitch = fuzz::kGridPitch;
    EXPECT_EQ(decoded.tolerance, kClipTolerance);
    ASSERT_EQ(decoded.rings.size(), 2u);
    EXPECT_EQ(KindsOf(decoded.rings[0]), "LLLL");
    EXPECT_DOUBLE_EQ(SignedArea(decoded.rings[0]), 16 * kPitch * kPitch);
    EXPECT_EQ(KindsOf(decoded.rings[1]), "LAA");
    EXPECT_TRUE(IsClosedChain(decoded.rings[1]));
    ASSERT_EQ(decoded.loose.Count(), 1);
    EXPECT_EQ(decoded.loose[0].Start(), (Point{kPitch, 0}));
    EXPECT_EQ(decoded.loose[0].End(), (Point{2 * kPitch, kPitch}));
}

}  // namespace
}  // namespace quorvel::test
