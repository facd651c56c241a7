// The details of a plug-in, from the editor's server records, and the about box that shows them.
#pragma once

#include <string>
#include <string_view>

#include "base/text/string_list.h"
#include "host/client/client.h"

namespace quorvel {

/// The plug-in's name as a server of the editor.
inline constexpr char kModuleName[] = "QuorvelAd19";

/// The first record whose name contains `serverName`, ignoring case; null when there is none.
ServerRecordPtr FindServerRecord(std::string_view serverName);

// Empty without a record.
std::string GetServerVersion(std::string_view serverName);
/// In the short date format, or as the record gives it when that is not day-month-year.
std::string GetServerDate(std::string_view serverName);

/// Empty without a client.
std::string GetHostVersion();

/// Appends name, library, folder, version, date, copyright, `extraText` if any, and the editor's version.
/// Appends nothing without a record.
void BuildPluginDetails(std::string_view serverName, const std::string& extraText, TStringList& lines);

/// Shows the details and offers to copy them to the clipboard.
void ShowPluginDetails(std::string_view serverName, const std::string& extraText = {});

}  // namespace quorvel
