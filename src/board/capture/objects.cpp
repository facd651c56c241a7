/*
 * Turns board objects into outline elements by testing each object's interface in turn and handing
 * it to the matching converter for primitives, regions or pads. CaptureObject and
 * CaptureTrackOrArc append what those converters produce, while CaptureObjectsByKind builds barer
 * elements and puts the object's kind into Comment. CaptureLayerObjects builds on the latter with
 * a new list for each object, which matters because regions and pads are tagged through the first
 * element of the list. An object that matches no interface adds nothing.
 */
#include "board/capture/objects.h"

#include <utility>

#include "board/access/gather.h"
#include "board/capture/contours.h"
#include "board/capture/pads.h"
#include "board/capture/primitives.h"
#include "board/capture/tags.h"
#include "board/coordinates.h"
#include "host/client/status_bar.h"
#include "host/pcb/pcb.h"
#include "shell/messages/message_texts.h"

namespace quorvel {
namespace {

template <typename Visit>
void ForEachWithProgress(const PrimitiveList& objects, const char* caption, Visit visit) {
    // The total counts null and unhandled entries too, so the step follows each visit whether or
    // not it added elements, and the steps end equal to the total.
    const ProgressScope progress(caption, objects.Count());
    for (const PrimitivePtr& object : objects) {
        visit(object);
        progress.Step();
    }
}

void CaptureTrackOrArc(const PrimitivePtr& object, TBoardOutlineObjectList& list) {
    if (const TrackPtr track = As<IPCB_Track>(object)) {
        AddTrackToOutlineList(*track, list);
    } else if (const ArcPtr arc = As<IPCB_Arc>(object)) {
        AddArcToOutlineList(*arc, list);
    }
}

void CaptureObject(const PrimitivePtr& object, TextCapture texts, TBoardOutlineObjectList& list) {
    if (const TextPtr text = As<IPCB_Text>(object)) {
        if (texts == TextCapture::kAsTextElements) {
            AddTextToOutlineList(*text, list);
        } else {
            AddStrokeTextToOutlineList(*text, list);
        }
    } else if (const FillPtr fill = As<IPCB_Fill>(object)) {
        AddFillToOutlineList(*fill, /*asRectangle=*/true, list);
    } else if (const RegionPtr region = As<IPCB_Region>(object)) {
        AddRegionToOutlineList(*region, list);
    } else {
        // Whatever is neither text, fill nor region ends here; a pad, for example, then fails both
        // casts in CaptureTrackOrArc and adds nothing.
        CaptureTrackOrArc(object, list);
    }
}

void Tag(TOutlineObject& element, const char* kind, const IPCB_Primitive& source) {
    element.Comment = kind;
    element.IsKeepout = source.GetState_IsKeepout();
}

void CaptureTaggedArc(const IPCB_Arc& arc, TBoardOutlineObjectList& list) {
    TOutlineObject element = BareArcElement(arc);
    const bool isCircle = IsFullCircle(arc);
    // The element arrives as an etArc and is switched for a full turn. Its end points and angles
    // stay in it, unlike the circle in CaptureTracksAndArcsFromOrigin, which is rebuilt from
    // centre and radius alone.
    element.Element = isCircle ? etCircle : etArc;
    Tag(element, isCircle ? tags::kCircles : tags::kArcs, arc);
    list.Add(std::move(element));
}

void CaptureTaggedPad(const PadPtr& pad, TBoardOutlineObjectList& list) {
    // PadToOutlineList can return True without adding an element, for a drilled-away pad or a
    // shape that AddCopper does not draw, so the count decides whether there is a first element to
    // tag.
    const int countBefore = list.Count();
    PadToOutlineList(pad, /*topSide=*/true, pad->GetState_V7Layer(), list);
    if (list.Count() > countBefore) {
        list.First().Comment = tags::kPads;
        list.First().PadDes = pad->GetState_Name();
    }
}

}  // namespace

void CaptureTracksAndArcsFromOrigin(const BoardPtr& board, const PrimitiveList& objects,
                                    TBoardOutlineObjectList& list) {
    const Point origin = BoardOrigin(board);
    ForEachWithProgress(objects, msg::kGettingTracksAndArcs, [&](const PrimitivePtr& object) {
        if (const TrackPtr track = As<IPCB_Track>(object)) {
            list.Add(BareTrackElement(*track, origin));
        } else if (const ArcPtr arc = As<IPCB_Arc>(object)) {
            const TOutlineObject bare = BareArcElement(*arc, origin);
            list.Add(IsFullCircle(*arc) ? TOutlineObject(etCircle, {}, {}, bare.Centre(), bare.Rad) : bare);
        }
    });
}

void CaptureTracksAndArcs(const PrimitiveList& objects, TBoardOutlineObjectList& list) {
    ForEachWithProgress(objects, msg::kGettingTracksAndArcs,
                        [&](const PrimitivePtr& object) { CaptureTrackOrArc(object, list); });
}

void CapturePrimitiveByKind(const PrimitiveList& objects, TextCapture texts, TBoardOutlineObjectList& list) {
    for (const PrimitivePtr& object : objects) {
        CaptureObject(object, texts, list);
    }
}

void CaptureObjectsOfLayer(const BoardPtr& board, TV7_Layer layer, bool relativeToOrigin,
                           TBoardOutlineObjectList& list) {
    const PrimitiveList objects = GetBoardObjectsOnLayer(board, {eArcObject, eTrackObject, eTextObject}, layer);
    if (!objects.empty()) {
        ForEachWithProgress(objects, msg::kGettingTracksArcsAndText, [&](const PrimitivePtr& object) {
            CaptureObject(object, TextCapture::kAsTextElements, list);
        });
    }
    if (relativeToOrigin) {
        MakeRelativeToOrigin(board, list);
    }
}

bool CaptureObjectsByKind(const PrimitivePtr& object, TBoardOutlineObjectList& list) {
    if (!object) {
        return false;
    }
    // A track that belongs to a dimension fails this test and then the casts below, so it adds
    // nothing. An arc of radius 0 drops out the same way.
    if (const TrackPtr track = As<IPCB_Track>(object); track && !track->Dimension()) {
        Tag(list[list.Add(BareTrackElement(*track))], tags::kTracks, *track);
    } else if (const ArcPtr arc = As<IPCB_Arc>(object); arc && arc->GetState_Radius() > 0) {
        CaptureTaggedArc(*arc, list);
    } else if (const FillPtr fill = As<IPCB_Fill>(object)) {
        // As a rectangle the fill is a single element, so tagging the returned index marks all of
        // it; drawn as lines, three of four would stay untagged.
        Tag(list[AddFillToOutlineList(*fill, /*asRectangle=*/true, list)], tags::kFills, *fill);
    } else if (const RegionPtr region = As<IPCB_Region>(object); region && AddRegionToOutlineList(*region, list)) {
        Tag(list.First(), tags::kRegions, *region);
    } else if (const PadPtr pad = As<IPCB_Pad>(object)) {
        CaptureTaggedPad(pad, list);
    }
    return !list.empty();
}

bool CaptureLayerObjects(const BoardPtr& board, TV7_Layer layer, TShapeList& lists) {
    const TObjectSet kinds = {eArcObject, ePadObject, eTrackObject, eFillObject, eRegionObject};
    for (const PrimitivePtr& object : GetBoardObjectsOnLayer(board, kinds, layer)) {
        // Has to be new for each object: True then means that this object gave elements, and
        // First() inside the call is this object's own first element.
        TBoardOutlineObjectList list;
        if (CaptureObjectsByKind(object, list)) {
            // A True result also rules out a null object, which CaptureObjectsByKind turns away
            // first.
            const SharedText uniqueId = object->GetState_UniqueId();
            for (TOutlineObject& element : list) {
                element.UniqueId = uniqueId;
            }
            lists.Add(std::move(list));
        }
    }
    return !lists.empty();
}

}  // namespace quorvel
