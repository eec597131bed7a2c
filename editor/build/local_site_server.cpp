// Starts "php -S 127.0.0.1:PORT -t <folder>" without a shell, waits briefly until it
// answers, so that the browser the translator opens finds it, and ends it with SIGTERM.
// Its standard error is read on the main loop; the lines that carry a PHP message become
// reports, the request log is dropped.
#include "build/local_site_server.h"

#include <arpa/inet.h>
#include <glibmm/miscutils.h>
#include <glibmm/spawn.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <filesystem>
#include <thread>

namespace {

// Starts PHP's built-in server only when the translator's URL points at a loopback port that
// nothing serves yet. ServeIfNeeded gets the port from LocalPort, probes it with SomethingAnswers,
// and then calls StartServer, which spawns PHP, attaches the log reader through ReadLog and polls
// with WaitUntilAnswering. The child's pid in `server`, together with the served port and folder,
// lets a repeated request for the same site do nothing. StopServing drops the readers and ends the
// child, and runs before any new start and on destruction.
constexpr char kInstallHint[] = "sudo apt-get install php-cli";
constexpr auto kStartTimeout = std::chrono::seconds(5);

// Each byte is cast to unsigned char before std::tolower, because a negative char value (UTF-8
// bytes, for instance) is not a valid argument to it.
std::string Lowered(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// A blocking connect either completes or fails; the probe descriptor is closed in both cases, so
// only the outcome is kept.
bool Accepts(int family, const void* address, socklen_t size) {
    const int probe = socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (probe < 0) return false;
    const bool connected = connect(probe, static_cast<const sockaddr*>(address), size) == 0;
    close(probe);
    return connected;
}

}  // namespace

std::optional<int> LocalPort(const std::string& localURL) {
    for (const std::string prefix : {"http://localhost:", "http://127.0.0.1:"}) {
        if (Lowered(localURL.substr(0, prefix.size())) != prefix) continue;
        const char* digits = localURL.data() + prefix.size();
        const char* last = localURL.data() + localURL.size();
        int port = 0;
        const auto [stop, problem] = std::from_chars(digits, last, port);
        // The short-circuit on stop == last keeps *stop from reading past the text; a port may be
        // followed only by a path, a query or a fragment.
        const bool ends = stop == last || *stop == '/' || *stop == '?' || *stop == '#';
        if (problem == std::errc() && stop != digits && ends && port > 0 && port < 65536) {
            return port;
        }
    }
    return std::nullopt;
}

// "localhost" may resolve to either loopback address, so both are asked.
bool SomethingAnswers(int port) {
    sockaddr_in v4{};
    v4.sin_family = AF_INET;
    v4.sin_port = htons(static_cast<uint16_t>(port));
    v4.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    sockaddr_in6 v6{};
    v6.sin6_family = AF_INET6;
    v6.sin6_port = htons(static_cast<uint16_t>(port));
    v6.sin6_addr = in6addr_loopback;
    return Accepts(AF_INET, &v4, sizeof v4) || Accepts(AF_INET6, &v6, sizeof v6);
}

LocalSiteServer::~LocalSiteServer() { StopServing(); }

bool LocalSiteServer::IsServing() const { return server != 0; }

void LocalSiteServer::SetReportSink(ReportSink sink) { reportSink = std::move(sink); }

void LocalSiteServer::StopServing() {
    // The log reader goes before `reports`, so its line callback can never run against a reset
    // PhpLogReports.
    log.reset();
    reports.reset();
    if (server == 0) return;
    kill(server, SIGTERM);
    // The child was spawned with DO_NOT_REAP_CHILD, so this waitpid is what reaps it after
    // SIGTERM.
    waitpid(server, nullptr, 0);
    server = 0;
}

std::string LocalSiteServer::ServeIfNeeded(const std::string& localURL,
                                           const std::string& siteFolder,
                                           const std::string& mapFolder) {
    const std::optional<int> port = LocalPort(localURL);
    if (!port || siteFolder.empty()) return "";
    // The same port and folder while still serving gives an empty message and leaves the running
    // server alone.
    if (IsServing() && servedPort == *port && servedFolder == siteFolder) return "";
    StopServing();
    // Another program, or a server the user started, already answers at this port, so nothing is
    // started and nothing is reported.
    if (SomethingAnswers(*port)) return "";
    const std::string php = Glib::find_program_in_path("php");
    if (php.empty()) {
        return "Nothing answers at port " + std::to_string(*port) +
               " and PHP is not installed to serve the site there; install it with: " +
               kInstallHint + "\n";
    }
    return StartServer(php, *port, siteFolder, mapFolder);
}

std::string LocalSiteServer::StartServer(const std::string& php, int port,
                                         const std::string& siteFolder,
                                         const std::string& mapFolder) {
    const std::string address = "127.0.0.1:" + std::to_string(port);
    const Glib::SpawnFlags flags = Glib::SPAWN_DO_NOT_REAP_CHILD | Glib::SPAWN_STDOUT_TO_DEV_NULL;
    Glib::Pid pid = 0;
    int errors = -1;
    try {
        Glib::spawn_async_with_pipes(
            "", std::vector<std::string>{php, "-S", address, "-t", siteFolder}, flags,
            Glib::SlotSpawnChildSetup(), &pid, nullptr, nullptr, &errors);
    } catch (const Glib::SpawnError& failure) {
        return "Cannot start PHP's built-in server: " + std::string(failure.what()) + "\n";
    }
    // The pid is stored before the wait, so a failed wait can end the child through StopServing.
    server = pid;
    ReadLog(errors, siteFolder, mapFolder);
    servedPort = port;
    servedFolder = siteFolder;
    // With a 5 s deadline and 20 ms sleeps, a server that never answers is polled about 250 times
    // before it is given up.
    if (!WaitUntilAnswering(port)) {
        StopServing();
        return "PHP's built-in server did not start at " + address + " for " + siteFolder + "\n";
    }
    return "Serving " + siteFolder + " at http://" + address + "/ with PHP's built-in server.\n";
}

// The server's log is read as long as it runs, also when no one wants the reports, so that
// a full pipe never stalls it.
void LocalSiteServer::ReadLog(int fd, const std::string& siteFolder, const std::string& mapFolder) {
    reports = std::make_unique<PhpLogReports>(siteFolder, mapFolder);
    // The reader is created after `reports` because its callback dereferences `reports` for every
    // line.
    log = std::make_unique<PipeLines>(fd, [this](const std::string& line) {
        const std::string report = reports->ReportFor(line);
        if (!report.empty() && reportSink) reportSink(report);
    });
}

// False when the server ended or did not answer in time.
bool LocalSiteServer::WaitUntilAnswering(int port) {
    const auto deadline = std::chrono::steady_clock::now() + kStartTimeout;
    while (std::chrono::steady_clock::now() < deadline) {
        if (SomethingAnswers(port)) return true;
        // A server that exits early is reaped here and `server` is cleared, so the following
        // StopServing neither signals nor waits on a pid that is already gone.
        if (waitpid(server, nullptr, WNOHANG) == server) {
            server = 0;
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}
