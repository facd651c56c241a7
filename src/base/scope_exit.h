// A guard for anything that has to be undone or finished.
#pragma once

#include <exception>
#include <utility>

namespace quorvel {

/// Runs an action when the scope ends. An exception from the action reaches the caller, unless the scope is
/// already being left by another one: then the first exception wins.
template <typename Action>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Action action) : action_(std::move(action)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

    ~ScopeExit() noexcept(false) {
        const bool unwinding = std::uncaught_exceptions() > exceptionsAtStart_;
        try {
            action_();
        } catch (...) {
            if (!unwinding) {
                throw;
            }
        }
    }

private:
    Action action_;
    int exceptionsAtStart_ = std::uncaught_exceptions();
};

}  // namespace quorvel
