/*
 * Runs commands through a server module with a recording editor behind it, and checks the
 * parameter strings that commands receive. A command is registered under a name, run by that name,
 * and leaves its traces in the journal and in the desktop's error list.
 */
#include "host/client/server_module.h"

#include "host/client/processes.h"
#include "tests/support/editor.h"

namespace quorvel::test {
namespace {

using testing::ElementsAre;

// The using-declaration makes CommandLauncher public, so that the tests can register commands.
struct Module final : TServerModule {
    using TServerModule::CommandLauncher;
    using TServerModule::TServerModule;
    ServerDocumentPtr CreateServerDocument(const std::string&, const std::string&) override { return nullptr; }
};

using ServerModuleTest = EditorTest;

TEST_F(ServerModuleTest, ACommandRunsWithItsClientBoundAndItsExceptionBecomesAnErrorBox) {
    // Starts with no client bound, so the process call inside the command works only if RunCommand
    // binds one. The checks at the end expect null again, even after a throw.
    const ClientBinding none(nullptr);
    Module module(editor, "Test");
    module.CommandLauncher().RegisterCommand("Fail", [](IServerDocumentView*, const std::string& parameters) {
        RunProcess("Sch:Zoom", parameters);
        throw std::runtime_error("Out of luck");
    });
    module.CommandLauncher().RegisterCommand("FailOddly", [](IServerDocumentView*, const std::string&) { throw 1; });

    // True means that the command was found, not that it succeeded; the case of its name does not
    // matter.
    EXPECT_TRUE(module.RunCommand("fail", nullptr, "Action=All"));
    EXPECT_TRUE(module.RunCommand("FailOddly", nullptr, {}));
    EXPECT_FALSE(module.RunCommand("Other", nullptr, {}));

    EXPECT_THAT(journal.Texts(), ElementsAre("Sch:Zoom Action=All"));
    EXPECT_THAT(desktop.Errors(), ElementsAre("Out of luck", "Unknown error"));
    EXPECT_EQ(Client(), nullptr);
    EXPECT_EQ(PcbServer(), nullptr);
}

TEST(ProcessParametersTest, PairsAreAddedOrReplacedAndCannotBeForged) {
    std::string parameters;
    SetParameterInString(parameters, "Action", "Redraw");
    SetParameterInString(parameters, "Name", "");
    SetParameterInString(parameters, "ACTION", "a=b");
    EXPECT_THROW(SetParameterInString(parameters, "Name", "x|Mode=Run"), std::invalid_argument);

    // The refused value left the string as it was. An empty value is stored as one space and reads
    // back as empty.
    EXPECT_EQ(parameters, "ACTION=a=b|Name= ");
    EXPECT_EQ(GetParameterFromString(parameters, "action"), "a=b");
    EXPECT_EQ(GetParameterFromString(parameters, "Name"), "");
}

}  // namespace
}  // namespace quorvel::test
