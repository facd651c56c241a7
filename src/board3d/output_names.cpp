/*
 * Works out where the 3-D documents of a board go and what they are called. Names are first
 * derived from the board's file, then, when so configured, replaced by those of the project or by
 * the user's answers; the stack's files and the STEP folders are named after that. The settings
 * and output names are shared state that is filled step by step, and BuildModelerFolderName reads
 * names that an earlier step wrote, so the order of the steps matters.
 */
#include "board3d/output_names.h"

#include <optional>

#include "base/files.h"
#include "base/text/text.h"
#include "board/access/names.h"
#include "board3d/folders.h"
#include "host/pcb/board.h"
#include "layerstack/model/stack_shaping.h"
#include "shell/file_names.h"
#include "shell/messages/boxes.h"
#include "shell/workspace/projects.h"

namespace quorvel {
namespace {

/// A board of several layers is an assembly of them.
const std::string& BoardPartExt(const Board3DSettings& settings) {
    return settings.FMultiLayerMode ? settings.FAssemblyExt : settings.FLibPartExt;
}

void DeriveFromBoard(const BoardPtr& board, const Board3DSettings& settings, OutputNames& names) {
    const std::string boardFile = board->GetState_FileName();
    const std::string localFolder =
        settings.FLocalAsmPath.empty() ? ExtractFilePath(boardFile) : settings.FLocalAsmPath;
    // A remote run takes the remote folder even when a local one is set. Names are appended to
    // `folder` directly, so a configured folder has to end in a delimiter.
    const std::string folder = settings.FRunRemote ? settings.FRemoteAsmPath : localFolder;
    names.FBoardName = ExtractFileNameNoExt(boardFile);
    names.FOutlinePartName = names.FBoardName + "OutLine";
    names.FPcbAssemblyPath = folder;
    names.FOutlinePartPath = folder;
    // BuildModelerFolderName uses FBoardName and FPcbAssemblyPath, so both are set above this
    // line.
    names.fAutoPartsFolder = BuildModelerFolderName(board, settings, names, ".AUTO_PARTS");
    names.FPcbAssemblyFileName = folder + names.FBoardName + settings.FAssemblyExt;
    const std::string partName = settings.FBoardOutlineAsAssembly ? names.FBoardName + "_Pcb_" : names.FOutlinePartName;
    names.FBoardPartFileName = folder + partName + BoardPartExt(settings);
}

void NameFromProjectOrUser(Board3DSettings& settings, OutputNames& names, Board3DReports& reports) {
    // The user is asked only when the project gives no names. If both fail the setting is turned
    // off, so the next SetupFileNames with the same settings neither searches nor asks again.
    settings.fDocNamesFromProject =
        GetDocNamesFromProject(settings, names, reports) || GetDocNamesFromUser(settings, names);
    if (!settings.fDocNamesFromProject) {
        reports.FStatusReportList.Add("Failed to get Assembly or PCB Part names, using PCB document name");
    }
}

void ReportNames(const Board3DSettings& settings, const OutputNames& names, const BoardStacks& stacks,
                 TStringList& lines) {
    lines.Add("3D document names:");
    if (!settings.fBoardOnlyMode) {
        lines.Add("Assembly : " + names.FPcbAssemblyFileName);
    }
    if (stacks.fMultiLayerObjectList) {
        lines.Add("PCB Part : " + stacks.fMultiLayerObjectList->fMultiLayerPartAssemblyName);
    }
    if (!settings.fBoardOnlyMode) {
        lines.Add("Auto Part folder : " + names.fAutoPartsFolder);
    }
}

/// Removes and gives the first path whose extension contains `extension`, ignoring case.
std::optional<std::string> TakeByExtension(TStringList& paths, std::string_view extension) {
    // An empty extension matches nothing. The path is taken out of the list so that a second
    // search cannot return it: in multi-layer mode both searches use the assembly extension, and
    // of two such documents the first becomes the assembly and the second the part.
    const int index = paths.IndexWhere(
        [&](const std::string& path) { return !extension.empty() && ContainsText(ExtractFileExt(path), extension); });
    return index == kNotFound ? std::nullopt : std::optional(paths.Extract(index));
}

}  // namespace

void SetupFileNames(const BoardContext& context, DocumentNames source, Board3DSettings& settings, OutputNames& names,
                    BoardStacks& stacks, Board3DReports& reports) {
    if (!context.FBoard) {
        return;
    }
    const auto deriveOnce = [&](std::string& folder, std::string_view identifier, std::string_view setting) {
        // A folder that is already set is kept, and then the stored setting is not touched either.
        if (folder.empty()) {
            folder = BuildModelerFolderName(context.FBoard, settings, names, identifier);
            if (context.FReg != nullptr) {
                context.FReg->SetStringInRegistry(setting, folder);
            }
        }
    };

    reports.Guarded("Exception assigning common file names | ", [&] {
        // DeriveFromBoard reads this flag for the part's name, so it is set first.
        settings.FBoardOutlineAsAssembly = settings.FMultiLayerMode;
        DeriveFromBoard(context.FBoard, settings, names);
        if (source == DocumentNames::kAsConfigured && settings.fDocNamesFromProject) {
            NameFromProjectOrUser(settings, names, reports);
        }
    });
    if (stacks.fMultiLayerObjectList) {
        reports.Guarded("Exception assigning Multi-layer ObjectList filenames | ", [&] {
            // The stack takes its names from the final part file, so this follows any replacement
            // by project or user.
            SetupMlObjectListFileNames(*stacks.fMultiLayerObjectList, names.FBoardName, names.FBoardPartFileName,
                                       settings.FLibPartExt);
        });
    }
    if (!settings.FIdf) {
        reports.Guarded("Exception assigning Step Part folder name | ",
                        [&] { deriveOnce(settings.fStepPartFolder, ".STEP_PARTS", kStepPartFolderSetting); });
    }
    reports.Guarded("Exception assigning Step Model folder name | ",
                    [&] { deriveOnce(names.fStepModelFolder, ".STEP_MODELS", kStepModelFolderSetting); });
    reports.Guarded("Exception reporting Multi-layer ObjectList filenames | ",
                    [&] { ReportNames(settings, names, stacks, reports.FStatusReportList); });
}

std::string BuildModelerFolderName(const BoardPtr& board, const Board3DSettings& settings, const OutputNames& names,
                                   std::string_view identifier) {
    if (!board) {
        return {};
    }
    if (settings.fAssemblyFolderFromPcbFolder) {
        return GetBoardFolderWithSuffix(board, identifier);
    }
    const std::string parent = IncludeTrailingPathDelimiter(names.FPcbAssemblyPath);
    return IncludeTrailingPathDelimiter(parent + names.FBoardName + std::string(identifier));
}

void AssignOrCreateOutputFolder(const BoardContext& context, Board3DSettings& settings, std::string_view folderId,
                                std::string_view settingName) {
    const std::string stored = settings.fAssemblyFolderFromPcbFolder || context.FReg == nullptr
                                   ? std::string()
                                   : context.FReg->GetStringFromRegistry(settingName);
    if (!stored.empty()) {
        // The delimiter goes on before the folder is resolved: "." then becomes the board's folder
        // with its delimiter, which a bare "." would lose.
        settings.FLocalAsmPath = CheckIfFolderRelative(IncludeTrailingPathDelimiter(stored));
    } else {
        settings.FLocalAsmPath = context.FBoard ? GetBoardFolderWithSuffix(context.FBoard, folderId) : "";
    }
    CreateOutputFolder(settings.FLocalAsmPath);
}

bool GetDocNamesFromUser(const Board3DSettings& settings, OutputNames& names) {
    const auto ask = [&](const char* caption, const char* prompt, const std::string& extension, std::string& path) {
        // An empty answer leaves `path` unchanged and counts as failure; for the assembly it also
        // skips the question for the part.
        const std::string answer = InputBox(caption, prompt);
        if (!answer.empty()) {
            path = names.FPcbAssemblyPath + SafeFileName(answer) + extension;
        }
        return !answer.empty();
    };
    if (!settings.fBoardOnlyMode && !ask("Assembly File Name", "Enter the Assembly Name (No Extension)",
                                         settings.FAssemblyExt, names.FPcbAssemblyFileName)) {
        return false;
    }
    return ask("Board Outline Part Name", "Enter the Board Outline Part Name (No Extension)", BoardPartExt(settings),
               names.FBoardPartFileName);
}

bool GetDocNamesFromProject(Board3DSettings& settings, OutputNames& names, Board3DReports& reports) {
    const bool withAssembly = !settings.fBoardOnlyMode;
    TStringList documents = GetProjectGeneratedDocPaths();
    // In board-only mode this is an optional holding an empty string, not an empty optional, so
    // the test below does not take it for a missing assembly.
    const std::optional<std::string> assembly = withAssembly ? TakeByExtension(documents, settings.FAssemblyExt) : "";
    const std::optional<std::string> part = TakeByExtension(documents, BoardPartExt(settings));
    if (!assembly || !part) {
        settings.fDocNamesFromProject = false;
        return false;
    }
    if ((withAssembly && !FileExists(*assembly)) || !FileExists(*part)) {
        return false;
    }
    // Names are written only after the needed files are found, so a failure keeps those derived
    // from the board.
    names.FPcbAssemblyFileName = *assembly;
    names.FBoardPartFileName = *part;
    if (withAssembly) {
        reports.FStatusReportList.Add("Assembly file name from project : " + *assembly);
    }
    reports.FStatusReportList.Add("Board Outline part file name from project : " + *part);
    return true;
}

bool ReUsePcbPartChecks(const Board3DSettings& settings, const OutputNames& names, Board3DReports& reports) {
    // True tells the caller to build the part: either re-use is off or there is no file to re-use.
    if (!settings.FReUsePcbPart || !FileExists(names.FBoardPartFileName)) {
        return true;
    }
    const char* reason =
        settings.fBoardOnlyMode
            ? "Nothing to do - Re-Use Board Outline part is on, Board Only Mode is on and file exists : "
            : "Board Outline part was not created - Re-Use Board Outline is on and file exists : ";
    reports.FStatusReportList.Add(reason + names.FBoardPartFileName);
    return false;
}

}  // namespace quorvel
