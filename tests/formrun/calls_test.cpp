// Reading quorvel-form's words into calls.
#include <gmock/gmock.h>

#include <set>

#include "base/text/text.h"
#include "formrun/calls.h"
#include "formrun/enum_names.h"
#include "standin/host/options.h"
#include "tests/support/editor.h"

namespace quorvel::formrun {
namespace {

using standin::UsageError;
using testing::HasSubstr;
using testing::ThrowsMessage;
using testing::VariantWith;

// The board that the reads look layers up on comes from EditorTest, so a test can change it first
// and then read against the changed state.
class CallsTest : public test::EditorTest {
protected:
    // The outlining action names go along with each kind, although the enum reads are the ones
    // that look a word up in them; so one helper serves the whole table of kinds.
    Arguments::Value Read(ArgKind kind, std::string_view text) const {
        return ReadArgument({"aValue", kind, kOutliningActionNames}, text, board);
    }
};

TEST_F(CallsTest, EachKindReadsItsText) {
    // The name has to be set before the layer reads, because "board edge" is looked up among the
    // names that the board has at that moment.
    board->Edit().EditLayer(MechanicalLayer(1)).name = "Board Edge";
    EXPECT_THAT(Read(ArgKind::kNumber, "-1.5e3"), VariantWith<double>(-1500.0));
    EXPECT_THAT(Read(ArgKind::kInteger, "42"), VariantWith<int>(42));
    EXPECT_THAT(Read(ArgKind::kFlag, "TRUE"), VariantWith<bool>(true));
    EXPECT_THAT(Read(ArgKind::kFlag, "false"), VariantWith<bool>(false));
    // Enum words match whatever their case, and the value arrives as a plain int, hence the cast
    // of olTRACKS for the comparison.
    EXPECT_THAT(Read(ArgKind::kEnum, "oltracks"), VariantWith<int>(static_cast<int>(olTRACKS)));
    EXPECT_THAT(Read(ArgKind::kText, " a b "), VariantWith<std::string>(" a b "));
    // A layer by its legacy number, its name on the board or the editor's own name.
    EXPECT_THAT(Read(ArgKind::kLayer, "57"), VariantWith<TV7_Layer>(MechanicalLayer(1)));
    // The case differs from "Board Edge" on purpose; this text and the number 57 must both end at
    // the first mechanical layer.
    EXPECT_THAT(Read(ArgKind::kLayer, "board edge"), VariantWith<TV7_Layer>(MechanicalLayer(1)));
    EXPECT_THAT(Read(ArgKind::kLayer, "Top Overlay"), VariantWith<TV7_Layer>(TV7_Layer(eV6_TopOverlay)));
}

TEST_F(CallsTest, TextsThatTheirKindRefusesAreRefused) {
    // Near misses of the accepted texts: a decimal comma, a fraction where an integer is wanted, a
    // word for true that is not "true", and layer numbers and names that fit no layer.
    const std::pair<ArgKind, std::string_view> refused[] = {
        {ArgKind::kNumber, "1,5"}, {ArgKind::kNumber, ""},        {ArgKind::kInteger, "2.5"},
        {ArgKind::kFlag, "yes"},   {ArgKind::kEnum, "olNOTHING"}, {ArgKind::kLayer, "Mid Layer 99"},
        {ArgKind::kLayer, "0"},    {ArgKind::kLayer, "83"},
    };
    for (const auto& [kind, text] : refused) {
        EXPECT_THROW(Read(kind, text), std::invalid_argument) << text;
    }
}

TEST_F(CallsTest, AWordNamesItsOperationAndGivesOneArgumentPerParameter) {
    // The operation is found without regard to case, while its name is reported in the spelling of
    // the operation table.
    const Call call = ReadCall("setupfilenames:AsConfigured", board);
    EXPECT_EQ(call.operation->name, "SetupFileNames");
    EXPECT_EQ(call.arguments.Choice<DocumentNames>(0), DocumentNames::kAsConfigured);

    EXPECT_THAT([&] { ReadCall("NoSuchOperation", board); },
                ThrowsMessage<UsageError>(HasSubstr("unknown operation \"NoSuchOperation\"")));
    // Without a colon the word carries no arguments, so the count is 0 where 1 is needed; the
    // comma in the next call makes two. Both messages state the count, so a user sees which side
    // is off.
    EXPECT_THAT([&] { ReadCall("SetupFileNames", board); }, ThrowsMessage<UsageError>(HasSubstr("takes 1")));
    EXPECT_THAT([&] { ReadCall("SetupFileNames:FromBoard,AsConfigured", board); },
                ThrowsMessage<UsageError>(HasSubstr("not 2")));
    EXPECT_THAT([&] { ReadCall("SetupFileNames:Sideways", board); },
                ThrowsMessage<UsageError>(HasSubstr("aSource \"Sideways\" is refused")));
}

TEST_F(CallsTest, EveryOperationHasAUniqueNameAndACall) {
    std::set<std::string> names;
    for (const FormOperation& operation : AllOperations()) {
        // Names are compared in lower case because the lookup ignores case: two operations that
        // differ in case alone would be the same word to a user.
        EXPECT_TRUE(names.insert(LowerCase(operation.name)).second) << operation.name;
        EXPECT_TRUE(operation.call) << operation.name;
        for (const Parameter& parameter : operation.parameters) {
            // Holds in both directions: an enum without names could accept no word, and names on
            // another kind would have no use.
            EXPECT_EQ(parameter.kind == ArgKind::kEnum, !parameter.names.empty()) << operation.name;
        }
    }
}

}  // namespace
}  // namespace quorvel::formrun
