#include <gtest/gtest.h>

#include "platform/metafile/conversion.h"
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

    clipboard.Clear();
    clipboard.Put(kEnhancedMetafile, emf);
    EXPECT_EQ(clipboard.Get(kMetafilePicture), EmfToWmf(emf));

    clipboard.SetText("note");
    EXPECT_FALSE(clipboard.HasFormat(kEnhancedMetafile));
    EXPECT_EQ(standin::FileClipboard(folder / "clipboard").GetText(), "note");
}

}  // namespace
}  // namespace quorvel::test
