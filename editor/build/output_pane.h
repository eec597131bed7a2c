// OutputPane: the translator's output in the main window: a read-only text view that text is
// appended to in chunks of whole lines, and the list of the error reports among those lines
// (a line "Error: ", then "File: ", then "Line: " and a number), each marked with a text tag
// as it arrives. A click in the pane or "next error" looks a report up in the list; the
// pane's text is never read back for it.
#pragma once

#include <gtkmm/textview.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ReportedError {
    std::string message;  // after "Error: "
    std::string file;     // after "File: ", as the translator printed it
    int line = 0;         // after "Line: "
    int row = 0;          // the pane's line that holds "Error: ", counted from 0
    int start = 0;        // offsets in the pane: the report's first and last character
    int end = 0;
};

class OutputPane {
public:
    // Shows its text in `view`, which must outlive it.
    explicit OutputPane(Gtk::TextView& view);

    Gtk::TextView& View() const;
    std::string Text() const;

    // Replaces the whole text with `text`; the reports go with the old text.
    void Clear(const std::string& text = "");

    // Adds `text` at the end in one insert and takes the reports it completes.
    void Append(const std::string& text);

    // The reports, in the order they stand in the pane.
    const std::vector<ReportedError>& Reports() const;
    // The tag that marks them.
    Glib::RefPtr<Gtk::TextTag> Tag() const;

    // The report that covers the character at `offset`.
    std::optional<ReportedError> ReportAt(int offset) const;

    // The report under the pane's window coordinates (x, y), as a click gives them.
    std::optional<ReportedError> ReportAtPoint(int x, int y) const;

    // The first report that names a file and begins after the line holding `offset`;
    // after the last report comes the first one again.
    std::optional<ReportedError> NextReportAfter(int offset) const;

    // Scrolls so that the end of the text is in view.
    void ScrollToEnd();

private:
    void TakeLine(std::string_view line);

    Gtk::TextView& view;
    Glib::RefPtr<Gtk::TextBuffer> buffer;
    Glib::RefPtr<Gtk::TextTag> tag;
    std::vector<ReportedError> reports;
    std::string unfinished;   // the last line while its line end has not arrived yet
    int row = 0;              // the line the next complete line is
    ReportedError candidate;  // the report whose first lines have arrived
    int linesOfCandidate = 0;
};

// Where a cursor goes for a reported line: the start of that line (counted from 1), the
// first line for a number below 1, and the end of the text for one beyond the last line.
Gtk::TextIter ReportedLineStart(const Glib::RefPtr<Gtk::TextBuffer>& buffer, int line);
