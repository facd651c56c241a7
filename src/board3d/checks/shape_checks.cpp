/*
 * Runs each shape through FindShapeFault and turns every fault into an error line and an index in
 * the result; how a shape is named is left to a function that the caller passes in.
 */
#include "board3d/checks/shape_checks.h"

#include "board/coordinates.h"
#include "geometry/shapes/shape_faults.h"

namespace quorvel {

std::vector<int> ReportShapeFaults(Board3DReports& reports, std::span<const TBoardOutlineObjectList> shapes,
                                   const ShapeNamer& nameOf, std::string_view consequence) {
    std::vector<int> faulty;
    for (int index = 0; index < std::ssize(shapes); ++index) {
        if (const ShapeFault fault = FindShapeFault(shapes[index], kShapeTolerance); fault != ShapeFault::kNone) {
            reports.FErrorReportList.Add(nameOf(index) + " " + std::string(ShapeFaultText(fault)) +
                                         std::string(consequence));
            faulty.push_back(index);
        }
    }
    return faulty;
}

ShapeNamer ProfileShapeNames(std::span<const TBoardOutlineObjectList> shapes, bool firstIsOutline) {
    // The closure keeps a span, not the lists themselves, so the shapes must outlive the returned
    // function.
    return [shapes, firstIsOutline](int index) {
        if (firstIsOutline && index == 0) {
            return std::string("The board outline");
        }
        const std::string_view name = shapes[index].fListName;
        // Numbering starts at 1 either way: after an outline the first cut-out has index 1 and
        // adds 0, otherwise it has index 0 and adds 1.
        return "Cut-out " +
               (name.empty() ? "number " + std::to_string(index + (firstIsOutline ? 0 : 1)) : std::string(name));
    };
}

}  // namespace quorvel
