/*
 * Builds a board or library from JSON text. ParseBoard has the server make an empty one, and
 * BoardReader fills it in place: values are read over the defaults already there, so a key that is
 * left out keeps its default. The kFields tables say which keys belong to which members, and the
 * overloads of Read convert the values. Nets are gathered by name during the pass over the objects
 * and joined up at the end. A JsonError on the way closes the unfinished board and goes on as a
 * FileError.
 */
#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

#include "base/text/number_text.h"
#include "standin/board/objects/factory.h"
#include "standin/file/base64.h"
#include "standin/file/board_file.h"
#include "standin/file/fields.h"
#include "standin/file/json_reader.h"

namespace quorvel::standin {
namespace {

/// Real boards need three: a footprint's or component's polygon's regions.
constexpr int kDeepestGroup = 16;

// One reader serves one board: the ids and nets it gathers cover the board's own objects, their
// parts and members, and a library's footprints alike.
class BoardReader {
public:
    explicit BoardReader(PcbBoard& board) : board_(board) {}

    // The order counts. CheckStacks looks at what ReadFields has just stored, RefuseOtherKeys
    // stands after the last key has been asked for, and ConnectNets needs the nets of the objects
    // and the footprints.
    void ReadBoard(const JsonNode& root) {
        ReadFields(root, board_.Edit());
        CheckStacks(root);
        ReadKey(root, "outline", board_.Outline().Edit().outline);
        ReadPart(root, "outline_settings", board_.Outline());
        ReadObjects(root, 0, [&](const ObjectPtr& object) { board_.Add(object); });
        // A plain board does not ask for the footprint keys, which leaves them to RefuseOtherKeys.
        if (const auto library = board_.Library()) {
            ReadFootprints(root, *library);
        }
        root.RefuseOtherKeys();
        ConnectNets();
    }

private:
    // Values. Each is read over what `value` holds.

    static void Read(const JsonNode& node, bool& value) { value = node.Bool(); }
    static void Read(const JsonNode& node, int& value) { value = node.Integer(); }
    static void Read(const JsonNode& node, double& value) { value = node.Real(); }
    static void Read(const JsonNode& node, std::string& value) { value = node.String(); }
    static void Read(const JsonNode& node, SharedText& value) { value = node.String(); }
    static void Read(const JsonNode& node, TV7_Layer& value) { value = ToLayer(node, node.Integer()); }
    static void Read(const JsonNode& node, TCoordPoint& value) { ReadPair(node, value.X, value.Y); }

    static void Read(const JsonNode& node, Bytes& value) {
        std::optional<Bytes> bytes = FromBase64(node.String());
        if (!bytes) {
            node.Fail("expected Base64");
        }
        value = std::move(*bytes);
    }

    // Zero passes without either layer test. A negative number wraps to a large unsigned one and
    // has to pass the tests like any other.
    static TV7_Layer ToLayer(const JsonNode& node, int number) {
        const TV7_Layer layer(static_cast<std::uint32_t>(number));
        if (number != 0 && !IsValidLayer(layer) && !IsMechanicalLayer(layer)) {
            node.Fail(fmt::format("there is no layer {}", number));
        }
        return layer;
    }

    static void ReadPair(const JsonNode& node, auto& first, auto& second) {
        if (node.Size() != 2) {
            node.Fail("expected two numbers");
        }
        Read(node.Element(0), first);
        Read(node.Element(1), second);
    }

    template <typename Enum>
    requires std::is_enum_v<Enum>
    static void Read(const JsonNode& node, Enum& value) {
        // The name must match exactly; the error lists the names that would have been taken.
        const auto named = std::ranges::find(kNames<Enum>, node.String(), &Named<Enum>::name);
        if (named == kNames<Enum>.end()) {
            std::vector<std::string_view> names;
            std::ranges::transform(kNames<Enum>, std::back_inserter(names), &Named<Enum>::name);
            node.Fail(fmt::format("{} is not one of {}", Quoted(node.String()), fmt::join(names, ", ")));
        }
        value = named->value;
    }

    template <typename Value>
    static void Read(const JsonNode& node, std::optional<Value>& value) {
        // Emptied first, so a struct inside is read over a new value and not over what was there
        // before. `null` leaves it empty.
        value.reset();
        if (!node.IsNull()) {
            Read(node, value.emplace());
        }
    }

    template <typename Value>
    static void Read(const JsonNode& node, std::vector<Value>& values) {
        // The list replaces the old one as a whole, and its elements start from new values, as
        // those that the writer compares with.
        values.assign(node.Size(), Value());
        for (std::size_t i = 0; i < values.size(); ++i) {
            Read(node.Element(i), values[i]);
        }
    }

