/*
 * Tests writing metafiles through a canvas, reading them back and converting between the enhanced
 * and the 16-bit format. The canvas gathers records and gives up its bytes in Finish, which is
 * called on an rvalue and so comes last. Two helpers pick chosen records out of a file, so that a
 * test can compare exact sequences in file order. Damaged input is built by hand or by altering
 * sample files, and has to end in a MetafileError.
 */
#include <gmock/gmock.h>

#include "platform/metafile/canvas.h"
#include "platform/metafile/conversion.h"
#include "platform/metafile/reader.h"
#include "tests/support/metafiles.h"

namespace quorvel {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::Field;
using testing::HasSubstr;
using testing::ThrowsMessage;

std::vector<Emr> RecordsOfTypes(ByteView emf, std::initializer_list<EmrType> types) {
    std::vector<Emr> records = SplitEmf(emf);
    std::erase_if(records, [&](const Emr& record) { return std::ranges::count(types, record.type) == 0; });
    return records;
}

template <typename Record>
std::vector<Record> WmfRecords(ByteView wmf) {
    std::vector<Record> found;
    ReadWmfRecords(wmf, [&](const MetafileRecord& record) {
        if (const auto* typed = std::get_if<Record>(&record)) {
            found.push_back(*typed);
        }
    });
    return found;
}

/// Ten units to the pixel, y up, with (0, 1000) at the top left.
TMetafileCanvas CoarseCanvas() {
    TMetafileCanvas canvas({.frame = FrameForPixels({200, 100}), .creator = "Maker", .description = "Títle"});
    canvas.SetMode(CanvasMode::Mapping, kAnisotropicMapping);
    // 200 pixels stand for 2000 units across and 100 for -1000 units down: x = 500 is pixel 50,
    // and y = 900 is pixel (900 - 1000) / -10 = 10.
    canvas.SetMapping(MappingPart::ViewportExtent, {200, 100});
    canvas.SetMapping(MappingPart::WindowOrigin, {0, 1000});
    canvas.SetMapping(MappingPart::WindowExtent, {2000, -1000});
    return canvas;
}

TEST(MetafileCanvas, TheHeaderDescribesTheFile) {
    TMetafileCanvas canvas = CoarseCanvas();
    canvas.Use(Pen{.width = 40});
    canvas.Polyline(std::vector<CanvasPoint>{{100, 900}, {500, 300}});
    canvas.Use(Pen{});
    canvas.Ellipse({600, 500, 800, 700});
    const Bytes emf = std::move(canvas).Finish();

    const std::vector<Emr> records = SplitEmf(emf);
    const std::vector<std::int32_t>& header = records.front().fields;
    // The line spans pixels 10 to 50 across and 10 to 70 down. Its pen of 40 units is 4 pixels
    // wide, and half of that on each side gives 8 to 52 and 8 to 72. The ellipse, drawn with the
    // default pen, then moves the right edge to 80.
    EXPECT_THAT(std::span(header).first(4), ElementsAre(8, 8, 80, 72)) << "bounds, with the pen's width";
    EXPECT_THAT(std::span(header).subspan(4, 4), ElementsAre(0, 0, 5292, 2646)) << "frame";
    EXPECT_EQ(header[10], std::ssize(emf));
    EXPECT_EQ(header[11], std::ssize(records));
    EXPECT_EQ(records.back().type, kEmrEnd);
    EXPECT_EQ(ReadEmfHeader(emf).creator, "Maker");
    EXPECT_EQ(ReadEmfHeader(emf).description, "Títle");
}

TEST(MetafileCanvas, EachChangeOfPenCreatesItAnewUnderAFreeHandle) {
    TMetafileCanvas canvas({});
    // The repeated 5 writes nothing. Pen 8 gets handle 2 because 1 is still selected; 1 is deleted
    // once 2 has taken its place, which frees it for the last pen. Deleting first would remove a
    // tool in use.
    for (const int width : {5, 5, 8, 5}) {
        canvas.Use(Pen{.width = width, .colour = 255});
    }
    EXPECT_THAT(RecordsOfTypes(std::move(canvas).Finish(), {kEmrPen, kEmrSelect, kEmrDelete}),
                ElementsAreArray<Emr>({{kEmrPen, {1, 0, 5, 0, 255}},
                                       {kEmrSelect, {1}},
                                       {kEmrPen, {2, 0, 8, 0, 255}},
                                       {kEmrSelect, {2}},
                                       {kEmrDelete, {1}},
                                       {kEmrPen, {1, 0, 5, 0, 255}},
                                       {kEmrSelect, {1}},
                                       {kEmrDelete, {2}}}));
}

TEST(MetafileCanvas, PointsAreShortWhereverTheyFit) {
    TMetafileCanvas canvas({});
    // 32767 is the largest 16-bit coordinate. At 32768 a single value is enough to give the whole
    // record long points.
    for (const int x : {32767, 32768}) {
        const std::vector<CanvasPoint> points{{-32768, 0}, {x, 5}};
        canvas.Polyline(points);
        canvas.Polygon(points);
    }
    EXPECT_THAT(RecordsOfTypes(std::move(canvas).Finish(), {kEmrPolyline, kEmrPolygon, kEmrPolyline16, kEmrPolygon16}),
                ElementsAreArray<Emr>({{kEmrPolyline16, {-32768, 0, 32767, 5, 2, Shorts(-32768, 0), Shorts(32767, 5)}},
                                       {kEmrPolygon16, {-32768, 0, 32767, 5, 2, Shorts(-32768, 0), Shorts(32767, 5)}},
                                       {kEmrPolyline, {-32768, 0, 32768, 5, 2, -32768, 0, 32768, 5}},
                                       {kEmrPolygon, {-32768, 0, 32768, 5, 2, -32768, 0, 32768, 5}}}));
}

TEST(MetafileCanvas, TheRightAndBottomEdgesLieInsideByTheExtentRatio) {
    TMetafileCanvas canvas = CoarseCanvas();
    // Ten units make a pixel, so the second corner moves ten units towards the first: 300 becomes
    // 290, and 100 below 300 becomes 110.
    canvas.Ellipse({100, 300, 300, 100});
    canvas.Ellipse({100, 100, 300, 300});
    EXPECT_THAT(RecordsOfTypes(std::move(canvas).Finish(), {kEmrEllipse}),
                ElementsAreArray<Emr>({{kEmrEllipse, {100, 300, 290, 110}}, {kEmrEllipse, {100, 100, 290, 290}}}));
}

TEST(MetafileCanvas, SquaresOfEverySizeAndOrderAreRestored) {
    for (const int ratio : {0, 1, 10, 19}) {
        // Sides shorter than the ratio, 0 included, must come back as well, although moving an
        // edge of such a box by the ratio would carry it past the opposite one.
        for (int side = 0; side < 45; ++side) {
            for (const CanvasRect box : {CanvasRect{0, side, side, 0}, {0, 0, side, side}, {side, 0, 0, side}}) {
                const FigureBox back = RestoredBox(StoredBox(box, ratio), ratio);
                EXPECT_THAT((std::array{back.left, back.right, std::min(back.top, back.bottom),
                                        std::max(back.top, back.bottom)}),
                            ElementsAre(0, side, 0, side))
                    << "ratio " << ratio;
            }
        }
    }
}

TEST(MetafileReader, RefusesRecordsThatReachPastTheirEnd) {
    const std::vector<Emr> damaged{
        {kEmrLineTo, {1}},
        {kEmrPolyline16, {0, 0, 0, 0, 2, Shorts(1, 1)}},
        {kEmrPolygon, {0, 0, 0, 0, 0x20000001, 1, 1}},  // the size in bytes wraps round to 8
        {kEmrPolygon16, {0, 0, 0, 0, -1}},
        {kEmrFont, {1, -100, 0, 0, 0, 400, 0, 0, Shorts('A', 0)}},
        {kEmrText, {0, 0, 0, 0, 1, 0, 0, 5, 5, 3, 52, Shorts('a', 'b')}},
        {kEmrText, {0, 0, 0, 0, 1, 0, 0, 5, 5, 2, -4, Shorts('a', 'b')}},
    };
    for (const Emr& record : damaged) {
        // A long record follows each damaged one, so bytes read past its end still lie within the
        // file. The reader must therefore check against the record's own size.
        const Bytes emf = MakeEmf({record, {kEmrMapMode, std::vector<std::int32_t>(100)}});
        EXPECT_THAT([&] { ReadEmfRecords(emf, [](const MetafileRecord&) {}); },
                    ThrowsMessage<MetafileError>(HasSubstr("damaged")))
            << record;
    }
}

TEST(MetafileReader, RefusesImpossibleRecordSizes) {
    // A record's size must be at least 8 and a multiple of 4, while 200 reaches past the end of
    // the file. A size of 0 would also keep the reader in the same place.
    for (const int size : {0, 4, 18, 200}) {
        Bytes emf = MakeEmf({{kEmrLineTo, {1, 1}}});
        emf[88 + 4] = static_cast<std::uint8_t>(size);
        EXPECT_THROW(EmfToWmf(emf), MetafileError) << size;
    }
    // Sizes count 16-bit words here, and three are needed for the size and type alone.
    for (const int words : {0, 2, 255}) {
        Bytes wmf = SampleMetafile("shapes.wmf");
        wmf[18] = static_cast<std::uint8_t>(words);
        EXPECT_THROW(WmfToEmf(wmf), MetafileError) << words;
    }
}

TEST(MetafileReader, ARecordOfTypeZeroEndsTheFileOnlyWithTheSizeOfAnEndRecord) {
    const auto u16 = [](ByteView bytes, std::size_t at) { return bytes[at] | bytes[at + 1] << 8; };
    int astray = 0;
    // The second sample has a placeable header of 22 bytes before the usual 18.
    for (const auto& [name, firstRecord] : {std::pair{"shapes.wmf", std::size_t{18}}, {"inkscape.wmf", 22 + 18}}) {
        const Bytes file = SampleMetafile(name);
        // Each wrong size sends the reader to another place in the file. The cases kept are those
        // where the type found there is 0 but the size is not 3, so a reader that went by the type
        // alone would stop without complaint.
        for (std::size_t words = 3; firstRecord + 2 * words + 6 <= file.size(); ++words) {
            const std::size_t landing = firstRecord + 2 * words;
            const bool endsThere = u16(file, landing) == 3 && u16(file, landing + 2) == 0;
            if (u16(file, landing + 4) != 0 || endsThere) {
                continue;
            }
            Bytes damaged = file;
            damaged[firstRecord] = static_cast<std::uint8_t>(words);
            damaged[firstRecord + 1] = static_cast<std::uint8_t>(words >> 8);
            EXPECT_THAT([&] { WmfToEmf(damaged); }, ThrowsMessage<MetafileError>(HasSubstr("damaged")))
                << name << " with a first record of " << words << " words";
            ++astray;
        }
    }
    // Keeps the test from passing on nothing if the loop were to skip its cases.
    EXPECT_GT(astray, 10);
}

TEST(MetafileReader, RefusesAFileThatIsCutShortAnywhere) {
    for (const auto& [name, convert] :
         {std::pair{"shapes.emf", &EmfToWmf}, {"shapes.wmf", &WmfToEmf}, {"inkscape.wmf", &WmfToEmf}}) {
        const Bytes file = SampleMetafile(name);
        EXPECT_NO_THROW(convert(file)) << name;
        for (std::size_t size = 0; size < file.size(); ++size) {
            ASSERT_THROW(convert(ByteView(file).first(size)), MetafileError) << name << " at " << size;
        }
    }
}

TEST(MetafileConversion, TheWindowOfAWmfIsTheFrameAndItsSizeComesBack) {
    const Bytes wmf = EmfToWmf(CoarseCanvas().Finish());

    EXPECT_THAT(WmfRecords<MappingRecord>(wmf), ElementsAre(Field(&MappingRecord::value, CanvasPoint{0, 1000}),
                                                            Field(&MappingRecord::value, CanvasPoint{2000, -1000})));
    std::uint8_t checksum[2] = {};
    // The last word of the placeable header is the XOR of the ten before it, so the eleven
    // together give 0 in both bytes.
    for (std::size_t i = 0; i < 22; ++i) {
        checksum[i % 2] ^= wmf[i];
    }
    EXPECT_THAT(checksum, ElementsAre(0, 0));
    // The 26 words are 9 of header, 5 for each of the two window records, 3 for the end and 4 for
    // the mapping mode.
    EXPECT_THAT(std::span(wmf).subspan(22, 18), ElementsAre(1, 0, 9, 0, 0, 3, 26, 0, 0, 0, 0, 0, 5, 0, 0, 0, 0, 0))
        << "26 words, no objects, and no record longer than 5 words";
    EXPECT_EQ(ReadEmfHeader(WmfToEmf(wmf)).frame, FrameForPixels({200, 100}));
}

TEST(MetafileConversion, CoordinatesBeyond16BitsScaleThePictureDown) {
    // 98301 / 3 is 32767, so the whole picture shrinks by 3: -300 becomes -100 and the pen's width
    // of 30 becomes 10.
    const Bytes wmf = EmfToWmf(MakeEmf({{kEmrPen, {1, 0, 30, 0, 0}}, {kEmrLineTo, {3 * 32767, -300}}}));
    EXPECT_EQ(WmfRecords<LineToRecord>(wmf).at(0).point, (CanvasPoint{32767, -100}));
    EXPECT_EQ(std::get<Pen>(WmfRecords<CreateToolRecord>(wmf).at(0).tool).width, 10);
}

TEST(MetafileConversion, ToolsKeepTheirIdentityThroughBothNumberings) {
    const auto pen = [](int handle, int width) { return Emr{kEmrPen, {handle, 0, width, 0, 0}}; };
    const auto select = [](int handle) { return Emr{kEmrSelect, {handle}}; };
    // The 16-bit format gives a new tool the lowest free slot. Deleting 7 frees the first slot and
    // pen 9 moves in, so selecting the deleted 7 must do nothing rather than pick pen 9. The
    // selections that count are 3, 9 and 3.
    const Bytes emf =
        MakeEmf({pen(7, 70), pen(3, 30), {kEmrDelete, {7}}, pen(9, 90), select(3), select(9), select(7), select(3)});

    std::vector<int> widths;
    for (const Emr& record : RecordsOfTypes(WmfToEmf(EmfToWmf(emf)), {kEmrPen})) {
        widths.push_back(record.fields[2]);
    }
    EXPECT_THAT(widths, ElementsAre(30, 90, 30));
}

TEST(MetafileConversion, ClockwiseArcsAreTurnedRoundAndTextKeepsWhatItsCodePageHas) {
    TMetafileCanvas canvas({});
    // The 16-bit format draws arcs counterclockwise, so the same curve needs its two ends
    // exchanged.
    canvas.SetMode(CanvasMode::ArcDirection, kClockwiseArcs);
    canvas.Arc({0, 0, 20, 20}, {20, 10}, {10, 0});
    canvas.TextOut({3, 4}, u"5€ µΩ");
    const Bytes wmf = EmfToWmf(std::move(canvas).Finish());

    const ArcRecord arc = WmfRecords<ArcRecord>(wmf).at(0);
    EXPECT_EQ(arc.box, (CanvasRect{0, 0, 20, 20}));
    EXPECT_EQ(arc.start, (CanvasPoint{10, 0}));
    const TextRecord text = WmfRecords<TextRecord>(wmf).at(0);
    EXPECT_EQ(text.text, u"5€ µ?");
    EXPECT_EQ(text.reference, (CanvasPoint{3, 4}));
}

}  // namespace
}  // namespace quorvel
