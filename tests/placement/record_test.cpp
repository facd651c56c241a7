/*
 * Checks a single placement record: how it is made, reset, copied, updated, compared, posed,
 * scaled and turned into text. Sample builds a record whose values differ, and Turned, Posed and
 * Body build minimal ones for a single aspect. The free functions work directly on the record's
 * public fields, and several depend on what an earlier call left there, such as the flag for
 * rotations and offsets. The shared byte type that holds step models is tested here too.
 */
#include "placement/record/record.h"

#include "geometry/list/list_measures.h"
#include "geometry/report/list_reports.h"
#include "placement/record/record_comparison.h"
#include "placement/record/record_text.h"
#include "placement/record/record_transforms.h"
#include "placement/record/step_pose.h"
#include "tests/support/editor.h"
#include "tests/support/outlines.h"

namespace quorvel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Record = TIdfPartPlacementObject;

// Sets the field directly, because the constructor would fold the angle and the comparison would
// never see values such as -90 or 360.
Record Turned(double rotation) {
    Record record;
    record.Rotation = rotation;
    return record;
}

// Goes through AddOffsetData, which fills in the values but leaves HasRotationsOrOffsets as it
// was.
Record Posed(Xyz offsets, Xyz rotations) {
    Record record;
    AddOffsetData(record, offsets, rotations);
    return record;
}

TBoardOutlineObjectList Body(Box box, double height) {
    TBoardOutlineObjectList body = RectangleOf(box);
    body.fBodyHeight = height;
    return body;
}

/// No two of its values are alike, so that a text shows where each went.
Record Sample() {
    Record record("R1", "0603", "10k", {1.5, 2}, 90, true);
    record.Z = 3;
    record.Height = 4;
    record.IdfOffset = 5;
    record.Footprint = "R0603";
    record.PartFolder = "/parts/";
    record.PartName = "res";
    record.PartExt = ".part";
    record.ActualPart = "/made/res.part";
    record.PartConfig = "Tall";
    record.SubAssyIndex = 6;
    record.SchParams = "PN=7";
    record.BoardRegion = "Flex";
    record.HasCoordSys = true;
    // The middle angle of 22.25 separates the texts that show a value in full from those that
    // round it to one decimal.
    AddOffsetData(record, {11, 12, 13}, {21, 22.25, 23});
    record.OutlineList = RectangleOf({-1, -2, 8, 9});
    record.SilkScreen.AddLine({0, 0}, {1, 0});
    record.SilkScreenBottom.AddLine({0, 0}, {2, 0});
    record.Bodies = {Body({0, 0, 3, 3}, 7)};
    record.StepModel = SharedBytes("ISO-10303-21;");
    return record;
}

TEST(PlacementRecord, FoldsItsRotationOnlyOnce) {
    // At most one turn is added or removed: -90 becomes 270, but -450 only gets to -90. 370 is
    // left alone, although 360 becomes 0.
    const std::pair<double, double> cases[] = {{-90, 270}, {360, 0}, {-360, 0}, {370, 370}, {-450, -90}};
    for (const auto& [given, stored] : cases) {
        const Record record("R1", "0603", "", {}, given, true);
        EXPECT_EQ(record.Rotation, stored);
        EXPECT_EQ(record.Footprint, "0603");
    }
}

TEST(PlacementRecord, StartsElectricalPlacedAndWithoutShapesEitherWay) {
    const Record given("R1", "0603", "10k", {1, 2}, 90, true);
    Record plain;
    plain.PackageName = "0603";
    // The same checks run on a record made with values and on a default one, so both constructors
    // must agree on every field tested in the loop.
    for (const Record* record : {&given, static_cast<const Record*>(&plain)}) {
        EXPECT_TRUE(record->IsElectrical && record->Placed);
        EXPECT_FALSE(record->AutoPart || record->IsOffset || record->HasStepModel || record->HasRotationsOrOffsets);
        EXPECT_EQ(record->Z + record->Height + record->IdfOffset + record->XRot + record->ZOffset, 0);
        EXPECT_EQ(record->UpdateAction, uaNONE);
        EXPECT_EQ(record->StepModelSource, ssUNKNOWN);
        EXPECT_EQ(record->SubAssyIndex, 0);
        EXPECT_EQ(record->DesText, TOutlineObject(etText, {}, {}));
        EXPECT_TRUE(record->OutlineList.empty() && record->Bodies.empty() && record->StepModel.empty());
        EXPECT_EQ(record->SilkScreen.fListName, "SilkScreen");
        EXPECT_TRUE(record->SilkScreen.fTop);
        EXPECT_EQ(record->SilkScreenBottom.fListName, "BottomSilkScreen");
        EXPECT_FALSE(record->SilkScreenBottom.fTop);
    }
    // The footprint is the package only for a record made with its values.
    EXPECT_EQ(given.Footprint, "0603");
    EXPECT_EQ(plain.Footprint, "");
    EXPECT_EQ(given.Des + given.Comment, "R110k");
}

