// PhpLogReports: leads the errors, warnings and notices that PHP's built-in server logs while
// it serves a translated site back to the TolvaBasic line that made the PHP line, through
// the line maps the translator wrote, and words them as the translator's own reports, so
// that the output pane's jumps work on them. A message no map places keeps PHP's file and
// line. Reading the server's log is left to the caller.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "build/translator_report.h"

// One message of PHP's log, such as the line
//   [Sun Dec 13 03:00:00 2026] PHP Warning:  Undefined variable $x in /site/p.php on line 5
// gives {"Warning", "Undefined variable $x", "/site/p.php", 5}.
struct PhpMessage {
    std::string level;  // "Warning", "Fatal error", ...
    std::string text;
    std::string file;  // empty when the message names none
    int line = 0;

    bool operator==(const PhpMessage&) const = default;
};

// The message on a line of the server's standard error, or nothing for any other line:
// the server's start, its access log, the lines of a stack trace.
std::optional<PhpMessage> ParsePhpLogLine(const std::string& line);

// A line map as the translator writes it (version 1).
struct LineMap {
    std::string source;      // the source file
    std::vector<int> lines;  // entry i: the source line of PHP line i + 1, 0 for none
};

// Nothing when `text` is no line map of a version this editor knows.
std::optional<LineMap> ParseLineMap(const std::string& text);

class PhpLogReports {
public:
    // `siteFolder` is the folder the server serves, `mapFolder` the folder given to the
    // translator after "--map".
    PhpLogReports(const std::string& siteFolder, std::string mapFolder);

    // The report of a message: PHP's level and text, and the source file and line when a
    // map places it.
    Report Place(const PhpMessage& message);

    // The three report lines of the message on a line of the server's standard error, or ""
    // when the line holds none.
    std::string ReportFor(const std::string& logLine);

private:
    struct CachedMap {
        std::filesystem::file_time_type time;
        std::uintmax_t size = 0;
        std::optional<LineMap> map;
    };

    std::optional<std::string> NameInSite(const std::string& phpFile) const;
    const LineMap* MapOf(const std::string& name);

    std::vector<std::string> siteFolders;  // as given and with links resolved, as PHP names it
    std::string mapFolder;
    std::map<std::string, CachedMap> maps;  // by the PHP file's name below the site
};
