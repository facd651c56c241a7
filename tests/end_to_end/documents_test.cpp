// The shell commands of the README and the documents, run as they are written, in order, in a tree that has just
// been cloned and built.
#include <gmock/gmock.h>

#include <filesystem>
#include <regex>

#include "base/files.h"
#include "base/paths.h"
#include "base/text/string_list.h"
#include "base/text/text.h"
#include "tests/support/host_run.h"
#include "tests/support/samples.h"

namespace quorvel::test {
namespace {

/// The commands of the document's `sh` blocks, each with the lines that a backslash continues.
TStringList ShellCommands(const std::string& document) {
    TStringList commands;
    bool inBlock = false;
    std::string command;
    for (const std::string& line : TextToLines(ReadFileText(document))) {
        if (!inBlock) {
            inBlock = line == "```sh";
        } else if (line == "```") {
            inBlock = false;
        } else if (line.ends_with('\\')) {
            command += line.substr(0, line.size() - 1);
        } else {
            commands.Add(command + line);
            command.clear();
        }
    }
    return commands;
}

TStringList Documents() {
    TStringList documents{"README.md"};
    for (const auto& entry : std::filesystem::directory_iterator(SourcePath("docs"))) {
        if (entry.path().extension() == ".md") {
            documents.Add("docs/" + entry.path().filename().string());
        }
    }
    return documents;
}

namespace fs = std::filesystem;

/// The folder of this build's programs.
std::string BinFolder() {
    return ExcludeTrailingPathDelimiter(ExtractFilePath(BinaryPath("quorvel-host")));
}

/// The command as it runs once ./run.sh has built: `./run.sh` alone runs the demonstration, with arguments the
/// editor.
std::string AsBuilt(const std::string& command) {
    const std::string text = std::regex_replace(command, std::regex(R"(\./run\.sh\s*(#.*)?$)"),
                                                "scripts/demo build/bin/quorvel-host build/demo");
    return std::regex_replace(text, std::regex(R"(\./run\.sh\b)"), "build/bin/quorvel-host");
}

/// A copy of the source tree without its builds, whose build/bin is this build's: a fresh clone after ./run.sh.
class ClonedTree {
public:
    ClonedTree() {
        fs::create_directory(Root());
        for (const auto& entry : fs::directory_iterator(SourcePath(""))) {
            const std::string name = entry.path().filename().string();
            if (name != ".git" && !name.starts_with("build")) {
                fs::copy(entry.path(), Root() / name, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
            }
        }
        fs::create_directory(Root() / "build");
        fs::create_directory_symlink(BinFolder(), Root() / "build/bin");
        fs::create_directory(Home());
    }

    fs::path Root() const { return fs::path(folder_.Path()) / "tree"; }
    fs::path Home() const { return fs::path(folder_.Path()) / "home"; }

    /// Runs the command in the tree, with a home folder of its own.
    ProgramRun Run(const std::string& command) const {
        const std::string script = "cd '" + Root().string() +
                                   "' || exit\nunset XDG_CONFIG_HOME XDG_CACHE_HOME\nexport HOME='" + Home().string() +
                                   "'\n" + AsBuilt(command);
        return RunProgram({"bash", "-c", script});
    }

    /// The files and folders outside build/ that are not as in the source tree, and what is in the home folder.
    TStringList Written() const {
        TStringList written;
        for (auto entry = fs::recursive_directory_iterator(Root()); entry != fs::recursive_directory_iterator();
             ++entry) {
            const fs::path relative = fs::relative(entry->path(), Root());
            const fs::path original = fs::path(SourcePath("")) / relative;
            if (relative == "build") {
                entry.disable_recursion_pending();
            } else if (entry->is_directory()
                           ? !fs::is_directory(original)
                           : !fs::is_regular_file(original) ||
                                 ReadFileText(original.string()) != ReadFileText(entry->path().string())) {
                written.Add(relative.string());
            }
        }
        for (const auto& entry : fs::recursive_directory_iterator(Home())) {
            written.Add("~/" + fs::relative(entry.path(), Home()).string());
        }
        return written;
    }

private:
    TempFolder folder_;
};

TEST(Documents, EveryShellCommandWorksAsWrittenInAFreshCloneAfterRunSh) {
    int commands = 0;
    for (const std::string& document : Documents()) {
        const ClonedTree tree;  // The commands of a document build on each other, as a reader runs them.
        for (const std::string& command : ShellCommands(SourcePath(document))) {
            if (command.starts_with("./test.sh")) {
                continue;  // what runs this test
            }
            const ProgramRun run = tree.Run(command);
            EXPECT_EQ(run.status, 0) << document << ": " << command << "\n" << run.out << run;
            ++commands;
        }
        EXPECT_THAT(tree.Written(), testing::IsEmpty()) << document << "'s commands write into the tree or the home";
    }
    EXPECT_GE(commands, 4);
}

TEST(Documents, RunShBuildsEveryProgramThatTheReadmeRuns) {
    const std::string script = ReadFileText(SourcePath("run.sh"));
    std::smatch built;
    ASSERT_TRUE(std::regex_search(script, built, std::regex(R"(scripts/build" release ([^\n]*))")));
    const TStringList targets = Split(built[1].str(), ' ');
    const std::string readme = ReadFileText(SourcePath("README.md"));
    const std::regex program(R"(build/bin/([\w-]+))");
    for (auto match = std::sregex_iterator(readme.begin(), readme.end(), program); match != std::sregex_iterator();
         ++match) {
        EXPECT_NE(IndexOfText(targets, (*match)[1].str()), kNotFound) << (*match)[1] << " is not built by ./run.sh";
    }
}

TEST(Documents, TheReadmesLogoCommandPutsTheLogoOnTheSilkscreenOfARealBoardAndSaysSo) {
    QUORVEL_SKIP_WITHOUT_SAMPLES();
    const TStringList commands = ShellCommands(SourcePath("README.md"));
    const auto logo = std::ranges::find_if(
        commands, [](const std::string& command) { return command.find("PlaceQuorvelGraphic") != std::string::npos; });
    ASSERT_NE(logo, commands.end());
    const ClonedTree tree;
    const std::string command = ReplaceAll(*logo, "examples/blinker.json", SamplePath("usb-hub.json"));
    const ProgramRun run = tree.Run(command);
    ASSERT_EQ(run.status, 0) << run;
    EXPECT_THAT(run.out, testing::ContainsRegex("^PlaceQuorvelGraphic: added [0-9]+ regions, 2 texts on Top Overlay, 1 "
                                                "component on Top Layer\n"));
    // The board has no regions on its silkscreen of its own.
    EXPECT_THAT(ReadFileText((tree.Root() / "build/blinker.json").string()),
                testing::HasSubstr(R"("kind":"region","layer":33,)"));
}

}  // namespace
}  // namespace quorvel::test
