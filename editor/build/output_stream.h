// OutputStream: one output stream of a running translator. The read end of its pipe is
// watched on the editor's main loop; every complete line is appended at the end of the
// output pane as it arrives, and the end of the stream is announced once.
#pragma once

#include <glibmm/iochannel.h>
#include <gtkmm/textbuffer.h>

#include <string>

class OutputStream {
public:
    // Takes over `fd`, which is closed with the stream.
    OutputStream(int fd, Glib::RefPtr<Gtk::TextBuffer> pane);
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
    Glib::RefPtr<Gtk::TextBuffer> pane;
    sigc::connection watch;
    std::string pending;  // bytes after the last complete line
    bool muted = false;
    bool closed = false;
};
