/*
 * Parses a JSON text into a tree and hands it to a callback as JsonNode, a light view that knows
 * its parent. The typed getters check what they find and throw JsonError with the path of the
 * value, while errors of syntax give line and column. Find also marks the keys it was asked for,
 * so that RefuseOtherKeys can afterwards report the ones nobody wanted.
 */
#include "standin/file/json_reader.h"

#include <fmt/core.h>
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "base/text/text.h"

namespace quorvel::standin {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
/// More than the area of the largest board, and so little that sums and products stay finite.
constexpr double kLargestReal = 1e20;

/// Converts numbers with std::from_chars, which is exact for all of them.
struct Document : rapidjson::Document {
    // Called for each number because of kParseNumbersAsStringsFlag. A number such as 1e999 makes
    // from_chars fail; the false returned then stops the parser with kParseErrorTermination, which
    // Parse reports as out of range.
    bool RawNumber(const char* text, rapidjson::SizeType length, bool /*copy*/) {
        double value = 0.0;
        return std::from_chars(text, text + length, value).ec == std::errc() && Double(value);
    }
};

[[noreturn]] void FailAt(std::string_view text, std::size_t offset, std::string_view problem) {
    const std::string_view before = text.substr(0, offset);
    const std::size_t lineStart = before.rfind('\n') + 1;
    throw JsonError(fmt::format("line {}, column {}: {}", std::ranges::count(before, '\n') + 1,
                                before.size() - lineStart + 1, problem));
}

std::string_view TextOf(const rapidjson::Value& value) {
    return {value.GetString(), value.GetStringLength()};
}

/// The parser checks the bytes of the file, but lets an escaped half of a surrogate pair through.
bool IsUtf8(std::string_view text) {
    // A lone half has no valid UTF-8 form, so it does not survive the trip through UTF-16
    // unchanged.
    return ToUtf8(ToUtf16(text)) == text;
}

}  // namespace

void JsonNode::Parse(std::string_view text, const std::function<void(const JsonNode&)>& read) {
    if (text.starts_with(kByteOrderMark)) {
        text.remove_prefix(kByteOrderMark.size());
    }
    // The parser would take it for the end of the text.
    if (const std::size_t zero = text.find('\0'); zero != std::string_view::npos) {
        FailAt(text, zero, "This is not a text file.");
    }

    Document document;
    rapidjson::ParseResult result;
    auto parse = [&](rapidjson::Document& /*handler*/) {
        rapidjson::MemoryStream stream(text.data(), text.size());
        constexpr unsigned kFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag |
                                    rapidjson::kParseValidateEncodingFlag;
        // Passes `document` and not the lambda's parameter: that one has the base type, whose own
        // RawNumber would store numbers as strings. The iterative flag keeps deep nesting off the
        // call stack.
        result = rapidjson::Reader().Parse<kFlags>(stream, document);
        return !result.IsError();
    };
    document.Populate(parse);
    if (result.IsError()) {
        FailAt(text, result.Offset(),
               result.Code() == rapidjson::kParseErrorTermination ? "The number is out of range."
                                                                  : rapidjson::GetParseError_En(result.Code()));
    }
    // The tree dies when this function returns, so the callback must not keep nodes or the views
    // they give out.
    read(JsonNode(document, nullptr, {}, 0));
}

void JsonNode::Fail(std::string_view problem) const {
    throw JsonError(fmt::format("{}: {}", parent_ ? Path() : "top level", problem));
}

bool JsonNode::IsNull() const {
    return value_->IsNull();
}

bool JsonNode::Bool() const {
    Expect(value_->IsBool(), "true or false");
    return value_->GetBool();
}

std::int32_t JsonNode::Integer() const {
    using Limits = std::numeric_limits<std::int32_t>;
    Expect(value_->IsNumber() && std::trunc(Real()) == Real(), "a whole number");
    // Checked before the cast, which is undefined for a value that does not fit. 3.0 passes as 3,
    // while 2147483648 is refused.
    if (Real() < Limits::min() || Real() > Limits::max()) {
        Fail("the number is out of range");
    }
    return static_cast<std::int32_t>(Real());
}

double JsonNode::Real() const {
    Expect(value_->IsNumber(), "a number");
    if (std::abs(value_->GetDouble()) > kLargestReal) {
        Fail("the number is out of range");
    }
    return value_->GetDouble();
}

std::string_view JsonNode::String() const {
    Expect(value_->IsString(), "a text");
    if (!IsUtf8(TextOf(*value_))) {
        Fail("the text is not valid UTF-8");
    }
    return TextOf(*value_);
}

std::size_t JsonNode::Size() const {
    Expect(value_->IsArray(), "an array");
    return value_->Size();
}

JsonNode JsonNode::Element(std::size_t index) const {
    Expect(index < Size(), "more elements");
    return {(*value_)[static_cast<rapidjson::SizeType>(index)], this, {}, index};
}

std::vector<std::pair<std::string_view, JsonNode>> JsonNode::Members() const {
    Expect(value_->IsObject(), "an object");
    std::vector<std::pair<std::string_view, JsonNode>> members;
    for (const auto& member : value_->GetObject()) {
        members.emplace_back(TextOf(member.name), JsonNode(member.value, this, TextOf(member.name), 0));
    }
    return members;
}

// The node returned points to this one as its parent, so this one must outlive it. Only the first
// member with the key is marked, and resizing keeps the marks of earlier calls.
std::optional<JsonNode> JsonNode::Find(std::string_view key) const {
    Expect(value_->IsObject(), "an object");
    found_.resize(value_->MemberCount());
    for (std::size_t index = 0; const auto& member : value_->GetObject()) {
        if (TextOf(member.name) == key) {
            found_[index] = true;
            return JsonNode(member.value, this, TextOf(member.name), 0);
        }
        ++index;
    }
    return std::nullopt;
}

// Call it after the last Find. With {"x": 1, "x": 2}, Find("x") marks only the first, so the
// second is reported as repeated. Without any Find the list is empty and nothing is refused.
void JsonNode::RefuseOtherKeys() const {
    if (const auto other = std::find(found_.begin(), found_.end(), false); other != found_.end()) {
        const auto members = Members();
        const std::string_view key = members[other - found_.begin()].first;
        const bool repeated =
            std::ranges::count_if(members, [&](const auto& member) { return member.first == key; }) > 1;
        Fail(fmt::format("{} key {}", repeated ? "repeated" : "unknown", Quoted(key)));
    }
}

void JsonNode::Expect(bool holds, std::string_view what) const {
    if (!holds) {
        Fail(fmt::format("expected {}", what));
    }
}

// Builds the path from the top down, such as `objects[3].width`; a key directly below the top gets
// no dot.
std::string JsonNode::Path() const {
    if (!parent_) {
        return {};
    }
    const std::string before = parent_->Path();
    if (parent_->value_->IsArray()) {
        return fmt::format("{}[{}]", before, index_);
    }
    return fmt::format("{}{}{}", before, before.empty() ? "" : ".", key_);
}

std::string Quoted(std::string_view text) {
    constexpr std::size_t kLongest = 40;
    std::string shown(text.substr(0, kLongest));
    std::ranges::replace_if(
        shown, [](unsigned char character) { return character < ' '; }, ' ');
    return '"' + shown + (text.size() > kLongest ? "...\"" : "\"");
}

}  // namespace quorvel::standin