    template <typename Value>
    static void Read(const JsonNode& node, std::map<TV7_Layer, Value>& values) {
        for (const auto& [key, member] : node.Members()) {
            const std::optional<int> number = TryStrToInt(key);
            if (!number) {
                node.Fail(fmt::format("{} is not a layer number", Quoted(key)));
            }
            const TV7_Layer layer = ToLayer(node, *number);
            // The entry starts from the default for its layer, and the member is read over that,
            // which matches WriteOver in the writer. The map is not cleared, so a layer that it
            // held beforehand is refused just like one that is given twice.
            const auto [entry, isNew] = values.emplace(layer, DefaultOn<Value>(layer));
            if (!isNew) {
                node.Fail(fmt::format("layer {} is there twice", layer.ID));
            }
            Read(member, entry->second);
        }
    }

    template <HasFields Struct>
    static void Read(const JsonNode& node, Struct& value) {
        ReadFields(node, value);
        node.RefuseOtherKeys();
    }

    static void Read(const JsonNode& node, Segments& segments) {
        segments.assign(node.Size(), {});
        for (std::size_t i = 0; i < segments.size(); ++i) {
            // An arc ends at the next vertex, so the next node is passed along. The last wraps to
            // the first: of four segments, number 3 gets node (3 + 1) % 4 = 0, which closes the
            // outline. An empty list does not enter the loop, so there is no division by zero.
            ReadSegment(node.Element(i), node.Element((i + 1) % segments.size()), segments[i]);
        }
    }

    static TCoordPoint ReadLocation(const JsonNode& node) {
        TCoordPoint location;
        ReadKey(node, "x", location.X);
        ReadKey(node, "y", location.Y);
        return location;
    }

    static void ReadSegment(const JsonNode& node, const JsonNode& next, TPolySegment& segment) {
        const TCoordPoint vertex = ReadLocation(node);
        std::optional<TCoordPoint> centre;
        bool clockwise = false;
        ReadKey(node, "centre", centre);
        ReadKey(node, "clockwise", clockwise);
        segment = {.vx = vertex.X, .vy = vertex.Y};
        // Without a centre the segment stays a straight line. With one, the arc is computed from
        // its ends, and then a radius or angles from the file replace the computed ones; the
        // writer adds them when the computed arc would differ.
        if (centre) {
            InRange(node, [&] { segment = ArcSegment(vertex, ReadLocation(next), *centre, clockwise); });
            ReadKey(node, "radius", segment.Radius);
            if (const auto angles = node.Find("angles")) {
                ReadPair(*angles, segment.Angle1, segment.Angle2);
            }
        }
        node.RefuseOtherKeys();
    }

    // ParseBoard catches JsonError, so a std::range_error from the geometry has to become a
    // failure of the node here; that also gives the message its place in the file.
    static void InRange(const JsonNode& node, const auto& compute) {
        try {
            compute();
        } catch (const std::range_error&) {
            node.Fail("it reaches beyond the range of coordinates");
        }
    }

    // Keys.

    static void ReadKey(const JsonNode& node, std::string_view key, auto& value) {
        // A missing key leaves `value` as it was, which is how defaults survive.
        if (const auto member = node.Find(key)) {
            Read(*member, value);
        }
    }

    template <typename Struct>
    static void ReadFields(const JsonNode& node, Struct& value) {
        // Reads the fields one after another in the order of the table; the overload of ReadField
        // tells a plain field from an inlined part.
        std::apply([&](const auto&... fields) { (ReadField(node, fields, value), ...); }, kFields<Struct>);
    }

    template <typename Pointer>
    static void ReadField(const JsonNode& node, const Field<Pointer>& field, auto& value) {
        ReadKey(node, field.key, value.*field.member);
        if (IsNegativeSize(field, value)) {
            // Find gives a node here as long as no default is itself a negative size, for then the
            // number can only have come from this key.
            node.Find(field.key)->Fail("a size cannot be negative");
        }
    }

    template <typename Pointer>
    static void ReadField(const JsonNode& node, const Inlined<Pointer>& part, auto& value) {
        // The part has no braces of its own: its keys stand among the owner's. Refusing other keys
        // here would therefore hit the owner's, so that is left to the caller.
        ReadFields(node, value.*part.member);
    }

