// PipeLines: reads the read end of a child's pipe on the main loop, without ever blocking,
// and hands over each complete line as it arrives, then the end of the stream once. For
// children whose output the editor reads rather than shows: the live check, the local
// server's log.
#pragma once

#include <glibmm/iochannel.h>

#include <functional>
#include <memory>
#include <string>

class PipeLines {
public:
    using LineSlot = std::function<void(const std::string& line)>;  // without its line end
    using EndSlot = std::function<void()>;

    // Takes over `fd`, which is closed with this object. A slot may destroy the object as
    // the last thing it does; no slot is called after that.
    PipeLines(int fd, LineSlot onLine, EndSlot onEnd = {});
    ~PipeLines();
    PipeLines(const PipeLines&) = delete;
    PipeLines& operator=(const PipeLines&) = delete;

    bool AtEnd() const;

private:
    bool OnReady(Glib::IOCondition condition);
    bool HandCompleteLines();
    bool Finish();

    Glib::RefPtr<Glib::IOChannel> channel;
    LineSlot onLine;
    EndSlot onEnd;
    sigc::connection watch;
    std::string pending;  // bytes after the last complete line
    bool atEnd = false;
    // False once the object is gone, for the code still running after a slot destroyed it.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};
