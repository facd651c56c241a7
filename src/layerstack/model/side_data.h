// The two records that each side of a slot carries besides its conductor.
#pragma once

#include <string>
#include <string_view>

#include "base/text/string_list.h"
#include "geometry/enums.h"

namespace quorvel {

/// One differential-pair rule on one conductor. Its lengths are editor units, whatever the stack's unit.
struct TDiffPairRuleData {
    std::string fPairName;
    double fClearance = 0.0;
    double fWidth = 0.0;
    double fCurrent = 0.0;
    double fZo = 0.0;
    double fZdif = 0.0;

    bool operator==(const TDiffPairRuleData&) const = default;
};

/// The name and the five values, as reports and tables list them.
TStringList DiffPairFields(const TDiffPairRuleData& rule);
/// Appends a line such as "DP1,5,4,0.5,50,100 > False".
void ReportData(const TDiffPairRuleData& rule, TStringList& lines, bool upper);

/// Which kinds of board object are processed and which are updated on one side.
struct TLayerData {
    bool fUpper = false;
    bool fDoPads = false;
    bool fDoVias = false;
    bool fDoTraces = false;
    bool fDoPolygons = false;
    bool fDoPlanes = false;
    bool fUpdatePads = false;
    bool fUpdateVias = false;
    bool fUpdateTraces = false;
    bool fUpdatePolygons = false;
    bool fUpdatePlanes = false;
    TStringList fUpdateAttributeNames;

    bool operator==(const TLayerData&) const = default;
};

/// Takes the flags of `source` but for fUpper, and appends its attribute names.
void PopulateFromLayerData(TLayerData& data, TLayerData source);
/// Sets the update flag for "Pads", "Vias", "Traces", "Polygons" or "Planes", ignoring case.
void SetUpdateField(TLayerData& data, std::string_view name);
/// Appends a name such as "TopPads_Attribute" for each update flag that is set.
void PopulateUpdateAttributeNames(TLayerData& data);
/// Case counts; olALLSELECTED for a name that mentions no kind of object.
TOutliningAction ActionFromAttributeName(std::string_view name);
void ShowUpdateValues(const TLayerData& data);

}  // namespace quorvel