TEST(PlacementRecord, InitObjectKeepsOnlyTheNamedFieldsAndTheFootprintBecomesThePackage) {
    Record record("R1", "0603", "10k", {1, 2}, 90, false);
    // Differs from the package, so the check below can tell a footprint taken from the package
    // from one that was merely kept.
    record.Footprint = "0805";
    record.Height = 5;
    record.Placed = false;
    record.OutlineList.AddLine({0, 0}, {1, 0});
    record.SilkScreen.fListName = "Other";
    record.InitObject();
    EXPECT_EQ(record.Des + record.PackageName + record.Comment, "R1060310k");
    EXPECT_EQ(Point(record.X, record.Y), (Point{1, 2}));
    EXPECT_EQ(record.Rotation, 90);
    EXPECT_FALSE(record.Top);
    EXPECT_EQ(record.Footprint, "0603");
    EXPECT_EQ(record.Height, 0);
    EXPECT_TRUE(record.Placed);
    EXPECT_TRUE(record.OutlineList.empty());
    EXPECT_EQ(record.SilkScreen.fListName, "SilkScreen");
}

TEST(PlacementRecord, SideAndTypeAreSetFromTextIgnoringCase) {
    Record record;
    record.SetTopAsString("TOP");
    // The whole word is needed: "Electric" falls short of "electrical" and gives a mechanical
    // part. An empty side likewise gives Bottom.
    record.SetIsElectricalAsString("Electric");
    EXPECT_EQ(record.TopAsString() + record.IsElectricalAsString(), "TopMechanical");
    record.SetTopAsString("");
    record.SetIsElectricalAsString("electrical");
    EXPECT_EQ(record.TopAsString() + record.IsElectricalAsString(), "BottomElectrical");
}

TEST(PlacementRecord, ACopyLeavesOutWhatBelongsToOneComponent) {
    Record source = Sample();
    source.UniqueId = source.SourceUniqueId = source.UniquePackageName = "id";
    // The copy must come out as placed even though its source is not.
    source.Placed = false;
    Record copy = CreateFromObject(source);
    EXPECT_EQ(copy.UniqueId, "id");
    EXPECT_EQ(copy.SourceUniqueId + copy.UniquePackageName + copy.BoardRegion, "");
    // The flag is true because the sample has a pose. The source never had it set, so it is worked
    // out anew for the copy.
    EXPECT_TRUE(copy.Placed && copy.HasRotationsOrOffsets && !copy.IsOffset);
    EXPECT_EQ(copy.Bodies, source.Bodies);
    EXPECT_EQ(copy.SilkScreen, source.SilkScreen);
    // The top silkscreen is copied but the bottom one is not.
    EXPECT_THAT(copy.SilkScreenBottom, IsEmpty());

    // The region is part of the displayed text but is left out of a copy, so it is put back before
    // the texts are compared.
    copy.BoardRegion = source.BoardRegion;
    EXPECT_EQ(DisplayObject(copy), DisplayObject(source));
    EXPECT_EQ(ObjectCoordsToString(copy), ObjectCoordsToString(source));
}

TEST(PlacementRecord, UpdatingReplacesTheOutlineAndAppendsTheOtherLists) {
    Record source = Sample();
    source.DesListByComment.Add("R1");
    source.IdfProperties = {"RESISTANCE 10k"};
    Record record = source;
    const auto counts = [](const Record& of) {
        return std::vector{of.OutlineList.Count(),       of.SilkScreen.Count(),    of.Bodies.Count(),
                           of.StepModel.Lines().Count(), of.IdfProperties.Count(), of.DesListByComment.Lines().Count()};
    };
    // Updating a record from itself must change nothing. Without that rule the appended lists
    // would double or be read while they grow.
    UpdateFromObject(record, record);
    EXPECT_THAT(counts(record), ElementsAre(4, 1, 1, 1, 1, 1));
    UpdateFromObject(record, source);
    // The outline still has 4 lines because it is replaced, while each of the other lists goes
    // from 1 to 2.
    EXPECT_THAT(counts(record), ElementsAre(4, 2, 2, 2, 2, 2));
    // The record began as a copy of the source, so this shows that appending to shared lists or
    // bytes does not reach the other holder.
    EXPECT_THAT(counts(source), ElementsAre(4, 1, 1, 1, 1, 1));
}

