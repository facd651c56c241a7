/*
 * Keeps settings in a map from full key paths to maps of named values, and converts that to and
 * from text. FromText and ToText mirror each other: what Escaped and ValueLine write, Unescaped
 * and ParseValueLine read back. Keys given by callers are normalised before a lookup, so paths
 * with stray delimiters find the same entry. CreateKey also enters the keys above a new one, and
 * DeleteKey relies on that.
 */
#include "platform/settings/settings_tree.h"

#include <fmt/core.h>

#include <charconv>

#include "base/text/string_list.h"
#include "base/text/text.h"

namespace quorvel {
namespace {

constexpr std::string_view kFirstLine = "quorvel settings 1";
constexpr std::string_view kLastLine = "end";
constexpr std::string_view kIntegerWord = "integer";
constexpr std::string_view kRealWord = "real";
constexpr std::string_view kTextWord = "text";
constexpr char kKeyDelimiter = '\\';
constexpr char kEscape = '%';

TStringList KeyNames(std::string_view key) {
    TStringList names = Split(key, kKeyDelimiter);
    names.DeleteIf([](const std::string& name) { return name.empty(); });
    return names;
}

/// Without leading, trailing and doubled delimiters.
std::string Normalised(std::string_view key) {
    return Join(KeyNames(key), {&kKeyDelimiter, 1});
}

// Keeps a text on one line and its separators unambiguous: a line feed becomes "%0A", "50%"
// becomes "50%25", and with "=" reserved "a=b" becomes "a%3Db".
std::string Escaped(std::string_view text, std::string_view reserved = {}) {
    std::string result;
    for (const char c : text) {
        // Where char is signed, the bytes of non-ASCII text are negative and would pass for
        // control characters without this cast.
        const auto code = static_cast<unsigned char>(c);
        if (code < ' ' || c == kEscape || reserved.find(c) != std::string_view::npos) {
            result += fmt::format("{}{:02X}", kEscape, code);
        } else {
            result += c;
        }
    }
    return result;
}

/// Unlike the number text of base/, this reads back every double exactly, infinities and NaN included.
template <typename Number, typename... Base>
std::optional<Number> ParseWhole(std::string_view text, Base... base) {
    Number value{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, base...);
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

std::optional<std::string> Unescaped(std::string_view text) {
    constexpr std::size_t kDigits = 2;
    constexpr int kHexadecimal = 16;
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != kEscape) {
            result += text[i];
            continue;
        }
        const std::string_view digits = text.substr(i + 1, kDigits);
        const auto code = ParseWhole<unsigned char>(digits, kHexadecimal);
        // The length is checked as well, because the single digit of a trailing "%4" parses as a
        // number. After a "%" at the very end, the digits are empty and do not parse.
        if (digits.size() != kDigits || !code) {
            return std::nullopt;
        }
        result += static_cast<char>(*code);
        i += kDigits;
    }
    return result;
}

std::string ValueLine(std::string_view name, const SettingValue& value) {
    const auto line = [name](std::string_view word, const auto& content) {
        return fmt::format("{} {}={}", word, Escaped(name, "="), content);
    };
    if (const auto* integer = std::get_if<std::int32_t>(&value)) {
        return line(kIntegerWord, *integer);
    }
    if (const auto* real = std::get_if<double>(&value)) {
        return line(kRealWord, *real);
    }
    // "=" may stand in the content, since the reader splits at the first one after the blank and
    // those in names are escaped: "text a%3Db=c=d" gives "a=b" and "c=d".
    return line(kTextWord, Escaped(std::get<std::string>(value)));
}

std::optional<SettingValue> ParseValue(std::string_view word, std::string_view content) {
    if (word == kIntegerWord) {
        return ParseWhole<std::int32_t>(content);
    }
    if (word == kRealWord) {
        return ParseWhole<double>(content);
    }
    if (word == kTextWord) {
        return Unescaped(content);
    }
    return std::nullopt;
}

std::optional<std::pair<std::string, SettingValue>> ParseValueLine(std::string_view line) {
    const std::size_t blank = line.find(' ');
    // Without a blank this search starts at npos and finds nothing, so the one check below covers
    // both separators.
    const std::size_t equals = line.find('=', blank);
    if (equals == std::string_view::npos) {
        return std::nullopt;
    }
    auto name = Unescaped(line.substr(blank + 1, equals - blank - 1));
    auto value = ParseValue(line.substr(0, blank), line.substr(equals + 1));
    if (!name || !value) {
        return std::nullopt;
    }
    return std::pair(std::move(*name), std::move(*value));
}

std::optional<std::string> ParseKeyLine(std::string_view line) {
    if (!line.starts_with('[') || !line.ends_with(']')) {
        return std::nullopt;
    }
    return Unescaped(line.substr(1, line.size() - 2));
}

}  // namespace

