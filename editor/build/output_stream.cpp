// Reads a translator's pipe without blocking, all the pipe holds at a time, and shows whole
// lines, in few large pieces however fast the translator writes. A line that is not UTF-8
// ends the display of the stream with "ConvertError: ", after the lines before it; a failing
// read with "IOChannelError: ". The pipe is drained afterwards so the translator can finish.
#include "build/output_stream.h"

#include <glibmm/convert.h>
#include <glibmm/main.h>

namespace {

// A pipe holds 64 KiB unless told otherwise: one read takes all that waits.
constexpr gsize kChunkSize = 65536;

// Why `line` cannot be shown, in the words of the character-set conversion.
std::string Utf8Problem(const std::string& line) {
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

OutputStream::OutputStream(int fd, Sink show)
    : channel(Glib::IOChannel::create_from_fd(fd)), show(std::move(show)) {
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
    const std::size_t before = pending.size();
    pending.resize(before + kChunkSize);
    gsize count = 0;
    const Glib::IOStatus status = channel->read(pending.data() + before, kChunkSize, count);
    pending.resize(before + count);
    if (status == Glib::IO_STATUS_EOF) return Close();
    ShowCompleteLines();
    return true;
}

// Everything up to the last line end goes at once; the lines before one that is not UTF-8
// are still shown.
void OutputStream::ShowCompleteLines() {
    const std::size_t complete = pending.rfind('\n') + 1;
    if (complete == 0) return;
    const char* invalid = nullptr;
    if (!muted && !g_utf8_validate(pending.data(), static_cast<gssize>(complete), &invalid)) {
        const std::size_t bad = static_cast<std::size_t>(invalid - pending.data());
        const std::size_t lineStart = pending.rfind('\n', bad) + 1;
        const std::size_t lineEnd = pending.find('\n', bad) + 1;
        if (lineStart > 0) Show(pending.substr(0, lineStart));
        Fail("ConvertError: ", Utf8Problem(pending.substr(lineStart, lineEnd - lineStart)));
    } else {
        Show(pending.substr(0, complete));
    }
    pending.erase(0, complete);
}

void OutputStream::Show(const std::string& text) {
    if (!muted) show(text);
}

// The last line may lack its line end; it is shown before the stream is said to be closed.
bool OutputStream::Close() {
    if (!pending.empty() && !muted) {
        const std::string problem =
            g_utf8_validate(pending.data(), static_cast<gssize>(pending.size()), nullptr)
                ? ""
                : Utf8Problem(pending);
        if (problem.empty()) {
            Show(pending);
        } else {
            Fail("ConvertError: ", problem);
        }
    }
    pending.clear();
    if (!muted) show("[fd has been closed.]\n");
    closed = true;
    return false;
}

void OutputStream::Fail(const std::string& kind, const std::string& message) {
    show(kind + message);
    muted = true;
}
