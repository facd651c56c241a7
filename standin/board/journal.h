// What the editor was asked to do, in order, for tests to read.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/pcb/handles.h"

namespace quorvel::standin {

struct JournalEntry {
    /// The PCB server records "PreProcess", "PostProcess" and its processes, as "PCB:Zoom Action=Redraw". A board
    /// records "Add", "Remove", the messages "BeginModify", "Registration", "EndModify" and "Repour", and
    /// "UpdateBoardOutline", "RebuildBoardOutline" and "FullUpdate".
    std::string text;
    PrimitivePtr object;  ///< What was added or removed, or a message's source.
    PrimitivePtr data;    ///< A message's data.
};

/// Keeps nothing until it is started.
class Journal {
public:
    /// Forgets what was recorded, and records from here on.
    void Start();
    bool IsRecording() const { return recording_; }

    void Record(std::string_view text, const PrimitivePtr& object = nullptr, const PrimitivePtr& data = nullptr) {
        if (recording_) {
            entries_.push_back({std::string(text), object, data});
        }
    }

    const std::vector<JournalEntry>& Entries() const { return entries_; }
    /// The texts of the entries that start with `prefix`.
    std::vector<std::string> Texts(std::string_view prefix = {}) const;
    int Count(std::string_view prefix) const { return static_cast<int>(Texts(prefix).size()); }

private:
    bool recording_ = false;
    std::vector<JournalEntry> entries_;
};

}  // namespace quorvel::standin