bool SettingsTree::IgnoringCase::operator()(std::string_view a, std::string_view b) const {
    return CompareText(a, b) < 0;
}

std::optional<SettingsTree> SettingsTree::FromText(std::string_view text) {
    TStringList lines = TextToLines(text);
    lines.DeleteIf([](const std::string& line) { return line.empty(); });
    if (lines.empty() || lines.First() != kFirstLine || lines.Last() != kLastLine) {
        return std::nullopt;
    }
    SettingsTree tree;
    // The key that value lines belong to, null until the first key line, so a value before it
    // makes the text damaged. Inserting into a std::map does not move its entries, so the pointer
    // stays good.
    Values* values = nullptr;
    for (int i = 1; i < lines.Count() - 1; ++i) {
        if (const auto key = ParseKeyLine(lines[i])) {
            values = &tree.CreateKey(*key);
        } else if (auto value = ParseValueLine(lines[i]); value && values) {
            values->insert_or_assign(std::move(value->first), std::move(value->second));
        } else {
            return std::nullopt;
        }
    }
    return tree;
}

std::string SettingsTree::ToText() const {
    TStringList lines = {std::string(kFirstLine)};
    for (const auto& [key, values] : keys_) {
        // A key without values gets its line too, so it is still there after the next load.
        lines.Add(fmt::format("[{}]", Escaped(key)));
        for (const auto& [name, value] : values) {
            lines.Add(ValueLine(name, value));
        }
    }
    lines.Add(std::string(kLastLine));
    return LinesToText(lines);
}

std::optional<SettingValue> SettingsTree::Read(std::string_view key, std::string_view name) const {
    const auto values = keys_.find(Normalised(key));
    if (values == keys_.end()) {
        return std::nullopt;
    }
    const auto value = values->second.find(name);
    return value == values->second.end() ? std::nullopt : std::optional(value->second);
}

bool SettingsTree::Write(std::string_view key, std::string_view name, SettingValue value) {
    // A value of another kind differs even when the number is the same, so a real 1 replaces an
    // integer 1. A false result tells the caller that there is nothing to save.
    if (Read(key, name) == value) {
        return false;
    }
    CreateKey(key).insert_or_assign(std::string(name), std::move(value));
    return true;
}

bool SettingsTree::DeleteValue(std::string_view key, std::string_view name) {
    const auto values = keys_.find(Normalised(key));
    // The string is made because std::map can erase by other key types only from C++23 on. The key
    // stays, even when its last value goes.
    return values != keys_.end() && values->second.erase(std::string(name)) > 0;
}

bool SettingsTree::DeleteKey(std::string_view key) {
    const std::string path = Normalised(key);
    // Refuses a topmost key and an empty path. When the key itself is absent, there are no keys
    // below it either, as CreateKey enters the whole path.
    if (KeyNames(path).Count() < 2 || keys_.erase(path) == 0) {
        return false;
    }
    // The delimiter at the end keeps siblings with a longer name: deleting "A\Soft" takes
    // "A\Soft\X" along but leaves "A\Software".
    const std::string prefix = path + kKeyDelimiter;
    std::erase_if(keys_, [&](const auto& entry) { return SameText(entry.first.substr(0, prefix.size()), prefix); });
    return true;
}

SettingsTree::Values& SettingsTree::CreateKey(std::string_view key) {
    std::string path;
    for (const std::string& name : KeyNames(key)) {
        path += path.empty() ? name : kKeyDelimiter + name;
        // For "A\B\C" this enters "A", "A\B" and "A\B\C", and leaves the values of keys that exist
        // already untouched.
        keys_.try_emplace(path);
    }
    return keys_[path];
}

}  // namespace quorvel
