// Reads what is there in chunks, as the output pane's streams do; bytes are handed over as
// they came, whatever their encoding. A last line without a line end is handed over at the
// end of the stream; a failing read counts as the end.
#include "build/pipe_lines.h"

#include <glibmm/main.h>

#include <utility>

namespace {

constexpr gsize kReadSize = 4096;

}  // namespace

PipeLines::PipeLines(int fd, LineSlot onLine, EndSlot onEnd)
    : channel(Glib::IOChannel::create_from_fd(fd)),
      onLine(std::move(onLine)),
      onEnd(std::move(onEnd)) {
    channel->set_close_on_unref(true);
    channel->set_encoding("");
    channel->set_buffered(false);
    channel->set_flags(Glib::IO_FLAG_NONBLOCK);
    watch = Glib::signal_io().connect(sigc::mem_fun(*this, &PipeLines::OnReady), channel,
                                      Glib::IO_IN | Glib::IO_HUP | Glib::IO_ERR,
                                      Glib::PRIORITY_DEFAULT);
}

PipeLines::~PipeLines() {
    *alive = false;
    watch.disconnect();
}

bool PipeLines::AtEnd() const { return atEnd; }

bool PipeLines::OnReady(Glib::IOCondition condition) {
    if ((condition & Glib::IO_IN) == 0) return Finish();
    char chunk[kReadSize];
    gsize count = 0;
    try {
        if (channel->read(chunk, kReadSize, count) == Glib::IO_STATUS_EOF) return Finish();
    } catch (const Glib::IOChannelError&) {
        return Finish();
    }
    pending.append(chunk, count);
    return HandCompleteLines();
}

// False when a slot destroyed the object.
bool PipeLines::HandCompleteLines() {
    const std::shared_ptr<bool> living = alive;
    std::size_t start = 0;
    for (std::size_t end; (end = pending.find('\n', start)) != std::string::npos; start = end + 1) {
        onLine(pending.substr(start, end - start));
        if (!*living) return false;
    }
    pending.erase(0, start);
    return true;
}

bool PipeLines::Finish() {
    const std::shared_ptr<bool> living = alive;
    if (!pending.empty()) onLine(std::exchange(pending, std::string()));
    if (!*living) return false;
    atEnd = true;
    if (onEnd) onEnd();
    return false;
}
