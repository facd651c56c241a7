// What the rows of the board readers share: rows that keep the list they fill, and small texts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "board3d/readers/reader.h"
#include "formrun/operation.h"
#include "formrun/operations/form_parts.h"
#include "host/pcb/handles.h"

namespace quorvel::formrun::readers {

/// A reader that fills one outline list or list of shapes, which --lists keeps under `keptAs`.
template <typename Filled, typename Fill>
FormOperation FillRow(std::string_view name, std::vector<Parameter> parameters, std::string_view keptAs, Fill fill,
                      std::string_view summary, FalseMeans falseMeans) {
    return {name, std::move(parameters),
            [fill, keptAs](FormRun& run, const Arguments& arguments) -> Result {
                Filled filled;
                Result result = fill(ReaderOf(run.form), arguments, filled);
                run.kept.Keep(std::string(keptAs), filled);
                return result;
            },
            summary, falseMeans};
}

template <typename Fill>
FormOperation ListRow(std::string_view name, std::vector<Parameter> parameters, std::string_view keptAs, Fill fill,
                      std::string_view summary, FalseMeans falseMeans = FalseMeans::kFailure) {
    return FillRow<TBoardOutlineObjectList>(name, std::move(parameters), keptAs, fill, summary, falseMeans);
}

template <typename Fill>
FormOperation ShapesRow(std::string_view name, std::vector<Parameter> parameters, std::string_view keptAs, Fill fill,
                        std::string_view summary, FalseMeans falseMeans = FalseMeans::kFailure) {
    return FillRow<TShapeList>(name, std::move(parameters), keptAs, fill, summary, falseMeans);
}

/// The editor's description of each object, one a line.
inline TStringList Descriptions(const PrimitiveList& objects) {
    TStringList lines;
    for (const PrimitivePtr& object : objects) {
        lines.Add(object->GetState_DescriptorString());
    }
    return lines;
}

inline std::string BoolText(bool value) {
    return value ? "True" : "False";
}

inline const Parameter kLayer{"aLayer", ArgKind::kLayer};
inline const Parameter kTop{"aTop", ArgKind::kFlag};

using Reader = const BoardReader&;
using Args = const Arguments&;
using Outline = TBoardOutlineObjectList&;
using Shapes = TShapeList&;

/// The rows of the copper and text readers.
std::vector<FormOperation> CopperAndTextRows();

}  // namespace quorvel::formrun::readers
