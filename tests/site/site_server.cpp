// A PHP built-in server for the site tests, and a plain HTTP/1.0 client over a socket.
#include "site_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>
#include <vector>

// The port and the address are both put in network byte order, which bind and connect expect.
sockaddr_in Loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// Ports are taken from below the kernel's range for outgoing connections (32768 and up on
// Linux): a port of that range can be held by the client side of any connection that a test
// running beside this one makes, and a server started there then cannot listen.
int BindLoopbackPort(int fd) {
    constexpr int kFirst = 20000, kCount = 12000;
    // There are 12000 candidate ports, from 20000 to 31999. The search starts at a random one so
    // that tests started together seldom try the same ports first.
    const auto start = static_cast<int>(std::random_device{}() % kCount);
    for (int tried = 0; tried < kCount; ++tried) {
        // Steps of 101 modulo 12000 visit each port exactly once, because 101 shares no factor
        // with 12000. With start 0 the order is 20000, 20101, 20202, and so on; try 119 wraps to
        // 20019.
        const int port = kFirst + (start + tried * 101) % kCount;
        sockaddr_in address = Loopback(port);
        if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) return port;
    }
    // Zero means every bind failed.
    return 0;
}

namespace {

// A connected socket with ten-second time-outs, or -1.
int Connect(int port) {
    // The time-outs bound each send and recv. A server that accepts but never answers ends the
    // read after ten seconds instead of holding the test.
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return -1;
    timeval timeout{10, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    sockaddr_in address = Loopback(port);
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

// A port that was free a moment ago.
int FreePort() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return 0;
    int port = BindLoopbackPort(fd);
    // The socket is closed so that PHP can bind the port itself. Another process may take the port
    // before that happens.
    close(fd);
    return port;
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

HttpResponse ParseResponse(const std::string& raw) {
    HttpResponse response;
    // If the blank line that ends the headers is missing, or there is no status line, the response
    // keeps status 0, no headers and no body.
    std::size_t end = raw.find("\r\n\r\n");
    if (end == std::string::npos || raw.compare(0, 5, "HTTP/") != 0) return response;
    // The headers keep the "\r\n" of their last line, so Header finds an end for every line it
    // scans.
    response.headers = raw.substr(0, end + 2);
    response.body = raw.substr(end + 4);
    std::size_t space = raw.find(' ');
    // The status is the number after the first space: "HTTP/1.1 200 OK" gives 200.
    response.status = std::atoi(raw.c_str() + space + 1);
    return response;
}

}  // namespace

std::string HttpResponse::Header(const std::string& name) const {
    // The lowered name plus ":" is compared with the lowered start of each line, so "content-type"
    // finds "Content-Type: text/html".
    std::string wanted = Lower(name) + ":";
    for (std::size_t at = 0; at < headers.size();) {
        std::size_t end = headers.find("\r\n", at);
        std::string line = headers.substr(at, end - at);
        if (Lower(line.substr(0, wanted.size())) == wanted) {
            // Spaces after the colon are skipped. A header with nothing after them gives an empty
            // value, just as a missing header does.
            std::size_t value = line.find_first_not_of(' ', wanted.size());
            return value == std::string::npos ? "" : line.substr(value);
        }
        at = end + 2;
    }
    return "";
}

HttpResponse HttpGet(int port, const std::string& target, const std::string& extraHeaders) {
    int fd = Connect(port);
    if (fd < 0) return {};
    // HTTP/1.0 makes the server close the connection after the response, and that close is what
    // ends the read loop below.
    std::string request = "GET " + target + " HTTP/1.0\r\nHost: 127.0.0.1:" + std::to_string(port) +
                          "\r\n" + extraHeaders + "\r\n";
    std::string raw;
    // With MSG_NOSIGNAL, a peer that already closed gives a failed send rather than a SIGPIPE that
    // would end the test process. A short send skips the read, so the response has status 0.
    if (send(fd, request.data(), request.size(), MSG_NOSIGNAL) ==
        static_cast<ssize_t>(request.size())) {
        char buffer[4096];
        // Reading stops at end of stream, on an error, or when the ten-second receive time-out
        // passes.
        for (ssize_t n; (n = recv(fd, buffer, sizeof buffer, 0)) > 0;) raw.append(buffer, n);
    }
    close(fd);
    return ParseResponse(raw);
}

bool PhpServer::Start(const std::string& php, const std::filesystem::path& root,
                      const std::filesystem::path& log, const std::vector<std::string>& settings) {
    // The port is chosen before the fork, so parent and child agree on it.
    port_ = FreePort();
    if (port_ == 0) return false;
    std::vector<std::string> arguments = {php, "-S", "127.0.0.1:" + std::to_string(port_), "-t",
                                          root.string()};
    for (const std::string& setting : settings) {
        arguments.push_back("-d");
        arguments.push_back(setting);
    }
    pid_ = fork();
    // The child sends its output to the log and becomes PHP. execv takes php as a path and does
    // not search PATH; 127 is the exit status when PHP cannot be run.
    if (pid_ == 0) {
        int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(out, STDOUT_FILENO);
        dup2(out, STDERR_FILENO);
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        execv(php.c_str(), argv.data());
        _exit(127);
    }
    if (pid_ < 0) return false;
    // There are up to 100 tries, 100 milliseconds apart, which is about ten seconds in all.
    for (int attempt = 0; attempt < 100; ++attempt) {
        int fd = Connect(port_);
        if (fd >= 0) {
            close(fd);
            return true;
        }
        // A child that has already exited is reaped here, and the start fails at once instead of
        // waiting out the remaining tries.
        if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
            pid_ = -1;
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    // On time-out pid_ still names the child, so Stop or the destructor will end it.
    return false;
}

void PhpServer::Stop() {
    // pid_ is -1 when no server runs, so calling Stop again, as the destructor does after an
    // explicit Stop, does nothing.
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    // Waiting for the child reaps it, so no zombie process remains.
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
}
