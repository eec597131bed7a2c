// LocalSiteServer: makes Start work on a machine with nothing but PHP installed. When the
// project's local address names this machine with a port on which nothing answers, it
// serves the project's output folder there with PHP's built-in server, a child process
// that ends with this object (when the project closes or the editor exits).
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

// The port of a local address of the form "http://localhost:PORT..." or
// "http://127.0.0.1:PORT..."; nothing for any other address.
std::optional<int> LocalPort(const std::string& localURL);

// True when something accepts connections on this machine's `port`.
bool SomethingAnswers(int port);

class LocalSiteServer {
public:
    LocalSiteServer() = default;
    ~LocalSiteServer();
    LocalSiteServer(const LocalSiteServer&) = delete;
    LocalSiteServer& operator=(const LocalSiteServer&) = delete;

    // Serves `siteFolder` (a full path) at `localURL` when that address is local and its
    // port is free, and returns one line for the output pane saying what was done or why
    // it could not be; returns "" when there was nothing to do. A server this object
    // started earlier for another address or folder is stopped first.
    std::string ServeIfNeeded(const std::string& localURL, const std::string& siteFolder);

    bool IsServing() const;

    // Ends the server; nothing when none runs.
    void StopServing();

private:
    std::string StartServer(const std::string& php, int port, const std::string& siteFolder);
    bool WaitUntilAnswering(int port);

    pid_t server = 0;
    int servedPort = 0;
    std::string servedFolder;
};
