#include "placement/file/placement_file.h"

#include <fmt/core.h>

#include <cmath>
#include <stdexcept>

#include "base/files.h"
#include "base/text/fields.h"
#include "base/text/string_list.h"
#include "base/text/text.h"

namespace quorvel {
namespace {

constexpr int kRequiredItems = 9;
constexpr int kPartNameItems = 10;
constexpr int kAllItems = 11;
constexpr std::string_view kLineEnd = "\r\n";

bool IsLineBreak(char c) {
    return c == '\r' || c == '\n';
}

bool ReadSide(std::string_view text, TFormatSettings format) {
    if (SameText(text, "True")) {
        return true;
    }
    if (SameText(text, "False")) {
        return false;
    }
    if (const std::optional<double> number = TryStrToFloat(text, format)) {
        return *number != 0.0;
    }
    throw std::invalid_argument(fmt::format("\"{}\" is not a side: True or False", text));
}

/// Where the record that starts `text` ends: at the first line break outside an item in quotes.
std::size_t RecordEnd(std::string_view text) {
    bool atItemStart = true;
    std::size_t i = 0;
    while (i < text.size() && !IsLineBreak(text[i])) {
        if (text[i] == '"' && atItemStart) {
            i = text.find('"', i + 1);
            while (i != std::string_view::npos && i + 1 < text.size() && text[i + 1] == '"') {
                i = text.find('"', i + 2);
            }
            if (i == std::string_view::npos) {
                return text.size();
            }
            atItemStart = false;
        } else {
            atItemStart = text[i] == ',' || IsBlankOrControl(text[i]);
        }
        ++i;
    }
    return i;
}

/// CR LF, a lone CR and a lone LF each end one line.
int CountLineBreaks(std::string_view text) {
    int count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        count += text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')) ? 1 : 0;
    }
    return count;
}

struct CsvRecord {
    int line = 0;  ///< Where it starts, from 1.
    std::string_view text;
};

List<CsvRecord> SplitIntoRecords(std::string_view text) {
    List<CsvRecord> records;
    int line = 1;
    while (!text.empty()) {
        const std::string_view record = text.substr(0, RecordEnd(text));
        records.Add({line, record});
        line += CountLineBreaks(record) + 1;
        text.remove_prefix(record.size());
        text.remove_prefix(text.starts_with(kLineEnd) ? kLineEnd.size() : std::min<std::size_t>(text.size(), 1));
    }
    return records;
}

void CheckFinite(const TIdfPartPlacementObject& record) {
    for (const double value : {record.X, record.Y, record.Rotation, record.Height}) {
        if (!std::isfinite(value)) {
            throw std::invalid_argument(
                fmt::format("{} has a position, rotation or height that is not a number", record.Des));
        }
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
    TStringList items = FromCommaText(line);
    if (items.Count() < kRequiredItems) {
        throw std::invalid_argument(
            fmt::format("{} items where at least {} are needed", items.Count(), kRequiredItems));
    }
    const double x = StrToFloat(items[4], format);
    const double y = StrToFloat(items[5], format);
    const double rotation = StrToFloat(items[6], format);
    const double height = StrToFloat(items[7], format);
    const bool top = ReadSide(items[8], format);
    record.Des = std::move(items[0]);
    record.PackageName = std::move(items[1]);
    record.Comment = std::move(items[2]);
    record.ActualPart = std::move(items[3]);
    record.X = x;
    record.Y = y;
    record.Rotation = rotation;
    record.Height = height;
    record.Top = top;
    if (items.Count() >= kPartNameItems) {
        record.PartName = std::move(items[kPartNameItems - 1]);
    }
    if (items.Count() >= kAllItems) {
        record.PartConfig = std::move(items[kAllItems - 1]);
    }
}

void SavePlaceListToCsvFile(const TIdfPartPlacementObjectList& list, const std::string& fileName,
                            TFormatSettings format) {
    std::string text;
    for (const TIdfPartPlacementObject& record : list) {
        CheckFinite(record);
        text.append(ObjectToCsvLine(record, format)).append(kLineEnd);
    }
    WriteFileText(fileName, text);
}

bool PopulateFromCsvFile(TIdfPartPlacementObjectList& list, const std::string& fileName, TFormatSettings format) {
    const std::string text = LoadText(fileName);
    List<TIdfPartPlacementObject> records;
    for (const CsvRecord& line : SplitIntoRecords(text)) {
        try {
            ObjectFromCsvLine(records[records.Add({})], line.text, format);
        } catch (const std::invalid_argument& error) {
            throw FileError(fmt::format("{}, line {}: {}", fileName, line.line, error.what()));
        }
    }
    const int countBefore = list.Count();
    const int lines = records.Count();
    for (TIdfPartPlacementObject& record : records) {
        list.Add(std::move(record));
    }
    return list.Count() == countBefore + lines;
}

}  // namespace quorvel
