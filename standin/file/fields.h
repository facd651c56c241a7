// The keys of the board file and the names of its choices. Reading and writing both follow these tables.
#pragma once

#include <array>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "standin/board/board_data.h"
#include "standin/board/objects/components.h"
#include "standin/board/objects/factory.h"

namespace quorvel::standin {

// One row of a table. The struct that owns the member is part of the type `Member`, so rows of
// different member types are different types. That is why the tables below are tuples: code that
// uses one has to unpack it at compile time and cannot run a plain loop over it.
template <typename Member>
struct Field {
    // The view does not own its characters. The tables pass string literals, which live as long as
    // the program; a key put together at run time would leave the view dangling.
    std::string_view key;
    // A pointer to member, applied as `value.*field.member`. It is bound to no object, so a single
    // constant row serves every value of the struct, for reading as well as for writing.
    Member member;
    /// Otherwise it is written only when it differs from its default.
    bool always;
    /// A width, size or radius, which is never below 0: a file that has one is refused, and a board that has one is
    /// not written, since the editor's own readers would make shapes of it that turn inside out.
    bool size = false;
};

// Leaves `size` false, so a number below 0 passes IsNegativeSize. Coordinates and angles belong
// here, since they may lie on either side of 0.
template <typename Member>
constexpr Field<Member> Always(std::string_view key, Member member) {
    // The braces fill the members in the order they are declared. Another bool declared before
    // `always` would silently take this true, so new members go at the end with a default.
    return {key, member, true};
}

// Sets both flags: the key is written even when the value equals its default, and IsNegativeSize
// checks the value. Use it for a plain number only, as the check passes over other types.
template <typename Member>
constexpr Field<Member> Size(std::string_view key, Member member) {
    return {key, member, true, true};
}

/// Whether `field` is a size and holds less than 0 in `value`.
template <typename Member, typename Struct>
bool IsNegativeSize(const Field<Member>& field, const Struct& value) {
    using Value = std::remove_cvref_t<decltype(value.*field.member)>;
    // The test must be `if constexpr`, because tables also hold members such as texts and lists,
    // for which `< 0` need not compile; the branch is dropped for them. bool counts as arithmetic
    // in C++ and so is ruled out by name. A Size row holding -5 gives true and one holding 0 gives
    // false, while an Always row holding -5 gives false.
    if constexpr (std::is_arithmetic_v<Value> && !std::is_same_v<Value, bool>) {
        return field.size && value.*field.member < 0;
    }
    // Reached by the types that cannot be compared with 0. The flag `size` has no effect on them.
    return false;
}

// A value equal to its default leaves no trace in the file, so the reader gets it back only if it
// starts from the same default as the writer compared with. Changing the default of such a member
// therefore changes the meaning of files that leave the key out.
template <typename Member>
constexpr Field<Member> IfSet(std::string_view key, Member member) {
    return {key, member, false};
}

/// A member whose own keys stand among those of its owner.
template <typename Member>
struct Inlined {
    // Points to a nested struct, not to a single value. There is no key here, so code that walks a
    // table has to tell this type from Field at compile time and go on with the nested struct's
    // own table.
    Member member;
};

// Lets a table say `Inlined{&PadData::top}` and have `Member` worked out from the argument,
// without depending on the compiler to deduce it for an aggregate by itself.
template <typename Member>
Inlined(Member) -> Inlined<Member>;

// The value for a type without a table. A type gets one through a specialization, which has to be
// declared before anything uses kFields for that type; keeping them all in this header ensures
// that for whoever includes it.
template <typename Struct>
inline constexpr auto kFields = nullptr;

// Tells a struct that is read and written key by key from a plain value. The variable is
// constexpr, so its type is `const std::nullptr_t`; is_null_pointer ignores the const, where a
// comparison with `std::nullptr_t` by is_same would fail and make every type seem to have fields.
template <typename Type>
concept HasFields = !std::is_null_pointer_v<decltype(kFields<Type>)>;

// One choice and its text in the file. All rows for one enum have the same type, so unlike the
// fields they fit in a std::array and can be searched with an ordinary loop in either direction.
template <typename Enum>
struct Named {
    // Should occur once in its table. If two rows shared a value, a search by value would stop at
    // the first, and the second name could be read but would not be written.
    Enum value;
    // Part of the file format: a changed name no longer matches the files that hold the old one.
    // Like a key, it is a view of a string literal.
    std::string_view name;
};

// nullptr again marks an enum without names. Looping over it does not compile, so a missing table
// shows up when building and not when a file is read.
template <typename Enum>
inline constexpr auto kNames = nullptr;

// Objects. Their layer and net, a component's labels, a body's model and a group's members have keys besides these.

template <>
inline constexpr auto kFields<CommonData> = std::tuple{IfSet("selected", &CommonData::selected),
                                                       IfSet("moveable", &CommonData::moveable),
                                                       IfSet("keepout", &CommonData::keepout),
                                                       IfSet("teardrop", &CommonData::teardrop),
                                                       IfSet("mask_expansion", &CommonData::maskExpansion),
                                                       IfSet("mask_expansion_mode", &CommonData::maskExpansionMode),
                                                       IfSet("id", &CommonData::uniqueId)};

// Every row is written always, so a track shows its full geometry even where an end lies at 0.
// Only the width is held to 0 or more.
template <>
inline constexpr auto kFields<TrackData> =
    std::tuple{Always("x1", &TrackData::x1), Always("y1", &TrackData::y1), Always("x2", &TrackData::x2),
               Always("y2", &TrackData::y2), Size("width", &TrackData::width)};

// Both the radius and the width are sizes, so either one below 0 makes IsNegativeSize true. The
// angles are not, so a start of -90 passes.
template <>
inline constexpr auto kFields<ArcData> =
    std::tuple{Always("x", &ArcData::x),         Always("y", &ArcData::y),     Size("radius", &ArcData::radius),
               Always("start", &ArcData::start), Always("end", &ArcData::end), Size("width", &ArcData::width)};

// The extent follows from two points and is not stored as a width and height, so there is no size
// to check here: x2 may be less than x1.
template <>
inline constexpr auto kFields<FillData> =
    std::tuple{Always("x1", &FillData::x1), Always("y1", &FillData::y1), Always("x2", &FillData::x2),
               Always("y2", &FillData::y2), Always("rotation", &FillData::rotation)};

// The position, both sizes, the rotation and the text itself are always written. The style of the
// lettering is left out as long as it equals the default, so plain text takes six keys from this
// table.
template <>
inline constexpr auto kFields<TextData> = std::tuple{Always("x", &TextData::x),
                                                     Always("y", &TextData::y),
                                                     Size("size", &TextData::size),
                                                     Size("width", &TextData::width),
                                                     Always("rotation", &TextData::rotation),
                                                     Always("text", &TextData::text),
                                                     IfSet("mirror", &TextData::mirror),
                                                     IfSet("font_id", &TextData::fontId),
                                                     IfSet("truetype", &TextData::trueType),
                                                     IfSet("font", &TextData::fontName),
                                                     IfSet("bold", &TextData::bold),
                                                     IfSet("italic", &TextData::italic),
                                                     IfSet("inverted", &TextData::inverted),
                                                     IfSet("inverted_border", &TextData::invertedBorder)};

// Each row is optional, so settings that are all at their defaults leave no key to write.
template <>
inline constexpr auto kFields<PlaneData> = std::tuple{IfSet("connections", &PlaneData::connections),
                                                      IfSet("clearance", &PlaneData::clearance),
                                                      IfSet("relief_expansion", &PlaneData::reliefExpansion),
                                                      IfSet("relief_air_gap", &PlaneData::reliefAirGap),
                                                      IfSet("relief_conductor_width", &PlaneData::reliefConductorWidth),
                                                      IfSet("relief_entries", &PlaneData::reliefEntries)};

// These keys also end up among those of a pad, through the Inlined row in the table of PadData. A
// key added here must therefore differ from every key there: `name`, `x` or `rotation`, for
// instance, are already taken.
template <>
inline constexpr auto kFields<PadCopper> =
    std::tuple{Always("shape", &PadCopper::shape), Size("width", &PadCopper::width), Size("height", &PadCopper::height),
               IfSet("corner_radius", &PadCopper::cornerRadius), IfSet("offset", &PadCopper::offset)};

// The Inlined row puts the keys of the pad's `top` between `y` and `rotation`, not in an object of
// their own. In the order of the table they run name, x, y, shape, width, height and so on. Note
// that the key `on_layers` belongs to the member `apart`.
template <>
inline constexpr auto kFields<PadData> = std::tuple{Always("name", &PadData::name),
                                                    Always("x", &PadData::x),
                                                    Always("y", &PadData::y),
                                                    Inlined{&PadData::top},
                                                    Always("rotation", &PadData::rotation),
                                                    Size("hole", &PadData::hole),
                                                    IfSet("hole_type", &PadData::holeType),
                                                    IfSet("hole_width", &PadData::holeWidth),
                                                    IfSet("hole_rotation", &PadData::holeRotation),
                                                    IfSet("plated", &PadData::plated),
                                                    IfSet("on_layers", &PadData::apart),
                                                    IfSet("planes", &PadData::planes),
                                                    IfSet("tenting_top", &PadData::tentingTop),
                                                    IfSet("tenting_bottom", &PadData::tentingBottom)};

// A via that keeps the default layers, planes and tenting takes only x, y, size and hole from this
// table. As for a pad, `on_layers` is the key of the member `apart`.
template <>
inline constexpr auto kFields<ViaData> = std::tuple{Always("x", &ViaData::x),
                                                    Always("y", &ViaData::y),
                                                    Size("size", &ViaData::size),
                                                    Size("hole", &ViaData::hole),
                                                    IfSet("start_layer", &ViaData::startLayer),
                                                    IfSet("stop_layer", &ViaData::stopLayer),
                                                    IfSet("on_layers", &ViaData::apart),
                                                    IfSet("planes", &ViaData::planes),
                                                    IfSet("tenting_top", &ViaData::tentingTop),
                                                    IfSet("tenting_bottom", &ViaData::tentingBottom)};

// The contour is written even when it is empty, while the holes are left out when they equal the
// default. The key `region_kind` stands for the member `kind`; bodies and components likewise put
// their own word before it.
template <>
inline constexpr auto kFields<RegionData> = std::tuple{
    IfSet("region_kind", &RegionData::kind), IfSet("name", &RegionData::name), IfSet("stack", &RegionData::stack),
    Always("contour", &RegionData::contour), IfSet("holes", &RegionData::holes)};

// Unlike the tables of tracks, pads and vias, this one has no row that is always written, not even
// the position or the outline. Whoever reads a polygon has to accept that each of these keys may
// be missing and keep the default.
template <>
inline constexpr auto kFields<PolygonData> =
    std::tuple{IfSet("x", &PolygonData::x),
               IfSet("y", &PolygonData::y),
               IfSet("type", &PolygonData::type),
               IfSet("hatch", &PolygonData::hatch),
               IfSet("remove_dead", &PolygonData::removeDead),
               IfSet("use_octagons", &PolygonData::useOctagons),
               IfSet("pour_over", &PolygonData::pourOver),
               IfSet("primitive_lock", &PolygonData::primitiveLock),
               IfSet("grid", &PolygonData::grid),
               IfSet("track_size", &PolygonData::trackSize),
               IfSet("min_track", &PolygonData::minTrack),
               IfSet("neck_width_threshold", &PolygonData::neckWidthThreshold),
               IfSet("arc_approximation", &PolygonData::arcApproximation),
               IfSet("island_area_threshold", &PolygonData::islandAreaThreshold),
               IfSet("outline", &PolygonData::outline)};

// The position is all that this table keeps of a dimension, and it is written even at 0, 0.
template <>
inline constexpr auto kFields<DimensionData> =
    std::tuple{Always("x", &DimensionData::x), Always("y", &DimensionData::y)};

// `designator_on` depends on what the value is compared with. DefaultObject turns `nameOn` off for
// a component, so the writer must compare with that object and not with a fresh ComponentData;
// otherwise a true that equals the struct's own default could be left out and come back as false.
template <>
inline constexpr auto kFields<ComponentData> = std::tuple{Always("x", &ComponentData::x),
                                                          Always("y", &ComponentData::y),
                                                          Always("rotation", &ComponentData::rotation),
                                                          Always("pattern", &ComponentData::pattern),
                                                          IfSet("description", &ComponentData::description),
                                                          IfSet("component_kind", &ComponentData::kind),
                                                          IfSet("designator_on", &ComponentData::nameOn),
                                                          IfSet("comment_on", &ComponentData::commentOn),
                                                          IfSet("height", &ComponentData::height),
                                                          IfSet("library_reference", &ComponentData::libReference),
                                                          IfSet("source_unique_id", &ComponentData::sourceUniqueId),
                                                          IfSet("default_model", &ComponentData::defaultModel)};

// A footprint shares the key `pattern` with a component, but its position is optional here,
// whereas a component always states one.
template <>
inline constexpr auto kFields<FootprintData> = std::tuple{Always("pattern", &FootprintData::pattern),
                                                          IfSet("x", &FootprintData::x), IfSet("y", &FootprintData::y)};

// Inlined into the table of ModelData, so these keys share one object with the model's own and
// must stay distinct from them.
template <>
inline constexpr auto kFields<ModelPlacement> =
    std::tuple{IfSet("rotation_x", &ModelPlacement::RotX), IfSet("rotation_y", &ModelPlacement::RotY),
               IfSet("rotation_z", &ModelPlacement::RotZ), IfSet("dz", &ModelPlacement::Dz)};

// One table serves all the model types that kNames<T3DModelType> lists. The type is always
// written; members such as `radius` or `file_name` show up only where they differ from the
// default. The placement adds rotation_x, rotation_y, rotation_z and dz right after the type,
// without a nested object.
template <>
inline constexpr auto kFields<ModelData> =
    std::tuple{Always("type", &ModelData::type),         Inlined{&ModelData::placement},
               IfSet("origin", &ModelData::origin),      IfSet("colour", &ModelData::colour),
               IfSet("min_z", &ModelData::minZ),         IfSet("max_z", &ModelData::maxZ),
               IfSet("radius", &ModelData::radius),      IfSet("height", &ModelData::height),
               IfSet("file_name", &ModelData::fileName), IfSet("file", &ModelData::file),
               IfSet("embedded", &ModelData::embedded)};

// Only the contour is always written. The two heights carry no size mark, so IsNegativeSize gives
// false for them even below 0.
template <>
inline constexpr auto kFields<BodyData> = std::tuple{IfSet("identifier", &BodyData::identifier),
                                                     IfSet("name", &BodyData::name),
                                                     IfSet("body_kind", &BodyData::kind),
                                                     IfSet("overall_height", &BodyData::overallHeight),
                                                     IfSet("standoff_height", &BodyData::standoffHeight),
                                                     IfSet("colour", &BodyData::colour),
                                                     IfSet("opacity", &BodyData::opacity),
                                                     Always("contour", &BodyData::contour)};

// A single row still makes a tuple, so code that walks the tables needs no special case for a net.
template <>
inline constexpr auto kFields<NetData> = std::tuple{Always("name", &NetData::name)};

// The members of all rule kinds share this table, and those at their defaults are left out.
// DefaultObject builds a rule from its kind, so the value of `rule` has to be known before the
// object is made and the other keys are read into it.
template <>
inline constexpr auto kFields<RuleData> = std::tuple{Always("rule", &RuleData::kind),
                                                     Always("name", &RuleData::name),
                                                     IfSet("comment", &RuleData::comment),
                                                     IfSet("scope1", &RuleData::scope1),
                                                     IfSet("scope2", &RuleData::scope2),
                                                     IfSet("net_scope", &RuleData::netScope),
                                                     IfSet("layer_kind", &RuleData::layerKind),
                                                     IfSet("gap", &RuleData::gap),
                                                     IfSet("confinement", &RuleData::confinement),
                                                     IfSet("outline", &RuleData::outline),
                                                     IfSet("min_height", &RuleData::minHeight),
                                                     IfSet("max_height", &RuleData::maxHeight),
                                                     IfSet("preferred_height", &RuleData::preferredHeight),
                                                     IfSet("min_gaps", &RuleData::minGaps),
                                                     IfSet("max_gaps", &RuleData::maxGaps),
                                                     IfSet("preferred_gaps", &RuleData::preferredGaps),
                                                     IfSet("preferred_widths", &RuleData::preferredWidths)};

// The board. Its outline, objects and footprints have keys besides these.

template <>
inline constexpr auto kFields<DielectricData> =
    std::tuple{IfSet("name", &DielectricData::name), IfSet("type", &DielectricData::type),
               IfSet("material", &DielectricData::material), IfSet("height", &DielectricData::height),
               IfSet("constant", &DielectricData::constant)};

// The defaults of a layer depend on which layer it is: DefaultOn asks DefaultLayerData for them.
// The same value can thus be left out on one layer and written on another, and comparing with a
// plain `LayerData{}` would give a different file.
template <>
inline constexpr auto kFields<LayerData> = std::tuple{IfSet("name", &LayerData::name),
                                                      IfSet("colour", &LayerData::colour),
                                                      IfSet("displayed", &LayerData::displayed),
                                                      IfSet("enabled", &LayerData::enabled),
                                                      IfSet("copper_thickness", &LayerData::copperThickness),
                                                      IfSet("dielectric", &LayerData::dielectric)};

// The conductors are written even if there are none, so a stack in the file always shows which it
// has. The masks and the rest appear only when they differ from the default.
template <>
inline constexpr auto kFields<StackData> = std::tuple{IfSet("name", &StackData::name),
                                                      IfSet("id", &StackData::id),
                                                      IfSet("flex", &StackData::flex),
                                                      IfSet("style", &StackData::style),
                                                      Always("conductors", &StackData::conductors),
                                                      IfSet("top_mask", &StackData::topMask),
                                                      IfSet("bottom_mask", &StackData::bottomMask),
                                                      IfSet("show_top_mask", &StackData::showTopMask),
                                                      IfSet("show_bottom_mask", &StackData::showBottomMask)};

// The origin and the current layer are always written. Everything else here may be missing from a
// file, which then keeps the board's default for it.
template <>
inline constexpr auto kFields<BoardData> = std::tuple{Always("origin", &BoardData::origin),
                                                      Always("current_layer", &BoardData::currentLayer),
                                                      IfSet("display_unit", &BoardData::displayUnit),
                                                      IfSet("snap_grid", &BoardData::snapGrid),
                                                      IfSet("view_is_3d", &BoardData::viewIs3D),
                                                      IfSet("editing_outline", &BoardData::editingOutline),
                                                      IfSet("view_3d", &BoardData::view3D),
                                                      IfSet("layers", &BoardData::layers),
                                                      IfSet("stack", &BoardData::stack),
                                                      IfSet("master_stack_name", &BoardData::masterStackName),
                                                      IfSet("substacks", &BoardData::substacks)};

// Choices.

template <>
inline constexpr auto kNames<TObjectId> = std::to_array<Named<TObjectId>>({{eTrackObject, "track"},
                                                                           {eArcObject, "arc"},
                                                                           {ePadObject, "pad"},
                                                                           {eViaObject, "via"},
                                                                           {eFillObject, "fill"},
                                                                           {eTextObject, "text"},
                                                                           {eRegionObject, "region"},
                                                                           {eComponentObject, "component"},
                                                                           {ePolyObject, "polygon"},
                                                                           {eSplitPlaneObject, "split-plane"},
                                                                           {eComponentBodyObject, "body"},
                                                                           {eDimensionObject, "dimension"},
                                                                           {eNetObject, "net"},
                                                                           {eRuleObject, "rule"}});

// Names need to be unique only within one enum. "round" is also a hole type and "none" occurs in
// several tables, so a text can be looked up only once the enum it belongs to is known.
template <>
inline constexpr auto kNames<TShape> = std::to_array<Named<TShape>>({{eRounded, "round"},
                                                                     {eRectangular, "rectangle"},
                                                                     {eOctagonal, "octagon"},
                                                                     {eRoundedRectangular, "rounded-rectangle"},
                                                                     {eNoShape, "none"}});

template <>
inline constexpr auto kNames<THoleType> =
    std::to_array<Named<THoleType>>({{eRoundHole, "round"}, {eSquareHole, "square"}, {eSlotHole, "slot"}});

template <>
inline constexpr auto kNames<TPlaneConnectionStyle> = std::to_array<Named<TPlaneConnectionStyle>>(
    {{ePlaneNoConnect, "none"}, {ePlaneReliefConnect, "relief"}, {ePlaneDirectConnect, "direct"}});

// "none" and "manual" are separate choices, so a manual expansion of 0 stays distinct from having
// no mask.
template <>
inline constexpr auto kNames<TMaskExpansionMode> = std::to_array<Named<TMaskExpansionMode>>(
    {{eMaskExpansionMode_NoMask, "none"}, {eMaskExpansionMode_Rule, "rule"}, {eMaskExpansionMode_Manual, "manual"}});

template <>
inline constexpr auto kNames<TRegionKind> = std::to_array<Named<TRegionKind>>({{eRegionKind_Copper, "copper"},
                                                                               {eRegionKind_Cutout, "cutout"},
                                                                               {eRegionKind_NamedRegion, "named"},
                                                                               {eRegionKind_BoardCutout,
                                                                                "board-cutout"}});

// "split-plane" is also the name of an object kind. The two tables are independent, so changing
// one does not change the other.
template <>
inline constexpr auto kNames<TPolygonType> = std::to_array<Named<TPolygonType>>({{eSignalLayerPolygon, "signal"},
                                                                                 {eSplitPlanePolygon, "split-plane"}});

// "90" and "45" are texts although they look like numbers. In the file they need quotes, since
// JsonNode::String refuses a bare 90.
template <>
inline constexpr auto kNames<TPolyHatchStyle> = std::to_array<Named<TPolyHatchStyle>>({{ePolySolid, "solid"},
                                                                                       {ePolyNoHatch, "none"},
                                                                                       {ePolyHatch90, "90"},
                                                                                       {ePolyHatch45, "45"},
                                                                                       {ePolyVHatch, "vertical"},
                                                                                       {ePolyHHatch, "horizontal"}});

// The suffix is uneven with the enumerators: the bare "net-tie" is the kind with BOM in its
// enumerator, and only the kinds without it say so, as in "net-tie-no-bom".
template <>
inline constexpr auto kNames<TComponentKind> =
    std::to_array<Named<TComponentKind>>({{eComponentKind_Standard, "standard"},
                                          {eComponentKind_Mechanical, "mechanical"},
                                          {eComponentKind_Graphical, "graphical"},
                                          {eComponentKind_NetTie_BOM, "net-tie"},
                                          {eComponentKind_NetTie_NoBOM, "net-tie-no-bom"},
                                          {eComponentKind_Standard_NoBOM, "standard-no-bom"},
                                          {eComponentKind_Jumper, "jumper"}});

template <>
inline constexpr auto kNames<T3DModelType> = std::to_array<Named<T3DModelType>>({{e3DModelType_Extruded, "extruded"},
                                                                                 {e3DModelType_Generic, "generic"},
                                                                                 {e3DModelType_Cylinder, "cylinder"},
                                                                                 {e3DModelType_Sphere, "sphere"}});

// Only these four rule kinds have a text. Supporting another takes a row here and, for any members
// of its own, rows in kFields<RuleData>. "room" is the name of the confinement rule, so the names
// cannot be derived from the enumerators.
template <>
inline constexpr auto kNames<TRuleKind> = std::to_array<Named<TRuleKind>>({{eRule_Clearance, "clearance"},
                                                                           {eRule_ConfinementConstraint, "room"},
                                                                           {eRule_MaxMinHeight, "height"},
                                                                           {eRule_DifferentialPairsRouting,
                                                                            "differential-pair"}});

template <>
inline constexpr auto kNames<TNetScope> = std::to_array<Named<TNetScope>>({{eNetScope_AnyNet, "any"},
                                                                           {eNetScope_DifferentNetsOnly, "different"},
                                                                           {eNetScope_SameNetOnly, "same"}});

template <>
inline constexpr auto kNames<TRuleLayerKind> = std::to_array<Named<TRuleLayerKind>>(
    {{eRuleLayerKind_SameLayer, "same"}, {eRuleLayerKind_AdjacentLayer, "adjacent"}});

template <>
inline constexpr auto kNames<TConfinementStyle> = std::to_array<Named<TConfinementStyle>>({{eConfineIn, "in"},
                                                                                           {eConfineOut, "out"}});

// The unit is named by its abbreviation, not by its system: imperial is "mil" and metric is "mm".
template <>
inline constexpr auto kNames<TUnit> = std::to_array<Named<TUnit>>({{eImperial, "mil"}, {eMetric, "mm"}});

template <>
inline constexpr auto kNames<TDielectricType> = std::to_array<Named<TDielectricType>>(
    {{eNoDielectric, "none"}, {eCore, "core"}, {ePrePreg, "prepreg"}, {eSurfaceMaterial, "surface"}, {eFilm, "film"}});

// std::to_array counts the rows itself, here and in the other tables, so a choice can be added
// without adjusting a length.
template <>
inline constexpr auto kNames<TLayerStackStyle> =
    std::to_array<Named<TLayerStackStyle>>({{eLayerStack_Pairs, "pairs"},
                                            {eLayerStacks_InsidePairs, "internal-pairs"},
                                            {eLayerStackBuildup, "build-up"},
                                            {eLayerStackCustom, "custom"}});

/// What an object of the file starts from.
inline ObjectPtr DefaultObject(TObjectId kind, TRuleKind rule = eRule_Clearance) {
    // A footprint is made directly and does not go through NewObject. kNames<TObjectId> has no row
    // for it either, so its kind cannot be looked up by name there.
    if (kind == kFootprintObject) {
        return std::make_shared<PcbFootprint>();
    }
    // `rule` counts only for eRuleObject and is ignored for the other kinds. A caller that makes a
    // rule and leaves it out gets a clearance rule.
    ObjectPtr object = kind == eRuleObject ? NewRule(rule) : NewObject(kind);
    if (kind == eComponentObject) {
        // A file that only names a component does not ask for lettering across its pads.
        static_cast<PcbComponent&>(*object).Edit().nameOn = false;
    }
    return object;
}

/// What an entry of a table by layer starts from.
template <typename Value>
Value DefaultOn(TV7_Layer layer) {
    // Layers are the one case whose default varies with the key of the table; see the table of
    // LayerData.
    if constexpr (std::is_same_v<Value, LayerData>) {
        return DefaultLayerData(layer);
    } else {
        // Any other type is value-initialized, so a number starts at 0, a bool at false and a text
        // empty, whatever the layer. The type must be default constructible.
        return {};
    }
}

}  // namespace quorvel::standin
