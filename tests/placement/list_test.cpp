/*
 * Checks the operations on a whole list of placement records: growing, lookup, sorting,
 * transforms, handing values on between records, and package naming. Most tests fill one text
 * field through RecordsWith, run an operation and read a single field back through Column, so the
 * expected values stand in record order. Where a function can take a PlacementIndex, its answer
 * must match that of a plain scan. Many expectations turn on whether names are compared exactly or
 * ignoring case, which differs from one function to the next.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <random>

#include "placement/list/lookups.h"
#include "placement/list/packages.h"
#include "placement/list/placement_index.h"
#include "placement/list/placement_list.h"
#include "placement/list/placement_transforms.h"
#include "placement/list/propagation.h"
#include "placement/list/sorting.h"
#include "tests/support/near.h"

namespace quorvel::test {
namespace {

using testing::ElementsAre;
using Record = TIdfPartPlacementObject;
using Records = TIdfPartPlacementObjectList;
using TextField = std::string Record::*;

/// One record for each value. Unless `field` is the designator, they are called P0, P1 and so on.
Records RecordsWith(TextField field, const TStringList& values) {
    Records list;
    for (const std::string& value : values) {
        // The count is read before the record is added, so the first name is P0. When the field is
        // the designator, the value then replaces that name.
        list.GetPartRecord(list.AddPartbyDes(fmt::format("P{}", list.Count()))).*field = value;
    }
    return list;
}

// Takes a pointer to a member or a callable. References are stripped from the result type, so the
// vector holds copies that do not depend on the list afterwards.
template <typename Member>
auto Column(const Records& list, Member member) {
    std::vector<std::remove_cvref_t<std::invoke_result_t<Member, const Record&>>> values;
    for (const Record& record : list) {
        values.push_back(std::invoke(member, record));
    }
    return values;
}

TEST(PlacementList, GrowsByCopiesEvenOfItself) {
    Records list;
    // This reference is used again after the list has grown, so adding records must not move those
    // already there.
    const Record& first = list.GetPartRecord(list.AddPartbyPackageName("0603"));
    list.AddPartbyDes("R2");
    // The list must stop at the two records it held at the start. It then has four, which is why
    // the next record gets index 4.
    list.AddFromList(list);
    EXPECT_EQ(list.AddFromRecord(first), 4);
    EXPECT_THAT(Column(list, &Record::PackageName), ElementsAre("0603", "", "0603", "", "0603"));
    // Adding by package name does not fill in the footprint.
    EXPECT_EQ(first.Footprint, "");
    list.FreeObjectsInList();
    EXPECT_THROW(list.GetPartRecord(0), std::out_of_range);
}

TEST(PlacementLookups, FindTheFirstRecordByTheirOwnField) {
    // Each lookup is paired with the one field it may read. The other listed fields stay empty, so
    // a lookup that read the wrong one would find nothing.
    const std::pair<int (*)(const Records&, std::string_view), TextField> ignoringCase[] = {
        {GetIndexOfPackageName, &Record::PackageName}, {GetIndexOfDisplayName, &Record::DisplayName},
        {GetIndexOfFootprint, &Record::Footprint},     {GetIndexOfPartName, &Record::PartName},
        {GetIndexOfUniqueId, &Record::UniqueId},       {GetIndexOfComment, &Record::Comment},
        {GetIndexOfActualPart, &Record::ActualPart},
    };
    for (const auto& [lookup, field] : ignoringCase) {
        // For "soic8" the answer is 1: SOIC is only a beginning of the name, and SOIC8 matches in
        // another case before the exact spelling is reached.
        const Records list = RecordsWith(field, {"SOIC", "SOIC8", "soic8"});
        EXPECT_EQ(lookup(list, "soic8"), 1);
        EXPECT_EQ(lookup(list, "8"), kNotFound);
    }
    // Designators are compared exactly, so R1 is passed over for r1.
    EXPECT_EQ(GetIndexOfDes(RecordsWith(&Record::Des, {"R1", "r1"}), "r1"), 1);
    // Only the extension is dropped. The folder still counts, so /b/r.part does not match /a/r.
    EXPECT_EQ(GetIndexOfActualPartNoExt(RecordsWith(&Record::ActualPart, {"/b/r.part", "/a/R.part"}), "/a/r"), 1);
    // Name and value must both match, ignoring case: X=a has the right value under another name.
    EXPECT_EQ(GetIndexOfPartBySchParameterNameAndValue(RecordsWith(&Record::SchParams, {"X=a", "PN=A"}), "pn", "a"), 1);

    // Only the text after the last backslash or colon is compared, and its case counts. All three
    // ids come down to DEF, which passes over the first record's def.
    const Records sources = RecordsWith(&Record::SourceUniqueId, {R"(\DEF\def)", R"(\ABC\DEF)"});
    for (const char* id : {"DEF", R"(\XYZ\DEF)", "X:DEF"}) {
        EXPECT_EQ(GetIndexOfSchUniqueId(sources, id), 1) << id;
    }
}

TEST(PlacementLookups, AnswerForADesignatorOrWithOne) {
    Records list;
    list.Add({"R1", "0603", "1k", {}, 0, true});
    Record& second = list.GetPartRecord(list.Add({"R2", "0603", "2k", {}, 0, true}));
    second.PackageName = "P0603";
    second.PartConfig = "Tall";
    second.PartName = "Res";
    // Called once the package name is set, because the attribute name joins the designator and the
    // package name into R2_P0603.
    AssignPartAttributeName(second);
    const auto valuesFor = [&](const char* des) {
        return TStringList{GetConfigForDes(list, des), GetCommentForDes(list, des), GetPackageNameForDes(list, des),
                           GetFootprintForDes(list, des)};
    };
    EXPECT_THAT(valuesFor("R2"), ElementsAre("Tall", "2k", "P0603", "0603"));
    // An unknown designator gives empty texts instead of an error.
    EXPECT_THAT(valuesFor("R3"), testing::Each(""));
    // Both records have the footprint 0603, taken from the package they were made with, and the
    // later one is the answer.
    EXPECT_EQ(GetDesForFootprint(list, "0603"), "R2");
    EXPECT_EQ(GetDesForPartName(list, "RES"), "R2");
    EXPECT_EQ(GetDesForPartName(list, "Cap"), "");
    EXPECT_EQ(GetIndexOfPackageNameAndPartNumber(list, "p0603", "2K"), 1);
    // Package name and part number must match in one record: here R1 has the package 0603 and R2
    // the number 2k.
    EXPECT_EQ(GetIndexOfPackageNameAndPartNumber(list, "0603", "2k"), kNotFound);
    EXPECT_TRUE(AttributeNameExists(list, "R2_P0603"));
    // Attribute names are compared exactly, unlike the package name and part number above.
    EXPECT_FALSE(AttributeNameExists(list, "r2_P0603"));
    EXPECT_TRUE(DesPrefixInUse(list, 'R'));
    EXPECT_FALSE(DesPrefixInUse(list, 'r'));
}

TEST(PlacementLookups, TheIndexFindsWhatTheScanFinds) {
    std::mt19937 random(1);
    // Four letters and a hundred numbers give 400 possible names, so searches meet duplicates,
    // names that differ only in case, and names not in the list.
    const auto name = [&] { return fmt::format("{}{}", "RrCc"[random() % 4], random() % 100); };
    Records list;
    const auto grow = [&] {
        list.GetPartRecord(list.Add({name(), name(), "", {}, 0, true})).SourceUniqueId = name() + '\\' + name();
    };
    for (int i = 0; i < 100; ++i) {
        grow();
    }
    PlacementIndex byDes = PlacementIndex::ByDes(list);
    PlacementIndex byPackage = PlacementIndex::ByPackageName(list);
    // The match rule has to agree with the scan it stands in for: GetIndexOfSchUniqueId also
    // compares just the last id.
    PlacementIndex bySource(list, &Record::SourceUniqueId, KeyMatch::kLastId);
    for (int i = 0; i < 500; ++i) {
        const std::string key = name();
        ASSERT_EQ(byDes.Find(key), GetIndexOfDes(list, key)) << key;
        ASSERT_EQ(byPackage.Find(key), GetIndexOfPackageName(list, key)) << key;
        ASSERT_EQ(bySource.Find("X:" + key), GetIndexOfSchUniqueId(list, "X:" + key)) << key;
        // FindAll must return as many records as have exactly this designator, not only the first.
        ASSERT_EQ(std::ssize(byDes.FindAll(key)), std::ranges::count(Column(list, &Record::Des), key)) << key;
        grow();
        // An index does not notice that the list has grown. Each one has to be told before the
        // next round, or it would miss the new record that the scan can see.
        for (PlacementIndex* index : {&byDes, &byPackage, &bySource}) {
            index->AddNewRecords(list);
        }
    }
}

TEST(PlacementSorting, IsNaturalAndStableByEveryKey) {
    // The field beside each function is the one it sorts by: the part number sort reads Comment,
    // and the part name sort reads ActualPart.
    const std::pair<void (*)(Records&), TextField> sorts[] = {
        {SortByDesignator, &Record::Des},          {SortBydesignatorComplex, &Record::Des},
        {SortByPackageName, &Record::PackageName}, {SortByIdfPartNumber, &Record::Comment},
        {SortByPartName, &Record::ActualPart},     {SortByFootprint, &Record::Footprint},
    };
    const TStringList keys = {"R10", "R2", "C3", "R1"};
    constexpr int kCount = 40;  // Short lists come out stable from any sort.
    std::vector<int> expected;
    // These are positions in keys in natural order: C3, R1, R2, R10, where R2 precedes R10 because
    // digits are compared as numbers. Records with equal keys keep their order, so the result
    // starts 2, 6, 10 and goes on to 3, 7, 11.
    for (const int key : {2, 3, 1, 0}) {
        for (int i = key; i < kCount; i += keys.Count()) {
            expected.push_back(i);
        }
    }
    for (const auto& [sort, field] : sorts) {
        Records list;
        for (int i = 0; i < kCount; ++i) {
            Record& record = list.GetPartRecord(list.Add({}));
            record.*field = keys[i % keys.Count()];
            // Remembers where the record started, so that its move can be read back after sorting.
            record.PlaceSectionIndex = i;
        }
        sort(list);
        // This mode must leave the order as the first sort made it.
        SortListAlphaNumeric(list, smNONE);
        EXPECT_EQ(Column(list, &Record::PlaceSectionIndex), expected);
    }
}

TEST(PlacementSorting, ANewOrderMustNameEachRecordOnce) {
    // In turn these are too short, name a record twice, go past the end, and go below zero.
    const std::vector<int> wrong[] = {{0, 1}, {0, 1, 1}, {2, 0, 3}, {2, 0, -1}};
    for (const std::vector<int>& order : wrong) {
        Records list = RecordsWith(&Record::Des, {"R1", "R2", "R3"});
        EXPECT_THROW(list.Reorder(order), std::invalid_argument);
        // A refused order leaves the list as it was, so the order has to be checked before any
        // record is moved.
        EXPECT_THAT(Column(list, &Record::Des), ElementsAre("R1", "R2", "R3"));
    }
    Records list = RecordsWith(&Record::Des, {"R1", "R2", "R3"});
    // Each entry is the old index of the record wanted at that place: the 2 in front brings R3 to
    // the front.
    list.Reorder({2, 0, 1});
    EXPECT_THAT(Column(list, &Record::Des), ElementsAre("R3", "R1", "R2"));
}

TEST(PlacementSorting, PartsGoByFileNameAndTheComplexSortOrdersLeadingZeros) {
    // The folders would give the opposite order, so only the file names a.part and z.part can
    // explain the result.
    Records parts = RecordsWith(&Record::ActualPart, {"/a/z.part", "/z/a.part"});
    SortByPartName(parts);
    EXPECT_THAT(Column(parts, &Record::Des), ElementsAre("P1", "P0"));

    // R1 comes first here, so a sort that took R01 and R1 as equal would leave them the wrong way
    // round.
    Records zeros = RecordsWith(&Record::Des, {"R1", "R01"});
    SortBydesignatorComplex(zeros);
    EXPECT_THAT(Column(zeros, &Record::Des), ElementsAre("R01", "R1"));
}

TEST(PlacementTransforms, PositionsAndOutlinesMoveApart) {
    Records list;
    Record& record = list.GetPartRecord(list.Add({"R1", "", "", {1, 2}, 0, true}));
    record.OutlineList.AddLine({1, 0}, {2, 0});
    record.XOffset = 1;
    // The factors are different primes, so each result shows which calls reached the value. X is 1
    // * 2 * 5 + 100 = 110, the outline's x is 1 * 3 * 5 + 300 = 315, and the model offset is 1 * 2
    // * 5 * 7 = 70, untouched by both position offsets.
    ApplyFactor(list, 2);
    ApplyScaleFactorToOutlines(list, 3);
    ApplyFactorToObjects(list, 5);
    ApplyScaleFactorToStepModelOffsetsForList(list, 7);
    ApplyOffset(list, {100, 200});
    ApplyOffsetToOutlines(list, {300, 400});
    EXPECT_EQ((Point{record.X, record.Y}), (Point{110, 220}));
    EXPECT_EQ(record.OutlineList.First().Start(), (Point{315, 400}));
    EXPECT_EQ(record.XOffset, 70);
}

TEST(PlacementTransforms, RotationsDependOnTheSide) {
    Records list;
    for (const auto& [rotation, top] : {std::pair{360.0, true}, {-360.0, false}, {359.5, true}, {30.0, false}}) {
        list.GetPartRecord(list.Add({"", "", "", {}, 0, top})).Rotation = rotation;
    }
    // Full turns become 0 first, and then each bottom record gets 180 minus its angle: -360
    // becomes 0 and then 180, and 30 becomes 150. Top records keep their normalised angle.
    NormaliseRotations(list);
    UpdateForVudedoBottomPlacement(list);
    EXPECT_THAT(Column(list, &Record::Rotation), ElementsAre(0, 180, 359.5, 150));
}

TEST(PlacementTransforms, AnOutlineIsTurnedBackAndOnTheBottomMirrored) {
    Records list;
    for (const bool top : {true, false}) {
        const int index = list.Add({"", "", "", {}, 90, top});
        list.GetPartRecord(index).OutlineList.AddLine({0, 0}, {1, 2});
        XformOutline(list, index, {0, 0});
    }
    // Turning back by 90 degrees takes (x, y) to (y, -x), so (1, 2) ends at (2, -1). The match is
    // approximate because the sine and cosine of such an angle are not exact in floating point.
    EXPECT_THAT(list.GetPartRecord(0).OutlineList.First().End(), NearPoint({2, -1}));
    EXPECT_THAT(list.GetPartRecord(1).OutlineList.First().End(), NearPoint({-1, 2}));
}

TEST(PlacementTransforms, OnlyThePackagesFirstRecordHasItsBodiesScaled) {
    Records list = RecordsWith(&Record::PackageName, {"so8", "0603", "SO8"});
    for (Record& record : list) {
        record.Bodies.Add(EmptyListLike({.fBodyHeight = 1}));
    }
    // so8 and SO8 are one package here, so the third record's body keeps its height of 1.
    ApplyScaleFactorToPartBodies(list, 2);
    EXPECT_THAT(Column(list, [](const Record& record) { return record.Bodies.First().fBodyHeight; }),
                ElementsAre(2, 2, 1));
}

/// From record 1, only record 4 is both later and named exactly alike.
const TStringList kKeys = {"A", "A", "a", "B", "A"};

// Runs one hand-on function by scan and by index, and expects the same outcome. Record 0 is
// earlier and record 2 is spelt "a", so neither may change. The index ignores case and therefore
// offers record 2 as well, which the function has to leave out by itself.
template <typename Value>
void ExpectHandedOn(void (*propagate)(Records&, int, const PlacementIndex*), TextField key, Value Record::*field,
                    Value value) {
    for (const bool indexed : {false, true}) {
        Records list = RecordsWith(key, kKeys);
        const PlacementIndex byName(list, key, KeyMatch::kIgnoringCase);
        list.GetPartRecord(1).*field = value;
        propagate(list, 1, indexed ? &byName : nullptr);
        EXPECT_THAT(Column(list, field), ElementsAre(Value{}, value, Value{}, Value{}, value)) << indexed;

        // An index over another text would lead to the wrong records, so it must be refused even
        // though it belongs to the same list.
        const PlacementIndex byAnotherText = PlacementIndex::ByDes(list);
        EXPECT_THROW(propagate(list, 1, &byAnotherText), std::invalid_argument);
    }
}

TEST(PlacementPropagation, ReachesLaterRecordsOfExactlyTheSameName) {
    // A std::string, since the template deduces its value type from both the field and the value,
    // and a plain literal would not agree with the field.
    const std::string part = "/a.part";
    ExpectHandedOn(UpdateOtherPackageNamesWithHeight, &Record::PackageName, &Record::Height, 2.0);
    ExpectHandedOn(UpdateOtherCommentsWithHeight, &Record::Comment, &Record::Height, 2.0);
    ExpectHandedOn(UpdateOtherPackageNamesWithStepData, &Record::PackageName, &Record::ZRot, 90.0);
    ExpectHandedOn(UpdateOtherPartsWithOriginAdjustment, &Record::ActualPart, &Record::YOffset, 2.0);
    ExpectHandedOn(UpdateOtherPartsWithSameParameterValueWithActualPart, &Record::PartName, &Record::ActualPart, part);
    ExpectHandedOn(UpdateOtherPartsWithSameFootprintsWithActualPart, &Record::Footprint, &Record::ActualPart, part);

    Records list = RecordsWith(&Record::Footprint, kKeys);
    // Stores the path in the record itself too, then hands it on to the later records with the
    // same footprint.
    PostStepModelSaveActions(list, 1, part);
    EXPECT_THAT(Column(list, &Record::ActualPart), ElementsAre("", part, "", "", part));
}

TEST(PlacementPropagation, AModelReplacesTheOthersButAMissingOneDoesNot) {
    Records list = RecordsWith(&Record::PackageName, {"A", "A"});
    SharedBytes& source = list.GetPartRecord(0).StepModel;
    SharedBytes& later = list.GetPartRecord(1).StepModel;
    later = SharedBytes("old");
    // The source has no model yet, and that emptiness must not wipe out the model already held by
    // the later record.
    UpdateOtherPackageNamesWithStepData(list, 0);
    EXPECT_EQ(later.Content(), "old");
    source = SharedBytes("new");
    UpdateOtherPackageNamesWithStepData(list, 0);
    // Adding to the source after the hand-on must not show up in the later record, even if the two
    // share their bytes until then.
    source.Append(SharedBytes("afterwards"));
    EXPECT_EQ(later.Content(), "new");
}

TEST(PlacementPropagation, ShapesComeFromTheFirstRecordOfAPart) {
    Records list = RecordsWith(&Record::PartName, {"A", "a", "A", "a"});
    list.GetPartRecord(0).OutlineList = RectangleOf({0, 0, 1, 1});
    list.GetPartRecord(0).Bodies = {EmptyListLike({.fBodyHeight = 3})};
    list.GetPartRecord(1).OutlineList.AddLine({0, 0}, {1, 1});
    list.GetPartRecord(2).OutlineList.AddLine({0, 0}, {1, 1});
    UpdateOtherEntriesWithOutlinesByPartName(list);
    // Record 0's four lines are added to the one line that record 2 already has, which makes 5.
    // The records spelt "a" keep 1 and 0 lines: record 0 is the first of the part in any case, and
    // its shapes go only to records spelt as it is.
    EXPECT_THAT(Column(list, [](const Record& record) { return record.OutlineList.Count(); }), ElementsAre(4, 1, 5, 0));
    EXPECT_EQ(list.GetPartRecord(2).Bodies, list.GetPartRecord(0).Bodies);
}

TEST(PlacementPropagation, SilkscreensGoToThePackageAsItIsFirstSpelt) {
    Records list = RecordsWith(&Record::PackageName, {"B", "A", "a", "A"});
    const PlacementIndex byPackage = PlacementIndex::ByPackageName(list);
    // The cast gives both elements one pointer type, which the braced list needs. With two rounds,
    // each silkscreen is added twice.
    for (const PlacementIndex* byName : {static_cast<const PlacementIndex*>(nullptr), &byPackage}) {
        // The name is looked up ignoring case and finds record 1, spelt "A". The lines then go to
        // records 1 and 3 but not to record 2, although that one is spelt as asked.
        AddSilkScreenByPackageName(list, "a", RectangleOf({0, 0, 1, 1}), byName);
        AddSilkScreenByPackageName(list, "unknown", RectangleOf({0, 0, 1, 1}), byName);
        AddBottomSilkScreenByPackageName(list, "B", RectangleOf({0, 0, 1, 1}), byName);
    }
    const auto summary = [](const Record& record) {
        return fmt::format("{} {}{}/{}", record.SilkScreen.fListName.str(), record.SilkScreen.fAttributeName.str(),
                           record.SilkScreen.Count(), record.SilkScreenBottom.Count());
    };
    // A8/0 reads as the attribute name A, eight top lines from two rectangles of four, and no
    // bottom lines. An unknown package changes nothing.
    EXPECT_THAT(Column(list, summary),
                ElementsAre("SilkScreen 0/8", "SilkScreen A8/0", "SilkScreen 0/0", "SilkScreen A8/0"));
}

TEST(PlacementPackages, AreCountedAndListedIgnoringCase) {
    Records list = RecordsWith(&Record::PackageName, {"A", "W=1", "a", "W=1", "B"});
    AssignUniquePackageNames(list);
    // The number counts earlier records of the same package in any case, while each name keeps its
    // own spelling. W=1 shows that an equals sign in a name is not taken as a separator.
    EXPECT_THAT(Column(list, &Record::UniquePackageName), ElementsAre("A_0", "W=1_0", "a_1", "W=1_1", "B_0"));

    // An entry already there keeps its index 9 and its spelling. New packages are added with the
    // index of their first record, so A gets 0 and the later "a" adds nothing.
    List<PackageEntry> packages = {{"w=1", 9}};
    GetPlaceListOfParts(list, packages);
    EXPECT_EQ(packages, (List<PackageEntry>{{"w=1", 9}, {"A", 0}, {"B", 4}}));

    SetAsMechPart(list, "a");
    EXPECT_THAT(Column(list, &Record::IsElectrical), ElementsAre(false, true, false, true, true));
}

TEST(PlacementPackages, ALeadingCommentCharacterIsReplaced) {
    Records list = RecordsWith(&Record::Comment, {"#SOT23", "SOT#23", ""});
    // The values were stored as part numbers, and the exchange turns them into package names for
    // the check.
    ExchangePackageNameAndPartNumbers(list);
    TStringList log;
    CheckPackagesNamesForCommentCharAndFix(list, log);
    // Only a # at the start is replaced. One inside the name stays and an empty name passes, so
    // the log has a single line.
    EXPECT_THAT(Column(list, &Record::PackageName), ElementsAre("_SOT23", "SOT#23", ""));
    EXPECT_THAT(log, ElementsAre("Re-named package name for P0 to : _SOT23 | Starts with IDF comment Character - #"));
}

}  // namespace
}  // namespace quorvel::test
