// The shell commands of the README and the documents, run as they are written, in a tree that has just been cloned
// and built.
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

/// The command with the programs and folders of the build of this test: `./run.sh` alone is the demonstration, with
/// arguments the editor; `build/bin/` is this build's, and the rest of `build/` is `build`, as empty as after a first
/// build.
std::string AsRunHere(const std::string& command, const std::string& build) {
    const std::string bin = ExcludeTrailingPathDelimiter(ExtractFilePath(BinaryPath("quorvel-host")));
    const std::string demo = SourcePath("scripts/demo") + " " + bin + "/quorvel-host " + build + "/demo";
    std::string text = std::regex_replace(command, std::regex(R"(\./run\.sh\s*(#.*)?$)"), demo);
    text = std::regex_replace(text, std::regex(R"(\./run\.sh\b)"), bin + "/quorvel-host");
    std::string result;
    const std::regex folder(R"((^|[\s=])build/(bin/)?)");
    std::size_t done = 0;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), folder); match != std::sregex_iterator();
         ++match) {
        result += text.substr(done, match->position() - done) + match->str(1) + (match->length(2) ? bin : build) + "/";
        done = match->position() + match->length();
    }
    return result + text.substr(done);
}

TEST(Documents, EveryShellCommandWorksAsWrittenInATreeJustBuilt) {
    int commands = 0;
    for (const std::string& document : Documents()) {
        for (const std::string& command : ShellCommands(SourcePath(document))) {
            if (command.starts_with("./test.sh")) {
                continue;  // what runs this test
            }
            const TempFolder build;  // each command may be the first after the build
            // The user's own settings and clipboard stay out of it.
            const std::string script = "cd '" + SourcePath("") + "' && export XDG_CONFIG_HOME='" + build.Path() +
                                       "/config' XDG_CACHE_HOME='" + build.Path() + "/cache' && " +
                                       AsRunHere(command, build.Path());
            const ProgramRun run = RunProgram({"bash", "-c", script});
            EXPECT_EQ(run.status, 0) << document << ": " << command << "\n" << run.out << run;
            ++commands;
        }
    }
    EXPECT_GE(commands, 4);
}

TEST(Documents, TheReadmesLogoCommandPutsTheLogoOnTheSilkscreenOfARealBoardAndSaysSo) {
    QUORVEL_SKIP_WITHOUT_SAMPLES();
    const TStringList commands = ShellCommands(SourcePath("README.md"));
    const auto logo = std::ranges::find_if(
        commands, [](const std::string& command) { return command.find("PlaceQuorvelGraphic") != std::string::npos; });
    ASSERT_NE(logo, commands.end());
    const TempFolder build;
    const std::string command = ReplaceAll(*logo, "examples/blinker.json", SamplePath("usb-hub.json"));
    const ProgramRun run =
        RunProgram({"bash", "-c", "cd '" + SourcePath("") + "' && " + AsRunHere(command, build.Path())});
    ASSERT_EQ(run.status, 0) << run;
    EXPECT_THAT(run.out, testing::ContainsRegex("^PlaceQuorvelGraphic: added [0-9]+ regions, 2 texts on Top Overlay, 1 "
                                                "component on Top Layer\n"));
    // The board has no regions on its silkscreen of its own.
    EXPECT_THAT(ReadFileText(build / "blinker.json"), testing::HasSubstr(R"("kind":"region","layer":33,)"));
}

}  // namespace
}  // namespace quorvel::test
