/*
 * Turns a NAME=VALUE text into a typed setting by looking the name up in a constant table. Each
 * row joins a group of names with a kind, whose parse function makes the value and whose describe
 * function words the complaint when it cannot. A few numeric settings then pass through a second
 * table of ranges before the setting is returned. The functions keep no state, so calls may come
 * in any order, and a refused assignment leaves as a UsageError.
 */
#include "standin/host/known_settings.h"

#include <fmt/core.h>

#include <cmath>
#include <optional>

#include "base/colours.h"
#include "base/text/number_text.h"
#include "base/text/string_list.h"
#include "standin/host/options.h"

namespace quorvel::standin {
namespace {

// Holds plain function pointers, to which captureless lambdas convert, so a Kind can stand in a
// constexpr table although its description is a std::string made on each call. An empty result of
// parse means that the text is not of this kind.
struct Kind {
    std::string (*describe)();
    std::optional<SettingValue> (*parse)(std::string_view text);
};

std::optional<SettingValue> ParseBoolean(std::string_view text) {
    // The words alternate between false and true, so an odd index means true: "on" is at 3 and
    // gives 1, "off" is at 2 and gives 0. A new pair must keep that order.
    const int index = IndexOfText({"false", "true", "off", "on", "0", "1"}, text);
    return index == kNotFound ? std::nullopt : std::optional(index % 2);
}

/// A colour is stored as the text that was given, which the plug-in reads.
std::optional<SettingValue> ParseColour(std::string_view text) {
    return TryColourSettingText(text) ? std::optional<SettingValue>(std::string(text)) : std::nullopt;
}

constexpr Kind kBoolean = {[] { return std::string("true or false"); }, ParseBoolean};
// An empty result of TryStrToInt stays empty through the conversion, so ParseSetting sees the
// refusal.
constexpr Kind kInteger = {[] { return std::string("a whole number"); },
                           [](auto text) { return std::optional<SettingValue>(TryStrToInt(text)); }};
constexpr Kind kReal = {[] { return std::string("a number"); },
                        [](auto text) { return std::optional<SettingValue>(TryStrToFloat(text)); }};
// Takes whatever follows the equals sign, even nothing: "GraphicPath=" stores an empty text.
constexpr Kind kText = {[] { return std::string("a text"); },
                        [](auto text) { return std::optional<SettingValue>(std::string(text)); }};
constexpr Kind kColour = {ColourSettingForms, ParseColour};
constexpr Kind kColourList = {ColourListSettingForms, [](std::string_view text) {
                                  return IsColourListSettingText(text) ? std::optional<SettingValue>(std::string(text))
                                                                       : std::nullopt;
                              }};

struct Names {
    Kind kind;
    /// Separated by blanks.
    std::string_view names;
    bool boardData = false;  ///< Of the 3-D board data, not of the commands.
};

// ParseSetting searches the rows from the top, so a name entered in two of them would get the kind
// of the first. Adjacent literals join without a gap: each but the last in a row must end with a
// blank, or two names melt into one.
constexpr Names kKnownSettings[] = {
    // The commands.
    {kBoolean,
     "CreateGraphicAsComponent HiRes IncludeBoardShape Optimise ReplaceFillsWithTracks UseRegion UseRegionsWithVoids"},
    {kInteger, "MinFillHeight PixelColourFlag PlaceGraphicMode PrefsHeight PrefsLeft PrefsTop PrefsWidth"},
    {kReal, "PcbScaleFactor"},
    {kText, "GraphicExtension GraphicPath"},
    // The 3-D board data.
    {kBoolean,
     "AssemblyPathFromPcb BoardOutlineFromTopFace ClearMessagePanel CombineConductorFeatures "
     "CopyPartsForPdmSupport CreatePartsFromEmbeddedStepModels CreateRigidFlexAssembly DoAllPadHoles DoAllViaHoles "
     "DoAssemblyLayerGraphics DoAssemblyLayerText DoCompOutlines DoCutOuts DoHeightRules DoKeepouts DoOverlayText "
     "DoOverlays DoPads DoPadsWithTracks DoPlanes DoPolygons DoRooms DoSolderMask DoTracks DoVias "
     "DocNamesFromVudedoProject ExcludeElementsOutsideBoardArea FormatDesList KeepTempPcb LargeDesignMode "
     "MergeConductorFeatures MultiLayerBoardAsAssembly MultiLayerMode OptimiseTTFonts OutlinePads "
     "PadAndViaHolesViaSketch PartXrefIncludePath PdmSupport RaisePinAndViaPads ReUseCreatedParts ReUsePcbPart "
     "RetractTraces RunRemote "
     "SearchSubDirectories SketchOnly SolderMaskUseBoardShapeAndCutOutExpansionRules StrokeTtFonts "
     "UseAutoPartsOnly UseBodiesForAutoParts UsePartConfigs UsePdmWorksVault UseSketchText UseSolidBodies "
     "UseVudedoViewConfigs",
     true},
    {kInteger,
     "BoardThickness CompOutlineLayer CopperThickness OutliningMethodIndex PartSelectionIndex ShapesPerFeature "
     "SolderMaskPullback",
     true},
    {kReal, "SolderMaskOpacity", true},
    {kText,
     "CheckedComponentsOnPanel "
     "AssemblyFolder BoardOutlineLayer BottomAssemblyLayerName "
     "ConvertedStepPartFolder FontData FontScaleFactorData FootprintXrefFile "
     "LocalLibraryPath LocalLibrarySearchPath MountingHolePrefix PartConfigParameterName "
     "PartNameParmeterName "
     "RemoteAssemblyPath RemoteComputerName RemoteLibraryPath RemoteLibrarySearchPath "
     "SelectedDocParameters SelectedSchParameters StepModelFolder "
     "TopAssemblyLayerName",
     true},
    {kColour,
     "AssemblyLayerColour CopperColour FlexPcbColour KeepoutColour PcbColour PrePregColour RulesColour "
     "SilkScreenColour SolderMaskColour",
     true},
    {kColourList, "ColourList", true},
};

/// A value that the preferences dialog would refuse or could not store, and with which placing fails.
struct Range {
    std::string_view name;
    std::string_view description;
    bool (*holds)(double value);
};

// Only settings of the integer and real kinds can stand here, since CheckRange reads the value as
// a number. A setting without a row has no limit beyond its kind.
constexpr Range kRanges[] = {
    {"PcbScaleFactor", "a number greater than 0", [](double value) { return value > 0.0 && std::isfinite(value); }},
    {"PlaceGraphicMode", "0, 1 or 2", [](double value) { return value >= 0 && value <= 2; }},
    {"MinFillHeight", "a whole number from 0 up, in 1/10000 mil", [](double value) { return value >= 0; }},
    {"PixelColourFlag", "0 or 1", [](double value) { return value == 0 || value == 1; }},
};

/// Throws UsageError, with the range, for a value out of it.
void CheckRange(const Setting& setting, std::string_view text) {
    for (const auto& [name, description, holds] : kRanges) {
        const auto number = [](const SettingValue& value) {
            return std::holds_alternative<double>(value) ? std::get<double>(value) : std::get<std::int32_t>(value);
        };
        // The names are compared exactly, which works because ParseSetting fills in the table's
        // spelling. The comparison must come first: for a text value, number would throw
        // std::bad_variant_access. PlaceGraphicMode=3 parses as an integer but is refused here,
        // while 2 passes.
        if (name == setting.name && !holds(number(setting.value))) {
            throw UsageError(fmt::format("the setting {} takes {}, not \"{}\"", name, description, text));
        }
    }
}

}  // namespace

TStringList KnownSettingNames(bool boardData) {
    TStringList names;
    for (const Names& group : kKnownSettings) {
        if (group.boardData == boardData) {
            names.Append(Split(group.names, ' '));
        }
    }
    return names;
}

Setting ParseSetting(std::string_view assignment) {
    // The first equals sign divides, so "GraphicPath=a=b" gives the value "a=b".
    const std::size_t equals = assignment.find('=');
    if (equals == std::string_view::npos) {
        throw UsageError(fmt::format("--set takes NAME=VALUE, not \"{}\"", assignment));
    }
    const std::string_view name = assignment.substr(0, equals);
    const std::string_view text = assignment.substr(equals + 1);
    for (const auto& [kind, spacedNames, boardData] : kKnownSettings) {
        const TStringList names = Split(spacedNames, ' ');
        if (const int index = IndexOfText(names, name); index != kNotFound) {
            // Once the name is found, a value that its kind refuses ends the search with an error;
            // later rows are not tried.
            if (const std::optional<SettingValue> value = kind.parse(text)) {
                // Takes the name from the table, not from the assignment: "pixelcolourflag=1" is
                // returned as PixelColourFlag.
                Setting setting{names[index], *value};
                CheckRange(setting, text);
                return setting;
            }
            throw UsageError(fmt::format("the setting {} takes {}, not \"{}\"", names[index], kind.describe(), text));
        }
    }
    throw UsageError(fmt::format("unknown setting \"{}\"", name));
}

}  // namespace quorvel::standin