    void CheckStacks(const JsonNode& root) const {
        const auto check = [](const JsonNode& node, const StackData& stack) {
            for (int position = 0; const TV7_Layer layer : stack.conductors) {
                // PositionOf gives one answer for a layer, so a layer that stands at 0 and at 2
                // cannot match both, and the repeat is caught.
                if (!IsConductor(layer) || stack.PositionOf(layer) != position++) {
                    node.Fail(fmt::format("layer {} is not a conductor, or is there twice", layer.ID));
                }
            }
        };
        if (const auto stack = root.Find("stack")) {
            check(*stack, board_.Data().stack);
        }
        if (const auto substacks = root.Find("substacks")) {
            for (std::size_t i = 0; i < substacks->Size(); ++i) {
                // Pairs the file's elements with the stored substacks by index, so this must
                // follow the ReadFields that stored them.
                check(substacks->Element(i), board_.Data().substacks[i]);
            }
        }
    }

    // Objects.

    void ReadObjects(const JsonNode& owner, int depth, const std::function<void(const ObjectPtr&)>& add) {
        const auto objects = owner.Find("objects");
        // The board's own list has depth 0 and the list of a group in it depth 1. Sixteen groups
        // inside one another may thus have members, and the list of a seventeenth is refused.
        if (objects && depth > kDeepestGroup) {
            owner.Fail("groups are nested too deeply");
        }
        for (std::size_t i = 0; objects && i < objects->Size(); ++i) {
            const JsonNode node = objects->Element(i);
            const ObjectPtr object = NewObjectFor(node);
            ReadObject(node, *object, depth);
            // Added after it is read, so the owner receives an object that already has its state
            // and its members. Its net is still to come from ConnectNets.
            add(object);
        }
    }

    static ObjectPtr NewObjectFor(const JsonNode& node) {
        TObjectId kind = eNoObject;
        ReadKey(node, "kind", kind);
        if (kind == eNoObject) {
            node.Fail("the key \"kind\" is missing");
        }
        // DefaultObject picks the object by kind and rule, so both are read before there is
        // anything to fill. A rule object that names no rule becomes a clearance rule.
        TRuleKind rule = eRule_Clearance;
        if (kind == eRuleObject) {
            ReadKey(node, "rule", rule);
        }
        return DefaultObject(kind, rule);
    }

    void ReadObject(const JsonNode& node, PcbObject& object, int depth) {
        if (object.Kind() == eComponentObject) {
            // Comes before ReadState because it places the component; the component's own fields
            // are then read over the result.
            ReadLabels(node, static_cast<PcbComponent&>(object));
        }
        ReadState(node, object);
        if (object.Kind() == eComponentBodyObject) {
            ReadModel(node, static_cast<PcbBody&>(object));
        } else if (object.Kind() == eNetObject) {
            const auto net = std::static_pointer_cast<PcbNet>(object.shared_from_this());
            // If a name comes twice, the first net keeps the entry, and the objects that name it
            // are joined to that one.
            nets_.emplace(net->Data().name, net);
        }
        if (PcbGroup* group = object.AsGroup()) {
            ReadObjects(node, depth + 1, [&](const ObjectPtr& member) { group->AddMember(member); });
        }
        node.RefuseOtherKeys();
    }

    // Reads what objects and parts have in common and then the fields of their own type. The
    // object must already be held by a shared_ptr, since shared_from_this is used for a net's
    // users.
    void ReadState(const JsonNode& node, PcbObject& object) {
        ReadKey(node, "layer", object.EditCommon().layer);
        if (object.Kind() == eViaObject) {
            // The file's layer is asked for, so the key is accepted, but a via ends up on the
            // multi-layer whatever it says.
            object.EditCommon().layer = eV6_MultiLayer;
        }
        if (const auto net = node.Find("net")) {
            // Just the name is kept for now, since the net itself may come later in the file.
            netUsers_.emplace_back(object.shared_from_this(), net->String());
        }
        ReadFields(node, object.EditCommon());
        // Objects without an id are exempt. For the others, insert reports false when the id was
        // already taken, by a label or a footprint's member as much as by a top-level object.
        if (const SharedText& id = object.Common().uniqueId; !id.empty() && !ids_.insert(id.str()).second) {
            node.Fail(fmt::format("another object has the id {}", Quoted(id.str())));
        }
        // VisitObject hands over the object as its concrete type, which selects that type's table
        // of fields.
        VisitObject(object, [&](auto& holder) { ReadFields(node, holder.Edit()); });
    }

    void ReadPart(const JsonNode& owner, std::string_view key, PcbObject& part) {
        if (const auto node = owner.Find(key)) {
            ReadState(*node, part);
            node->RefuseOtherKeys();
        }
    }

