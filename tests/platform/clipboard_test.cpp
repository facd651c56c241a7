/*
 * Exercises a clipboard whose contents are files in a folder, and the scope that opens and closes
 * a clipboard. What is put in is held in the format given, and a request for the other metafile
 * format is answered by converting it. A replacement takes effect as a whole or not at all. A
 * second clipboard object on the same folder sees the same contents.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <stdexcept>

#include "platform/metafile/conversion.h"
#include "platform/metafile/reader.h"
#include "standin/desktop/file_clipboard.h"
#include "tests/support/files.h"

namespace quorvel::test {
namespace {

using enum ClipboardFormat;

/// A 16-bit metafile of a header and the closing record.
const Bytes kEmptyWmf = {1, 0, 9, 0, 0, 3, 12, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0};

TEST(ClipboardTest, OffersEitherMetafileFormatForTheOther) {
    const TempFolder folder;
    standin::FileClipboard clipboard(folder / "clipboard");
    EXPECT_FALSE(clipboard.HasFormat(kMetafilePicture));

    clipboard.Put(kMetafilePicture, kEmptyWmf);
    ASSERT_TRUE(clipboard.HasFormat(kEnhancedMetafile));
    const Bytes emf = clipboard.Get(kEnhancedMetafile).value();
    EXPECT_EQ(emf, WmfToEmf(kEmptyWmf));
    EXPECT_EQ(clipboard.Get(kMetafilePicture), kEmptyWmf);
    EXPECT_FALSE(clipboard.HasFormat(kBitmap));

    // Without the clearing, the picture put in first might answer the request below unconverted.
    clipboard.Clear();
    clipboard.Put(kEnhancedMetafile, emf);
    EXPECT_EQ(clipboard.Get(kMetafilePicture), EmfToWmf(emf));

    clipboard.SetText("note");
    EXPECT_FALSE(clipboard.HasFormat(kEnhancedMetafile));
    EXPECT_EQ(standin::FileClipboard(folder / "clipboard").GetText(), "note");
}

TEST(ClipboardTest, AReplacementThatCannotBeWrittenLeavesTheOldContentsWithTheFileAndTheReason) {
    const TempFolder folder;
    standin::FileClipboard clipboard(folder / "clipboard");
    clipboard.Replace({{kText, Bytes{'o', 'l', 'd'}}, {kMetafilePicture, kEmptyWmf}});

    const Bytes small(100, 1);
    const Bytes large(5000, 2);
    // The limit of 1000 bytes lets the picture of 100 through and stops the one of 5000. Each
    // format is the oversized one in turn, so the old contents must survive whichever of the two
    // files fails.
    for (const ClipboardContents& contents :
         {ClipboardContents{{kMetafilePicture, small}, {kEnhancedMetafile, large}},
          ClipboardContents{{kMetafilePicture, large}, {kEnhancedMetafile, small}}}) {
        try {
            // Lives inside the try block, so the limit is gone before the last replacement, which
            // writes 5000 bytes.
            const FileSizeLimit limit(1000);
            clipboard.Replace(contents);
            ADD_FAILURE() << "a file larger than the limit was written";
        } catch (const FileError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("/clipboard/picture."));
            EXPECT_THAT(error.what(), testing::HasSubstr("File too large"));
        }
        EXPECT_EQ(clipboard.GetText(), "old");
        EXPECT_EQ(clipboard.Held(kMetafilePicture), kEmptyWmf);
        EXPECT_FALSE(clipboard.Holds(kEnhancedMetafile));
        EXPECT_EQ(SortedEntryNames(folder / "clipboard"), TStringList({"picture.wmf", "text.txt"}));
    }

    clipboard.Replace({{kEnhancedMetafile, large}});
    EXPECT_EQ(SortedEntryNames(folder / "clipboard"), TStringList({"picture.emf"}));
    EXPECT_EQ(clipboard.Held(kEnhancedMetafile), large);
}

TEST(ClipboardTest, AMetafileLargerThanTheLimitIsRefusedWithItsSizeBeforeItIsRead) {
    const TempFolder folder;
    standin::FileClipboard clipboard(folder / "clipboard");
    clipboard.Put(kMetafilePicture, kEmptyWmf);
    // Sets the length without having to build a picture of that size; one byte over the limit is
    // enough to be refused.
    std::filesystem::resize_file(folder / "clipboard/picture.wmf", kMetafileFileLimit + 1);
    EXPECT_THAT([&] { clipboard.Held(kMetafilePicture); },
                testing::ThrowsMessage<FileError>(testing::HasSubstr(
                    "picture.wmf\": it holds 100000001 bytes, more than the 100000000 bytes that are read")));
}

/// Holds nothing, and cannot be closed.
class StuckClipboard final : public Clipboard {
public:
    void Clear() override {}
    void Put(ClipboardFormat, ByteView) override {}
    std::optional<Bytes> Held(ClipboardFormat) const override { return std::nullopt; }
    bool Holds(ClipboardFormat) const override { return false; }

    int opened = 0;

private:
    void Open() override { ++opened; }
    void Close() override { throw std::runtime_error("cannot close"); }
};

TEST(ClipboardTest, AFailedCloseIsReportedUnlessAnotherErrorCameFirst) {
    StuckClipboard clipboard;
    const auto paste = [&](bool fail) {
        // If the destructor threw while the error below unwinds the stack, the program would be
        // terminated. The scope therefore has to swallow the failed close in that case and let it
        // out in the other.
        const ClipboardScope open(clipboard);
        if (fail) {
            throw std::domain_error("first");
        }
    };

    EXPECT_THROW(paste(true), std::domain_error);
    EXPECT_THROW(paste(false), std::runtime_error);
    EXPECT_THROW(clipboard.SetText("note"), std::runtime_error);
    // Two pastes and SetText, which opens the clipboard itself.
    EXPECT_EQ(clipboard.opened, 3);
}

}  // namespace
}  // namespace quorvel::test
