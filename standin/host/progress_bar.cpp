/*
 * Draws a progress value as a bar with its caption, and writes to the terminal only when that text
 * differs from the line last shown.
 */
#include "standin/host/progress_bar.h"

#include <algorithm>
#include <cstdint>
#include <ostream>

namespace quorvel::standin {
namespace {

constexpr int kBarWidth = 30;
constexpr char kEraseLine[] = "\r\x1b[K";

std::string Describe(const Progress& progress) {
    // The product needs 64 bits; 15 done of 60 gives 30 * 15 / 60 = 7 marks.
    const std::int64_t filled = std::int64_t{kBarWidth} * progress.done / std::max(progress.total, 1);
    std::string bar(static_cast<std::size_t>(filled < kBarWidth ? filled : kBarWidth), '#');
    bar.resize(kBarWidth, '.');
    return '[' + bar + "] " + progress.caption;
}

}  // namespace

void ProgressBar::operator()(const Progress* progress) {
    if (std::string line = progress ? Describe(*progress) : std::string(); line != shown_) {
        shown_ = std::move(line);
        terminal_ << kEraseLine << shown_ << std::flush;
    }
}

}  // namespace quorvel::standin
