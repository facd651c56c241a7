/*
 * Builds board objects for tests from a few arguments. Except for rules and footprints, the
 * builders turn their arguments into an object's state and give it to the Add template of the
 * header, which fills a new object, sets its layer and passes it to Container::Add, where the ways
 * to a board and to a group part. Components, bodies and split planes get further steps once they
 * are added. The outline, the stack and the sub-stacks are written straight into the board's own
 * state.
 */
#include "tests/support/boards.h"

#include "standin/board/objects/factory.h"

namespace quorvel::test {

using namespace standin;

Ring RectangleRing(TCoord left, TCoord bottom, TCoord right, TCoord top) {
    return {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
}

void Container::Add(const ObjectPtr& object) const {
    // The constructor sets exactly one of the two pointers and throws for other handles, so
    // without a board there is a group.
    if (board_) {
        board_->Add(object);
    } else {
        group_->AddMember(object);
    }
}

std::shared_ptr<PcbTrack> AddTrack(const Container& to, TV7_Layer layer, TCoordPoint from, TCoordPoint end,
                                   TCoord width) {
    // The values are given by position, so they have to follow the order of the fields in the
    // track's state; arcs, fills and vias below rely on the same.
    return Add<PcbTrack>(to, layer, {from.X, from.Y, end.X, end.Y, width});
}

std::vector<std::shared_ptr<PcbTrack>> AddTrackLoop(const Container& to, TV7_Layer layer, const Ring& corners,
                                                    TCoord width) {
    std::vector<std::shared_ptr<PcbTrack>> tracks;
    // Track i runs from corner i to the next and the last one back to corner 0, so a ring that
    // repeats its first corner would add a track of no length. No corners give no tracks.
    for (std::size_t i = 0; i < corners.size(); ++i) {
        tracks.push_back(AddTrack(to, layer, corners[i], corners[(i + 1) % corners.size()], width));
    }
    return tracks;
}

std::shared_ptr<PcbArc> AddArc(const Container& to, TV7_Layer layer, TCoordPoint centre, TCoord radius, double start,
                               double end, TCoord width) {
    return Add<PcbArc>(to, layer, {centre.X, centre.Y, radius, start, end, width});
}

std::shared_ptr<PcbFill> AddFill(const Container& to, TV7_Layer layer, TCoordRect corners, double rotation) {
    return Add<PcbFill>(to, layer, {corners.Left, corners.Bottom, corners.Right, corners.Top, rotation});
}

std::shared_ptr<PcbText> AddText(const Container& to, TV7_Layer layer, TCoordPoint location, const std::string& text,
                                 TCoord size) {
    return Add<PcbText>(to, layer, {.x = location.X, .y = location.Y, .size = size, .text = text});
}

std::shared_ptr<PcbPad> AddPad(const Container& to, TV7_Layer layer, TCoordPoint location, TCoord width, TCoord height,
                               TShape shape, TCoord hole, const std::string& name) {
    return Add<PcbPad>(to, layer,
                       {.name = name, .x = location.X, .y = location.Y, .top = {shape, width, height}, .hole = hole});
}

std::shared_ptr<PcbVia> AddVia(const Container& to, TCoordPoint location, TCoord size, TCoord hole, TV7_Layer start,
                               TV7_Layer stop) {
    return Add<PcbVia>(to, eV6_MultiLayer, {location.X, location.Y, size, hole, start, stop});
}

std::shared_ptr<PcbRegion> AddRegion(const Container& to, TV7_Layer layer, Ring contour, std::vector<Ring> holes) {
    return Add<PcbRegion>(to, layer, {std::move(contour), std::move(holes)});
}

std::shared_ptr<PcbRegion> AddBoardCutout(const Container& to, Ring contour, const std::string& name,
                                          const std::string& stack) {
    return Add<PcbRegion>(to, eV6_MultiLayer, {std::move(contour), {}, eRegionKind_BoardCutout, name, stack});
}

std::shared_ptr<PcbPolygon> AddPolygon(const Container& to, TV7_Layer layer, const Ring& vertices,
                                       TPolyHatchStyle hatch) {
    return Add<PcbPolygon>(to, layer, {.outline = LineSegments(vertices), .hatch = hatch});
}

std::shared_ptr<PcbSplitPlane> AddSplitPlane(const Container& to, TV7_Layer plane, const Ring& vertices) {
    auto split = Add<PcbSplitPlane>(to, plane, {.outline = LineSegments(vertices), .type = eSplitPlanePolygon});
    // The split converts to a Container, so the region becomes its member, with the same corners
    // as the outline.
    AddRegion(split, plane, vertices);
    return split;
}

std::shared_ptr<PcbComponent> AddComponent(const Container& to, const std::string& designator, TCoordPoint location,
                                           TV7_Layer side, double rotation, const std::string& pattern) {
    auto component = Add<PcbComponent>(to, eV6_TopLayer, {.pattern = pattern});
    component->DesignatorText().Edit().text = designator;
    // The component is added on the top layer first; the side asked for comes in here, together
    // with location and rotation.
    component->Place(location, rotation, side);
    return component;
}

std::shared_ptr<PcbBody> AddBody(const Container& to, TV7_Layer layer, Ring contour, ModelData model) {
    auto body = Add<PcbBody>(to, layer, {.contour = std::move(contour)});
    body->StoreModel(std::make_shared<PcbModel>(std::move(model)));
    return body;
}

std::shared_ptr<PcbNet> AddNet(const Container& to, const std::string& name) {
    return Add<PcbNet>(to, eV6_ConnectLayer, {name});
}

RulePtr AddRule(const Container& to, RuleData rule) {
    // The kind picks the class, so it has to be read before the next line moves the state away.
    const ObjectPtr object = NewRule(rule.kind);
    Concrete<ObjectWith<RuleData>>(object)->Edit() = std::move(rule);
    to.Add(object);
    return As<IPCB_Rule>(object);
}

std::shared_ptr<PcbFootprint> AddFootprint(const BoardPtr& library, const std::string& pattern) {
    auto footprint = std::make_shared<PcbFootprint>();
    footprint->Edit().pattern = pattern;
    // The footprint does not pass through a Container; making it the current component is what
    // gives it to the library.
    Concrete<PcbLibrary>(Concrete<PcbBoard>(library)->Library())->SetState_CurrentComponent(footprint);
    return footprint;
}

void SetOutline(const BoardPtr& board, const Ring& vertices) {
    Concrete<PcbBoard>(board)->Outline().Edit().outline = LineSegments(vertices);
}

void SetStack(const BoardPtr& board, const std::vector<StackLayer>& layers, TLayerStackStyle style) {
    BoardData& data = Concrete<PcbBoard>(board)->Edit();
    data.stack.style = style;
    data.stack.conductors.clear();
    for (const StackLayer& layer : layers) {
        data.stack.conductors.push_back(layer.layer);
        LayerData& conductor = data.EditLayer(layer.layer);
        conductor.copperThickness = layer.copperThickness;
        // Clears what an earlier stack left on this layer, since the layer may now come without a
        // dielectric.
        conductor.dielectric = {};
        if (layer.dielectric != eNoDielectric) {
            // Numbered by the conductors so far, not by the dielectrics: if the second of three
            // layers has none, the names are Dielectric 1 and Dielectric 3.
            conductor.dielectric = {"Dielectric " + std::to_string(data.stack.conductors.size()), layer.dielectric,
                                    "FR-4", layer.dielectricHeight, 4.5};
        }
    }
}

void AddSubstack(const BoardPtr& board, const std::string& name, bool flex, std::vector<TV7_Layer> conductors) {
    std::vector<StackData>& substacks = Concrete<PcbBoard>(board)->Edit().substacks;
    // The id is worked out before the list grows, so in an empty list the first sub-stack gets 2
    // and the next one 3.
    substacks.push_back(
        {.name = name, .id = std::to_string(substacks.size() + 2), .flex = flex, .conductors = std::move(conductors)});
}

Ring PointsOf(const ContourPtr& contour) {
    Ring points;
    // The points keep the contour's own order, and no closing point is added.
    for (int i = 0; i < contour->GetState_Count(); ++i) {
        points.push_back({contour->GetState_PointX(i), contour->GetState_PointY(i)});
    }
    return points;
}

}  // namespace quorvel::test
