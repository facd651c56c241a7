// The real sample boards, which live beside the source tree and not in it.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace quorvel::test {

/// The folder of the sample boards: the environment variable QUORVEL_SAMPLES, or else "../shared/samples" beside the
/// project's root. Nothing when it does not exist.
std::optional<std::string> SampleFolder();

/// The full path of one sample file. Throws std::runtime_error without the folder.
std::string SamplePath(std::string_view name);

}  // namespace quorvel::test

/// Ends the test as skipped when the sample boards are not there.
#define QUORVEL_SKIP_WITHOUT_SAMPLES()                                      \
    do {                                                                    \
        if (!::quorvel::test::SampleFolder()) {                             \
            GTEST_SKIP() << "The sample boards are not beside the project"; \
        }                                                                   \
    } while (false)