TEST(SharedModelBytes, AppendingStartsTheOtherOnALineOfItsOwnAndCopiesShare) {
    // A line break is put between the two only if both have content and the held text does not
    // already end in one. The break follows the held text, CR LF where it uses that and LF
    // otherwise. A lone CR at the end counts as an ending, but a lone CR inside is not taken as
    // the style to follow.
    const struct {
        const char* held;
        const char* other;
        const char* joined;
    } cases[] = {
        {"", "B;\n", "B;\n"},
        {"A;\n", "", "A;\n"},
        {"A;\n", "B;", "A;\nB;"},
        {"A;", "B;", "A;\nB;"},
        {"X;\r\nA;", "B;", "X;\r\nA;\r\nB;"},
        {"X;\nA;\r\n", "B;", "X;\nA;\r\nB;"},
        {"A;\r", "B;", "A;\rB;"},
        {"A;\rB;", "C;", "A;\rB;\nC;"},
    };
    for (const auto& row : cases) {
        SharedBytes held(row.held);
        const SharedBytes copy = held;
        held.Append(SharedBytes(row.other));
        EXPECT_EQ(held.Content(), row.joined) << row.held << " + " << row.other;
        // The copy was made before the append and must keep the old bytes.
        EXPECT_EQ(copy.Content(), row.held);
    }
    // Shown as lines of valid UTF-8, held as they are.
    const std::string bytes{'\x1f', '\x8b', '\0', '\xff', 'A', '\r', '\n', 'B'};
    const SharedBytes binary(bytes);
    EXPECT_EQ(binary.Content(), bytes);
    // The UTF-8 form of the replacement character U+FFFD.
    const std::string replaced = "\xef\xbf\xbd";
    // The two bytes that are not valid UTF-8 are each replaced, while the control character and
    // the zero are valid and stay. The CR LF ends the first line and belongs to neither.
    EXPECT_THAT(binary.Lines(), ElementsAre("\x1f" + replaced + '\0' + replaced + 'A', "B"));
}

TEST(PlacementRecord, BodiesBecomeOneRectangleOfTheirGreatestHeight) {
    Record record("U1", "SO8", "", {}, 0, true);
    // Without bodies there is nothing to measure, and the outline stays empty.
    PopulateOutlineFromBodies(record);
    EXPECT_THAT(record.OutlineList, IsEmpty());

    record.Bodies = {Body({0, 0, 3, 3}, 7), Body({-2, 1, 1, 5}, 4)};
    PopulateOutlineFromBodies(record);
    // The rectangle takes the extremes of both boxes: x from -2 to 3 and y from 0 to 5. The height
    // is the larger of 7 and 4, and the bodies are removed once the outline stands for them.
    EXPECT_EQ(GetBoundingRectangle(record.OutlineList), (Box{-2, 0, 3, 5}));
    EXPECT_EQ(record.OutlineList.fListName, "SO8_Default_Brect");
    EXPECT_EQ(record.OutlineList.fBodyHeight, 7);
    EXPECT_THAT(record.Bodies, IsEmpty());
}

TEST(PlacementRecord, ParametersEndAtBarsAndUnquotedBlanks) {
    Record record;
    // A comma does not end a value, but a blank does, so "1 k" gives 1. Quotes around the whole
    // pair keep the blank in "a b".
    record.SchParams = R"(PN=12,a|Value=1 k|"Note=a b"|Blank=)";
    EXPECT_EQ(GetParamValue(record, "pn"), "12,a");
    EXPECT_EQ(GetParamValue(record, "Value"), "1");
    EXPECT_EQ(GetParamValue(record, "Note"), "a b");
    EXPECT_TRUE(CheckForParameter(record, "PN", "12,A"));
    // A parameter that is present with an empty value matches the empty text, while a missing one
    // does not.
    EXPECT_TRUE(CheckForParameter(record, "Blank", ""));
    EXPECT_FALSE(CheckForParameter(record, "Missing", ""));
}

