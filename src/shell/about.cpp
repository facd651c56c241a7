#include "shell/about.h"

#include <fmt/core.h>

#include <chrono>
#include <exception>

#include "base/date_time.h"
#include "base/paths.h"
#include "base/text/number_text.h"
#include "base/text/text.h"
#include "host/client/indexed.h"
#include "host/client/session.h"
#include "shell/messages/boxes.h"
#include "shell/messages/message_texts.h"
#include "shell/module_info.h"

namespace quorvel {
namespace {

/// Runs `action`; an exception is shown after `failureText`.
template <typename Action>
void ReportingFailure(std::string_view failureText, Action action) {
    try {
        action();
    } catch (const std::exception& error) {
        ShowMessage(fmt::format("{}{}", failureText, error.what()));
    }
}

std::optional<TDateTime> ParseDayMonthYear(std::string_view text) {
    using namespace std::chrono;
    const TStringList fields = Split(text, '-');
    if (fields.Count() != 3) {
        return std::nullopt;
    }
    const auto field = [&](int index, int lowest, int highest) {
        const std::optional<int> number = TryStrToInt(fields[index]);
        return number && *number >= lowest && *number <= highest ? number : std::nullopt;
    };
    const auto dayNumber = field(0, 1, 31);
    const auto monthNumber = field(1, 1, 12);
    const auto yearNumber = field(2, 1900, 9999);
    if (!dayNumber || !monthNumber || !yearNumber) {
        return std::nullopt;
    }
    const year_month_day date = year(*yearNumber) / *monthNumber / *dayNumber;
    constexpr sys_days kDayZero = 1899y / December / 30;
    return date.ok() ? std::optional(static_cast<TDateTime>((sys_days(date) - kDayZero).count())) : std::nullopt;
}

TStringList DescribeServer(const IServerRecord& record) {
    const std::string name = record.GetName();
    const std::string folder = ExcludeTrailingPathDelimiter(ExtractFilePath(GetModuleDllPath()));
    return {ContainsText(folder, "SYSTEM") ? "PlugIn Details :" : "Extension Details :",
            msg::kNameLabel + name,
            "Dll : " + GetModuleDllPath(true),
            "Folder : " + folder,
            "PlugIn Version : " + record.GetVersion(),
            msg::kDateLabel + GetServerDate(name),
            record.GetCopyRight()};
}

}  // namespace

ServerRecordPtr FindServerRecord(std::string_view serverName) {
    for (const ServerRecordPtr& record : Collect(Client(), &IClient::GetServerRecordCount, &IClient::GetServerRecord)) {
        bool matches = false;
        ReportingFailure({}, [&] { matches = ContainsText(record->GetName(), serverName); });
        if (matches) {
            return record;
        }
    }
    return nullptr;
}

std::string GetServerVersion(std::string_view serverName) {
    ServerRecordPtr record;
    ReportingFailure(msg::kExceptionGettingServerVersion, [&] { record = FindServerRecord(serverName); });
    return record ? record->GetVersion() : std::string();
}

std::string GetServerDate(std::string_view serverName) {
    ServerRecordPtr record;
    ReportingFailure(msg::kExceptionGettingServerDate, [&] { record = FindServerRecord(serverName); });
    const std::string text = record ? record->GetDate() : std::string();
    const std::optional<TDateTime> date = ParseDayMonthYear(text);
    return date ? DateToStr(*date) : text;
}

std::string GetHostVersion() {
    return Client() ? Client()->ProductInfo().GetValue("DesignSpace", "HRIDVersion") : std::string();
}

void BuildPluginDetails(std::string_view serverName, const std::string& extraText, TStringList& lines) {
    const ServerRecordPtr record = FindServerRecord(serverName);
    if (!record) {
        return;
    }
    ReportingFailure("Exception getting server info | ", [&] {
        lines.Append(DescribeServer(*record));
        if (!extraText.empty()) {
            lines.Add(extraText);
        }
    });
    ReportingFailure("Exception getting Vudedo version | ",
                     [&] { lines.Add("Vudedo Designer Version : " + GetHostVersion()); });
}

void ShowPluginDetails(std::string_view serverName, const std::string& extraText) {
    TStringList details;
    BuildPluginDetails(serverName, extraText, details);
    if (AskYesNo(LinesToText(details) + LinesToText({msg::kCopyToClipboardQuestion}))) {
        PutTextOnClipboard(details);
    }
}

}  // namespace quorvel
