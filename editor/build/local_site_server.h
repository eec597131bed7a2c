// LocalSiteServer: makes Start work on a machine with nothing but PHP installed. When the
// project's local address names this machine with a port on which nothing answers, it
// serves the project's output folder there with PHP's built-in server, a child process
// that ends with this object (when the project closes or the editor exits). The errors,
// warnings and notices PHP logs while serving are handed on as translator-style reports,
// led back to the TolvaBasic source through the translator's line maps.
#pragma once

#include <sys/types.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "build/php_log_reports.h"
#include "build/pipe_lines.h"

// The port of a local address of the form "http://localhost:PORT..." or
// "http://127.0.0.1:PORT..."; nothing for any other address.
std::optional<int> LocalPort(const std::string& localURL);

// True when something accepts connections on this machine's `port`.
bool SomethingAnswers(int port);

class LocalSiteServer {
public:
    // The three lines of one report, as the output pane shows it.
    using ReportSink = std::function<void(const std::string& report)>;

    LocalSiteServer() = default;
    ~LocalSiteServer();
    LocalSiteServer(const LocalSiteServer&) = delete;
    LocalSiteServer& operator=(const LocalSiteServer&) = delete;

    // Serves `siteFolder` (a full path) at `localURL` when that address is local and its
    // port is free, and returns one line for the output pane saying what was done or why
    // it could not be; returns "" when there was nothing to do. A server this object
    // started earlier for another address or folder is stopped first. `mapFolder` holds
    // the line maps of the site, when the translator wrote them.
    std::string ServeIfNeeded(const std::string& localURL, const std::string& siteFolder,
                              const std::string& mapFolder = "");

    // Where the reports of PHP's messages go from the next server on; without a sink the
    // server's log is dropped.
    void SetReportSink(ReportSink sink);

    bool IsServing() const;

    // Ends the server; nothing when none runs.
    void StopServing();

private:
    std::string StartServer(const std::string& php, int port, const std::string& siteFolder,
                            const std::string& mapFolder);
    void ReadLog(int fd, const std::string& siteFolder, const std::string& mapFolder);
    bool WaitUntilAnswering(int port);

    pid_t server = 0;
    int servedPort = 0;
    std::string servedFolder;
    ReportSink reportSink;
    std::unique_ptr<PhpLogReports> reports;  // of the running server
    std::unique_ptr<PipeLines> log;          // its standard error
};
