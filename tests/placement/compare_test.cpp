/*
 * Checks the placement comparisons, which mark the records of one list with the action that
 * separates them from a second list and append what only the second holds. ShuffledAssembly
 * supplies two lists with a known number of changes, so the action counts can be stated in
 * advance. The Scan functions do the same comparisons with one lookup per record, and random lists
 * sent through both must end in the same Outcome text. The later tests pin single rules with small
 * hand-made lists. The comparisons write into their first argument, so a test that still needs the
 * original passes a Copy.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <random>

#include "placement/compare/comparisons.h"
#include "placement/compare/difference_reports.h"
#include "placement/compare/record_pairs.h"
#include "placement/list/lookups.h"
#include "placement/record/record_comparison.h"
#include "tests/support/outlines.h"

namespace quorvel::test {
namespace {

using testing::ElementsAre;
using Record = TIdfPartPlacementObject;
using Records = TIdfPartPlacementObjectList;

// The test positions are chosen around this value: an offset of 10 times it must count as a move,
// and half of it must not.
constexpr double kTolerance = 100.0;

// The footprint text also becomes the package name, as the "F5X" expectations for both fields
// show. An omitted uniqueId leaves the record without an identifier, which the board comparison
// answers by matching on the designator instead.
Record Part(std::string des, std::string footprint, Point at, bool top = true, std::string uniqueId = {}) {
    Record record(std::move(des), footprint, "", at, 0.0, top);
    record.UniqueId = std::move(uniqueId);
    return record;
}

Records ListOf(std::initializer_list<Record> records) {
    Records list;
    for (const Record& record : records) {
        list.Add(record);
    }
    return list;
}

/// A plain copy of each record.
Records Copy(const Records& list) {
    // Each comparison needs its own copy, because it overwrites actions, positions and part names
    // in the list it is given and may append to it.
    Records copy;
    for (const Record& record : list) {
        copy.Add(record);
    }
    return copy;
}

// An action that does not occur gets no key, so comparing the result with a whole map also proves
// that no further action turned up.
std::map<TPlacementUpdateAction, int> ActionCounts(const Records& list) {
    std::map<TPlacementUpdateAction, int> counts;
    for (const Record& record : list) {
        ++counts[record.UpdateAction];
    }
    return counts;
}

// A board of 60 components and its assembly: shuffled, with each kind of change made to a few of them.
struct ShuffledAssembly {
    // Must stay above 4 * kEach: the four groups of changes take the indexes 0 to 15, and the last
    // record, R59, has to lie outside them to be the one missing from the assembly.
    static constexpr int kCount = 60;
    static constexpr int kEach = 4;

    ShuffledAssembly() {
        for (int i = 0; i < kCount; ++i) {
            // Designator and identifier both carry i, so matching by either key finds the same
            // partner. Neighbours lie 1000 apart in X, well beyond the tolerance.
            board.Add(Part(fmt::format("R{}", i), fmt::format("F{}", i % 7), {i * 1000.0, i * 500.0}, i % 3 != 0,
                           fmt::format("ID{}", i)));
        }
        // The changes are made before the shuffle, while index i still means Ri; afterwards a
        // position in the list says nothing about the part.
        std::vector<Record> copies;
        for (const Record& record : board) {
            copies.push_back(record);
        }
        for (int i = 0; i < kEach; ++i) {
            copies[i].X += 10 * kTolerance;                          // R0..R3 moved.
            copies[kEach + i].Y += kTolerance / 2;                   // R4..R7 within the tolerance.
            copies[2 * kEach + i].Top = !copies[2 * kEach + i].Top;  // R8..R11 on the other side.
            // Both names change because the comparisons look at different ones:
            // ComparePlacementLists goes by the package name, the other two by the footprint.
            copies[3 * kEach + i].Footprint += "X";                  // R12..R15 another part.
            copies[3 * kEach + i].PackageName += "X";
        }
        copies.erase(copies.begin() + kCount - 1);  // The last is only on the board.
        // Neither its designator nor its identifier is on the board, so it stays unmatched
        // whichever key a comparison uses.
        copies.push_back(Part("NEW1", "F0", {-5000, -5000}, true, "IDNEW"));
        // The constant seed repeats the same order on every run. Without the shuffle, a comparison
        // that paired records by position could pass.
        std::ranges::shuffle(copies, std::mt19937(7));
        for (const Record& copy : copies) {
            assembly.Add(copy);
        }
    }

    /// Nothing lost, and only the new one appended, with `action`.
    void ExpectOneAppended(const Records& compared, TPlacementUpdateAction action) const {
        // Stops before the indexed reads below if the count is off. ASSERT_EQ leaves only this
        // helper, so the calling test still goes on to its own checks.
        ASSERT_EQ(compared.Count(), kCount + 1);
        // The board's records must keep their order and places, with the new one behind them at
        // index 60; the tests rely on this when they read records by index.
        for (int i = 0; i < kCount; ++i) {
            EXPECT_EQ(compared.GetPartRecord(i).Des, board.GetPartRecord(i).Des);
        }
        EXPECT_EQ(compared.GetPartRecord(kCount).Des, "NEW1");
        EXPECT_EQ(compared.GetPartRecord(kCount).UpdateAction, action);
    }

    Records board;
    Records assembly;
};

TEST(PlacementCompare, EachChangeGivesItsActionAsOftenAsItWasMade) {
    const ShuffledAssembly lists;
    constexpr int kEach = ShuffledAssembly::kEach;
    {
        Records board = Copy(lists.board);
        ComparePlacementLists(board, lists.assembly, kTolerance);
        lists.ExpectOneAppended(board, uaPLACE);
        // Of the 60 board records 12 were changed and one is missing from the assembly, so 60 - 12
        // - 1 = 47 stay uaNONE, R4 to R7 among them. With NEW1 the counts add up to 61.
        EXPECT_EQ(ActionCounts(board),
                  (std::map<TPlacementUpdateAction, int>{{uaNONE, ShuffledAssembly::kCount - 3 * kEach - 1},
                                                         {uaMOVE, kEach},
                                                         {uaCHANGESIDE, kEach},
                                                         {uaCHANGEPART, kEach},
                                                         {uaDELETE, 1},
                                                         {uaPLACE, 1}}));
        // This comparison takes over the other list's values as well as setting the action: R0
        // goes from X 0 to 1000.
        EXPECT_EQ(board.GetPartRecord(0).X, lists.board.GetPartRecord(0).X + 10 * kTolerance);
        // R12 was given footprint 12 % 7 = 5, hence F5 before the change.
        EXPECT_EQ(board.GetPartRecord(12).PackageName, "F5X");
    }
    // The direction swaps the meaning of a missing partner: with update, R59 is deleted and NEW1
    // placed, without it the reverse. The counts are one of each either way, so it is
    // ExpectOneAppended that tells the two directions apart.
    for (const bool update : {false, true}) {
        Records board = Copy(lists.board);
        EXPECT_TRUE(ComparePlacementListsForVudedo(board, lists.assembly, {kTolerance, update, false, false}));
        lists.ExpectOneAppended(board, update ? uaPLACE : uaDELETE);
        EXPECT_EQ(ActionCounts(board),
                  (std::map<TPlacementUpdateAction, int>{{uaNONE, ShuffledAssembly::kCount - 3 * kEach - 1},
                                                         {uaMOVE, kEach},
                                                         {uaCHANGESIDE, kEach},
                                                         {uaCHANGEPART, kEach},
                                                         {uaDELETE, 1},
                                                         {uaPLACE, 1}}))
            << update;
        EXPECT_EQ(board.GetPartRecord(12).Footprint, update ? "F5X" : "F5");  // Footprint Changed changes it.
        // Without update only the action is recorded, and the board keeps its own position.
        EXPECT_EQ(board.GetPartRecord(0).X, lists.board.GetPartRecord(0).X + (update ? 10 * kTolerance : 0));

        Records byId = Copy(lists.board);
        EXPECT_TRUE(ComparePlacementListsUsingUniqueId(byId, lists.assembly, kTolerance, update, false));
        lists.ExpectOneAppended(byId, update ? uaPLACE : uaDELETE);
        // Matching by identifier has no uaCHANGEPART result. The four records with another
        // footprint become uaDELETE with update and uaPLACE without, joining R59: 4 + 1 = 5. Their
        // identifiers are still found on the board, so they are not appended a second time.
        EXPECT_EQ(ActionCounts(byId),
                  (std::map<TPlacementUpdateAction, int>{{uaNONE, ShuffledAssembly::kCount - 3 * kEach - 1},
                                                         {uaMOVE, kEach},
                                                         {uaCHANGESIDE, kEach},
                                                         {uaDELETE, update ? kEach + 1 : 1},
                                                         {uaPLACE, update ? 1 : kEach + 1}}))
            << update;
    }
}

// The comparisons as the steps describe them, each lookup a scan.

void TakePlace(Record& record, const Record& other) {
    TakePositionData(record, other);
}

int ScanUniqueId(const Records& list, const std::string& id) {
    // An empty identifier stands for none, so it is turned away before the lookup; otherwise two
    // records without identifiers could be taken for the same part.
    return id.empty() ? kNotFound : GetIndexOfUniqueId(list, id);
}

// Works in two passes: first every record of the list looks for its partner in `other`, then the
// records of `other` without a partner are appended. Within a pair the tests run in the order
// part, side, position, and the first that differs decides the action, so a part that was both
// changed and moved is reported as changed only.
void ScanComparePlacementLists(Records& list, const Records& other, double tolerance) {
    for (Record& record : list) {
        const int j = GetIndexOfDes(other, record.Des);
        if (j == kNotFound) {
            record.UpdateAction = uaDELETE;
            record.CompareStatus = csMISSINGFROMOTHERLIST;
            continue;
        }
        const Record& o = other.GetPartRecord(j);
        record.UpdateAction = uaNONE;
        record.CompareStatus = csNONE;
        // The exact comparison of designators also catches a partner that the lookup accepted
        // under another spelling. Only the package name is taken over here; the record keeps its
        // old position and side.
        if (!(record.Des == o.Des && record.PackageName == o.PackageName)) {
            record.UpdateAction = uaCHANGEPART;
            record.PackageName = o.PackageName;
            record.CompareStatus = csCHANGEDINOTHERLIST;
        } else if (ChangeSideTest(record, o, tolerance)) {
            // Only the side is taken over, so X and Y keep their old values even if the part has
            // also moved.
            record.UpdateAction = uaCHANGESIDE;
            record.Top = o.Top;
            record.CompareStatus = csMOVEDINOTHERLIST;
        } else if (!CompareWithObject(record, o, tolerance)) {
            record.UpdateAction = uaMOVE;
            record.CompareStatus = csMOVEDINOTHERLIST;
            std::tie(record.X, record.Y, record.Z, record.Height, record.IdfOffset, record.Rotation, record.Top) =
                std::tie(o.X, o.Y, o.Z, o.Height, o.IdfOffset, o.Rotation, o.Top);
        }
    }
    // The search sees the records appended on earlier turns, so a designator that `other` holds
    // twice is appended once.
    for (const Record& o : other) {
        if (GetIndexOfDes(list, o.Des) == kNotFound) {
            Record& added = list.GetPartRecord(list.AddFromRecord(o));
            added.UpdateAction = uaPLACE;
            added.CompareStatus = csMISSINGFROMTHISLIST;
        }
    }
}

// Picks the key per assembly record: the identifier if idOnly is set, the designator if byDes is
// set, otherwise the identifier where there is one and the designator where not. Returns whether
// anything was appended.
bool ScanAppend(Records& list, const Records& assembly, bool update, bool byDes, bool idOnly) {
    bool appended = false;
    for (const Record& a : assembly) {
        const bool useId = idOnly || (!byDes && !a.UniqueId.empty());
        // With idOnly an empty identifier is not found by definition, so every assembly record
        // without one is appended, even next to a board record of the same designator.
        if ((useId ? ScanUniqueId(list, a.UniqueId) : GetIndexOfDes(list, a.Des)) == kNotFound) {
            Record& added = list.GetPartRecord(list.AddFromRecord(a));
            added.UpdateAction = update ? uaPLACE : uaDELETE;
            if (update) {
                TakePlace(added, a);
            }
            appended = true;
        }
    }
    return appended;
}

// Marks the list's own records first, then leaves the assembly's unmatched ones to ScanAppend. The
// flag updatePcbFromAssembly decides both which of uaPLACE and uaDELETE an unmatched record gets
// and whether values are copied. Returns true if an action other than uaNONE was set or a record
// was appended.
bool ScanForVudedo(Records& list, const Records& assembly, const BoardComparison& how) {
    bool result = false;
    for (Record& record : list) {
        const int j = how.forAdIdf || record.UniqueId.empty() ? GetIndexOfDes(assembly, record.Des)
                                                              : ScanUniqueId(assembly, record.UniqueId);
        if (j == kNotFound) {
            // The opposite of what ScanAppend gives: a part only on the board is deleted when the
            // board follows the assembly, and placed when the assembly follows the board.
            record.UpdateAction = how.updatePcbFromAssembly ? uaDELETE : uaPLACE;
        } else {
            const Record& a = assembly.GetPartRecord(j);
            record.UpdateAction = uaNONE;
            if (record.Footprint != a.Footprint) {
                record.UpdateAction = uaCHANGEPART;
                if (how.updatePcbFromAssembly) {
                    std::tie(record.PackageName, record.ActualPart, record.Footprint) =
                        std::tie(a.PackageName, a.ActualPart, a.Footprint);
                }
            }
            // Runs after the footprint test and replaces its uaCHANGEPART. The assembly's
            // designator is kept in UniquePackageName, so it remains readable if the tests below
            // overwrite the action again.
            if (record.Des != a.Des) {
                record.UniquePackageName = a.Des;
                record.UpdateAction = uaCHANGEDES;
            }
            // A renamed part still goes through the side and position tests, since its action is
            // uaCHANGEDES by now. R5 paired with an R6 that lies 900 away therefore ends as
            // uaMOVE, with "R6" in UniquePackageName.
            if (record.UpdateAction != uaCHANGEPART) {
                if (ChangeSideTest(record, a, how.tolerance)) {
                    record.UpdateAction = uaCHANGESIDE;
                } else if (!CompareWithObject(record, a, how.tolerance)) {
                    record.UpdateAction = uaMOVE;
                    if (how.updatePcbFromAssembly) {
                        TakePlace(record, a);
                    }
                }
            }
        }
        result = result || record.UpdateAction != uaNONE;
    }
    // With a selection the list need not hold the whole board, so an assembly record without a
    // partner is not taken as new.
    if (how.haveSelectedComponents && !how.updatePcbFromAssembly) {
        return result;
    }
    // The append has to stand on the left: with `result` first, || would skip it as soon as one
    // record differed.
    return ScanAppend(list, assembly, how.updatePcbFromAssembly, how.forAdIdf, false) || result;
}

bool ScanUsingUniqueId(Records& list, const Records& assembly, double tolerance, bool update, bool selected) {
    // Any non-empty list gives true, even if no record differs; for an empty one the append alone
    // decides.
    const bool result = !list.empty();
    for (Record& record : list) {
        const int j = ScanUniqueId(assembly, record.UniqueId);
        if (j == kNotFound) {
            record.UpdateAction = update ? uaDELETE : uaPLACE;
            continue;
        }
        const Record& a = assembly.GetPartRecord(j);
        // The lookup can pair identifiers that differ in case, as the next-but-one test does with
        // id5 and ID5. This comparison is exact, so such a pair counts as a changed part.
        record.UpdateAction = record.UniqueId == a.UniqueId && record.Footprint == a.Footprint ? uaNONE : uaCHANGEPART;
        // Done for every pair, before the action is settled, so a record about to be marked
        // uaDELETE also carries the assembly's package name and actual part.
        if (update) {
            std::tie(record.PackageName, record.ActualPart) = std::tie(a.PackageName, a.ActualPart);
        }
        if (record.UpdateAction == uaCHANGEPART) {
            // uaCHANGEPART serves only as a mark between these steps and does not leave this
            // function.
            record.UpdateAction = update ? uaDELETE : uaPLACE;
        } else if (ChangeSideTest(record, a, tolerance)) {
            record.UpdateAction = uaCHANGESIDE;
        } else if (!CompareWithObject(record, a, tolerance)) {
            record.UpdateAction = uaMOVE;
            if (update) {
                TakePlace(record, a);
            }
        }
    }
    if (selected && !update) {
        return result;
    }
    return ScanAppend(list, assembly, update, false, true) || result;
}

/// Few names, so that designators and identifiers repeat, differ in case or are empty.
Records RandomList(std::mt19937& random, int count) {
    // Gives 0 to n - 1, so n must be at least 1.
    const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    const char* ids[] = {"", "a1", "A1", "b2", "c3", "C3", "d4"};
    Records list;
    for (int i = 0; i < count; ++i) {
        // X values differ by 0, 60 or 120 and Y values by 0 or 300, which puts pairs on both sides
        // of the tolerance of 100. The compiler may evaluate the arguments in another order and so
        // build other lists, but both ways of comparing get the same ones.
        Record record = Part(fmt::format("R{}", pick(12)), fmt::format("F{}", pick(3)),
                             {pick(3) * 60.0, pick(2) * 300.0}, pick(2) == 0, ids[pick(7)]);
        // Drawn separately from the footprint, so that a comparison looking at the wrong one of
        // the two names gives a different outcome.
        record.PackageName = fmt::format("P{}", pick(2));
        record.Rotation = pick(2) * 90.0;
        record.ActualPart = fmt::format("part{}", pick(4));
        list.Add(record);
    }
    return list;
}

/// What a comparison writes, for each record.
std::vector<std::string> Outcome(const Records& list) {
    // Only the fields named here are compared between the indexed and the scanned result; one that
    // a comparison newly writes has to be added to be covered.
    std::vector<std::string> lines;
    for (const Record& r : list) {
        lines.push_back(fmt::format("{} {} {} {} {} {} {} {} {} {} {} {} {}", r.Des, r.UniqueId, r.PackageName,
                                    r.Footprint, r.ActualPart, r.X, r.Y, r.Rotation, r.Top,
                                    static_cast<int>(r.UpdateAction), static_cast<int>(r.CompareStatus),
                                    r.UniquePackageName, r.Comment));
    }
    return lines;
}

TEST(PlacementCompare, IndexedComparisonsGiveWhatTheScansGive) {
    std::mt19937 random(18);
    for (int round = 0; round < 60; ++round) {
        // The sizes add up to 14 and run through every split four times in 60 rounds, from 0
        // against 14 to 14 against 0, so an empty list occurs on either side.
        const Records board = RandomList(random, round % 15);
        const Records assembly = RandomList(random, 14 - round % 15);
        {
            Records indexed = Copy(board);
            Records scanned = Copy(board);
            ComparePlacementLists(indexed, assembly, kTolerance);
            ScanComparePlacementLists(scanned, assembly, kTolerance);
            ASSERT_EQ(Outcome(indexed), Outcome(scanned)) << round;
        }
        // The bits are update, selected components and the IDF form: 5, for example, updates the
        // board in the IDF form without a selection. The comparison by identifier takes only the
        // first two.
        for (const int flags : {0, 1, 2, 3, 4, 5, 6, 7}) {
            const BoardComparison how{kTolerance, (flags & 1) != 0, (flags & 2) != 0, (flags & 4) != 0};
            Records indexed = Copy(board);
            Records scanned = Copy(board);
            EXPECT_EQ(ComparePlacementListsForVudedo(indexed, assembly, how), ScanForVudedo(scanned, assembly, how));
            ASSERT_EQ(Outcome(indexed), Outcome(scanned)) << round << " " << flags;
            Records byIdIndexed = Copy(board);
            Records byIdScanned = Copy(board);
            EXPECT_EQ(ComparePlacementListsUsingUniqueId(byIdIndexed, assembly, kTolerance, how.updatePcbFromAssembly,
                                                         how.haveSelectedComponents),
                      ScanUsingUniqueId(byIdScanned, assembly, kTolerance, how.updatePcbFromAssembly,
                                        how.haveSelectedComponents));
            ASSERT_EQ(Outcome(byIdIndexed), Outcome(byIdScanned)) << round << " " << flags;
        }
    }
}

TEST(PlacementCompare, DesignatorsAndEmptyIdentifiers) {
    // Matched by identifier, R5 on the board is R6 in the assembly.
    Records board = ListOf({Part("R5", "F", {0, 0}, true, "id5"), Part("R7", "F", {0, 0}, true, "")});
    const Records assembly = ListOf({Part("R7", "F", {0, 0}, true, ""), Part("R6", "F", {0, 0}, true, "ID5")});
    EXPECT_TRUE(ComparePlacementListsForVudedo(board, assembly, {kTolerance, true, false, false}));
    EXPECT_EQ(board.GetPartRecord(0).UpdateAction, uaCHANGEDES);
    EXPECT_EQ(board.GetPartRecord(0).UniquePackageName, "R6");
    EXPECT_EQ(board.GetPartRecord(1).UpdateAction, uaNONE);  // By designator, not the first empty id.
    EXPECT_EQ(board.Count(), 2);

    // The 900 in X overrides the changed designator as the action, while UniquePackageName still
    // records the other name.
    Records moved = ListOf({Part("R5", "F", {0, 0}, true, "id5")});
    ComparePlacementListsForVudedo(moved, ListOf({Part("R6", "F", {900, 0}, true, "id5")}),
                                   {kTolerance, false, false, false});
    EXPECT_EQ(moved.GetPartRecord(0).UpdateAction, uaMOVE);
    EXPECT_EQ(moved.GetPartRecord(0).UniquePackageName, "R6");

    // An empty identifier matches nothing here, so both records are appended too.
    Records byId = ListOf({Part("R7", "F", {0, 0}, true, "")});
    EXPECT_TRUE(ComparePlacementListsUsingUniqueId(byId, assembly, kTolerance, false, false));
    EXPECT_EQ(byId.GetPartRecord(0).UpdateAction, uaPLACE);
    EXPECT_EQ(byId.Count(), 3);

    // With the IDF form both steps match by designator: nothing is appended twice.
    Records idf = ListOf({Part("R7", "F", {0, 0}, true, "x"), Part("R6", "F", {0, 0}, true, "y")});
    EXPECT_FALSE(ComparePlacementListsForVudedo(idf, assembly, {kTolerance, true, false, true}));
    EXPECT_EQ(idf.Count(), 2);

    // Two empty lists leave nothing to mark or append, the one way to get false without a matching
    // pair.
    Records empty;
    EXPECT_FALSE(ComparePlacementListsForVudedo(empty, Records(), {kTolerance, true, false, false}));
    TStringList report;
    ReportDifferences(empty, report);
    EXPECT_THAT(report, ElementsAre("No Placement Differences"));
}

TEST(PlacementCompare, SelectedComponentsAppendNothingUnlessTheBoardIsUpdated) {
    const Records assembly = ListOf({Part("R1", "F", {0, 0}, true, "1"), Part("R2", "F", {0, 0}, true, "2")});
    for (const bool update : {false, true}) {
        Records board = ListOf({Part("R1", "F", {0, 0}, true, "1")});
        // R2 is only in the assembly: without update the selection keeps it off the list, with
        // update it is appended.
        ComparePlacementListsForVudedo(board, assembly, {kTolerance, update, true, false});
        EXPECT_EQ(board.Count(), update ? 2 : 1);
    }
}

TEST(PlacementCompare, ReportsNameEveryChange) {
    // One case per record: R1 moves by 500, R2 changes sides, R3 gets another part, R4 has no
    // partner, and R5 exists only in the other list.
    Records list =
        ListOf({Part("R1", "F", {0, 0}), Part("R2", "F", {0, 0}), Part("R3", "F", {0, 0}), Part("R4", "F", {0, 0})});
    const Records other = ListOf(
        {Part("R1", "F", {500, 0}), Part("R2", "F", {0, 0}, false), Part("R3", "G", {0, 0}), Part("R5", "F", {0, 0})});
    TStringList report = {"kept"};
    // Compares as well as reports, so `list` now carries the actions and statuses that the next
    // two reports read. The heading goes in front of lines already there, and the changes follow
    // behind them.
    GetDifferenceReport(list, other, kTolerance, report);
    EXPECT_THAT(report, ElementsAre("Placement Differences Report", "", "kept", "R1 has moved", "R2 Changed Sides",
                                    "R3 Part has changed", "R4 is missing from PCB", "R5 is missing from Assembly"));
    TStringList assemblyLines;
    // R3 shows G rather than F because the comparison has already taken over the other list's
    // package name.
    ReportAssemblyIdfCompareResult(list, assemblyLines);
    EXPECT_THAT(assemblyLines, ElementsAre("", "Placement Differences Report", "", "R1 position different in IDF | F",
                                           "R2 position different in IDF | F", "R3 Package Name changed in IDF | G",
                                           "R4 missing from IDF | F", "R5 missing from Assembly | F"));
    TStringList idfLines;
    ReportIdfAssemblyCompareResult(list, idfLines);
    EXPECT_THAT(idfLines,
                ElementsAre("R1 position different in Assembly", "R2 position different in Assembly",
                            "R3 Part Name changed in Assembly", "R4 missing from IDF", "R5 missing from Assembly"));
    // Set by hand, since the comparison used above matches by designator and so does not produce
    // this action.
    list.GetPartRecord(0).UpdateAction = uaCHANGEDES;
    list.GetPartRecord(0).UniquePackageName = "R9";
    report.Clear();
    ReportDifferences(list, report);
    // The lines before it are the heading and a blank one, so index 2 is the first change.
    EXPECT_EQ(report[2], "R1 Designator changed, was R9");

    Records same = ListOf({Part("R1", "F", {0, 0})});
    TStringList none;
    // An offset of 50 lies within the tolerance of 100. Both reports then write into one list, and
    // the line saying so must appear once, not twice.
    ComparePlacementLists(same, ListOf({Part("R1", "F", {kTolerance / 2, 0})}), kTolerance);
    ReportAssemblyIdfCompareResult(same, none);
    ReportIdfAssemblyCompareResult(same, none);
    EXPECT_THAT(none, ElementsAre("", "Placement Differences Report", "", "No differences between Assembly and IDF"));
}

TEST(PlacementCompare, RecordPairsAndSides) {
    Records list = ListOf({Part("R1", "F", {0, 0}), Part("R2", "G", {0, 0}, false), Part("R3", "F", {0, 0}, false)});
    // R2 and R3 are both at the bottom; only the first of them gets this Z, so 42 shows which one
    // was used. With no bottom part the answer is -1.
    list.GetPartRecord(1).Z = 42;
    EXPECT_EQ(GetIndexOfFirstBottomPart(list), 1);
    EXPECT_EQ(GetZValForFirstBottomPart(list), 42);
    EXPECT_EQ(GetZValForFirstBottomPart(ListOf({Part("R1", "F", {0, 0})})), -1.0);
    SetBottomPartsToMove(list);
    EXPECT_THAT(ActionCounts(list), (std::map<TPlacementUpdateAction, int>{{uaNONE, 1}, {uaMOVE, 2}}));

    Record source = Part("X9", "H", {7, 8}, false, "other");
    source.Comment = "10k";
    source.PartName = "part";
    source.OutlineList = RectangleOf({0, 0, 10, 10});
    source.OutlineList.fListName = "not taken";
    // Takes position, side, comment, part name and outline from the source but leaves what
    // identifies the record: designator, footprint and identifier. The outline brings its four
    // points without its list name.
    UpdateFromObject(list, 0, source);
    const Record& updated = list.GetPartRecord(0);
    EXPECT_EQ(std::tie(updated.Des, updated.Footprint, updated.UniqueId), std::make_tuple("R1", "F", ""));
    EXPECT_EQ(std::tie(updated.X, updated.Y, updated.Top, updated.Comment, updated.PartName),
              std::make_tuple(7.0, 8.0, false, "10k", "part"));
    EXPECT_EQ(updated.OutlineList.Count(), 4);
    EXPECT_EQ(updated.OutlineList.fListName.str(), "");
    EXPECT_TRUE(CompareDesignator(list, 1, Part("R2", "x", {0, 0})));
    // Footprints are compared with regard to case, so "g" does not equal "G" although the
    // designators agree.
    EXPECT_FALSE(CompareDesAndFootprint(list, 1, Part("R2", "g", {0, 0})));
    EXPECT_TRUE(CompareDesAndPackageName(list, 1, Part("R2", "G", {0, 0})));
    // The footprints agree, but the record in the list has no identifier, and that does not equal
    // "id".
    EXPECT_FALSE(CompareUniqueIdAndFootprint(list, 1, Part("R2", "G", {0, 0}, true, "id")));
    EXPECT_TRUE(CompareFootprint(list, 2, Part("R9", "F", {0, 0})));
}

}  // namespace
}  // namespace quorvel::test
