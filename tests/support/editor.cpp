#include "tests/support/editor.h"

namespace quorvel::test {

TestEditor::TestEditor() {
    server.SetPicker([this](const IPCB_Board&, const std::string& prompt) {
        pickPrompts.Add(prompt);
        return Next(picks);
    });
    journal.Start();
}

std::shared_ptr<standin::PcbBoard> TestEditor::OpenLibrary(std::string_view fileName) {
    return editor.OpenBoard(server.NewLibrary(home / fileName));
}

EditorTest::~EditorTest() {
    EXPECT_EQ(server.BracketDepth(), 0) << "a change bracket is still open";
    EXPECT_EQ(editor.Status().ProgressDepth(), 0) << "a progress display is still open";
}

}  // namespace quorvel::test
