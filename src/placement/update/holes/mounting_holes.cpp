/*
 * Takes mounting holes from the lists of a top face and places them as free pads with numbered
 * names. The lists are filtered by name, scaled and split into plated and non-plated holes, then
 * checked, and only after that may existing holes be removed. The name prefix ties the steps
 * together: it finds the old holes, and it starts the name of each new one. Whether a shape can
 * become a hole is decided by one test, used both for counting beforehand and for placing.
 */
#include "placement/update/holes/mounting_holes.h"

#include <cctype>
#include <charconv>
#include <optional>
#include <vector>

#include "base/text/text.h"
#include "board/access/changes.h"
#include "board/access/queries.h"
#include "board/access/removal.h"
#include "board/coordinates.h"
#include "board3d/readers/holes/board_holes.h"
#include "geometry/assembly/shapes.h"
#include "geometry/list/list_transforms.h"
#include "geometry/list/moving.h"
#include "host/pcb/layers.h"
#include "placement/update/board/placers.h"
#include "shell/messages/boxes.h"

namespace quorvel {
namespace {

// The result can include shapes that did not close; their fClosed tells them apart, and Placeable
// turns them down.
TShapeList ClosedShapes(const TBoardOutlineObjectList& holes) {
    TShapeList shapes;
    CreateShapesWithErrorList(holes, kShapeTolerance, shapes);
    return shapes;
}

// Counting and placing both go through this test, so the count made before a removal covers the
// same shapes that are tried after it.
bool Placeable(const TBoardOutlineObjectList& shape) {
    return shape.fClosed && RecogniseHolePad(shape).has_value();
}

/// The number that follows the prefix in a name, when the rest is a plain decimal number from 1 up.
std::optional<std::size_t> NumberAfter(std::string_view name, std::string_view prefix) {
    // The name must be longer than the prefix, so `digits` below has at least one character and
    // front() is valid. With the prefix "MH", "MH12" gives 12 and "MH" gives nothing.
    if (name.size() <= prefix.size() || !SameText(name.substr(0, prefix.size()), prefix)) {
        return std::nullopt;
    }
    const std::string_view digits = name.substr(prefix.size());
    std::size_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // from_chars stops without an error at the first character that is no digit, so the end is
    // compared too: "MH1A" is refused. A number too large for the type gives an error. A leading
    // zero is refused because Next never writes one, so "MH07" cannot clash with "MH7".
    if (error != std::errc{} || end != digits.data() + digits.size() || digits.front() == '0' ||
        !std::isdigit(static_cast<unsigned char>(digits.front()))) {
        return std::nullopt;
    }
    return number;
}

/// Hands out the prefix and the lowest number from 1 up that no free pad has. The numbers taken are marked once, so
/// that no hole scans the names.
class HoleNames {
public:
    /// For up to `wanted` names.
    HoleNames(const BoardPtr& board, std::string prefix, int wanted) : prefix_(std::move(prefix)) {
        TStringList names;
        GetFreePadNamesByPrefix(board, prefix_, names);
        // With 3 names found and 2 wanted there are 6 slots, 0 to 5. At most 3 of the numbers 1 to
        // 5 are taken, which leaves at least the 2 that are wanted.
        taken_.assign(static_cast<std::size_t>(names.Count()) + static_cast<std::size_t>(wanted) + 1, false);
        for (const std::string& name : names) {
            // The names handed out stay below the number of names and wanted ones together, so a larger number
            // cannot be met.
            if (const auto number = NumberAfter(name, prefix_); number && *number < taken_.size()) {
                taken_[*number] = true;
            }
        }
    }

