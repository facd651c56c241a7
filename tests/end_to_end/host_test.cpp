// The real quorvel-host with the real plug-in library.
#include <dlfcn.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <future>

#include "base/files.h"
#include "base/folder_lock.h"
#include "standin/desktop/file_clipboard.h"
#include "tests/support/editor.h"
#include "tests/support/files.h"
#include "tests/support/host_run.h"
#include "tests/support/metafiles.h"

namespace quorvel::test {
namespace {

using testing::AllOf;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// One slanting track on layer 1, enough for a copy to have something to draw and for a saved board
// to contain "track".
constexpr char kOneTrack[] = R"({"kind": "board", "objects": [
    {"kind": "track", "layer": 1, "x1": 1000000, "y1": 1000000, "x2": 6000000, "y2": 3000000, "width": 100000}]})";

// Writes the input board before each test but not saved.json, so the existence of that file tells
// whether a run saved.
class HostTest : public testing::Test, public HostRunner {
protected:
    HostTest() { WriteFileText(board, kOneTrack); }

    const std::string board = home / "board.json";
    const std::string saved = home / "saved.json";
};

TEST_F(HostTest, TheLibraryExportsItsFactoryAloneAndTheTerminalNeedsNoQt) {
    // nm prints address, type and name on a line. The space before PluginFactory makes the match
    // cover the whole name, so a C++ mangled name that merely contains it would fail, as would a
    // second exported symbol.
    const ProgramRun symbols = RunProgram({"nm", "--dynamic", "--defined-only", BinaryPath("libquorvel.so")});
    EXPECT_THAT(TextToLines(symbols.out), ElementsAre(EndsWith(" PluginFactory")));

    // LD_DEBUG=files makes the dynamic loader report on the error stream what it loads. Looking
    // for libquorvel.so first proves that the report is there, without which the absence of libQt
    // would mean nothing.
    const ProgramRun loads = RunProgram({"env", "LD_DEBUG=files", BinaryPath("quorvel-host"), "--list"});
    EXPECT_THAT(loads.err, AllOf(HasSubstr("libquorvel.so"), Not(HasSubstr("libQt"))));
}

