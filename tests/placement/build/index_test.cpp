// The indexes of one build give what a scan of the same data gives, on random input.
#include <gmock/gmock.h>

#include <filesystem>
#include <random>

#include "base/files.h"
#include "base/text/text.h"
#include "placement/build/name_index.h"
#include "placement/build/naming/folder_index.h"
#include "placement/build/schematic/sch_part_index.h"
#include "shell/file_search.h"
#include "shell/workspace/projects.h"
#include "standin/client/projects.h"
#include "tests/support/editor.h"

namespace quorvel::test {
namespace {

namespace fs = std::filesystem;

/// Short texts from a small alphabet of mixed case, so that keys meet often.
std::string RandomText(std::mt19937& random, bool withEquals = false) {
    // The equals sign comes last, so drawing from positions 0 to 3 leaves it out and 0 to 4 lets
    // it in.
    static constexpr std::string_view kLetters = "aAbB=";
    std::string text;
    const int length = std::uniform_int_distribution(0, 3)(random);
    for (int i = 0; i < length; ++i) {
        text += kLetters[std::uniform_int_distribution<std::size_t>(0, withEquals ? 4 : 3)(random)];
    }
    return text;
}

TEST(NameIndex, FindsWhatTheScansOfTextsAndNamesFind) {
    // The fixed seed lets a failing round be repeated.
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        TStringList items;
        for (int i = std::uniform_int_distribution(0, 8)(random); i > 0; --i) {
            // Items may hold an equals sign and so act as name and value: "aA=b" has the name "aA"
            // and the value "b". The keys drawn below never hold one.
            items.Add(RandomText(random, true));
        }
        const NameIndex texts = NameIndex::OfTexts(items);
        const NameIndex names = NameIndex::OfNames(items);
        const NameValueIndex values(items);
        // Case counts only here. With the items "Aa" and "aa", the key "aa" is at 1 in this index
        // but at 0 in the one that ignores case.
        const NameIndex exact = NameIndex::OfTexts(items, NameIndex::Match::kExact);
        for (int probe = 0; probe < 10; ++probe) {
            const std::string key = RandomText(random);
            EXPECT_EQ(exact.Find(key), items.IndexWhere([&](const std::string& item) { return item == key; })) << key;
            EXPECT_EQ(texts.Find(key), IndexOfText(items, key)) << key;
            EXPECT_EQ(names.Find(key), IndexOfName(items, key)) << key;
            EXPECT_EQ(values.ValueOf(key), ValueOf(items, key)) << key;
        }
    }
}

TEST(FolderSearchIndex, FindsWhereTheTreeSearchFinds) {
    std::mt19937 random(11);
    const TempFolder home;
    for (int round = 0; round < 20; ++round) {
        // Each round has a root of its own, so files of earlier rounds cannot answer its searches.
        const std::string root = home / ("round" + std::to_string(round));
        TStringList folders;
        for (int tree = 0; tree < 3; ++tree) {
            const std::string top = root + "/tree" + std::to_string(tree);
            folders.Add(top);
            // Twelve files share four names, so a name usually occurs several times in a tree and
            // the index has to pick the same one as the search.
            for (int file = 0; file < 12; ++file) {
                std::string folder = top;
                for (int depth = std::uniform_int_distribution(0, 3)(random); depth > 0; --depth) {
                    folder += "/" + std::string(1, "xyz"[std::uniform_int_distribution(0, 2)(random)]);
                }
                fs::create_directories(folder);
                WriteFileText(
                    folder + "/" + std::string(1, "pqrs"[std::uniform_int_distribution(0, 3)(random)]) + ".prt",
                    "part");
            }
            if (round % 4 == 0) {
                // In every fourth round each tree links back to its own top, so a recursive walk
                // that followed the link without end would never return.
                fs::create_directory_symlink(top, top + "/loop");
            }
        }
        // This folder is never created, so both ways have to cope with a search path that does not
        // exist.
        folders.Add(root + "/missing");
        for (const bool recursive : {false, true}) {
            const FolderSearchIndex index(folders, recursive);
            // No file is named t.prt, which covers the name that is not found.
            for (const char* name : {"p.prt", "q.prt", "r.prt", "s.prt", "t.prt"}) {
                TStringList log;
                EXPECT_EQ(index.Find(name), SearchFileInFolders(name, folders, recursive, log)) << name;
            }
        }
    }
}

TEST(SchPartIndex, FindsWhatFindSchPartByUniqueIdPathFinds) {
    TestEditor editor;
    standin::Project& project = editor.workspace.FocusNewProject("p.PrjPcb");
    std::mt19937 random(5);
    // Three letters give only nine two-step paths for the eighteen parts, so some paths are bound
    // to repeat and the choice among equals is compared too.
    const auto id = [&] { return std::string(1, "ABC"[std::uniform_int_distribution(0, 2)(random)]); };
    TStringList sheetMap;
    for (const char* sheet : {"Top.SchDoc", "Power.SchDoc", "AuxPower.SchDoc"}) {
        standin::ProjectDocument& document = project.AddDocument(sheet);
        for (int part = 0; part < 6; ++part) {
            document.AddPart("\\" + id() + "\\" + id(), "U" + std::to_string(part));
        }
    }
    // The values cover a sheet name without and with its extension, a mere beginning of one and a
    // name that fits none. "Power" is also the end of "AuxPower", so a loose comparison could pick
    // the wrong sheet. S6 is drawn below but has no entry.
    sheetMap = {"S1=Power", "S2=Top.SchDoc", "S3=AuxPower.SchDoc", "S4=Pow", "S5=nothing"};
    // Fetched after the sheets are filled, because both the index and the scan work on this list.
    const List<PartPtr> parts = GetProjectSchParts();
    SchPartIndex index(sheetMap, parts);
    // At most 151 different paths can be drawn, so 300 probes repeat some and the index has to
    // give the same answer again.
    for (int probe = 0; probe < 300; ++probe) {
        std::string path;
        for (int depth = std::uniform_int_distribution(0, 3)(random); depth > 0; --depth) {
            // The depth counts down, so the sheet symbol is always the last step but one: depth 3
            // gives a path like "\A\S2\B", depth 2 "\S2\B" and depth 0 an empty one.
            path += "\\" + (depth == 2 ? "S" + std::to_string(std::uniform_int_distribution(1, 6)(random)) : id());
        }
        // Every seventh probe loses its leading backslash, or becomes "A" when empty, to compare
        // paths that do not start at the root.
        if (probe % 7 == 0) {
            path = path.empty() ? "A" : path.substr(1);
        }
        EXPECT_EQ(index.Find(path), FindSchPartByUniqueIdPath(path, sheetMap, parts)) << path;
    }
}

TEST(PartsByIdName, FindsTheFirstPartOfAnIdIgnoringCase) {
    std::mt19937 random(3);
    for (int round = 0; round < 50; ++round) {
        List<PartPtr> parts;
        for (int i = std::uniform_int_distribution(0, 8)(random); i > 0; --i) {
            auto part = std::make_shared<standin::SchPart>();
            part->uniqueIdName = RandomText(random);
            // The count runs down from at most 8, so a list of five or more parts holds one null,
            // at i = 5. In a list of eight it is the fourth entry.
            parts.Add(i % 5 == 0 ? nullptr : part);
        }
        const PartsByIdName index(parts);
        for (int probe = 0; probe < 10; ++probe) {
            const std::string id = RandomText(random);
            // The null test comes first because the name is read through the pointer.
            const int scan =
                parts.IndexWhere([&](const PartPtr& part) { return part && SameText(part->DM_UniqueIdName(), id); });
            // Pointers are compared, not ids, so a later part with the same id would fail. An id
            // that no part has must give null.
            EXPECT_EQ(index.Find(id), scan == kNotFound ? nullptr : parts[scan]) << id;
        }
    }
}

}  // namespace
}  // namespace quorvel::test
