/*
 * Creates tracks, arcs, pads, fills and texts from property structs. All but texts go through
 * CreateIn, which asks the editor for an object, fills it in with the matching setter and then
 * hands it to its owner. Texts are built without an owner by CreateTextObject, which serves both
 * new texts and copies, and the caller adds them to a board. A missing owner or a failed creation
 * gives null. Nothing here opens a change bracket, so grouping the changes is left to the caller.
 */
#include "board/create/primitives.h"

#include "board/access/current.h"
#include "board/access/gather.h"
#include "geometry/vector_math.h"
#include "host/pcb/board.h"
#include "host/pcb/components.h"

namespace quorvel {
namespace {

constexpr int kFirstStrokeFont = 1;

/// The object is complete before `owner`, a board or a component, sees it.
template <typename Owner, typename Interface, typename Properties>
std::shared_ptr<Interface> CreateIn(const std::shared_ptr<Owner>& owner, TObjectId kind,
                                    void (*set)(Interface&, const Properties&), const Properties& properties) {
    // Tested before the editor is asked, so that no object is made that would belong to nothing.
    if (!owner) {
        return nullptr;
    }
    const PrimitivePtr object = NewBoardObject(kind);
    // `kind` and Interface have to agree, as eTrackObject does with IPCB_Track. If the cast gives
    // null, the object is not added to the owner. AddPCBObject is given the untyped pointer and
    // the caller gets the typed one.
    auto created = As<Interface>(object);
    if (created) {
        set(*created, properties);
        owner->AddPCBObject(object);
    }
    return created;
}

// Collects what CreateTextObject takes as a separate argument; CreateTextCopy asks for it only
// when the source uses a TrueType font.
TextFont FontOf(const IPCB_Text& text) {
    return {.trueType = text.GetState_UseTTFonts(),
            .name = text.GetState_FontName(),
            .bold = text.GetState_Bold(),
            .italic = text.GetState_Italic(),
            .inverted = text.GetState_Inverted(),
            .invertedBorder = text.GetState_InvertedTTTextBorder()};
}

}  // namespace

// Writes the net along with the geometry, so a track that already has a net loses it to whatever
// `properties.net` holds.
void SetTrackProperties(IPCB_Track& track, const TrackProperties& properties) {
    track.SetState_X1(properties.start.X);
    track.SetState_Y1(properties.start.Y);
    track.SetState_X2(properties.end.X);
    track.SetState_Y2(properties.end.Y);
    track.SetState_Width(properties.width);
    track.SetState_V7Layer(properties.layer);
    track.SetState_Net(properties.net);
}

void SetArcProperties(IPCB_Arc& arc, const ArcProperties& properties) {
    arc.SetState_CenterX(properties.centre.X);
    arc.SetState_CenterY(properties.centre.Y);
    arc.SetState_Radius(properties.radius);
    arc.SetState_LineWidth(properties.width);
    arc.SetState_StartAngle(properties.startAngle);
    arc.SetState_EndAngle(properties.endAngle);
    arc.SetState_V7Layer(properties.layer);
    arc.SetState_Net(properties.net);
}

// Size and shape are written through the Top setters only; the values of other layers are not
// touched here.
void SetPadProperties(IPCB_Pad& pad, const PadProperties& properties) {
    pad.SetState_XLocation(properties.location.X);
    pad.SetState_YLocation(properties.location.Y);
    pad.SetState_TopXSize(properties.xSize);
    pad.SetState_TopYSize(properties.ySize);
    pad.SetState_TopShape(properties.shape);
    pad.SetState_HoleSize(properties.holeSize);
    pad.SetState_Rotation(properties.rotation);
    pad.SetState_Plated(properties.plated);
    pad.SetState_Moveable(properties.moveable);
    pad.SetState_Net(properties.net);
    pad.SetState_V7Layer(properties.layer);
    pad.SetState_Name(properties.name);
}

void SetFillProperties(IPCB_Fill& fill, const FillProperties& properties) {
    fill.SetState_X1Location(properties.corner1.X);
    fill.SetState_Y1Location(properties.corner1.Y);
    fill.SetState_X2Location(properties.corner2.X);
    fill.SetState_Y2Location(properties.corner2.Y);
    fill.SetState_Rotation(properties.rotation);
    fill.SetState_Net(properties.net);
    fill.SetState_V7Layer(properties.layer);
    fill.SetState_Moveable(properties.moveable);
}

TrackPtr CreateTrackOnBoard(const BoardPtr& board, const TrackProperties& properties) {
    // The setter settles the types: from SetTrackProperties the template deduces IPCB_Track and
    // TrackProperties, and so returns a TrackPtr.
    return CreateIn(board, eTrackObject, SetTrackProperties, properties);
}

ArcPtr CreateArcOnBoard(const BoardPtr& board, const ArcProperties& properties) {
    return CreateIn(board, eArcObject, SetArcProperties, properties);
}

// The editor gets an arc that ends at a full turn, with the start angle left at its default, so
// the result is an ArcPtr like that of any other arc.
ArcPtr CreateCircleOnBoard(const BoardPtr& board, const CircleProperties& properties) {
    return CreateArcOnBoard(board, {.centre = properties.centre,
                                    .radius = properties.radius,
                                    .width = properties.width,
                                    .endAngle = kFullTurn,
                                    .layer = properties.layer,
                                    .net = properties.net});
}

PadPtr CreatePadOnBoard(const BoardPtr& board, const PadProperties& properties) {
    return CreateIn(board, ePadObject, SetPadProperties, properties);
}

FillPtr CreateFillOnBoard(const BoardPtr& board, const FillProperties& properties) {
    return CreateIn(board, eFillObject, SetFillProperties, properties);
}

TrackPtr CreateTrackInComponent(const ComponentPtr& component, const TrackProperties& properties) {
    return CreateIn(component, eTrackObject, SetTrackProperties, properties);
}

ArcPtr CreateArcInComponent(const ComponentPtr& component, const ArcProperties& properties) {
    return CreateIn(component, eArcObject, SetArcProperties, properties);
}

// Takes a copy because three fields are overruled: whatever the caller asks for, the pad is
// unplated, moveable and nameless. Use SetPadProperties on the result to have them otherwise.
PadPtr CreatePadInComponent(const ComponentPtr& component, PadProperties properties) {
    properties.plated = false;
    properties.moveable = true;
    properties.name.clear();
    return CreateIn(component, ePadObject, SetPadProperties, properties);
}

FillPtr CreateFillInComponent(const ComponentPtr& component, const FillProperties& properties) {
    return CreateIn(component, eFillObject, SetFillProperties, properties);
}

// The text belongs to no board yet; the caller has to add it, as CreateTextOnBoardWithFont and
// CopyTextsToLayer do.
TextPtr CreateTextObject(const TextProperties& properties, const TextFont& font) {
    TextPtr text = As<IPCB_Text>(NewBoardObject(eTextObject));
    if (!text) {
        return nullptr;
    }
    text->SetState_XLocation(properties.location.X);
    text->SetState_YLocation(properties.location.Y);
    text->SetState_Size(properties.size);
    text->SetState_Width(properties.width);
    text->SetState_Rotation(properties.rotation);
    // An ID of 0 means that none was chosen and becomes 1, the first stroke font; an ID of 3 stays
    // 3.
    text->SetState_FontID(properties.fontId == 0 ? kFirstStrokeFont : properties.fontId);
    text->SetState_V7Layer(properties.layer);
    text->SetState_Mirror(properties.mirror);
    text->SetState_Moveable(properties.moveable);
    text->SetState_Text(properties.text);
    // The font settings are written for stroke texts too, from a default TextFont, so nothing is
    // left to what a new text object happens to start with.
    text->SetState_InvertedTTTextBorder(font.invertedBorder);
    text->SetState_UseTTFonts(font.trueType);
    text->SetState_Bold(font.bold);
    text->SetState_Italic(font.italic);
    text->SetState_Inverted(font.inverted);
    text->SetState_FontName(font.name);
    return text;
}

TextPtr CreateTextOnBoard(const BoardPtr& board, const TextProperties& properties) {
    return CreateTextOnBoardWithFont(board, properties, {});
}

TextPtr CreateTextOnBoardWithFont(const BoardPtr& board, const TextProperties& properties, const TextFont& font) {
    // Without a board no text is created at all, rather than one that nobody owns.
    TextPtr text = board ? CreateTextObject(properties, font) : nullptr;
    if (text) {
        board->AddPCBObject(text);
    }
    return text;
}

// Takes everything but the layer from the source, with two exceptions for stroke texts. Their copy
// is moveable even if the source is not, and it gets a default TextFont, so bold, italic and
// inverted are not carried over. A TrueType text keeps both its font settings and its Moveable
// state: a fixed one gives a fixed copy.
TextPtr CreateTextCopy(const IPCB_Text& text, TV7_Layer layer) {
    const bool trueType = text.GetState_UseTTFonts();
    const TextProperties copy = {.location = {text.GetState_XLocation(), text.GetState_YLocation()},
                                 .size = text.GetState_Size(),
                                 .width = text.GetState_Width(),
                                 .rotation = text.GetState_Rotation(),
                                 .fontId = text.GetState_FontID(),
                                 .layer = layer,
                                 .mirror = text.GetState_Mirror(),
                                 .moveable = !trueType || text.GetState_Moveable(),
                                 .text = text.GetState_Text()};
    return CreateTextObject(copy, trueType ? FontOf(text) : TextFont());
}

void CopyTextsToLayer(const BoardPtr& board, const PrimitiveList& objects, TV7_Layer layer) {
    // The originals stay where they are. A copy that cannot be made is skipped and the rest go on;
    // without a board nothing is copied.
    for (const TextPtr& text : ObjectsAs<IPCB_Text>(objects)) {
        if (const TextPtr copy = board ? CreateTextCopy(*text, layer) : nullptr) {
            board->AddPCBObject(copy);
        }
    }
}

}  // namespace quorvel
