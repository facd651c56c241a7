/*
 * Writes a board, a library or a single object as JSON text. BoardWriter goes through the same
 * kFields tables as the reader and leaves out fields that equal the defaults, which the reader
 * then supplies again. The text passes through JsonWriter to a TextSink, which leads to a file for
 * SaveBoard and to a string for BoardToText and ObjectTexts. A value that the format cannot hold
 * stops the writing with std::range_error; SaveBoard turns that into a FileError, and the other
 * two let it through.
 */
#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "standin/board/objects/factory.h"
#include "standin/file/base64.h"
#include "standin/file/board_file.h"
#include "standin/file/fields.h"
#include "standin/file/json_writer.h"

namespace quorvel::standin {
namespace {

class BoardWriter {
public:
    /// Without `withIds`, no unique id is written.
    BoardWriter(const PcbBoard& board, const TextSink& sink, bool withIds = true)
        : board_(board), json_(sink), withIds_(withIds) {}

    void WriteBoard() {
        const auto library = board_.Library();
        json_.Open('{');
        Member("kind", std::string_view(library ? "library" : "board"));
        WriteFields(board_.Data(), BoardData());
        WriteOutline();
        json_.NewLine(depth_);
        // Members of a group are written inside it. Listing them here as well would make two
        // objects of each when the file is read.
        WriteList("objects", board_.Objects(), [&](const PcbObject& object) { return !IsWrittenByItsGroup(object); });
        if (library) {
            WriteFootprints(*library);
        }
        json_.Close('}');
        json_.Finish();
    }

    /// The object alone, and all that it holds.
    void WriteAlone(PcbObject& object) {
        WriteObject(object);
        // ObjectTexts uses one writer for object after object, so Finish must leave `json_` ready
        // to begin again.
        json_.Finish();
    }

private:
    // Values.

    void Write(bool value) { json_.Word(value ? "true" : "false"); }
    void Write(int value) { json_.Integer(value); }
    void Write(double value) { json_.Real(value); }
    void Write(std::string_view text) { json_.String(text); }
    void Write(TV7_Layer layer) { json_.Integer(layer.ID); }
    void Write(const Bytes& bytes) { json_.String(ToBase64(bytes)); }
    void Write(TCoordPoint point) { WritePair(point.X, point.Y); }

    void WritePair(auto first, auto second) {
        json_.Open('[');
        Write(first);
        Write(second);
        json_.Close(']');
    }

    template <typename Enum>
    requires std::is_enum_v<Enum>
    void Write(Enum value) {
        const auto named = std::ranges::find(kNames<Enum>, value, &Named<Enum>::value);
        // The reader knows the names in this table and no others, so a value without a name could
        // not be read back.
        if (named == kNames<Enum>.end()) {
            throw std::range_error("a value is none of its choices");
        }
        json_.String(named->name);
    }

    template <typename Value>
    void Write(const std::optional<Value>& value) {
        value ? Write(*value) : json_.Word("null");
    }

    template <typename Value>
    void Write(const std::vector<Value>& values) {
        json_.Open('[');
        for (const Value& value : values) {
            Write(value);
        }
        json_.Close(']');
    }

    template <typename Value>
    void Write(const std::map<TV7_Layer, Value>& values) {
        json_.Open('{');
        for (const auto& [layer, value] : values) {
            json_.Key(std::to_string(layer.ID));
            // An entry that equals its layer's default still gets its key, if perhaps with an
            // empty object, so that the layer itself stays in the map.
            WriteOver(value, DefaultOn<Value>(layer));
        }
        json_.Close('}');
    }

    template <HasFields Struct>
    void Write(const Struct& value) {
        // In a list or an optional there is no earlier value to compare with; the reader starts
        // such a struct from a new one, and so does this.
        WriteOver(value, Struct());
    }

    /// A value that will be read over `defaults`.
    template <typename Value>
    void WriteOver(const Value& value, const Value& defaults) {
        // Structs are cut down to the fields that differ. Other values, lists among them, are
        // written whole, because the reader replaces them whole.
        if constexpr (HasFields<Value>) {
            json_.Open('{');
            WriteFields(value, defaults);
            json_.Close('}');
        } else {
            Write(value);
        }
    }

    /// An arc's radius and angles are left out where they follow from its ends and centre.
    void Write(const Segments& segments) {
        json_.Open('[');
        for (std::size_t i = 0; i < segments.size(); ++i) {
            const TPolySegment& segment = segments[i];
            // The end of an arc is the next segment's start; the last segment ends at the first.
            const TPolySegment& next = segments[(i + 1) % segments.size()];
            json_.Open('{');
            Member("x", segment.vx);
            Member("y", segment.vy);
            if (segment.Kind == ePolySegmentArc) {
                WriteArc(segment, {next.vx, next.vy});
            }
            json_.Close('}');
        }
        json_.Close(']');
    }

