// From a kind to a new object, and from an object to its state.
#pragma once

#include "standin/board/objects/object.h"

namespace quorvel::standin {

// Null for a kind that the stand-in does not have.
ObjectPtr NewObject(TObjectId kind);
ObjectPtr NewRule(TRuleKind kind);

/// Calls `visit` with the object, const or not, as the ObjectWith that holds its state.
template <typename Object, typename Visitor>
void VisitObject(Object& object, Visitor&& visit) {
    const auto as = [&]<typename State, typename Base = PcbObject>() {
        using Holder = ObjectWith<State, Base>;
        visit(static_cast<std::conditional_t<std::is_const_v<Object>, const Holder, Holder>&>(object));
    };
    switch (object.Kind()) {
    case eTrackObject: return as.template operator()<TrackData>();
    case eArcObject: return as.template operator()<ArcData>();
    case eFillObject: return as.template operator()<FillData>();
    case eTextObject: return as.template operator()<TextData>();
    case ePadObject: return as.template operator()<PadData>();
    case eViaObject: return as.template operator()<ViaData>();
    case eRegionObject: return as.template operator()<RegionData>();
    case eComponentBodyObject: return as.template operator()<BodyData>();
    case eNetObject: return as.template operator()<NetData>();
    case eRuleObject: return as.template operator()<RuleData>();
    case eComponentObject: return as.template operator()<ComponentData, PcbGroup>();
    case eDimensionObject: return as.template operator()<DimensionData, PcbGroup>();
    case ePolyObject:
    case eSplitPlaneObject:
    case eBoardOutlineObject: return as.template operator()<PolygonData, PcbGroup>();
    default: return as.template operator()<FootprintData, PcbGroup>();
    }
}

}  // namespace quorvel::standin
