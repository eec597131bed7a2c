// Recognises reports line by line: a report is three consecutive lines whose texts begin
// "Error: ", "File: " and "Line: ", the last followed by a decimal number only. Each insert
// re-examines just the lines it touched, so marking costs nothing extra on a long output.
#include "build/error_reports.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr char kErrorPrefix[] = "Error: ";
constexpr char kFilePrefix[] = "File: ";
constexpr char kLinePrefix[] = "Line: ";

// The text of `line` after `prefix`, without its line end, when it begins with `prefix`.
std::optional<std::string> AfterPrefix(const Glib::RefPtr<Gtk::TextBuffer>& buffer, int line,
                                       const std::string& prefix) {
    if (line < 0 || line >= buffer->get_line_count()) return std::nullopt;
    Gtk::TextIter end = buffer->get_iter_at_line(line);
    if (!end.ends_line()) end.forward_to_line_end();
    const std::string text = buffer->get_text(buffer->get_iter_at_line(line), end);
    if (text.rfind(prefix, 0) != 0) return std::nullopt;
    return text.substr(prefix.size());
}

std::optional<int> DecimalNumber(const std::string& text) {
    int number = 0;
    const char* last = text.data() + text.size();
    const auto [stop, problem] = std::from_chars(text.data(), last, number);
    if (text.empty() || problem != std::errc() || stop != last) return std::nullopt;
    return number;
}

}  // namespace

ErrorReports::ErrorReports(Gtk::TextView& pane) : pane(pane), tag(pane.get_buffer()->create_tag()) {
    tag->property_underline() = Pango::UNDERLINE_SINGLE;
    tag->property_foreground() = "#c01c28";
    inserted = pane.get_buffer()->signal_insert().connect(
        sigc::mem_fun(*this, &ErrorReports::OnInsert), true);
}

ErrorReports::~ErrorReports() { inserted.disconnect(); }

Glib::RefPtr<Gtk::TextTag> ErrorReports::Tag() const { return tag; }

std::optional<ReportedError> ErrorReports::ReportStartingOnLine(int line) const {
    const Glib::RefPtr<Gtk::TextBuffer> buffer = pane.get_buffer();
    auto message = AfterPrefix(buffer, line, kErrorPrefix);
    auto file = message ? AfterPrefix(buffer, line + 1, kFilePrefix) : std::nullopt;
    auto number = file ? AfterPrefix(buffer, line + 2, kLinePrefix) : std::nullopt;
    const std::optional<int> reportedLine = number ? DecimalNumber(*number) : std::nullopt;
    if (!reportedLine) return std::nullopt;
    Gtk::TextIter end = buffer->get_iter_at_line(line + 2);
    if (!end.ends_line()) end.forward_to_line_end();
    return ReportedError{*message, *file, *reportedLine,
                         buffer->get_iter_at_line(line).get_offset(), end.get_offset()};
}

std::optional<ReportedError> ErrorReports::ReportAt(int offset) const {
    const int line = pane.get_buffer()->get_iter_at_offset(offset).get_line();
    for (int first = line; first >= line - 2; --first) {
        if (auto report = ReportStartingOnLine(first)) return report;
    }
    return std::nullopt;
}

std::optional<ReportedError> ErrorReports::ReportAtPoint(int x, int y) const {
    int bufferX = 0;
    int bufferY = 0;
    pane.window_to_buffer_coords(Gtk::TEXT_WINDOW_WIDGET, x, y, bufferX, bufferY);
    Gtk::TextIter at;
    pane.get_iter_at_location(at, bufferX, bufferY);
    return ReportAt(at.get_offset());
}

std::optional<ReportedError> ErrorReports::NextReportAfter(int offset) const {
    const Glib::RefPtr<Gtk::TextBuffer> buffer = pane.get_buffer();
    const int lines = buffer->get_line_count();
    const int from = buffer->get_iter_at_offset(offset).get_line() + 1;
    for (int step = 0; step < lines; ++step) {
        const auto report = ReportStartingOnLine((from + step) % lines);
        if (report && !report->file.empty()) return report;
    }
    return std::nullopt;
}

// `end` is where the inserted text ends; a report is marked once its "Line: " line is there.
// Applying a tag invalidates iterators, so the one the inserting code goes on with is set
// up again at the same place.
void ErrorReports::OnInsert(const Gtk::TextIter& end, const Glib::ustring& text, int) {
    const Glib::RefPtr<Gtk::TextBuffer> buffer = pane.get_buffer();
    const int endOffset = end.get_offset();
    const int lastLine = end.get_line();
    const int newLines = static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    for (int line = lastLine - newLines - 2; line <= lastLine; ++line) {
        if (auto report = ReportStartingOnLine(line)) {
            buffer->apply_tag(tag, buffer->get_iter_at_offset(report->start),
                              buffer->get_iter_at_offset(report->end));
        }
    }
    const_cast<Gtk::TextIter&>(end) = buffer->get_iter_at_offset(endOffset);
}

Gtk::TextIter ReportedLineStart(const Glib::RefPtr<Gtk::TextBuffer>& buffer, int line) {
    if (line < 1) return buffer->begin();
    if (line > buffer->get_line_count()) return buffer->end();
    return buffer->get_iter_at_line(line - 1);
}
