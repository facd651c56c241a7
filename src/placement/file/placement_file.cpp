#include "placement/file/placement_file.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "base/files.h"
#include "base/text/fields.h"
#include "base/text/invisible.h"
#include "base/text/text.h"

namespace quorvel {
namespace {

constexpr int kRequiredItems = 9;
constexpr int kPartNameItems = 10;
constexpr int kAllItems = 11;
constexpr char kQuote = '"';
constexpr std::string_view kLineEnd = "\r\n";
/// U+FEFF in UTF-8. Lists joined end to end, as `cat a.csv b.csv` joins them, carry it at the start of a later line.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

/// Blanks and tabs around an item, outside its quotes, are not part of it.
constexpr std::string_view kBlanks = " \t";

bool IsLineBreak(char c) {
    return c == '\r' || c == '\n';
}

/// The records of comma-separated text one at a time, with the line on which each starts.
class CsvReader {
public:
    explicit CsvReader(std::string_view text) : rest_(text) {}

    bool AtEnd() const { return rest_.empty(); }
    /// Where the next record starts, from 1.
    int Line() const { return line_; }

    /// The items of the next record, and its line break; none for an empty line or one of blanks only. A byte order
    /// mark that starts the line is not part of it.
    TStringList NextRecord() {
        TStringList items;
        if (rest_.starts_with(kByteOrderMark)) {
            rest_.remove_prefix(kByteOrderMark.size());
        }
        SkipBlanks();
        if (rest_.empty() || TakeLineEnd()) {
            return items;
        }
        while (true) {
            SkipBlanks();
            items.Add(rest_.starts_with(kQuote) ? TakeQuotedItem() : TakePlainItem());
            if (rest_.empty() || TakeLineEnd()) {
                return items;
            }
            rest_.remove_prefix(1);  // The comma.
        }
    }

private:
    /// CR LF, a lone CR and a lone LF each end one line.
    bool TakeLineEnd() {
        if (rest_.empty() || !IsLineBreak(rest_.front())) {
            return false;
        }
        rest_.remove_prefix(rest_.starts_with(kLineEnd) ? kLineEnd.size() : 1);
        ++line_;
        return true;
    }

    void SkipBlanks() { rest_.remove_prefix(std::min(rest_.find_first_not_of(kBlanks), rest_.size())); }

    /// From its first character that is not a blank: blanks within it stay, those before its end do not.
    std::string TakePlainItem() {
        const std::size_t end = std::min(rest_.find_first_of(",\r\n"), rest_.size());
        const std::string_view item = rest_.substr(0, end);
        rest_.remove_prefix(end);
        return std::string(item.substr(0, item.find_last_not_of(kBlanks) + 1));
    }

    std::string TakeQuotedItem() {
        std::string item;
        rest_.remove_prefix(1);
        while (true) {
            const std::size_t quote = rest_.find(kQuote);
            if (quote == std::string_view::npos) {
                throw std::invalid_argument("a double quote opens an item and is never closed");
            }
            CountLineBreaks(rest_.substr(0, quote));
            item.append(rest_.substr(0, quote));
            rest_.remove_prefix(quote + 1);
            if (!rest_.starts_with(kQuote)) {
                break;
            }
            item += kQuote;
            rest_.remove_prefix(1);
        }
        SkipBlanks();
        if (!rest_.empty() && rest_.front() != ',' && !IsLineBreak(rest_.front())) {
            throw std::invalid_argument(fmt::format("\"{}\" follows the closing double quote of an item",
                                                    ValidUtf8(rest_.substr(0, rest_.find_first_of(",\r\n")))));
        }
        return item;
    }

    void CountLineBreaks(std::string_view text) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            line_ += text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')) ? 1 : 0;
        }
    }

    std::string_view rest_;
    int line_ = 1;
};

/// Tabs and line breaks are text that an item in quotes may hold; other control characters, NUL among them, are not.
bool IsRefusedControl(unsigned char c) {
    return (c < ' ' && c != '\t' && !IsLineBreak(static_cast<char>(c))) || c == 0x7F;
}

