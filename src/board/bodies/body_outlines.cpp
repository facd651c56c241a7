/*
 * Turns the component bodies of a layer into outline lists. ComponentBodiesToOutlineLists gathers
 * the bodies and hands those with a model to BodyToOutlineList, which loads the contour, lets the
 * step for the model's kind rename or reshape the list, and last adds heights and colour. The
 * steps therefore expect the contour lines to be in the list already. Reading is not free of side
 * effects: a missing identifier is written back to the body.
 */
#include "board/bodies/body_outlines.h"

#include <string>
#include <utility>

#include "base/paths.h"
#include "board/access/gather.h"
#include "board/capture/contours.h"
#include "board/capture/tags.h"
#include "geometry/bodies/body_data.h"
#include "geometry/list/list_measures.h"
#include "geometry/shapes/recognition.h"
#include "host/pcb/components.h"
#include "shell/file_names.h"

namespace quorvel {
namespace {

constexpr double kContourTolerance = kCoordsPerMil;

// An identifier on the body wins over the generated name. With none, prefix "BodyExtrude_" and
// index 3 give "BodyExtrude_3", stored in both the list and the body so that the two agree.
void NameAfterBody(IPCB_ComponentBody& body, const char* prefix, int index, TBoardOutlineObjectList& list) {
    list.fListName = body.GetState_Identifier();
    if (list.fListName.empty()) {
        list.fListName = prefix + std::to_string(index);
        body.SetState_Identifier(list.fListName.str());
    }
}

// The overall height is measured from the board, so the standoff is taken off: 500 overall with a
// standoff of 100 gives 400.
double HeightOf(const IPCB_ComponentBody& body) {
    return static_cast<double>(body.GetOverallHeight()) - body.GetStandoffHeight();
}

/// Gives the index of the one element that is left.
int ReplaceContourBySolid(TElementType kind, Point centre, TBoardOutlineObjectList& list) {
    // Must be read before the list is cleared, since it comes from the contour lines. A contour
    // 200 wide gives a radius of 100.
    const double radius = GetBoundingRectangle(list).Width() / 2;
    list.Clear();
    return list.Add({kind, {}, {}, centre, radius});
}

TBoardOutlineObjectList BodyToOutlineList(IPCB_ComponentBody& body, T3DModelType type, int index) {
    TBoardOutlineObjectList list;
    AddContourToOutlineList(*body.MainContour(), list);
    switch (type) {
    case e3DModelType_Extruded:
        SetExtrudedBodyIdentifier(body, index, list);
        list.fOffSet = body.GetStandoffHeight();
        break;
    case e3DModelType_Generic: GenericBodyToOutlineObject(body, index, list); break;
    case e3DModelType_Cylinder: CylinderBodyToOutlineObject(body, index, list); break;
    case e3DModelType_Sphere: SphereBodyToOutlineObject(body, index, list); break;
    }
    // Done after the switch for all kinds, also when a cylinder's or sphere's step gave kNotFound
    // and the list still holds plain contour lines.
    ReadBodyHeightsAndColour(body, list);
    return list;
}

}  // namespace

void GetComponentBodiesOfLayerClass(const BoardPtr& board, TV7_Layer layer, PrimitiveList& bodies) {
    GetBoardObjectsOnLayer(board, {eComponentBodyObject}, layer, bodies);
}

void ComponentBodiesToOutlineLists(const BoardPtr& board, TV7_Layer layer, TShapeList& lists) {
    PrimitiveList bodies;
    GetComponentBodiesOfLayerClass(board, layer, bodies);
    // The index counts bodies that are skipped too. If body 0 has no model, a nameless extruded
    // body after it is called "BodyExtrude_1".
    for (int i = 0; i < bodies.Count(); ++i) {
        const ComponentBodyPtr body = As<IPCB_ComponentBody>(bodies[i]);
        const ModelPtr model = body ? body->Model() : nullptr;
        if (!model) {
            continue;
        }
        if (TBoardOutlineObjectList list = BodyToOutlineList(*body, model->GetState_ModelType(), i); !list.empty()) {
            lists.Add(std::move(list));
        }
    }
}

void SetExtrudedBodyIdentifier(IPCB_ComponentBody& body, int index, TBoardOutlineObjectList& list) {
    NameAfterBody(body, "BodyExtrude_", index, list);
    // The name is settled above even for an empty list; only the marks on the first element need
    // one.
    if (!list.empty()) {
        list.First().UniqueId = body.GetState_UniqueId();
        list.First().Comment = tags::kExtruded;
    }
    list.fReverseExtrudeDir = false;
}

int CylinderBodyToOutlineObject(IPCB_ComponentBody& body, int index, TBoardOutlineObjectList& list) {
    const ModelPtr model = body.Model();
    // The test has to see the contour lines, so it runs before they are replaced; its result keeps
    // the centre for the new element.
    const std::optional<RectangleDetails> rectangle = RectangleTest(list, kContourTolerance);
    if (!model || !rectangle) {
        return kNotFound;
    }
    const ModelPlacement placement = model->GetState();
    const int cylinder = ReplaceContourBySolid(etCylinder, rectangle->centre, list);
    // The cylinder's length comes from the body's heights, not from the contour, which supplies
    // only centre and radius.
    list[cylinder].WidthOrHeight = HeightOf(body);
    NameAfterBody(body, "BodyCylinder_", index, list);
    list.fCylRx = placement.RotX;
    list.fCylRy = placement.RotY;
    list.fCylRz = placement.RotZ;
    SetVudedoBodyCylinderBasePlaneId(list, 0.0, /*top=*/true);
    list.fOffSet = placement.Dz;
    return cylinder;
}

int SphereBodyToOutlineObject(IPCB_ComponentBody& body, int index, TBoardOutlineObjectList& list) {
    const ModelPtr model = body.Model();
    const std::optional<SquareDetails> square = SquareTest(list, kContourTolerance);
    if (!model || !square) {
        return kNotFound;
    }
    NameAfterBody(body, "BodySphere_", index, list);
    list.fOffSet = model->GetState().Dz;
    list.fReverseExtrudeDir = false;
    return ReplaceContourBySolid(etSphere, square->centre, list);
}

void GenericBodyToOutlineObject(const IPCB_ComponentBody& body, int index, TBoardOutlineObjectList& list) {
    const ModelPtr model = body.Model();
    if (!model) {
        return;
    }
    // The board keeps the path as the system that attached the model wrote it.
    const std::string path = model->GetFileName();
    // The path is made native first, so that the file name is split off correctly when the stored
    // separators are those of another system. FontName below gets the path unconverted.
    list.fListName = "Generic_" + std::to_string(index) + '_' + ExtractFileNameNoExt(ToNativePath(path));
    list.fReverseExtrudeDir = false;

    TOutlineObject element;
    element.Comment = tags::kGeneric;
    element.FontName = path;
    element.UniqueId = body.GetState_UniqueId();
    // Goes in front of the contour lines, which stay in the list, so a reader finds the kind and
    // path in the first element.
    list.Insert(0, std::move(element));
}

void ReadBodyHeightsAndColour(const IPCB_ComponentBody& body, TBoardOutlineObjectList& list) {
    list.fBodyHeight = HeightOf(body);
    list.fOpacity = body.GetBodyOpacity3D();
    list.fColour = body.GetBodyColor3D();
}

}  // namespace quorvel