// Loads the library into the test process itself, so the factory's contract can be checked without
// the host program.
TEST(PluginLibraryTest, TheFactoryGivesAModuleOnlyForAClient) {
    // The library stays loaded: the modules that it made run its code until they go.
    void* const library = dlopen(BinaryPath("libquorvel.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    auto* const factory = reinterpret_cast<TPluginFactory*>(dlsym(library, kPluginFactoryName));
    ASSERT_NE(factory, nullptr);

    // The editor is declared before the module because locals are destroyed in reverse order: the
    // module goes first, while the client that it was given still exists.
    TestEditor editor;
    ServerModulePtr module;
    // Without a client the factory must report an error and leave the caller's pointer null.
    EXPECT_EQ(factory(nullptr, &module), kFactoryUnexpected);
    EXPECT_EQ(module, nullptr);

    EXPECT_EQ(factory(&editor.editor, &module), kFactoryOk);
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(module->GetModuleName(), "QuorvelAd19");
    EXPECT_EQ(module->GetCommandNames().Count(), 9);
}

// The order is part of the check, since ElementsAre compares line by line. The same number, 9, is
// expected of the module's own command list above.
TEST_F(HostTest, ListPrintsTheNineCommandsInOrder) {
    const ProgramRun run = RunHost({"--list"});
    EXPECT_EQ(run.status, 0) << run;
    EXPECT_THAT(TextToLines(run.out),
                ElementsAre("CopyToWindowsClipBoard", "CopyFromPcbLibraryToWindowsClipBoard",
                            "CreateEmfFromSelectedObjects", "PlaceQuorvelGraphic", "PasteFromWindowsClipBoard",
                            "PasteFromWindowsClipBoardToPcbLibrary", "QuorvelPreferences", "Help", "AboutQuorvel"));
}

TEST_F(HostTest, AboutDescribesTheLibraryAndCopiesOnYes) {
    const std::string clipboard = home / "clipboard/text.txt";
    const ProgramRun run = RunHost({"--no", "AboutQuorvel"});
    EXPECT_EQ(run.status, 0) << run;
    // The version must begin with a digit other than 0, and the date with a four-digit year and a
    // hyphen, so the test does not depend on the day of the build.
    EXPECT_THAT(run.out, ContainsRegex("Name: QuorvelAd19\nDll : libquorvel.so\n.*Version : [1-9].*\nDate: [0-9]{4}-"));
    EXPECT_FALSE(FileExists(clipboard));

    RunHost({"--yes", "AboutQuorvel"});
    // The run with --no printed the description, then the question and its answer. Adding those
    // last two lines to the text that the run with --yes copied must give the same output, so the
    // clipboard holds the description and nothing of the dialog.
    EXPECT_EQ(ReadFileText(clipboard) + "Do you want to copy this to the Windows Clipboard?\nNo\n", run.out);
}

TEST_F(HostTest, AnInstallationInASystemFolderIsAPlugInHoweverOddItsPath) {
    // The folder's name looks like a library's, and the part below it is 220 characters long:
    // within the 255 that Linux allows for one name, but enough to make the whole path unusually
    // long.
    const std::string folder = home / ("System.dll/" + std::string(220, 'x'));
    ForceDirectories(folder);
    // Only the program and its library are copied. The help pages stay behind, which is why Help
    // is expected to say that its HTML file does not exist.
    for (const char* name : {"quorvel-host", "libquorvel.so"}) {
        std::filesystem::copy(BinaryPath(name), folder);
    }
    const ProgramRun run =
        RunProgram({folder + "/quorvel-host", "--home", home.Path(), "--no", "AboutQuorvel", "Help"});
    EXPECT_THAT(run.out, AllOf(StartsWith("PlugIn Details :"), HasSubstr("Folder : " + folder + '\n'),
                               HasSubstr("HTML file does not exist")));
}

TEST_F(HostTest, BothHelpTopicsAreShipped) {
    EXPECT_THAT(RunHost({"Help"}).out,
                AllOf(StartsWith("Quorvel\n\nQuorvel moves"), Not(HasSubstr("\nQuorvel Preferences\n"))));
    // The second argument of RunHost is what the dialog reads, a line at a time: Help opens the
    // topic and Cancel closes the dialog.
    EXPECT_THAT(RunHost({"QuorvelPreferences"}, "Help\nCancel\n").out, HasSubstr("\nQuorvel Preferences\n\nOK stores"));
}

TEST_F(HostTest, SettingsFromTheCommandLineAndTheDialogOutliveTheRun) {
    // The setting's name is given in lower case on purpose: it must reach the same setting that
    // the dialog later shows as Scale.
    const ProgramRun first = RunHost({"--set", "pcbscalefactor=2", "--set", "PlaceGraphicMode=0", "QuorvelPreferences"},
                                     "Use Regions=on\nOK\n");
    EXPECT_EQ(first.status, 0) << first;

    // Scale=3 is accepted before the line about Optimise fails. The next run must still show
    // Scale=2, so a dialog that ends in an error stores none of its changes.
    const ProgramRun mistaken = RunHost({"QuorvelPreferences"}, "Scale=3\nOptimise=on\nOK\n");
    EXPECT_EQ(mistaken.status, 1);
    EXPECT_EQ(mistaken.err, "Error: \"Optimise\" is disabled\n");

    EXPECT_THAT(RunHost({"QuorvelPreferences"}).out, AllOf(HasSubstr("Scale=2\n"), HasSubstr("Use Regions=on\n")));
}

TEST_F(HostTest, TheSettingsOfOneRunAreStoredTogetherOrNotAtAll) {
    ASSERT_EQ(RunHost({"--no", "--set", "PcbScaleFactor=2", "AboutQuorvel"}).status, 0);
    const std::string before = ReadFileText(home / "settings.conf");
    {
        // The 9000 characters of GraphicPath cannot fit in a file of 3000 bytes, so storing the
        // settings has to fail part of the way. The block ends the limit before the checks that
        // follow.
        const FileSizeLimit limit(3000);
        const ProgramRun run = RunHost(
            {"--no", "--set", "PcbScaleFactor=7", "--set", "GraphicPath=" + std::string(9000, 'g'), "AboutQuorvel"});
        EXPECT_EQ(run.status, 1) << run;
        EXPECT_THAT(run.err, HasSubstr("settings.conf"));
    }
    // The scale of 7 would have fitted by itself. That the file is unchanged shows that it was not
    // stored without its companion.
    EXPECT_EQ(ReadFileText(home / "settings.conf"), before);
    EXPECT_THAT(RunHost({"QuorvelPreferences"}).out, HasSubstr("Scale=2 "));
}

TEST_F(HostTest, BadInputGetsOneLineAndChangesNothing) {
    // The first 60 characters end inside the track's object, leaving its brace and the list's
    // bracket open.
    WriteFileText(home / "cut.json", std::string(kOneTrack).substr(0, 60));
    // The box in the row below is acceptable by itself but not from this origin. At 10000 units a
    // mil, 20000 mils are 200000000 units; added to 2000000000 they make 2200000000, past the
    // largest signed 32-bit number, 2147483647.
    WriteFileText(home / "far.json", R"({"kind": "board", "origin": [0, 2000000000]})");
    WriteFileText(saved, "precious");
    struct Case {
        TStringList arguments;
        int status;
        std::string mention;
    };
    // Several rows put a valid --set HiRes=false before the mistake. Together with the check for
    // settings.conf below, they show that the good part of a bad command line is not carried out
    // either.
    const Case cases[] = {
        {{"--set", "HiRes=false", "AboutQuorvel", "Nonsense"}, 2, "Nonsense"},
        {{"--nonsense"}, 2, "--nonsense"},
        {{"--set", "HiRes=false", "--set", "Nonsense=1"}, 2, "Nonsense"},
        {{"--set", "HiRes=2"}, 2, "true or false"},
        {{"--set", "MinFillHeight=1.5"}, 2, "whole number"},
        {{"--set", "PcbScaleFactor=0"}, 2, "PcbScaleFactor takes a number greater than 0, not \"0\""},
        {{"--set", "PcbScaleFactor=-1"}, 2, "greater than 0"},
        {{"--set", "PlaceGraphicMode=7"}, 2, "PlaceGraphicMode takes 0, 1 or 2, not \"7\""},
        {{"--set", "PlaceGraphicMode=-1"}, 2, "0, 1 or 2"},
        {{"--set", "MinFillHeight=-5"}, 2, "MinFillHeight takes a whole number from 0 up"},
        {{"--set", "PixelColourFlag=2"}, 2, "0 or 1"},
        {{"--file", "", "PlaceQuorvelGraphic"}, 2, "empty"},
        {{"--board", board, "--select-all", "--file", home / "", "CreateEmfFromSelectedObjects"}, 1, "folder"},
        {{"--point", "1"}, 2, "X,Y"},
        {{"--point", "1,1e9"}, 2, "range"},
        {{"--select-box", "0,0,100"}, 2, "X1,Y1,X2,Y2"},
        {{"--select-box", "0,0,100,1e9"}, 2, "range"},
        {{"--board", home / "far.json", "--select-box", "0,0,100,20000"}, 2, "range from the board's origin"},
        {{"--select-all", "--select-layer", "1"}, 2, "--select-all excludes --select-layer"},
        {{"--board", board, "--select-layer", "Nowhere"}, 2, "Nowhere"},
        {{"--set", "HiRes=false", "--board", home / "missing.json"}, 1, "missing.json"},
        {{"--board", home / "cut.json"}, 1, "cut.json"},
    };
    // Takes a copy of the row, not a reference, because --save is appended to its arguments.
    for (auto [arguments, status, mention] : cases) {
        SCOPED_TRACE(Join(arguments, " "));
        arguments.Append({"--save", saved});
        const ProgramRun run = RunHost(arguments);
        EXPECT_EQ(run.status, status);
        EXPECT_THAT(TextToLines(run.err), ElementsAre(HasSubstr(mention)));
        EXPECT_EQ(run.out, "");
        // The old content must survive, so it is not enough that no new board was written: the
        // target may not be emptied or replaced either.
        EXPECT_EQ(ReadFileText(saved), "precious");
        EXPECT_FALSE(FileExists(home / "settings.conf"));
    }
    EXPECT_EQ(RunHost({"--save", home / "no/such/folder.json"}).status, 1);

    // An empty clipboard's box says what was found; the line after it says what to give.
    const ProgramRun paste = RunHost({"PasteFromWindowsClipBoard", "AboutQuorvel", "--save", saved});
    EXPECT_EQ(paste.status, 1);
    EXPECT_THAT(TextToLines(paste.err), ElementsAre(HasSubstr("Clipboard"), HasSubstr("copy a drawing")));
    EXPECT_EQ(ReadFileText(saved), "precious");
}

// Each run has work that would leave traces, a setting to store and a copy to make, and a correct
// output beside the bad one in some rows. None of this may happen before the outputs are known to
// be writable.
TEST_F(HostTest, AnOutputThatCannotBeWrittenStopsTheRunBeforeAnythingChanges) {
    WriteFileText(saved, "precious");
    // A missing folder, a folder in the file's place, and a good --save with a bad --view in both
    // orders, so that the result cannot depend on which output is looked at first.
    const TStringList outputs[] = {
        {"--save", home / "no/such/folder.json"},
        {"--save", home.Path()},
        {"--save", saved, "--view", home / "no/view.svg"},
        {"--view", home / "no/view.svg", "--save", saved},
    };
    for (TStringList arguments : outputs) {
        SCOPED_TRACE(Join(arguments, " "));
        arguments.Append({"--set", "HiRes=false", "--board", board, "--select-all", "CopyToWindowsClipBoard"});
        const ProgramRun run = RunHost(arguments);
        EXPECT_EQ(run.status, 1);
        EXPECT_THAT(TextToLines(run.err), ElementsAre(HasSubstr("Cannot write file")));
        EXPECT_EQ(ReadFileText(saved), "precious");
        EXPECT_FALSE(FileExists(home / "settings.conf"));
        EXPECT_FALSE(DirectoryExists(home / "clipboard"));
    }
    // The check of outputs must not turn away a stream. Here the view goes into a pipe, and head
    // takes its first four bytes; sh receives the program as $0 and the home as $1.
    const ProgramRun toPipe = RunProgram(
        {"sh", "-c", R"("$0" --home "$1" --view /dev/stdout | head -c 4)", BinaryPath("quorvel-host"), home.Path()});
    EXPECT_EQ(toPipe.out, "<svg") << toPipe;
}

TEST_F(HostTest, SettingsAClipboardOrAnOutputThatCannotBeReachedGetOneLine) {
    const auto expectFailure = [](const ProgramRun& run, const char* mention) {
        EXPECT_EQ(run.status, 1);
        EXPECT_THAT(TextToLines(run.err), ElementsAre(HasSubstr(mention)));
    };
    // The clipboard's folder cannot be created while a file has its name.
    WriteFileText(home / "clipboard", "a file in the folder's place");
    expectFailure(RunHost({"--board", board, "--select-all", "CopyToWindowsClipBoard"}), "/clipboard");

    // Not even root can read this one.
    std::filesystem::create_symlink("/proc/self/mem", home / "settings.conf");
    // The clipboard is still blocked by the file from the step above, yet the one line must be
    // about the settings, so these are read first.
    expectFailure(RunHost({"CopyToWindowsClipBoard"}), "settings.conf");

    // Every write to /dev/full fails as on a full disk, so the list cannot be delivered, and the
    // run must say so instead of ending with 0.
    expectFailure(RunProgram({"sh", "-c", R"("$0" --list >/dev/full)", BinaryPath("quorvel-host")}), "output");
}

TEST_F(HostTest, ACopyThatCannotBeWrittenKeepsTheClipboardAndSaysWhy) {
    const std::string text = home / "clipboard/text.txt";
    // Puts a known text on the clipboard, so that the failed copy has something to lose.
    ASSERT_EQ(RunHost({"--yes", "AboutQuorvel"}).status, 0);
    const std::string about = ReadFileText(text);
    // Eight blocks hold the settings, not the picture of the example board.
    const ProgramRun copy =
        RunProgram({"sh", "-c", "ulimit -f 8 && exec \"$0\" \"$@\"", BinaryPath("quorvel-host"), "--home", home.Path(),
                    "--board", SourcePath("examples/blinker.json"), "--select-all", "CopyToWindowsClipBoard"});
    // Passing the file size limit raises SIGXFSZ, which by default ends a process. An exit status
    // of 1 with "File too large" shows that the program met the limit as an ordinary write error.
    EXPECT_EQ(copy.status, 1) << copy;
    EXPECT_THAT(TextToLines(copy.err),
                ElementsAre(AllOf(HasSubstr("not put on the clipboard, which holds what it held"),
                                  HasSubstr(home / "clipboard/picture."), HasSubstr("File too large"))));
    // The listing would also show a half-written picture, so this covers the clean-up as well as
    // the old text.
    EXPECT_EQ(SortedEntryNames(home / "clipboard"), TStringList({"text.txt"}));
    EXPECT_EQ(ReadFileText(text), about);
}

TEST_F(HostTest, APathOfAMillionLinesTakesLittleMoreMemoryThanItsFile) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the address sanitizer reserves more address space than the limit";
#endif
    // 16 MB of lines in one path: holding what a stroke of them would make would take 200 MB.
    const auto placeUnderLimit = [&](EmrType use) {
        std::vector<Emr> records{{kEmrBeginPath, {}}};
        // Walks through a grid 1000 points wide, so that consecutive points differ: i = 1234 gives
        // (234, 1). Each record takes 16 bytes, for its type, size, x and y, which makes 16 MB for
        // the million.
        for (std::int32_t i = 0; i < 1'000'000; ++i) {
            records.push_back({kEmrLineTo, {i % 1000, i / 1000}});
        }
        records.insert(records.end(), {{kEmrEndPath, {}}, {use, {0, 0, 0, 0}}});
        WriteFileBytes(home / "path.emf", MakeEmf(records));
        // The limit is in units of 1024 bytes, so the program gets about 100 MB of address space:
        // room for the file, but not for the 200 MB that expanded lines would need.
        return RunProgram({"sh", "-c", "ulimit -v 100000 && exec \"$0\" \"$@\"", BinaryPath("quorvel-host"), "--home",
                           home.Path(), "--file", home / "path.emf", "PlaceQuorvelGraphic"});
    };
    // The same path is used in two ways. Stroked, each line would become a track, and the run must
    // refuse the million by count without building them; filled, it is a single region and must
    // succeed.
    const ProgramRun stroked = placeUnderLimit(kEmrStrokePath);
    EXPECT_EQ(stroked.status, 1);
    EXPECT_THAT(TextToLines(stroked.err), ElementsAre(HasSubstr("would make 1000000 objects or more (1000000 tracks)")))
        << stroked;
    const ProgramRun filled = placeUnderLimit(kEmrFillPath);
    EXPECT_EQ(filled.status, 0) << filled;
    EXPECT_THAT(filled.out, HasSubstr("added 1 region"));
}

TEST_F(HostTest, APasteWaitsForACopyThatIsUnderWay) {
    // Creates the clipboard folder and the picture that is taken off and put back below.
    RunHost({"--board", board, "--select-all", "CopyToWindowsClipBoard"});
    const std::string folder = home / "clipboard";
    // Declared outside the block so that it outlives the lock. Waiting for the result while the
    // lock is held would never end, since the paste waits for that lock.
    std::future<ProgramRun> paste;
    {
        const FolderLock copying(folder);
        // The picture has to be read before Clear, which leaves the clipboard as it is in the
        // middle of a copy.
        const Bytes picture = ReadFileBytes(folder + "/picture.emf");
        standin::FileClipboard clipboard(folder);
        clipboard.Clear();
        paste = std::async(std::launch::async, [&] { return RunHost({"PasteFromWindowsClipBoard"}); });
        // The paste must still be running after 300 ms. Had it not waited for the lock, it would
        // have found an empty clipboard and ended with status 1.
        EXPECT_EQ(paste.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout);
        clipboard.Put(ClipboardFormat::kEnhancedMetafile, picture);
    }
    EXPECT_EQ(paste.get().status, 0);
}

TEST_F(HostTest, OneRunPastesWhatAnotherCopied) {
    const ProgramRun copy = RunHost({"--board", board, "--select-all", "CopyToWindowsClipBoard"});
    EXPECT_EQ(copy.status, 0) << copy;
    // This run opens no board, so the track in saved.json can have come only from the clipboard
    // that both runs share through their home.
    const ProgramRun paste = RunHost({"PasteFromWindowsClipBoard", "--save", saved, "--view", home / "view.svg"});
    EXPECT_EQ(paste.status, 0) << paste;
    EXPECT_THAT(ReadFileText(saved), HasSubstr(R"("track")"));
    EXPECT_THAT(ReadFileText(home / "view.svg"), HasSubstr("<svg"));
}

TEST_F(HostTest, AFileDialogTakesItsAnswerFromTheCommandLineOrStopsTheRun) {
    // One --file answers one dialog. The first command uses it up and writes picture.emf, the
    // ending being added to the given name; the second finds no answer and stops the run.
    const ProgramRun run = RunHost({"--board", board, "--select-all", "--file", home / "picture",
                                    "CreateEmfFromSelectedObjects", "CreateEmfFromSelectedObjects"});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(FileExists(home / "picture.emf"));
    EXPECT_THAT(TextToLines(run.err), ElementsAre(HasSubstr("--file")));
}

TEST_F(HostTest, TheWindowDesktopWithoutADisplaySaysSo) {
    // DISPLAY is removed and Qt is told to use X11, so the window desktop cannot start wherever
    // the test runs, even on a machine with a screen.
    const ProgramRun run = RunProgram(
        {"env", "-u", "DISPLAY", "QT_QPA_PLATFORM=xcb", BinaryPath("quorvel-host"), "--desktop", "AboutQuorvel"});
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(TextToLines(run.err), ElementsAre(HasSubstr("display")));
}

TEST_F(HostTest, TheDesktopsClipboardIsServedToAndReadFromAnotherProgram) {
    // xvfb-run supplies a virtual X server, and --auto-servernum picks a free number, so that a
    // server already in use does not disturb the test.
    const ProgramRun run =
        RunProgram({"xvfb-run", "--auto-servernum", SourcePath("tests/end_to_end/clipboard-exchange"),
                    BinaryPath("quorvel-host"), home.Path()});
    ASSERT_EQ(run.status, 0) << run;
    // " EMF" is the signature in the header of an enhanced metafile, so the other program received
    // the picture and not a text about it.
    EXPECT_THAT(ReadFileText(home / "copied.emf"), HasSubstr(" EMF"));
    EXPECT_THAT(ReadFileText(home / "pasted.json"), HasSubstr(R"("track")"));
    EXPECT_THAT(ReadFileText(home / "copied.txt"), HasSubstr("Name: QuorvelAd19"));
}

}  // namespace
}  // namespace quorvel::test
