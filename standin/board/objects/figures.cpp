/*
 * Holds the work of texts and vias that needs more than their own fields: the owning component,
 * the board's layer stack or the lettering code. A text finds its role through its component and
 * is turned into strokes or glyph outlines on request. A via's size on a layer is found in three
 * steps: the layer is mapped to a conductor, the via must span it, and then the size is looked up.
 */
#include "standin/board/objects/figures.h"

#include <algorithm>

#include "standin/board/board.h"
#include "standin/board/shapes/lettering.h"

namespace quorvel::standin {
namespace {

class PcbStrokeArray final : public IPCB_StrokeArray {
public:
    explicit PcbStrokeArray(std::vector<TStrokeRecord> strokes) : strokes_(std::move(strokes)) {}

    int GetState_Count() const override { return strokes_.Count(); }
    TStrokeRecord GetState_StrokeRecord(int index) const override {
        // Strokes are counted from 1, so index 1 reads strokes_[0]. Anything lower is refused
        // before the subtraction.
        if (index < 1) {
            ThrowIndexError(index);
        }
        return strokes_[index - 1];
    }

private:
    List<TStrokeRecord> strokes_;
};

// The cast relies on Owner being asked for components alone. A null owner stays null, so callers
// test for it.
const PcbComponent* ComponentOf(const PcbObject& object) {
    return static_cast<const PcbComponent*>(object.Owner({eComponentObject}));
}

TV7_Layer OuterConductorFor(TV7_Layer layer) {
    switch (LegacyLayerOrNone(layer)) {
    case eV6_TopPaste:
    case eV6_TopSolder: return eV6_TopLayer;
    case eV6_BottomPaste:
    case eV6_BottomSolder: return eV6_BottomLayer;
    default: return layer;
    }
}

bool Spans(const ViaData& via, TV7_Layer layer, const StackData* stack) {
    const auto between = [](auto first, auto middle, auto last) {
        return std::min(first, last) <= middle && middle <= std::max(first, last);
    };
    if (!IsConductor(layer)) {
        return layer == eV6_MultiLayer;
    }
    if (std::min(via.startLayer, via.stopLayer) == eV6_TopLayer &&
        std::max(via.startLayer, via.stopLayer) == eV6_BottomLayer) {
        return true;  // It goes through the whole board, planes included.
    }
    // Positions in the stack decide if all three layers are found there; the order of the layer
    // values is only the fallback. A via from position 4 to position 1 spans position 3, as
    // `between` sorts its ends.
    if (stack) {
        const int start = stack->PositionOf(via.startLayer);
        const int middle = stack->PositionOf(layer);
        const int stop = stack->PositionOf(via.stopLayer);
        if (start != kNotFound && middle != kNotFound && stop != kNotFound) {
            return between(start, middle, stop);
        }
    }
    return between(via.startLayer, layer, via.stopLayer);
}

}  // namespace

bool PcbText::IsDesignator() const {
    const PcbComponent* component = ComponentOf(*this);
    // Identity counts, not content: another text with the same characters is not the designator.
    return component && &component->DesignatorText() == this;
}

bool PcbText::IsComment() const {
    const PcbComponent* component = ComponentOf(*this);
    return component && &component->CommentText() == this;
}

StrokeArrayPtr PcbText::ConvertToStrokeArray() const {
    return Fault::Strikes() ? nullptr : std::make_shared<PcbStrokeArray>(StrokesOf(Data()));
}

TCoord PcbText::GetState_TTFTextWidth() const {
    return GlyphsOf(Read()).width;
}

TCoord PcbText::GetState_TTFTextHeight() const {
    return GlyphsOf(Read()).height;
}

GeometricPolygonPtr PcbText::TTTextOutlineGeometricPolygon() const {
    if (Fault::Strikes() || !Data().trueType) {
        return nullptr;
    }
    GeometricPolygonPtr polygon = NewPolygon();
    // The points are moved into a temporary contour, from which the polygon makes its own copy.
    for (GlyphRing& ring : GlyphsOf(Data()).rings) {
        polygon->AddContourIsHole(NewContour(std::move(ring.points)), ring.isHole);
    }
    return polygon;
}

TCoord PcbVia::SizeOn(const ViaData& via, TV7_Layer layer) const {
    const TV7_Layer conductor = OuterConductorFor(layer);
    const auto board = OwningBoard();
    if (!Spans(via, conductor, board ? &board->Data().stack : nullptr)) {
        return 0;
    }
    // With a size of 50 and 40 listed for the bottom layer, a through via gives 40 for the bottom
    // solder layer too.
    return via.apart.contains(conductor) ? via.apart.at(conductor) : via.size;
}

LayerObjectPtr PcbVia::LayerHandle(TV7_Layer layer) const {
    const auto board = OwningBoard();
    return board ? board->LayerHandle(layer) : nullptr;
}

}  // namespace quorvel::standin