    /// They stand where a new component has them, unless the file says otherwise.
    void ReadLabels(const JsonNode& node, PcbComponent& component) {
        double rotation = 0.0;
        TV7_Layer side = eV6_TopLayer;
        ReadKey(node, "rotation", rotation);
        ReadKey(node, "layer", side);
        // Place puts the labels where a component at this location, rotation and side has them.
        // The parts below are read over that, so the file needs to hold only what differs.
        InRange(node, [&] { component.Place(ReadLocation(node), rotation, side); });
        ReadPart(node, "designator_text", component.DesignatorText());
        ReadPart(node, "comment_text", component.CommentText());
        // Read after the parts, so these short keys win over a text that a part may have set.
        ReadKey(node, "designator", component.DesignatorText().Edit().text);
        ReadKey(node, "comment", component.CommentText().Edit().text);
    }

    static void ReadModel(const JsonNode& node, PcbBody& body) {
        std::optional<ModelData> model;
        ReadKey(node, "model", model);
        // A missing or `null` model stores nothing in the body.
        if (model) {
            body.StoreModel(std::make_shared<PcbModel>(std::move(*model)));
        }
    }

    void ReadFootprints(const JsonNode& root, PcbLibrary& library) {
        std::vector<LibComponentPtr> footprints;
        const auto nodes = root.Find("footprints");
        for (std::size_t i = 0; nodes && i < nodes->Size(); ++i) {
            // Made directly, not through NewObjectFor, so a footprint needs no key `kind`; the
            // writer leaves it out too.
            const auto footprint = std::make_shared<PcbFootprint>();
            ReadObject(nodes->Element(i), *footprint, 0);
            // The local list keeps the order of the file, because `current_footprint` is an index
            // into it.
            library.RegisterComponent(footprints.emplace_back(footprint));
        }
        if (const auto current = root.Find("current_footprint")) {
            // With three footprints, 0 to 2 pass. The test has to come before the number is used
            // as an index below; `null` means that none is current.
            if (!current->IsNull() && (current->Integer() < 0 || current->Integer() >= std::ssize(footprints))) {
                current->Fail("there is no such footprint");
            }
            library.SetState_CurrentComponent(current->IsNull() ? nullptr : footprints[current->Integer()]);
        }
    }

    /// A net that is only named is added to the board.
    void ConnectNets() {
        for (const auto& [object, name] : netUsers_) {
            // An unknown name gets an empty entry here, which is filled at once. The first object
            // that names a missing net thus creates it, and later ones find the same net.
            std::shared_ptr<PcbNet>& net = nets_[name];
            if (!net) {
                net = std::make_shared<PcbNet>();
                net->Edit().name = name;
                board_.Add(net);
            }
            // A net that names a net still causes that net to exist, but is not itself connected
            // to it.
            if (object->Kind() != eNetObject) {
                object->EditCommon().net = net;
            }
        }
    }

    PcbBoard& board_;
    std::set<std::string> ids_;
    std::map<std::string, std::shared_ptr<PcbNet>> nets_;
    // Objects and the net names they gave, held until ConnectNets.
    std::vector<std::pair<ObjectPtr, std::string>> netUsers_;
};

bool IsLibrary(const JsonNode& root) {
    const auto kind = root.Find("kind");
    if (!kind || (kind->String() != "board" && kind->String() != "library")) {
        // Checked before the server is asked for a board, so a wrong kind leaves nothing to close.
        root.Fail(R"(expected "kind": "board" or "library")");
    }
    return kind->String() == "library";
}

}  // namespace

std::shared_ptr<PcbBoard> LoadBoard(PcbServer& server, const std::string& path) {
    // The file is read before a board is made, so a failure to read it leaves the server as it
    // was.
    return ParseBoard(server, ReadFileText(path), path);
}

std::shared_ptr<PcbBoard> ParseBoard(PcbServer& server, std::string_view text, const std::string& path) {
    std::shared_ptr<PcbBoard> board;
    try {
        JsonNode::Parse(text, [&](const JsonNode& root) {
            board = IsLibrary(root) ? server.NewLibrary(path) : server.NewBoard(path);
            BoardReader(*board).ReadBoard(root);
        });
    } catch (const JsonError& error) {
        // There is no board yet if the text failed before the callback got to make one.
        if (board) {
            server.CloseBoard(board);
        }
        throw FileError(fmt::format("Cannot read board \"{}\": {}", path, error.what()));
    }
    return board;
}

}  // namespace quorvel::standin
