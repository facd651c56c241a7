/*
 * Checks that an exit action's exception leaves a scope that ended normally, but gives way to one
 * already in flight.
 */
#include "base/scope_exit.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace quorvel {
namespace {

TEST(ScopeExit, TheFirstExceptionWins) {
    int runs = 0;
    const auto leaveScope = [&](bool failFirst) {
        const ScopeExit guard([&] {
            ++runs;
            throw std::logic_error("from the action");
        });
        if (failFirst) {
            throw std::runtime_error("from the scope");
        }
    };
    EXPECT_THROW(leaveScope(false), std::logic_error);
    // The action still runs and throws during unwinding, so its error must be held back.
    EXPECT_THROW(leaveScope(true), std::runtime_error);
    EXPECT_EQ(runs, 2);
}

}  // namespace
}  // namespace quorvel
