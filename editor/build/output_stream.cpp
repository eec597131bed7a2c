// Reads a translator's pipe without blocking, in chunks of what is there, and shows whole
// lines: a line the translator has not finished yet never holds up the window. A line that
// is not UTF-8 ends the display of the stream with "ConvertError: ", a failing read with
// "IOChannelError: "; the pipe is still drained afterwards so the translator can finish.
#include "build/output_stream.h"

#include <glibmm/convert.h>
#include <glibmm/main.h>

namespace {

constexpr gsize kChunkSize = 4096;

// Why `line` cannot be shown, in the words of the character-set conversion, or "" when it
// is valid UTF-8.
std::string Utf8Problem(const std::string& line) {
    if (g_utf8_validate(line.data(), static_cast<gssize>(line.size()), nullptr)) return "";
    try {
        Glib::convert(line, "UTF-8", "UTF-8");
    } catch (const Glib::ConvertError& error) {
        return error.what();
    }
    // Only a NUL byte passes the conversion but not the text buffer's own check.
    return Glib::ConvertError(Glib::ConvertError::ILLEGAL_SEQUENCE,
                              "Invalid byte sequence in conversion input")
        .what();
}

}  // namespace

OutputStream::OutputStream(int fd, Glib::RefPtr<Gtk::TextBuffer> pane)
    : channel(Glib::IOChannel::create_from_fd(fd)), pane(std::move(pane)) {
    channel->set_close_on_unref(true);
    channel->set_encoding("");
    channel->set_buffered(false);
    channel->set_flags(Glib::IO_FLAG_NONBLOCK);
    watch = Glib::signal_io().connect(sigc::mem_fun(*this, &OutputStream::OnReady), channel,
                                      Glib::IO_IN | Glib::IO_HUP, Glib::PRIORITY_DEFAULT);
}

OutputStream::~OutputStream() { watch.disconnect(); }

bool OutputStream::IsClosed() const { return closed; }

void OutputStream::Mute() { muted = true; }

bool OutputStream::OnReady(Glib::IOCondition condition) {
    if ((condition & Glib::IO_IN) == 0) return Close();
    try {
        return ReadChunk();
    } catch (const Glib::IOChannelError& error) {
        Fail("IOChannelError: ", error.what());
        return Close();
    }
}

bool OutputStream::ReadChunk() {
    char chunk[kChunkSize];
    gsize count = 0;
    const Glib::IOStatus status = channel->read(chunk, kChunkSize, count);
    if (status == Glib::IO_STATUS_EOF) return Close();
    pending.append(chunk, count);
    ShowCompleteLines();
    return true;
}

void OutputStream::ShowCompleteLines() {
    std::size_t start = 0;
    for (std::size_t end; (end = pending.find('\n', start)) != std::string::npos; start = end + 1) {
        Show(pending.substr(start, end + 1 - start));
    }
    pending.erase(0, start);
}

void OutputStream::Show(const std::string& text) {
    if (muted) return;
    const std::string problem = Utf8Problem(text);
    if (!problem.empty()) return Fail("ConvertError: ", problem);
    pane->insert(pane->end(), text);
}

// The last line may lack its line end; it is shown before the stream is said to be closed.
bool OutputStream::Close() {
    if (!pending.empty()) Show(pending);
    pending.clear();
    if (!muted) pane->insert(pane->end(), "[fd has been closed.]\n");
    closed = true;
    return false;
}

void OutputStream::Fail(const std::string& kind, const std::string& message) {
    pane->insert(pane->end(), kind + message);
    muted = true;
}
