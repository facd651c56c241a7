/*
 * Finds out by clipping which part of a rigid-flex board each component overlaps. The outlines of
 * all components are worked out once, relative to the board's origin, and each part's profile is
 * then tested against all of them. Outlines and records are matched by position alone, so the
 * record list must keep its order and length between the two passes. Profiles and outlines are
 * prepared as copies; the only thing written to a record is its BoardRegion.
 */
#include "placement/update/board/rigid_flex_assignment.h"

#include "board/coordinates.h"
#include "board3d/part_colours.h"
#include "geometry/arcs/stroking.h"
#include "geometry/assembly/shapes.h"
#include "geometry/clipping/shape_booleans.h"
#include "geometry/list/list_transforms.h"
#include "geometry/shapes/adders.h"
#include "host/pcb/components.h"
#include "placement/build/outlines/outlines.h"

namespace quorvel {
namespace {

// Used for closing the profile and for stroking arcs, in profiles and component outlines alike.
constexpr double kArcTolerance = 1000.0;

/// The record's outline where its component lies, relative to the board's origin; empty without a component.
TBoardOutlineObjectList PlacedOutline(const PlacementBuild& build, AutoPartColours& colours,
                                      const TPartPlacementObject& record) {
    if (!record.fComp) {
        return {};
    }
    // A component at x = 5000 on a board with its origin at x = 2000 gets an offset of 3000.
    const Point location = LocationOf(*record.fComp) - BoardOrigin(build.context.FBoard);
    TBoardOutlineObjectList outline;
    if (!record.OutlineList.empty()) {
        outline = record.OutlineList;  // In the component's own frame.
        // Mirroring comes before the rotation and the shift last, since the first two work about
        // the component's own origin. In the opposite order, a turn of 90 degrees would come out
        // as 270 on the bottom side.
        if (!record.Top) {
            MirrorAlt(outline, -1, 1);
        }
        RotateAroundPoint(outline, record.fComp->GetState_Rotation(), {});
    } else {
        // Built from the base part of the record only, so the component has to be set by hand. The
        // default outline is written to this scratch object and the record's own list stays empty.
        TPartPlacementObject scratch(static_cast<const TIdfPartPlacementObject&>(record));
        scratch.fComp = record.fComp;
        scratch.OutlineList.Clear();
        AddDefaultPartOutline(build, colours, scratch);  // About the location, already as the component lies.
        outline = std::move(scratch.OutlineList);
    }
    AddOffsetToList(outline, location);
    outline.fListName = record.Des;
    return outline;
}

/// The profile as one shape with its arcs stroked; nothing, with an error line, when it cannot be used.
std::optional<TBoardOutlineObjectList> UsableProfile(const TMultiLayerObjectList& stack, Board3DReports& reports) {
    // A copy, since closing, stroking and the bounding rectangle all change the list; the error
    // lines take the name from the stack's own profile.
    TBoardOutlineObjectList profile = stack.fPcbProfile;
    if (profile.empty()) {
        reports.FErrorReportList.Add("Board outlines for " + stack.fName + " has no elements");
        return std::nullopt;
    }
    if (!MakeShapeExt(profile, kArcTolerance)) {
        reports.FErrorReportList.Add("Board shape not closed : " + std::string(stack.fPcbProfile.fListName));
        return std::nullopt;
    }
    if (!StrokeArcs(profile, kArcTolerance)) {
        reports.FErrorReportList.Add("Lines to Arcs failed in prep. for Spatial Filter, using bounding rectangle: " +
                                     std::string(stack.fPcbProfile.fListName));
        // Coarser than the real profile: for an L-shaped part, a component in the notch then
        // counts as lying on it.
        ListToBoundingRectangle(profile);
    }
    return profile;
}

}  // namespace

// Only the component's outline is prepared here. The board's shape goes into the clipping as it
// is, so its arcs must have been stroked by the caller, as UsableProfile does.
bool ShapesIntersect(const TBoardOutlineObjectList& board, const TBoardOutlineObjectList& compOutline,
                     ReportSink& sink) {
    TBoardOutlineObjectList component = compOutline;
    StrokeArcs(component, kArcTolerance);
    ConvertRectanglesToLines(component);
    TShapeList lists{board, std::move(component)};
    // The clipping leaves its result in `lists`, so the checks after it look at the common area
    // and not at the two inputs.
    return ClipWithIntersection(lists, sink) && !lists.empty() && !lists.First().empty();
}

void AssignComponentsToRigidFlexBoards(const PlacementBuild& build, const BoardStacks& stacks) {
    TPartPlacementObjectList& records = build.placement.FPartPlacementList;
    std::vector<TBoardOutlineObjectList> outlines;
    outlines.reserve(static_cast<std::size_t>(records.Count()));
    AutoPartColours colours(build.context);
    for (const TPartPlacementObject& record : records) {
        // A record without a component adds an empty outline, which keeps the positions in step
        // with the records.
        outlines.push_back(PlacedOutline(build, colours, record));
    }
    ErrorLineSink sink(build.reports, {});
    for (const TMultiLayerObjectList& stack : stacks.fRigidFlexBoardStacks) {
        const std::optional<TBoardOutlineObjectList> profile = UsableProfile(stack, build.reports);
        if (!profile) {
            continue;
        }
        int index = 0;
        for (TPartPlacementObject& record : records) {
            // The index moves on before any test, so a skipped record does not shift the outlines
            // of those after it.
            const TBoardOutlineObjectList& outline = outlines[index++];
            if (!outline.empty() && ShapesIntersect(*profile, outline, sink)) {
                // The search goes on after a hit: a component across the first and third part gets
                // the first name, then the third.
                record.BoardRegion = stack.fPcbProfile.fListName;
            }
        }
    }
}

}  // namespace quorvel