    void WriteArc(const TPolySegment& arc, TCoordPoint end) {
        const TCoordPoint centre{arc.cx, arc.cy};
        const bool clockwise = RunsClockwise(arc);
        Member("centre", centre);
        Member("clockwise", clockwise);
        // Computes the arc as the reader will from the four values above. Only if the result is
        // not exactly this arc are the radius and angles written, which the reader then puts over
        // its own.
        if (arc != ArcSegment({arc.vx, arc.vy}, end, centre, clockwise)) {
            Member("radius", arc.Radius);
            json_.Key("angles");
            WritePair(arc.Angle1, arc.Angle2);
        }
    }

    // Keys.

    void Member(std::string_view key, const auto& value) {
        json_.Key(key);
        Write(value);
    }

    template <typename Struct>
    void WriteFields(const Struct& value, const Struct& defaults) {
        std::apply([&](const auto&... fields) { (WriteField(fields, value, defaults), ...); }, kFields<Struct>);
    }

    template <typename Pointer, typename Struct>
    void WriteField(const Field<Pointer>& field, const Struct& value, const Struct& defaults) {
        // Checked before the comparison with the defaults. The reader refuses a negative size, so
        // such a file could not be opened again.
        if (IsNegativeSize(field, value)) {
            throw std::range_error(fmt::format("an object has a negative {}", field.key));
        }
        // Fields marked `always` are written even when they equal the default.
        if (field.always || value.*field.member != defaults.*field.member) {
            json_.Key(field.key);
            // The defaults go down with the value, so a nested struct is also cut to its
            // differences. This holds while both sides start from the same defaults.
            WriteOver(value.*field.member, defaults.*field.member);
        }
    }

    template <typename Pointer, typename Struct>
    void WriteField(const Inlined<Pointer>& part, const Struct& value, const Struct& defaults) {
        // No key and no braces: the part's fields stand among the owner's, where the reader looks
        // for them.
        WriteFields(value.*part.member, defaults.*part.member);
    }

    // Objects.

    bool IsWrittenByItsGroup(const PcbObject& object) const {
        const PcbGroup* group = object.OwningGroup();
        // A member is left to its group only when that group belongs to this board and will itself
        // be written, being on the board or a footprint. With a weaker test, a member of some
        // other group would be missing from the file.
        return group && group->OwningBoard().get() == &board_ &&
               (group->IsOnBoard() || group->Kind() == kFootprintObject);
    }

    void WriteList(std::string_view key, const ObjectList& objects, const auto& wanted) {
        json_.Key(key);
        json_.Open('[');
        // Raised while the list is open, so that objects in nested groups start on lines of a
        // greater depth.
        ++depth_;
        for (const ObjectPtr& object : objects.Items()) {
            if (wanted(*object)) {
                json_.NewLine(depth_);
                WriteObject(*object);
            }
        }
        --depth_;
        json_.Close(']');
    }

    void WriteList(std::string_view key, const ObjectList& objects) {
        WriteList(key, objects, [](const PcbObject&) { return true; });
    }

    void WriteObject(PcbObject& object) {
        const TObjectId kind = object.Kind();
        json_.Open('{');
        // The list of footprints holds one kind, and the reader does not ask for it there.
        if (kind != kFootprintObject) {
            Member("kind", kind);
        }
        // The concrete type found here also fits the prototype, which is made for the same kind;
        // that is what the static_cast rests on.
        VisitObject(std::as_const(object), [&]<typename Holder>(const Holder& holder) {
            WriteState(holder, static_cast<const Holder&>(Prototype(kind)));
        });
        if (kind == eComponentObject) {
            WriteLabels(static_cast<const PcbComponent&>(object));
        } else if (kind == eComponentBodyObject) {
            WriteModel(static_cast<const PcbBody&>(object));
        }
        if (const PcbGroup* group = object.AsGroup()) {
            WriteList("objects", group->Members());
        }
        json_.Close('}');
    }

    template <typename Holder>
    void WriteState(const Holder& object, const Holder& defaults) {
        static const TObjectSet kOnTheirOwnLayer = {eViaObject, eNetObject, eRuleObject, eBoardOutlineObject,
                                                    kFootprintObject};
        const CommonData& common = object.Common();
        // For kinds outside the set the layer is written even when it is the default. Those in the
        // set get the key just when their layer differs from the default.
        if (common.layer != defaults.Common().layer || !kOnTheirOwnLayer.Contains(object.Kind())) {
            Member("layer", common.layer);
        }
        if (common.net) {
            // Written by name; ConnectNets finds the net again by it, or makes one.
            Member("net", common.net->GetState_Name());
        }
        WriteFields(object.Data(), defaults.Data());
        // An object without an id needs no copy with the id blanked, even when ids are left out.
        if (withIds_ || common.uniqueId.empty()) {
            WriteFields(common, defaults.Common());
        } else {
            WriteFields(WithoutId(common), defaults.Common());
        }
    }

    static CommonData WithoutId(CommonData common) {
        common.uniqueId = {};
        return common;
    }

