// The form's published operations as quorvel-form runs them: by name, with typed arguments, on the form of one board.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/text/string_list.h"
#include "form3d/form3d.h"
#include "formrun/kept_lists.h"
#include "host/pcb/layers.h"

namespace quorvel::formrun {

/// How the text of one argument is read. Every argument of every operation is read before the first one runs.
enum class ArgKind : std::uint8_t {
    kNumber,   ///< A real number, with "." as the decimal separator.
    kInteger,  ///< A whole number.
    kFlag,     ///< true or false.
    kLayer,    ///< A layer's name on the board ("Mechanical 1"), its editor name, or its legacy number.
    kEnum,     ///< One of the names of `Parameter::names`, given to the call as its index.
    kText,     ///< Any text; commas separate arguments, so a text holding one is quoted ("a,b").
    kEnding,   ///< Text put after a file's name, such as ".stp": as kText, but one that could leave the folder
               ///< (StaysInFolder) is refused.
};

/// What the operation does with the file or folder that a text argument names. The runner refuses a run in which an
/// output is the same file as an input that it reads, or as another output, before anything runs; a file that an
/// operation writes inside a folder is checked against the inputs when it is written.
enum class FileUse : std::uint8_t {
    kNone,
    kReads,       ///< A file that the operation reads, such as a placement list.
    kWrites,      ///< A file that the operation writes.
    kWritesInto,  ///< A folder into which the operation writes files, which other outputs may share.
    kArchiveIn,   ///< A folder into which the operation writes the board's archive, named after the board's file.
};

struct Parameter {
    std::string_view name;
    ArgKind kind;
    /// The names of an enumeration, in the order of its values.
    std::span<const std::string_view> names = {};
    FileUse use = FileUse::kNone;
};

/// The arguments of one call, each already read by its kind. An index or kind that does not match throws.
class Arguments {
public:
    using Value = std::variant<double, int, bool, TV7_Layer, std::string>;

    explicit Arguments(std::vector<Value> values) : values_(std::move(values)) {}

    double Number(std::size_t index) const { return std::get<double>(values_.at(index)); }
    int Integer(std::size_t index) const { return std::get<int>(values_.at(index)); }
    bool Flag(std::size_t index) const { return std::get<bool>(values_.at(index)); }
    TV7_Layer Layer(std::size_t index) const { return std::get<TV7_Layer>(values_.at(index)); }
    const std::string& Text(std::size_t index) const { return std::get<std::string>(values_.at(index)); }
    /// An argument of kind kEnum, as a value of its enumeration.
    template <typename Enum>
    Enum Choice(std::size_t index) const {
        return static_cast<Enum>(Integer(index));
    }

private:
    std::vector<Value> values_;
};

/// What one operation gives back: nothing, True or False, a number, a text, or lines.
/// A failure (see FalseMeans), a throw, or any Error entry that the operation queued, ends the run there with status 1,
/// except the entries of the record faults in the reports' tally (Board3DReports::FRecords) while it did some record.
using Result = std::variant<std::monostate, bool, double, std::string, TStringList>;

/// What a call works on: the form made on the open board, and the lists that --lists writes.
struct FormRun {
    TCommonPcb3DFormAdV8& form;
    /// Lists that the operation returned or filled through an argument, under that argument's name.
    KeptLists& kept;
};

/// What a result of False says.
enum class FalseMeans : std::uint8_t {
    kFailure,  ///< The operation could not do its job: the run stops there.
    kAnswer,   ///< An answer such as "no", "none" or "nothing changed": the run goes on.
};

/// The value of FormOperation::goesOnPastRecords for the rows that do, so that a row says what its flag means.
inline constexpr bool kGoesOnPastRecords = true;

/// One row of the table.
struct FormOperation {
    std::string_view name;
    std::vector<Parameter> parameters;
    std::function<Result(FormRun&, const Arguments&)> call;
    /// One line for --list, such as "the board outline relative to the origin".
    std::string_view summary = {};
    FalseMeans falseMeans = FalseMeans::kFailure;
    /// Whether the operation goes on past a record that it cannot do, with that record's fault in the reports'
    /// tally. --list says so; the runner judges any operation by the tally it leaves.
    bool goesOnPastRecords = false;
};

/// Every operation that quorvel-form knows, families in the order of formrun/operations/families.h.
std::span<const FormOperation> AllOperations();

/// The row of that name, ignoring case, or null.
const FormOperation* FindOperation(std::string_view name);

}  // namespace quorvel::formrun
