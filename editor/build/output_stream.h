// OutputStream: one output stream of a running translator. The read end of its pipe is
// watched on the editor's main loop; the complete lines of what is read go to the stream's
// sink as one piece, and the end of the stream is announced once.
#pragma once

#include <glibmm/iochannel.h>

#include <functional>
#include <string>

class OutputStream {
public:
    using Sink = std::function<void(const std::string& text)>;

    // Takes over `fd`, which is closed with the stream, and hands what it shows to `show`.
    OutputStream(int fd, Sink show);
    ~OutputStream();
    OutputStream(const OutputStream&) = delete;
    OutputStream& operator=(const OutputStream&) = delete;

    // True once the writing end has been closed and everything was read.
    bool IsClosed() const;

    // Shows nothing more, but goes on reading, so that whoever still writes into the pipe
    // is never blocked by a full pipe.
    void Mute();

private:
    bool OnReady(Glib::IOCondition condition);
    bool ReadChunk();
    void ShowCompleteLines();
    void Show(const std::string& text);
    bool Close();
    void Fail(const std::string& kind, const std::string& message);

    Glib::RefPtr<Glib::IOChannel> channel;
    Sink show;
    sigc::connection watch;
    std::string pending;  // bytes read and not shown yet
    bool muted = false;
    bool closed = false;
};
