// Reports are recognised in the appended text itself, line by line, by a reader that keeps
// what the lines of a report gave so far; the buffer is asked only for the offsets of a
// report once it is complete, so a long output costs one insert per chunk and nothing more.
#include "build/output_pane.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr std::string_view kErrorPrefix = "Error: ";
constexpr std::string_view kFilePrefix = "File: ";
constexpr std::string_view kLinePrefix = "Line: ";

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

std::optional<int> DecimalNumber(std::string_view text) {
    int number = 0;
    const char* last = text.data() + text.size();
    const auto [stop, problem] = std::from_chars(text.data(), last, number);
    if (text.empty() || problem != std::errc() || stop != last) return std::nullopt;
    return number;
}

}  // namespace

OutputPane::OutputPane(Gtk::TextView& view)
    : view(view), buffer(view.get_buffer()), tag(buffer->create_tag()) {
    tag->property_underline() = Pango::UNDERLINE_SINGLE;
    tag->property_foreground() = "#c01c28";
}

Gtk::TextView& OutputPane::View() const { return view; }

std::string OutputPane::Text() const { return buffer->get_text(); }

void OutputPane::Clear(const std::string& text) {
    buffer->set_text("");
    reports.clear();
    unfinished.clear();
    row = 0;
    linesOfCandidate = 0;
    Append(text);
}

void OutputPane::Append(const std::string& text) {
    if (text.empty()) return;
    buffer->insert(buffer->end(), text);
    const std::string_view added(text);
    std::size_t start = 0;
    for (std::size_t end; (end = added.find('\n', start)) != std::string_view::npos;
         start = end + 1) {
        if (unfinished.empty()) {
            TakeLine(added.substr(start, end - start));
        } else {
            unfinished.append(added.substr(start, end - start));
            TakeLine(unfinished);
            unfinished.clear();
        }
        ++row;
    }
    unfinished.append(added.substr(start));
}

// A line that does not go on with the report begun above it ends that report; it may begin
// one of its own.
void OutputPane::TakeLine(std::string_view line) {
    if (linesOfCandidate == 1 && StartsWith(line, kFilePrefix)) {
        candidate.file = line.substr(kFilePrefix.size());
        linesOfCandidate = 2;
        return;
    }
    const std::optional<int> number = linesOfCandidate == 2 && StartsWith(line, kLinePrefix)
                                          ? DecimalNumber(line.substr(kLinePrefix.size()))
                                          : std::nullopt;
    linesOfCandidate = 0;
    if (number) {
        candidate.line = *number;
        candidate.start = buffer->get_iter_at_line(candidate.row).get_offset();
        Gtk::TextIter end = buffer->get_iter_at_line(row);
        if (!end.ends_line()) end.forward_to_line_end();
        candidate.end = end.get_offset();
        buffer->apply_tag(tag, buffer->get_iter_at_offset(candidate.start), end);
        reports.push_back(candidate);
    } else if (StartsWith(line, kErrorPrefix)) {
        candidate = ReportedError{std::string(line.substr(kErrorPrefix.size())), "", 0, row};
        linesOfCandidate = 1;
    }
}

const std::vector<ReportedError>& OutputPane::Reports() const { return reports; }

Glib::RefPtr<Gtk::TextTag> OutputPane::Tag() const { return tag; }

std::optional<ReportedError> OutputPane::ReportAt(int offset) const {
    const int line = buffer->get_iter_at_offset(offset).get_line();
    const auto after = std::upper_bound(
        reports.begin(), reports.end(), line,
        [](int wanted, const ReportedError& report) { return wanted < report.row; });
    if (after == reports.begin() || line > std::prev(after)->row + 2) return std::nullopt;
    return *std::prev(after);
}

std::optional<ReportedError> OutputPane::ReportAtPoint(int x, int y) const {
    int bufferX = 0;
    int bufferY = 0;
    view.window_to_buffer_coords(Gtk::TEXT_WINDOW_WIDGET, x, y, bufferX, bufferY);
    Gtk::TextIter at;
    view.get_iter_at_location(at, bufferX, bufferY);
    return ReportAt(at.get_offset());
}

std::optional<ReportedError> OutputPane::NextReportAfter(int offset) const {
    const int line = buffer->get_iter_at_offset(offset).get_line();
    const auto namesAFile = [](const ReportedError& report) { return !report.file.empty(); };
    const auto later = std::find_if(reports.begin(), reports.end(), [&](const auto& report) {
        return report.row > line && namesAFile(report);
    });
    if (later != reports.end()) return *later;
    const auto first = std::find_if(reports.begin(), reports.end(), namesAFile);
    if (first != reports.end()) return *first;
    return std::nullopt;
}

void OutputPane::ScrollToEnd() {
    const Glib::RefPtr<Gtk::TextMark> end = buffer->create_mark(buffer->end());
    view.scroll_to(end, 0.4, 1.0, 1.0);
    buffer->delete_mark(end);
}

Gtk::TextIter ReportedLineStart(const Glib::RefPtr<Gtk::TextBuffer>& buffer, int line) {
    if (line < 1) return buffer->begin();
    if (line > buffer->get_line_count()) return buffer->end();
    return buffer->get_iter_at_line(line - 1);
}