    // Steps over taken numbers and then past the one it returns, so no number comes twice. With 1
    // and 3 taken, the calls give 2, 4 and 5. Beyond the last slot numbers are no longer checked,
    // so `wanted` must not be less than the number of calls.
    std::string Next() {
        while (next_ < taken_.size() && taken_[next_]) {
            ++next_;
        }
        return prefix_ + std::to_string(next_++);
    }

private:
    std::string prefix_;
    // Indexed by the number itself; slot 0 is never asked for.
    std::vector<bool> taken_;
    // Every number from 1 up to the one before this is either taken or already handed out.
    std::size_t next_ = 1;
};

}  // namespace

// Needs no board and changes nothing, so it can run before the decision to delete.
int CountPlaceableHoles(const TBoardOutlineObjectList& holes) {
    if (holes.empty()) {
        return 0;
    }
    const TShapeList shapes = ClosedShapes(holes);
    return static_cast<int>(std::ranges::count_if(shapes, Placeable));
}

int UpdateMountingHolesInVudedo(const BoardWriter& writer, const TBoardOutlineObjectList& holes, bool plated) {
    writer.reports.FStatusReportList.Add(plated ? "Updating Plated Mounting Holes"
                                                : "Updating Non-Plated Mounting Holes");
    const BoardPtr& board = writer.Board();
    // All three refusals return before the prefix is repaired or a change is opened; only the
    // status line has been written by then.
    if (!board || holes.empty() || !CheckListCoordinates(writer, holes, BoardOrigin(board), "Mounting holes")) {
        return 0;
    }
    // Must come before the names are built, which take the prefix from the settings.
    // SendMountingHolesToAd does it too, but this function can also be called directly.
    RepairMountingHolePrefix(writer.settings);
    const TShapeList shapes = ClosedShapes(holes);
    // Each shape uses one name at most, so the number of shapes is enough for `wanted`, even if
    // some are not placeable.
    HoleNames names(board, writer.settings.FMountingHolePrefix, shapes.Count());
    TStringList placed;
    try {
        const ChangeBracket bracket;
        for (const TBoardOutlineObjectList& shape : shapes) {
            if (!Placeable(shape)) {
                continue;
            }
            // The name is drawn after the test, so a shape that is turned down uses up no number.
            std::string name = names.Next();
            if (PlaceHolePadsFromSortedList(board, shape, eV6_MultiLayer, plated, name)) {
                placed.Add(std::move(name));
            }
        }
    } catch (const std::exception& error) {
        // The bracket belongs to the try block and is closed before this line runs. Holes placed
        // before the exception are not removed here, so they are named in the message and included
        // in the result.
        writer.reports.FErrorReportList.Add("Placing mounting holes failed after " +
                                            (placed.empty() ? std::string("none") : Join(placed, ", ")) + ": " +
                                            error.what());
        return placed.Count();
    }
    // With 5 shapes and 3 pads placed, 2 are reported as missed.
    if (const int missed = shapes.Count() - placed.Count(); missed > 0) {
        writer.reports.FErrorReportList.Add(std::to_string(missed) +
                                            " mounting holes not placed: they do not close or are not recognised");
    }
    return placed.Count();
}

int SendMountingHolesToAd(const BoardWriter& writer, const TBoardOutlineObjectList& platedMh,
                          const TBoardOutlineObjectList& nonPlatedMh) {
    if (!writer.Board() || (platedMh.empty() && nonPlatedMh.empty())) {
        return 0;
    }
    // Both lists are checked before the board's holes may go, so that a refused list never costs the board a hole.
    const Point origin = BoardOrigin(writer.Board());
    if (!CheckListCoordinates(writer, platedMh, origin, "Plated mounting holes") ||
        !CheckListCoordinates(writer, nonPlatedMh, origin, "Non-plated mounting holes")) {
        return 0;
    }
    RepairMountingHolePrefix(writer.settings);
    const std::string& prefix = writer.settings.FMountingHolePrefix;
    // With nothing to place, the function ends before the question, so the user is never asked to
    // delete holes that would not be replaced.
    if (CountPlaceableHoles(platedMh) + CountPlaceableHoles(nonPlatedMh) == 0) {
        writer.reports.FErrorReportList.Add("No mounting hole was recognised: the board keeps its mounting holes");
        return 0;
    }
    // Counts without removing, and no question is asked when there are none. If the user says no,
    // the old holes stay and the new ones get the numbers that are still free.
    const int existing = RemoveFreePadsByNamePrefix(writer.Board(), prefix, Removal::kCountOnly);
    const bool replace = existing > 0 && AskYesNo("There are " + std::to_string(existing) +
                                                  " Mounting Holes, do you want to delete them?");
    // Opened after the question, so that it is not held open while the box waits. It covers the
    // removal and both placements, each of which opens its own bracket inside it.
    const ChangeBracket bracket;
    if (replace) {
        RemoveFreePadsByNamePrefix(writer.Board(), prefix);
    }
    int placed = 0;
    if (!platedMh.empty()) {
        placed += UpdateMountingHolesInVudedo(writer, platedMh, /*plated=*/true);
    }
    // Comes after the plated holes and collects the names from the board anew: if those took 1 to
    // 4 on a board without others, these start at 5.
    if (!nonPlatedMh.empty()) {
        placed += UpdateMountingHolesInVudedo(writer, nonPlatedMh, /*plated=*/false);
    }
    return placed;
}

// Finds either mark anywhere in the name and in any case: "m3_mh" matches as "M3_MH".
bool IsMountingHoleName(std::string_view name) {
    const std::string upper = UpperCase(name);
    return upper.find("MTG") != std::string::npos || upper.find("MH") != std::string::npos;
}

void ExtractMountingHolesFromTopFaceList(const TShapeList& topFace, double targetScaleFactor,
                                         TBoardOutlineObjectList& platedMh, TBoardOutlineObjectList& nonPlatedMh) {
    // Starts at 1, so the first list of the face is never read as holes.
    for (int index = 1; index < topFace.Count(); ++index) {
        const TBoardOutlineObjectList& list = topFace[index];
        if (std::string_view(list.fListName) != "Holes" || !IsMountingHoleName(list.fAttributeName)) {
            continue;
        }
        TBoardOutlineObjectList scaled = list;
        // Divides by the scale: with a factor of 2, a coordinate of 500 becomes 250. The factor
        // must not be zero.
        ApplyFactor(scaled, 1.0 / targetScaleFactor);
        // Plated unless the name says otherwise: "MTG_NPTH" goes to the non-plated holes, "MTG" to
        // the plated ones.
        const bool plated = UpperCase(list.fAttributeName).find("NPTH") == std::string::npos;
        AddDataFromList(plated ? platedMh : nonPlatedMh, scaled);
    }
}

// Returns the number of holes placed, which is 0 when no list qualifies, since two empty lists end
// the sending at once.
int GetMountingHolesFromTopFaceListAndSendToAd(const BoardWriter& writer, const TShapeList& topFace,
                                               double targetScaleFactor) {
    TBoardOutlineObjectList plated;
    TBoardOutlineObjectList nonPlated;
    ExtractMountingHolesFromTopFaceList(topFace, targetScaleFactor, plated, nonPlated);
    return SendMountingHolesToAd(writer, plated, nonPlated);
}

}  // namespace quorvel
