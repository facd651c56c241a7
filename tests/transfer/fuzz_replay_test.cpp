/*
 * Replays the stored metafiles and pictures through the fuzz checks, so that a plain test run
 * covers them without a fuzzer.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "fuzz/metafile_checks.h"
#include "fuzz/picture_checks.h"
#include "tests/support/files.h"

namespace quorvel {
namespace {

TEST(MetafileFuzzCases, AreReadOrRefused) {
    int replayed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(test::SourcePath("tests/data/metafiles"))) {
        const std::filesystem::path& path = entry.path();
        if (path.extension() == ".emf" || path.extension() == ".wmf") {
            const auto check = path.extension() == ".emf" ? fuzz::CheckEmf : fuzz::CheckWmf;
            EXPECT_NO_THROW(check(ReadFileBytes(path))) << path;
            ++replayed;
        }
    }
    // A directory without a file of either extension would otherwise pass with nothing checked.
    EXPECT_GT(replayed, 0);
}

TEST(PictureFuzzCases, AreReadUnlessTheirNameSaysOtherwise) {
    int replayed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(test::SourcePath("tests/data/pictures"))) {
        const std::filesystem::path& path = entry.path();
        // The check must return false for a name that starts with "damaged" and true for the rest.
        EXPECT_EQ(fuzz::CheckPicture(ReadFileBytes(path)), !path.filename().string().starts_with("damaged")) << path;
        ++replayed;
    }
    EXPECT_GT(replayed, 0);
}

}  // namespace
}  // namespace quorvel
