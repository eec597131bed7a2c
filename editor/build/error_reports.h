// ErrorReports: finds the translator's error reports in the output pane (a line "Error: ",
// then "File: ", then "Line: "), marks each with a text tag as it arrives, and tells which
// file and line a report names, for a click in the pane or for "go to the next error".
// The pane's text is never changed.
#pragma once

#include <gtkmm/textview.h>

#include <optional>
#include <string>

struct ReportedError {
    std::string message;  // after "Error: "
    std::string file;     // after "File: ", as the translator printed it
    int line = 0;         // after "Line: "
    int start = 0;        // offsets in the pane: the report's first and last character
    int end = 0;
};

class ErrorReports {
public:
    explicit ErrorReports(Gtk::TextView& pane);
    ~ErrorReports();
    ErrorReports(const ErrorReports&) = delete;
    ErrorReports& operator=(const ErrorReports&) = delete;

    // The tag that marks reports.
    Glib::RefPtr<Gtk::TextTag> Tag() const;

    // The report that covers the character at `offset`.
    std::optional<ReportedError> ReportAt(int offset) const;

    // The report under the pane's window coordinates (x, y), as a click gives them.
    std::optional<ReportedError> ReportAtPoint(int x, int y) const;

    // The first report that names a file and begins after the line holding `offset`;
    // after the last report comes the first one again.
    std::optional<ReportedError> NextReportAfter(int offset) const;

private:
    std::optional<ReportedError> ReportStartingOnLine(int line) const;
    void OnInsert(const Gtk::TextIter& end, const Glib::ustring& text, int bytes);

    Gtk::TextView& pane;
    Glib::RefPtr<Gtk::TextTag> tag;
    sigc::connection inserted;
};

// Where a cursor goes for a reported line: the start of that line (counted from 1), the
// first line for a number below 1, and the end of the text for one beyond the last line.
Gtk::TextIter ReportedLineStart(const Glib::RefPtr<Gtk::TextBuffer>& buffer, int line);