/// Why the text cannot stand in a file or a board, or empty.
std::string TextFault(std::string_view name, std::string_view text) {
    constexpr unsigned char kDelete = 0x7F;
    if (std::ranges::all_of(text, [](unsigned char c) { return c >= ' ' && c < kDelete; })) {
        return {};  // Printable ASCII, as nearly every item is.
    }
    constexpr unsigned char kFirstNotAscii = 0x80;
    bool ascii = true;
    for (const unsigned char c : text) {
        if (IsRefusedControl(c)) {
            return fmt::format("the {} holds the control character 0x{:02X}", name, c);
        }
        ascii = ascii && c < kFirstNotAscii;
    }
    if (!ascii && !IsValidUtf8(text)) {
        return fmt::format("the {} \"{}\" is not UTF-8 text", name, ValidUtf8(text));
    }
    return {};
}

std::string NumberFault(std::string_view name, double value) {
    if (!std::isfinite(value) || std::abs(value) > kLargestPlacementNumber) {
        return fmt::format("the {} {} is not a number from -{} to {}", name, FloatToStr(value),
                           FloatToStr(kLargestPlacementNumber), FloatToStr(kLargestPlacementNumber));
    }
    return {};
}

/// A designator with a character that shows nothing would name a component of its own beside the one it looks like.
std::string DesignatorFault(std::string_view designator) {
    const std::optional<InvisibleCharacter> invisible = FindInvisibleCharacter(designator);
    if (!invisible) {
        return {};
    }
    const std::string_view before = designator.substr(0, invisible->offset);
    return fmt::format("the designator holds {}, {}", DescribeInvisibleCharacter(*invisible),
                       before.empty() ? std::string("at its start") : fmt::format("after \"{}\"", ValidUtf8(before)));
}

/// Why the record's items cannot be written and read back, or empty.
std::string RecordFault(const TIdfPartPlacementObject& record) {
    const std::pair<std::string_view, const std::string*> texts[] = {
        {"designator", &record.Des},         {"package", &record.PackageName}, {"comment", &record.Comment},
        {"actual part", &record.ActualPart}, {"part name", &record.PartName},  {"configuration", &record.PartConfig}};
    for (const auto& [name, text] : texts) {
        if (std::string fault = TextFault(name, *text); !fault.empty()) {
            return fault;
        }
    }
    if (std::string fault = DesignatorFault(record.Des); !fault.empty()) {
        return fault;
    }
    const std::pair<std::string_view, double> numbers[] = {
        {"x", record.X}, {"y", record.Y}, {"rotation", record.Rotation}, {"height", record.Height}};
    for (const auto& [name, value] : numbers) {
        if (std::string fault = NumberFault(name, value); !fault.empty()) {
            return fault;
        }
    }
    return {};
}

bool ReadSide(std::string_view text, TFormatSettings format) {
    const std::string side = Trim(text);
    if (SameText(side, "True")) {
        return true;
    }
    if (SameText(side, "False")) {
        return false;
    }
    if (const std::optional<double> number = TryStrToFloat(side, format)) {
        return *number != 0.0;
    }
    throw std::invalid_argument(fmt::format("\"{}\" is not a side: True or False", ValidUtf8(text)));
}

double ReadNumber(std::string_view name, std::string_view text, TFormatSettings format) {
    if (const std::optional<double> number = TryStrToFloat(text, format)) {
        return *number;
    }
    throw std::invalid_argument(fmt::format("the {} \"{}\" is not a number", name, ValidUtf8(text)));
}

/// Lists written where the comma is the decimal separator often have semicolons between their items instead, and those
/// copied out of a spreadsheet have tabs.
std::string TooFewItems(const TStringList& items) {
    std::string fault = fmt::format("{} item{} where at least {} are needed", items.Count(),
                                    items.Count() == 1 ? "" : "s", kRequiredItems);
    const auto holds = [&](char separator) {
        return std::ranges::any_of(items, [&](const std::string& item) { return Contains(item, {&separator, 1}); });
    };
    if (holds(';')) {
        fault += ": items are separated by commas, and this line holds semicolons";
    } else if (holds('\t')) {
        fault += ": items are separated by commas, and this line holds tabs";
    }
    return fault;
}

