/*
 * Ties command names to actions when the module is constructed. The transfer commands each make a
 * new engine over the module's settings and drawing state, while the others open a dialog or help.
 */
#include "plugin/module.h"

#include "plugin/preferences.h"
#include "shell/about.h"
#include "shell/help.h"
#include "transfer/engine.h"

namespace quorvel {
namespace {

constexpr char kHelpFile[] = R"(Help\Quorvel.chm)";
constexpr char kPreferencesTopic[] = "Quorvel_Preferences";

}  // namespace

TQuorvel::TQuorvel(IClient& client) : TServerModule(client, kModuleName) {
    RegisterCommands();
}

void TQuorvel::RegisterCommands() {
    // No command looks at its context or its parameters.
    const auto add = [this](const char* name, auto action) {
        CommandLauncher().RegisterCommand(name, [action](IServerDocumentView*, const std::string&) { action(); });
    };
    // Called anew for each command, so an engine does not outlast its action. What has to last
    // between commands lives in the module's members.
    const auto engine = [this] { return TGetQuorvelData(&settings_, drawingState_); };

    // The action copies `engine`, a local that is gone when registering ends. The copy holds
    // `this`, so the module must outlive its registered commands.
    add("CopyToWindowsClipBoard", [=] { engine().GetSelectedObjects(CopyTarget::kClipboard); });
    add("CopyFromPcbLibraryToWindowsClipBoard",
        [=] { engine().GetSelectedObjectsFromPcbLibrary(CopyTarget::kClipboard); });
    add("CreateEmfFromSelectedObjects", [=] { engine().GetSelectedObjects(CopyTarget::kEmfFile); });
    add("PlaceQuorvelGraphic", [=] { engine().PlaceGraphic(); });
    add("PasteFromWindowsClipBoard", [=] { engine().PlaceObjectsFromClipboard(PasteTarget::kBoard); });
    add("PasteFromWindowsClipBoardToPcbLibrary", [=] { engine().PlaceObjectsFromClipboard(PasteTarget::kLibrary); });
    add("QuorvelPreferences", [this] { TPrefs(&settings_, kHelpFile, kPreferencesTopic).ShowModal(); });
    add("Help", [] { ShowHelpIntroduction(kHelpFile); });
    add("AboutQuorvel", [] { ShowPluginDetails(kModuleName); });
}

}  // namespace quorvel
