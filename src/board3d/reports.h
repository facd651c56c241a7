// What the 3-D operations have to say. They show no boxes: their lines wait here for the Messages panel.
#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "base/text/string_list.h"
#include "shell/messages/message_panel.h"

namespace quorvel {

inline constexpr TCoord kReportZoomBorder = 20 * kCoordsPerMil;

/// A record that an operation could not do and went on past: the record as its entries name it (a designator, a
/// footprint or a file), and the texts of the Error entries that say why, as the Messages panel shows them.
struct TRecordFault {
    std::string record;
    TStringList entries;

    bool operator==(const TRecordFault&) const = default;
};

/// What an operation that works record by record made of its records: those it did, and those it could not do. Only the
/// passes that can go on past a record count; a run of several operations reads and clears it after each.
struct TRecordTally {
    int done = 0;
    std::vector<TRecordFault> faults;
};

struct Board3DReports {
    /// Runs one step of an operation. When it throws, `prefix` and the error's message become an error line and the
    /// operation goes on.
    template <typename Step>
    void Guarded(std::string_view prefix, Step step) {
        try {
            step();
        } catch (const std::exception& error) {
            FErrorReportList.Add(std::string(prefix) + error.what());
        }
    }

    /// Counts a record as done in FRecords.
    void RecordDone() { ++FRecords.done; }
    /// Records as the fault of `record` the Error entries already added, whose texts are `entries`.
    void RecordFault(std::string record, TStringList entries) {
        FRecords.faults.push_back({std::move(record), std::move(entries)});
    }
    /// Records as the fault of `record` the error lines from index `first` of FErrorReportList on; false, recording
    /// nothing, when there are none.
    bool RecordFaultSince(std::string record, int first) {
        if (FErrorReportList.Count() <= first) {
            return false;
        }
        RecordFault(std::move(record),
                    TStringList(std::vector<std::string>(FErrorReportList.begin() + first, FErrorReportList.end())));
        return true;
    }

    TStringList FStatusReportList;
    TStringList FErrorReportList;
    TMessagePanelList fMessagePanelMgr{kReportZoomBorder};
    TStringList fDebuglog;
    /// The records of the operation under way, as far as it goes on past those it cannot do.
    TRecordTally FRecords;

    // Whom the reports come from.
    std::string FProductName;
    std::string FAdServerName;
    std::string fCurrentCommand;  ///< May be empty.
};

}  // namespace quorvel