/// As ObjectFromCsvLine, from the items of the line, but `read` may be left half set when it throws.
void ObjectFromItems(TIdfPartPlacementObject& read, TStringList items, TFormatSettings format) {
    if (items.Count() < kRequiredItems) {
        throw std::invalid_argument(TooFewItems(items));
    }
    read.X = ReadNumber("x", items[4], format);
    read.Y = ReadNumber("y", items[5], format);
    read.Rotation = ReadNumber("rotation", items[6], format);
    read.Height = ReadNumber("height", items[7], format);
    read.Top = ReadSide(items[8], format);
    read.Des = std::move(items[0]);
    read.PackageName = std::move(items[1]);
    read.Comment = std::move(items[2]);
    read.ActualPart = std::move(items[3]);
    if (items.Count() >= kPartNameItems) {
        read.PartName = std::move(items[kPartNameItems - 1]);
    }
    if (items.Count() >= kAllItems) {
        read.PartConfig = std::move(items[kAllItems - 1]);
    }
    if (const std::string fault = RecordFault(read); !fault.empty()) {
        throw std::invalid_argument(fault);
    }
}

}  // namespace

std::string ObjectToCsvLine(const TIdfPartPlacementObject& record, TFormatSettings format) {
    return ToCommaText({record.Des, record.PackageName, record.Comment, record.ActualPart, FloatToStr(record.X, format),
                        FloatToStr(record.Y, format), FloatToStr(record.Rotation, format),
                        FloatToStr(record.Height, format), TrueFalseStr(record.Top), record.PartName,
                        record.PartConfig});
}

void ObjectFromCsvLine(TIdfPartPlacementObject& record, std::string_view line, TFormatSettings format) {
    CsvReader reader(line);
    TStringList items = reader.NextRecord();
    if (!reader.AtEnd()) {
        throw std::invalid_argument("the text holds more than one line");
    }
    TIdfPartPlacementObject read = record;
    ObjectFromItems(read, std::move(items), format);
    record = std::move(read);
}

void SavePlaceListToCsvFile(const TIdfPartPlacementObjectList& list, const std::string& fileName,
                            TFormatSettings format) {
    std::string text;
    for (const TIdfPartPlacementObject& record : list) {
        if (const std::string fault = RecordFault(record); !fault.empty()) {
            throw std::invalid_argument(fmt::format("{} cannot be written: {}", ValidUtf8(record.Des), fault));
        }
        text.append(ObjectToCsvLine(record, format)).append(kLineEnd);
    }
    WriteFileText(fileName, text);
}

bool PopulateFromCsvFile(TIdfPartPlacementObjectList& list, const std::string& fileName, TStringList& status,
                         TFormatSettings format) {
    const std::string text = LoadText(fileName);
    List<TIdfPartPlacementObject> records;
    std::vector<int> lineOf;
    for (CsvReader reader(text); !reader.AtEnd();) {
        const int line = reader.Line();
        try {
            TStringList items = reader.NextRecord();
            if (!items.empty()) {
                ObjectFromItems(records[records.Add({})], std::move(items), format);
                lineOf.push_back(line);
            }
        } catch (const std::invalid_argument& error) {
            throw FileError(fmt::format("{}, line {}: {}", fileName, line, error.what()));
        }
    }
    TStringList repeats;
    std::vector<int> repeated;
    std::unordered_map<std::string_view, int> firsts;
    firsts.reserve(records.size());
    for (int i = 0; i < records.Count(); ++i) {
        if (const auto [first, isNew] = firsts.try_emplace(records[i].Des, i); !isNew) {
            repeats.Add(fmt::format("{}, line {}: the designator \"{}\" is on line {} already, which is taken",
                                    fileName, lineOf[i], records[i].Des, lineOf[first->second]));
            repeated.push_back(i);
        }
    }
    records.DeleteAll(repeated);
    const int countBefore = list.Count();
    const int lines = records.Count();
    for (TIdfPartPlacementObject& record : records) {
        list.Add(std::move(record));
    }
    status.Append(repeats);
    return list.Count() == countBefore + lines;
}

}  // namespace quorvel
