// OutputPane: the translator's output, one row per line as a build pane shows compiler
// messages, so that only the rows in view are laid out however long the output grows. It
// keeps the list of the error reports among the lines ("Error: ", "File: ", "Line: " and a
// number), marking their rows as they arrive; a click on a report's rows or "next error"
// looks it up in that list. Selected rows can be copied.
#pragma once

#include <gtkmm/cellrenderertext.h>
#include <gtkmm/liststore.h>
#include <gtkmm/treeview.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ReportedError {
    std::string message;  // after "Error: "
    std::string file;     // after "File: ", as the translator printed it
    int line = 0;         // after "Line: "
    int row = 0;          // the pane's row that holds "Error: ", counted from 0
};

class OutputPane {
public:
    OutputPane();

    Gtk::TreeView& View();

    // Everything the pane holds, as it was appended.
    std::string Text() const;
    int RowCount() const;
    // Whether row `row` belongs to a report, and is marked as one.
    bool IsMarked(int row) const;

    // Replaces the whole text with `text`; the reports go with the old text.
    void Clear(const std::string& text = "");

    // Adds `text` at the end: a line that was not finished yet goes on in its row, and each
    // further line gets a row of its own. Takes the reports the text completes.
    void Append(const std::string& text);

    // The reports, in the order they stand in the pane.
    const std::vector<ReportedError>& Reports() const;

    // The report one of whose three rows is `row`.
    std::optional<ReportedError> ReportOnRow(int row) const;

    // The report under the point (x, y) of the rows' own window, as a click there gives it.
    std::optional<ReportedError> ReportAtPoint(int x, int y);

    // The first report that names a file and begins after row `row`; after the last
    // report comes the first one again.
    std::optional<ReportedError> NextReportAfter(int row) const;

    // Scrolls so that the last row is in view.
    void ScrollToEnd();

    // The text of the selected rows, one line each.
    std::string SelectedText() const;

private:
    struct Columns : Gtk::TreeModelColumnRecord {
        Columns() {
            add(text);
            add(underline);
            add(marked);
        }
        Gtk::TreeModelColumn<Glib::ustring> text;
        Gtk::TreeModelColumn<Pango::Underline> underline;
        Gtk::TreeModelColumn<bool> marked;
    };

    void AddRow(const std::string& text);
    void SetLastRow(const std::string& text);
    void TakeLine(std::string_view line);
    void Mark(int firstRow, int lastRow);
    void Widen(const std::string& line);
    bool OnKeyPress(GdkEventKey* event);

    Columns columns;
    Glib::RefPtr<Gtk::ListStore> store;
    Gtk::TreeView view;
    Gtk::TreeViewColumn column;
    Gtk::CellRendererText renderer;
    std::vector<ReportedError> reports;
    std::string unfinished;   // the last row's text while its line end has not arrived yet
    int completeLines = 0;    // rows whose line has ended; the next complete line is this row
    std::size_t widest = 0;   // bytes of the longest line the column was widened for
    ReportedError candidate;  // the report whose first lines have arrived
    int linesOfCandidate = 0;
};
