/*
 * Joins the rows of every operation family into one table, built once, which is listed as a whole
 * or searched by name.
 */
#include <algorithm>

#include "base/text/text.h"
#include "formrun/operations/families.h"

namespace quorvel::formrun {
namespace {

std::vector<FormOperation> JoinFamilies() {
    std::vector<FormOperation> table;
    for (auto family : {PreparationOperations, ReportOperations, OutlineCheckOperations, FeatureOperations,
                        PlacementFileOperations, ReaderOperations, PlacementBuildOperations, PanelAndCompareOperations,
                        PlacementUpdateOperations, BoardUpdateOperations}) {
        std::ranges::move(family(), std::back_inserter(table));
    }
    return table;
}

}  // namespace

std::span<const FormOperation> AllOperations() {
    // Built on the first call and kept until the program ends, so spans and row pointers handed
    // out stay valid.
    static const std::vector<FormOperation> table = JoinFamilies();
    return table;
}

const FormOperation* FindOperation(std::string_view name) {
    const auto operations = AllOperations();
    const auto found = std::ranges::find_if(operations, [&](const auto& row) { return SameText(row.name, name); });
    // Null means an unknown name, which callers must test; of two rows with one name, the earlier
    // family's wins.
    return found == operations.end() ? nullptr : &*found;
}

}  // namespace quorvel::formrun