TEST(PlacementComparison, RotationsAreComparedRoundTheCircle) {
    // The difference is taken the short way round: 359.999 is 0.001 from 0 and matches, while
    // 359.98 is 0.02 away and does not. The limit lies between 0.009 and 0.02 degrees.
    const std::tuple<double, double, bool> cases[] = {
        {0, 360, true},  {-90, 270, true},   {359.999, 0, true}, {370, 10, true},
        {0, 180, false}, {10, 10.009, true}, {10, 10.02, false}, {359.98, 0, false},
    };
    for (const auto& [a, b, same] : cases) {
        EXPECT_EQ(CompareRotation(Turned(a), Turned(b)), same) << a << ", " << b;
        // The result must not depend on which of the two records comes first.
        EXPECT_EQ(CompareRotation(Turned(b), Turned(a)), same) << b << ", " << a;
    }
}

TEST(PlacementComparison, NotesEveryDifferenceButThePosition) {
    Record record = Sample();
    Record other = Sample();
    other.Y += 0.5;
    // A distance equal to the tolerance still counts as the same position.
    EXPECT_TRUE(CompareWithObject(record, other, 0.5));
    EXPECT_FALSE(CompareWithObject(record, other, 0.4));
    // The position fits but the side is unchanged, so this is not a change of side.
    EXPECT_FALSE(ChangeSideTest(record, other, 0.5));
    // A difference in position alone leaves no note.
    EXPECT_EQ(record.Comment, "10k");

    other.Top = false;
    other.Rotation = 45.5;
    other.IdfOffset = 6;
    EXPECT_TRUE(ChangeSideTest(record, other, 0.5));
    EXPECT_FALSE(ChangeSideTest(record, other, 0.4));
    // The position still fits, but side, rotation and offset differ, so the records do not match.
    EXPECT_FALSE(CompareWithObject(record, other, 0.5));
    // Notes are added to the first record's own comment, so comparing can change that record.
    // After the three calls above each note stands there once, behind the original text.
    EXPECT_EQ(record.Comment, "10k | Offset Changed | Rotation Changed 90 > 45.5 | Changed Sides");
}

TEST(StepPose, EachCheckHasItsOwnTolerance) {
    // Offsets up to about 0.0001 count as none, whatever their sign. For rotations the limit is
    // far tighter, and 1e-7 already counts.
    EXPECT_FALSE(CheckStepModelForOffsetsAndRotations(Posed({0.00009, -0.00009, 0}, {})));
    EXPECT_TRUE(CheckStepModelForOffsetsAndRotations(Posed({0, 0, -0.00011}, {})));
    EXPECT_TRUE(CheckStepModelForOffsetsAndRotations(Posed({}, {0, 1e-7, 0})));
    // Angles 0.05 away from a quarter turn are accepted, and so is a negative one.
    EXPECT_TRUE(CheckFor90DegreeIncrementRotations(Posed({}, {-90.05, 269.95, 360})));
    EXPECT_FALSE(CheckFor90DegreeIncrementRotations(Posed({}, {0, 0, 45})));
    // 450 is a multiple of 90 but lies beyond a full turn, and it is refused.
    EXPECT_FALSE(CheckFor90DegreeIncrementRotations(Posed({}, {450, 0, 0})));

    const auto adjustment = [](Xyz offsets, Xyz rotations) {
        return Adjust3dPartToMatchEcadOriginAndOrientation(Posed(offsets, rotations), 1.0);
    };
    // The tolerance passed in is 1.0. An offset of 2 exceeds it, while an offset of exactly 1 does
    // not.
    EXPECT_EQ(adjustment({0, 2, 0}, {}), (PartAdjustment{.needed = true, .noOffsets = false}));
    EXPECT_EQ(adjustment({0, 1, 0}, {0, 0, 0.2}), (PartAdjustment{.needed = true, .noRotations = false}));
    // Rotations have a limit of their own, apart from the argument: 0.2 degrees calls for an
    // adjustment and 0.05 does not.
    EXPECT_EQ(adjustment({0, 1, 0}, {0, 0, 0.05}), (PartAdjustment{.needed = false, .noRotations = true}));
}

TEST(StepPose, TheFlagFollowsCopiesAndResets) {
    Record record = Posed({1, 0, 0}, {});
    EXPECT_FALSE(record.HasRotationsOrOffsets);
    // Unlike AddOffsetData, this updates the flag along with the values, and a rotation alone is
    // enough to set it.
    UpdateRotationsAndOffsetsFromObject(record, Posed({}, {0, 0, 90}));
    EXPECT_TRUE(record.HasRotationsOrOffsets);
    ResetRotationsAndOffsets(record);
    // The second check reads the values themselves, so a reset that cleared only the flag would
    // fail.
    EXPECT_FALSE(record.HasRotationsOrOffsets || CheckStepModelForOffsetsAndRotations(record));
}

