/*
 * Describes the command line to CLI11, parses it and turns the texts into host options. CLI11
 * fills the simpler fields directly, while settings, points and the selection box are first
 * gathered as plain strings and converted after the parse. Errors of CLI11 and malformed values
 * come out as UsageError; a request for help prints the text and gives no options. The Program
 * supplies the name of the positional words, picks the footer and decides whether the outline list
 * options exist.
 */
#include "standin/host/options.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "base/run_inputs.h"
#include "base/text/number_text.h"
#include "base/text/string_list.h"
#include "base/text/text.h"

namespace quorvel::standin {
namespace {

constexpr char kFooter[] =
    "Exit status: 0; 1 when a file could not be read or written, a command showed an error or did nothing, or a "
    "question had no answer; 2 for wrong usage, an output that is the same file as an input of the run or as another "
    "output, or a file refused when it was to be written over an input (the last line names it).";
constexpr char kFormFooter[] =
    "Exit status: 0 when every operation did its work; 1 when a file could not be read or written, a question had no "
    "answer, or an operation threw, gave False, added an Error entry (shown at once or by a later flush), or did "
    "none of its records: the operations after it do not run, nothing is saved, and the last line names it and why; "
    "2 for wrong usage, an output that is the same file as an input of the run or as another output, or a file that "
    "an operation was to write over an input and that was refused then (the last line names it); 3 when an "
    "operation that goes on past the records it cannot do (--list marks those) did some and not others: the board "
    "is saved, and the last line gives the number of records not done.";

std::string RefuseEmptyPath(const std::string& path) {
    // CLI11 takes an empty result as approval and any other text as the error message.
    return path.empty() ? "the path is empty" : "";
}

void AddPath(CLI::App& app, const char* name, const char* placeholder, std::optional<std::string>& path,
             const char* description) {
    // CLI11 keeps a reference to `path` and fills it during the parse, so it must live until then;
    // an option that is not given leaves it empty.
    app.add_option(name, path, description)->type_name(placeholder)->check(RefuseEmptyPath);
}

/// An option that takes one value each time it is given.
CLI::Option* AddRepeatable(CLI::App& app, const char* name, const char* placeholder, std::vector<std::string>& values,
                           const char* description) {
    // A vector option would otherwise also take the words after its value: in "--file a.bmp
    // PlaceQuorvelGraphic" the command would be stored as a second file.
    return app.add_option(name, values, description)->type_name(placeholder)->allow_extra_args(false);
}

/// `count` numbers of mils, separated by commas, in editor units. Throws UsageError.
std::vector<TCoord> ParseMils(std::string_view text, int count, std::string_view what, std::string_view form) {
    std::vector<TCoord> coords;
    try {
        // A wrong count leaves the try block without an exception and, like text that is no
        // number, ends at the last throw; a number beyond the range gets its own message. For a
        // point, "10,20" has the right count and "10,20,30" does not.
        if (const TStringList mils = Split(text, ','); mils.Count() == count) {
            for (const std::string& mil : mils) {
                // Scaling comes before rounding, so a fraction of a mil is kept as far as editor
                // units allow.
                coords.push_back(RoundToCoord(StrToFloat(mil) * kCoordsPerMil));
            }
            return coords;
        }
    } catch (const std::invalid_argument&) {
    } catch (const std::range_error&) {
        throw UsageError(fmt::format("the {} \"{}\" lies beyond the editor's range", what, text));
    }
    throw UsageError(fmt::format("\"{}\" is not a {}; give {} in mils", text, what, form));
}

}  // namespace

bool RefusedAsGiven(const std::exception& error) {
    // Casting a pointer gives null for another type, where casting a reference would throw.
    return dynamic_cast<const UsageError*>(&error) || dynamic_cast<const OutputOverInput*>(&error);
}

std::optional<HostOptions> ParseOptions(int argc, const char* const* argv, const Console& console,
                                        const Program& program) {
    HostOptions options;
    std::vector<std::string> settings;
    std::vector<std::string> files;
    std::vector<std::string> points;

    CLI::App app(program.description, program.name);
    app.footer(program.takesLists ? kFormFooter : kFooter);
    app.add_option(program.wordName, options.commands, program.wordHelp)->type_name("");
    app.add_flag("--list", options.list, fmt::format("Print the known {}s", LowerCase(program.wordName)));
    AddPath(app, "--board", "FILE", options.board, "Open a board or library; without it, an empty board");
    AddPath(app, "--project", "FILE", options.project, "Focus a project with schematic sheets and variants");
    // Kept so that the options below can exclude it; CLI11 applies an exclusion both ways,
    // whichever option comes first. A box and a layer may be combined.
    CLI::Option* selectAll = app.add_flag("--select-all", options.selectAll, "Select every object first");
    std::optional<std::string> box;
    app.add_option("--select-box", box,
                   "Select first what lies wholly inside a rectangle of two corners, in mils from the origin")
        ->type_name("X1,Y1,X2,Y2")
        ->excludes(selectAll);
    app.add_option("--select-layer", options.selectLayer,
                   "Select first what is on a layer; with --select-box, what is on it inside the rectangle")
        ->type_name("LAYER")
        ->excludes(selectAll);
    AddRepeatable(app, "--set", "NAME=VALUE", settings, "Store a setting, such as UseRegion=true");
    AddRepeatable(app, "--file", "PATH", files, "The answer to the next file dialog")->check(RefuseEmptyPath);
    AddRepeatable(app, "--point", "X,Y", points, "The answer to the next pick, in mils from the origin");
    CLI::Option* const yes = app.add_flag("--yes", options.yes, "Answer Yes (or OK) to questions");
    app.add_flag("--no", options.no,
                 "Answer No (or Cancel) to questions; without either, a question that no terminal can answer stops "
                 "the command")
        ->excludes(yes);
    AddPath(app, "--save", "FILE", options.save, "Write the board afterwards, when every command succeeded");
    AddPath(app, "--view", "FILE.svg", options.view, "Draw the board afterwards");
    AddPath(app, "--home", "DIR", options.home, "Where settings and the terminal's clipboard live");
    app.add_option("--layer", options.layer,
                   "Make a layer current before the commands run: a name such as \"Top Overlay\", or a number")
        ->type_name("LAYER");
    app.add_flag("--info", options.info,
                 "Print the board as opened, before the commands run: origin, extent in mils, layers with "
                 "their objects, and components");
    app.add_flag("--desktop", options.desktop, "Use real windows and the desktop's clipboard");
    if (program.takesLists) {
        AddPath(app, "--lists", "FILE.json", options.lists, "Write the outline lists that the operations made");
        AddPath(app, "--lists-view", "FILE.svg", options.listsView, "Draw the outline lists that the operations made");
    }

    try {
        if (argc <= 1) {
            // A call without arguments takes the same path as --help.
            throw CLI::CallForHelp();
        }
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        // CallForHelp is itself a ParseError in CLI11, so this handler must stand before the
        // other, or help would end as wrong usage.
        console.Print(app.help());
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw UsageError(error.what());
    }

    // Keeps the order of the command line, in which the dialogs take the files.
    options.files.assign(files.begin(), files.end());
    // The conversions stand outside the try block, so a UsageError from ParseSetting or ParsePoint
    // goes straight to the caller.
    std::ranges::transform(settings, std::back_inserter(options.settings), ParseSetting);
    std::ranges::transform(points, std::back_inserter(options.points), ParsePoint);
    if (box) {
        options.selectBox = ParseBox(*box);
    }
    return options;
}

TCoordPoint ParsePoint(std::string_view text) {
    const std::vector<TCoord> coords = ParseMils(text, 2, "point", "X,Y");
    // Both elements exist, since ParseMils returns exactly the count asked for or throws.
    return {coords[0], coords[1]};
}

TCoordRect ParseBox(std::string_view text) {
    const std::vector<TCoord> coords = ParseMils(text, 4, "rectangle", "X1,Y1,X2,Y2");
    // The corners may come in any order: "300,400,100,200" gives left 100, bottom 200, right 300
    // and top 400 mils, each held in editor units.
    return {.Left = std::min(coords[0], coords[2]),
            .Bottom = std::min(coords[1], coords[3]),
            .Right = std::max(coords[0], coords[2]),
            .Top = std::max(coords[1], coords[3])};
}

}  // namespace quorvel::standin