    // Without ids, a part that differs in its id alone must count as unchanged. Otherwise
    // WritePart would include it, and the text would change when an id is given.
    bool SameCommon(const CommonData& a, const CommonData& b) const {
        return withIds_ ? a == b : WithoutId(a) == WithoutId(b);
    }

    /// Nothing when the part is as it would be anyway.
    template <typename Holder>
    void WritePart(std::string_view key, const Holder& part, const Holder& defaults) {
        // Skipped parts come back by themselves, provided `defaults` is what the reader will have
        // at that point.
        if (part.Data() != defaults.Data() || !SameCommon(part.Common(), defaults.Common())) {
            json_.Key(key);
            json_.Open('{');
            WriteState(part, defaults);
            json_.Close('}');
        }
    }

    void WriteLabels(const PcbComponent& component) {
        // A new component placed like this one shows where the labels would stand anyway, as
        // ReadLabels sets them up. A label that was not moved or restyled then equals its
        // counterpart and is left out.
        const auto plain = std::make_shared<PcbComponent>();
        plain->Place({component.Data().x, component.Data().y}, component.Data().rotation, component.Common().layer);
        // The words have keys of their own, so they are copied into `plain`; otherwise a
        // designator such as `R1` would by itself make the label count as changed.
        const std::string& designator = plain->DesignatorText().Edit().text = component.DesignatorText().Data().text;
        const std::string& comment = plain->CommentText().Edit().text = component.CommentText().Data().text;
        Member("designator", designator);
        if (!comment.empty()) {
            Member("comment", comment);
        }
        WritePart("designator_text", component.DesignatorText(), plain->DesignatorText());
        WritePart("comment_text", component.CommentText(), plain->CommentText());
    }

    void WriteModel(const PcbBody& body) {
        if (body.StoredModel()) {
            Member("model", body.StoredModel()->Data());
        }
    }

    void WriteOutline() {
        json_.NewLine(depth_);
        Member("outline", board_.Outline().Data().outline);
        PcbBoardOutline plain;
        // The shape was written under its own key. Copying it into `plain` keeps it from counting
        // as a difference in the settings.
        plain.Edit().outline = board_.Outline().Data().outline;
        WritePart("outline_settings", board_.Outline(), plain);
    }

    void WriteFootprints(const PcbLibrary& library) {
        const std::vector<ObjectPtr> footprints = library.Footprints().Snapshot();
        // The index is the position in the library's list, the same order in which WriteList
        // writes the footprints below. No match, as when none is current, gives `null`.
        const auto current = std::ranges::find(footprints, ObjectPtr(library.Current()));
        json_.NewLine(depth_);
        json_.Key("current_footprint");
        current == footprints.end() ? json_.Word("null") : json_.Integer(current - footprints.begin());
        WriteList("footprints", library.Footprints());
    }

    /// A new object of the kind, which holds the defaults.
    const PcbObject& Prototype(TObjectId kind) {
        // Made when a kind first comes up and kept for the life of the writer, so many objects of
        // one kind share one set of defaults.
        ObjectPtr& prototype = prototypes_[kind];
        if (!prototype) {
            prototype = DefaultObject(kind);
        }
        return *prototype;
    }

    const PcbBoard& board_;
    JsonWriter json_;
    bool withIds_;
    int depth_ = 1;
    std::map<TObjectId, ObjectPtr> prototypes_;
};

}  // namespace

void SaveBoard(const PcbBoard& board, const std::string& path, WriteAs writer) {
    try {
        // A bad value may come to light after pieces have already gone out, so keeping the old
        // file intact is up to WriteFileInPieces.
        WriteFileInPieces(
            path, [&](const TextSink& sink) { BoardWriter(board, sink).WriteBoard(); }, writer);
    } catch (const std::range_error& error) {
        throw FileError("Cannot write file \"" + path + "\": " + error.what());
    }
}

// The sink holds `this`, so a Writer must stay where it was built; ObjectTexts keeps it behind a
// unique_ptr.
struct ObjectTexts::Writer {
    explicit Writer(const PcbBoard& board)
        : writer(
              board, [this](std::string_view piece) { text += piece; }, /*withIds=*/false) {}

    // Declared before `writer`, whose sink appends to it, so it is built first and destroyed last.
    std::string text;
    BoardWriter writer;
};

ObjectTexts::ObjectTexts(const PcbBoard& board) : writer_(std::make_unique<Writer>(board)) {}

// Defined here because the unique_ptr can delete a Writer only where that type is complete.
ObjectTexts::~ObjectTexts() = default;

std::string_view ObjectTexts::operator()(PcbObject& object) {
    // This is what ends the life of the view from the previous call, since both share the one
    // string.
    writer_->text.clear();
    writer_->writer.WriteAlone(object);
    return writer_->text;
}

std::string BoardToText(const PcbBoard& board) {
    std::string text;
    BoardWriter(board, [&](std::string_view piece) { text += piece; }).WriteBoard();
    return text;
}

}  // namespace quorvel::standin