TEST(PlacementRecord, ScalingTakesEveryLengthButNoAngleOrBody) {
    Record record = Sample();
    ApplyScaleFactorToObject(record, 2);
    EXPECT_EQ(
        ObjectCoordsToString(record),
        "xyz : 3.00, 4.00, 6.00 | Rot : 90.0 | Top |  Height : 8.00 | Bounding Rect : -2.00, -4.00, 16.00, 18.00");
    EXPECT_EQ(DisplayStepModelOffsets(record), "Offsets : 22 | 24 | 26");
    EXPECT_EQ(DisplayStepModelRotations(record), "Rot : 21 | 22.25 | 23");
    EXPECT_EQ(record.SilkScreen.First().X2, 2);
    EXPECT_EQ(record.SilkScreenBottom.First().X2, 4);
    // Bodies keep their size, so they must equal those of a fresh sample.
    EXPECT_EQ(record.Bodies, Sample().Bodies);

    // The offset of 5 was doubled as well, so z is 10 plus the 0.5 passed in. The former z of 6
    // plays no part.
    EXPECT_EQ(AssignPlacementCoords(record, 0.5), (Xyz{3, 4, 10.5}));
    // So small an offset counts as zero. If it were added, Z would not be exactly 0.5.
    record.IdfOffset = 0.0000005;
    AssignZVal(record, 0.5);
    EXPECT_EQ(record.Z, 0.5);
}

TEST(PlacementText, GivesEachValueItsPlace) {
    const Record record = Sample();
    TStringList lines;
    // The list is empty at this point, and the heading line is written before the record's own
    // line.
    DisplayObjectInList(record, lines);
    // The first path is joined from folder, name and extension, and the second is the actual part
    // followed by its configuration. The closing [4] is the number of outline lines.
    EXPECT_THAT(lines, ElementsAre(testing::StartsWith("Des | PackageName | "),
                                   "R1 | 0603 | 10k | /parts/res.part | /made/res.part > Tall | 1.5, 2, 90, 4 | Top | "
                                   "R0603 | Tall | Electrical | Existing Part | 6 | PN=7 | "
                                   "Offsets : 11 12 13 21  22.25  23 | Flex | Has Coord Sys [4]"));
    EXPECT_THAT(DisplayObject({}), testing::EndsWith("Offsets : 0 0 0 0  0  0 | "));
    EXPECT_EQ(ObjectDataToString(record), "Des: R1 |  PackageName : 0603 |  PartNumber : 10k | Electrical | Has UCS");
    // One decimal is shown with the separator passed in, so 22.25 becomes 22,3.
    EXPECT_EQ(ReportAxisRotations(record, {.DecimalSeparator = ','}), "Rx = 21,0 | Ry = 22,3 | Rz = 23,0");

    lines.Clear();
    ReportObjectToList(record, lines);
    EXPECT_THAT(lines, ElementsAre("Designator : R1", "Footprint : R0603", "Package Name : 0603", "Part Number : 10k",
                                   "IDF Type : Electrical", "x : 1.50", "y : 2.00", "z : 3.00", "Rotation : 90.00",
                                   "Layer : Top", "Height : 4.00", "Offset : 5.00", "xl : -1.00", "yl : -2.00",
                                   "xh : 8.00", "yh : 9.00"));
    lines.Clear();
    ReportObjectToList({}, lines);
    // With an empty footprint its line is left out, and the package name moves up from the third
    // line to the second.
    EXPECT_EQ(lines[1], "Package Name : ");
}

TEST(PlacementText, ShowsOutlineBodiesAndAssemblyData) {
    Record record = Sample();
    record.AssemblyData.Add({"Keepout", RectangleOf({0, 0, 1, 1})});
    // The expected text is built with the same list functions, so this test fixes the order of the
    // sections and not their wording: outline, body, then the name and shapes of the assembly
    // data.
    TStringList expected;
    ShowListsToList({record.OutlineList, record.Bodies.First()}, expected);
    expected.Add("Keepout");
    ShowOutlineObjectsToList(record.AssemblyData.First().outline, expected);

    // Must exist before the calls below, since the texts they show are read back from its desktop.
    TestEditor editor;
    ShowObjectShapes(record);
    ShowObjectShapes({});
    // The sample accounts for two texts, one starting with its package name and one with the
    // shapes. The empty record gives only the short message.
    EXPECT_THAT(editor.desktop.BoxTexts(),
                ElementsAre(testing::StartsWith("0603"), LinesToText(expected), "No data to display"));
}

}  // namespace
}  // namespace quorvel::test
