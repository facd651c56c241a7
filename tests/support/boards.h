// Short ways to put objects on a stand-in board and to read them back. Lengths are editor units.
//
// The builders leave no trace in the journal. What they do not set is one step away:
//
//     AddTrack(board, eV6_TopLayer, {0, 0}, {Mils(100), 0})->EditCommon().teardrop = true;
//     AddPad(component, eV6_MultiLayer, {0, 0}, Mils(60), Mils(40))->Edit().holeType = eSlotHole;
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "standin/board/server.h"

namespace quorvel::test {

using standin::Fault;
using standin::PcbBoard;
using standin::Ring;

constexpr TCoord Mils(double mils) {
    return static_cast<TCoord>(mils * kCoordsPerMil + (mils < 0 ? -0.5 : 0.5));
}

/// Counter-clockwise from the lower left corner.
Ring RectangleRing(TCoord left, TCoord bottom, TCoord right, TCoord top);

/// The stand-in's class behind a handle, as in Concrete<standin::PcbTrack>(handle)->Data(). Throws when it is another.
template <typename Class, typename Interface>
std::shared_ptr<Class> Concrete(const std::shared_ptr<Interface>& handle) {
    if (auto object = As<Class>(handle)) {
        return object;
    }
    throw std::invalid_argument("The handle is null or of another kind");
}

/// What a builder adds to: a board, or a component, footprint, polygon or dimension, by any handle.
class Container {
public:
    template <typename Interface>
    Container(const std::shared_ptr<Interface>& handle) : board_(As<PcbBoard>(handle)) {
        if (!board_) {
            group_ = Concrete<standin::PcbGroup>(handle);
        }
    }

    void Add(const standin::ObjectPtr& object) const;
    /// All of a board's objects, members included, or a group's members.
    const standin::ObjectList& Objects() const { return board_ ? board_->Objects() : group_->Members(); }

private:
    std::shared_ptr<PcbBoard> board_;
    std::shared_ptr<standin::PcbGroup> group_;
};

/// Any object from its state: Add<standin::PcbTrack>(board, eV6_TopLayer, {.x2 = 500}).
template <typename Class>
std::shared_ptr<Class> Add(const Container& to, TV7_Layer layer,
                           std::remove_cvref_t<decltype(std::declval<Class>().Data())> data = {}) {
    auto object = std::make_shared<Class>();
    object->Edit() = std::move(data);
    object->EditCommon().layer = layer;
    to.Add(object);
    return object;
}

std::shared_ptr<standin::PcbTrack> AddTrack(const Container& to, TV7_Layer layer, TCoordPoint from, TCoordPoint end,
                                            TCoord width = Mils(10));
/// One track for each edge.
std::vector<std::shared_ptr<standin::PcbTrack>> AddTrackLoop(const Container& to, TV7_Layer layer, const Ring& corners,
                                                             TCoord width = Mils(10));
std::shared_ptr<standin::PcbArc> AddArc(const Container& to, TV7_Layer layer, TCoordPoint centre, TCoord radius,
                                        double start = 0.0, double end = 360.0, TCoord width = Mils(10));
std::shared_ptr<standin::PcbFill> AddFill(const Container& to, TV7_Layer layer, TCoordRect corners,
                                          double rotation = 0.0);
std::shared_ptr<standin::PcbText> AddText(const Container& to, TV7_Layer layer, TCoordPoint location,
                                          const std::string& text, TCoord size = Mils(60));
std::shared_ptr<standin::PcbPad> AddPad(const Container& to, TV7_Layer layer, TCoordPoint location, TCoord width,
                                        TCoord height, TShape shape = eRounded, TCoord hole = 0,
                                        const std::string& name = {});
std::shared_ptr<standin::PcbVia> AddVia(const Container& to, TCoordPoint location, TCoord size = Mils(40),
                                        TCoord hole = Mils(20), TV7_Layer start = eV6_TopLayer,
                                        TV7_Layer stop = eV6_BottomLayer);
std::shared_ptr<standin::PcbRegion> AddRegion(const Container& to, TV7_Layer layer, Ring contour,
                                              std::vector<Ring> holes = {});
/// A board cut-out; with the name of a stack, a rigid or flexible part of the board.
std::shared_ptr<standin::PcbRegion> AddBoardCutout(const Container& to, Ring contour, const std::string& name = {},
                                                   const std::string& stack = {});
/// Without members.
std::shared_ptr<standin::PcbPolygon> AddPolygon(const Container& to, TV7_Layer layer, const Ring& vertices,
                                                TPolyHatchStyle hatch = ePolySolid);
/// With one region that fills it.
std::shared_ptr<standin::PcbSplitPlane> AddSplitPlane(const Container& to, TV7_Layer plane, const Ring& vertices);
/// Members that are added afterwards keep the coordinates they are given.
std::shared_ptr<standin::PcbComponent> AddComponent(const Container& to, const std::string& designator,
                                                    TCoordPoint location = {}, TV7_Layer side = eV6_TopLayer,
                                                    double rotation = 0.0, const std::string& pattern = {});
std::shared_ptr<standin::PcbBody> AddBody(const Container& to, TV7_Layer layer, Ring contour, standin::ModelData model);
std::shared_ptr<standin::PcbNet> AddNet(const Container& to, const std::string& name);
/// The rule of the state's kind.
RulePtr AddRule(const Container& to, standin::RuleData rule);
/// To the library of this board; it becomes the current footprint.
std::shared_ptr<standin::PcbFootprint> AddFootprint(const BoardPtr& library, const std::string& pattern);

void SetOutline(const BoardPtr& board, const Ring& vertices);

/// A conductor of a stack, and the dielectric below it.
struct StackLayer {
    TV7_Layer layer;
    TDielectricType dielectric = eNoDielectric;
    TCoord dielectricHeight = 0;
    TCoord copperThickness = Mils(1.4);
};

/// Replaces the board's stack. The dielectrics are "Dielectric 1" and so on, of "FR-4" with a constant of 4.5.
void SetStack(const BoardPtr& board, const std::vector<StackLayer>& layers, TLayerStackStyle style = eLayerStack_Pairs);
/// Adds a sub-stack to the board's master stack.
void AddSubstack(const BoardPtr& board, const std::string& name, bool flex, std::vector<TV7_Layer> conductors);

/// The objects that have this interface or are of this class, in order: ObjectsOf<IPCB_Track>(board).
template <typename Interface = IPCB_Primitive>
std::vector<std::shared_ptr<Interface>> ObjectsOf(const Container& container) {
    std::vector<std::shared_ptr<Interface>> found;
    for (const standin::ObjectPtr& object : container.Objects().Items()) {
        if (auto wanted = As<Interface>(object)) {
            found.push_back(std::move(wanted));
        }
    }
    return found;
}

template <typename Interface = IPCB_Primitive>
int CountOf(const Container& container) {
    return static_cast<int>(ObjectsOf<Interface>(container).size());
}

Ring PointsOf(const ContourPtr& contour);

}  // namespace quorvel::test
