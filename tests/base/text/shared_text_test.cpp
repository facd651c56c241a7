/*
 * Checks that copies of a text share one string and that a copy keeps it when the source is
 * reassigned.
 */
#include "base/text/shared_text.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

TEST(SharedText, ACopySharesTheCharactersAndOutlivesItsSource) {
    SharedText source = "Top Overlay";
    SharedText copy = source;
    // Equal addresses show the sharing; equal contents would not.
    EXPECT_EQ(&copy.str(), &source.str());

    source = "";
    const SharedText& itself = copy;
    copy = itself;
    EXPECT_TRUE(source.empty());
    EXPECT_EQ(copy.str(), "Top Overlay");
    EXPECT_TRUE(copy == SharedText("Top Overlay"));
}

}  // namespace
}  // namespace quorvel
