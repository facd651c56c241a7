// The stand-in editor in process, for every test of code that needs a client.
#pragma once

#include <gmock/gmock.h>

#include <deque>
#include <memory>

#include "host/client/session.h"
#include "standin/client/editor.h"
#include "tests/support/files.h"
#include "tests/support/scripted_desktop.h"

namespace quorvel::test {

using standin::Fault;

/// An editor that is the bound client while it lives, with a home of its own, an empty board "Test.PcbDoc" there as
/// the current document, and its journal running. `const ClientBinding none(nullptr);` takes it away for a scope.
struct TestEditor {
    TestEditor();

    /// A new, empty library in the home, which becomes the current document.
    std::shared_ptr<standin::PcbBoard> OpenLibrary(std::string_view fileName = "Test.PcbLib");

    TempFolder home;
    ScriptedDesktop desktop;
    /// Its program file is said to lie in the home, so that a test decides what is beside it.
    standin::Editor editor{desktop, home / "settings.conf", home / "editor"};
    ClientBinding binding{&editor};

    standin::PcbServer& server = editor.Server();
    standin::Journal& journal = server.GetJournal();
    standin::Workspace& workspace = editor.Projects();
    standin::MessagePanel& panel = workspace.Panel();
    std::shared_ptr<standin::PcbBoard> board = editor.OpenBoard(server.NewBoard(home / "Test.PcbDoc"));

    /// The answers to the next picks, in board coordinates; without one a pick is cancelled.
    std::deque<TCoordPoint> picks;
    TStringList pickPrompts;
};

/// Also fails a test that leaves a change bracket or a progress display open.
class EditorTest : public testing::Test, public TestEditor {
protected:
    ~EditorTest() override;
};

}  // namespace quorvel::test
