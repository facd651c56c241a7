// How every iteration of every benchmark begins.
#pragma once

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdlib>

namespace quorvel {

/// Untimed: runs `prepare`, then gives freed memory back to the system. Both sizes then pay for fresh pages, as a
/// user's single command does; otherwise only the small one would find its memory ready. With QUORVEL_BENCH_WARM set
/// in the environment the memory is kept.
template <typename Action>
void StartCold(benchmark::State& state, Action prepare) {
    static const bool kWarm = std::getenv("QUORVEL_BENCH_WARM") != nullptr;
    state.PauseTiming();
    prepare();
    if (!kWarm) {
        malloc_trim(0);
    }
    state.ResumeTiming();
}

/// Runs `action` outside the timing, such as closing what an iteration made.
template <typename Action>
void Untimed(benchmark::State& state, Action action) {
    state.PauseTiming();
    action();
    state.ResumeTiming();
}

inline void StartCold(benchmark::State& state) {
    StartCold(state, [] {});
}

}  // namespace quorvel
