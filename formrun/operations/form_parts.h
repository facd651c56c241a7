// The bundles of the form's state that the families of operations take, each made in one place.
#pragma once

#include "board3d/features/feature_state.h"
#include "board3d/prepare/export_preparation.h"
#include "board3d/readers/reader.h"
#include "form3d/form3d.h"

namespace quorvel::formrun {

inline BoardReader ReaderOf(TCommonPcb3DFormAdV8& form) {
    return {form.context, form.settings, form.colours, form.thicknesses, form.stacks, form.reports};
}

inline ExportState ExportOf(TCommonPcb3DFormAdV8& form) {
    return {form.context, form.settings, form.names, form.stacks, form.thicknesses, form.colours, form.reports};
}

inline FeatureState FeaturesOf(TCommonPcb3DFormAdV8& form) {
    return {form.context, form.settings, form.stacks, form.reports, form.names, form.colours, form.thicknesses};
}

}  // namespace quorvel::formrun
