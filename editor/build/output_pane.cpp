// The rows live in a list store shown by a tree view in fixed-height mode, which measures a
// single row and lays out only the rows in view; the one column has a fixed width, widened
// whenever a longer line arrives, so that long lines can be scrolled to. Reports are
// recognised in the appended text itself, line by line, by a reader that keeps what the
// lines of a report gave so far.
#include "build/output_pane.h"

#include <gdk/gdkkeysyms.h>
#include <gtkmm/clipboard.h>

#include <algorithm>

#include "support/decimal_number.h"

namespace {

constexpr std::string_view kErrorPrefix = "Error: ";
constexpr std::string_view kFilePrefix = "File: ";
constexpr std::string_view kLinePrefix = "Line: ";
constexpr char kReportColour[] = "#c01c28";

}  // namespace

OutputPane::OutputPane() : store(Gtk::ListStore::create(columns)) {
    renderer.property_family() = "Monospace";
    renderer.property_foreground() = kReportColour;
    column.pack_start(renderer, true);
    column.add_attribute(renderer.property_text(), columns.text);
    column.add_attribute(renderer.property_underline(), columns.underline);
    column.add_attribute(renderer.property_foreground_set(), columns.marked);
    column.set_sizing(Gtk::TREE_VIEW_COLUMN_FIXED);
    view.append_column(column);
    view.set_model(store);
    view.set_headers_visible(false);
    view.set_enable_search(false);
    view.set_fixed_height_mode(true);
    view.get_selection()->set_mode(Gtk::SELECTION_MULTIPLE);
    view.signal_key_press_event().connect(sigc::mem_fun(*this, &OutputPane::OnKeyPress), false);
}

Gtk::TreeView& OutputPane::View() { return view; }

std::string OutputPane::Text() const {
    std::string text;
    for (const Gtk::TreeRow& row : store->children()) {
        text += Glib::ustring(row[columns.text]).raw() + "\n";
    }
    if (!unfinished.empty()) text.pop_back();
    return text;
}

int OutputPane::RowCount() const { return static_cast<int>(store->children().size()); }

bool OutputPane::IsMarked(int row) const {
    if (row < 0 || row >= RowCount()) return false;
    return (*store->children()[row])[columns.marked];
}

void OutputPane::Clear(const std::string& text) {
    store->clear();
    reports.clear();
    unfinished.clear();
    completeLines = 0;
    linesOfCandidate = 0;
    Append(text);
}

void OutputPane::Append(const std::string& text) {
    const std::string_view added(text);
    std::size_t start = 0;
    for (std::size_t end; (end = added.find('\n', start)) != std::string_view::npos;
         start = end + 1) {
        if (unfinished.empty()) {
            AddRow(std::string(added.substr(start, end - start)));
        } else {
            unfinished.append(added.substr(start, end - start));
            SetLastRow(unfinished);
        }
        TakeLine(unfinished.empty() ? added.substr(start, end - start) : unfinished);
        unfinished.clear();
        ++completeLines;
    }
    if (start == added.size()) return;
    const bool rowStarted = !unfinished.empty();
    unfinished.append(added.substr(start));
    if (rowStarted) {
        SetLastRow(unfinished);
    } else {
        AddRow(unfinished);
    }
}

// One insert, with its values, so that the view hears of the row once.
void OutputPane::AddRow(const std::string& text) {
    GtkTreeIter row;
    gtk_list_store_insert_with_values(store->gobj(), &row, -1, 0, text.c_str(), 1,
                                      PANGO_UNDERLINE_NONE, 2, FALSE, -1);
    Widen(text);
}

void OutputPane::SetLastRow(const std::string& text) {
    (*store->children()[RowCount() - 1])[columns.text] = text;
    Widen(text);
}

// A line that does not go on with the report begun above it ends that report; it may begin
// one of its own.
void OutputPane::TakeLine(std::string_view line) {
    if (linesOfCandidate == 1 && line.starts_with(kFilePrefix)) {
        candidate.file = line.substr(kFilePrefix.size());
        linesOfCandidate = 2;
        return;
    }
    const std::optional<int> number = linesOfCandidate == 2 && line.starts_with(kLinePrefix)
                                          ? DecimalNumber(line.substr(kLinePrefix.size()))
                                          : std::nullopt;
    linesOfCandidate = 0;
    if (number) {
        candidate.line = *number;
        reports.push_back(candidate);
        Mark(candidate.row, completeLines);
    } else if (line.starts_with(kErrorPrefix)) {
        candidate =
            ReportedError{std::string(line.substr(kErrorPrefix.size())), "", 0, completeLines};
        linesOfCandidate = 1;
    }
}

void OutputPane::Mark(int firstRow, int lastRow) {
    for (int row = firstRow; row <= lastRow; ++row) {
        Gtk::TreeRow marked = *store->children()[row];
        marked[columns.underline] = Pango::UNDERLINE_SINGLE;
        marked[columns.marked] = true;
    }
}

// Only a line longer in bytes than any before it can be wider, so most lines cost a
// comparison; the longest is measured in the pane's own font, with two spaces to spare.
void OutputPane::Widen(const std::string& line) {
    if (line.size() <= widest) return;
    widest = line.size();
    const Glib::RefPtr<Pango::Layout> layout = view.create_pango_layout(line + "  ");
    Pango::FontDescription font = view.get_style_context()->get_font();
    font.set_family(renderer.property_family());
    layout->set_font_description(font);
    int width = 0;
    int height = 0;
    layout->get_pixel_size(width, height);
    if (width > column.get_fixed_width()) column.set_fixed_width(width);
}

const std::vector<ReportedError>& OutputPane::Reports() const { return reports; }

std::optional<ReportedError> OutputPane::ReportOnRow(int row) const {
    const auto after = std::upper_bound(
        reports.begin(), reports.end(), row,
        [](int wanted, const ReportedError& report) { return wanted < report.row; });
    if (after == reports.begin() || row > std::prev(after)->row + 2) return std::nullopt;
    return *std::prev(after);
}

std::optional<ReportedError> OutputPane::ReportAtPoint(int x, int y) {
    Gtk::TreeModel::Path path;
    Gtk::TreeViewColumn* atColumn = nullptr;
    int cellX = 0;
    int cellY = 0;
    if (!view.get_path_at_pos(x, y, path, atColumn, cellX, cellY)) return std::nullopt;
    return ReportOnRow(path.front());
}

std::optional<ReportedError> OutputPane::NextReportAfter(int row) const {
    const auto namesAFile = [](const ReportedError& report) { return !report.file.empty(); };
    const auto later = std::find_if(reports.begin(), reports.end(), [&](const auto& report) {
        return report.row > row && namesAFile(report);
    });
    if (later != reports.end()) return *later;
    const auto first = std::find_if(reports.begin(), reports.end(), namesAFile);
    if (first != reports.end()) return *first;
    return std::nullopt;
}

void OutputPane::ScrollToEnd() {
    if (RowCount() == 0) return;
    view.scroll_to_row(Gtk::TreeModel::Path(std::to_string(RowCount() - 1)), 1.0);
}

std::string OutputPane::SelectedText() const {
    std::string text;
    for (const Gtk::TreeModel::Path& path : view.get_selection()->get_selected_rows()) {
        text += Glib::ustring((*store->get_iter(path))[columns.text]).raw() + "\n";
    }
    return text;
}

bool OutputPane::OnKeyPress(GdkEventKey* event) {
    const bool control = (event->state & GDK_CONTROL_MASK) != 0;
    if (!control || gdk_keyval_to_lower(event->keyval) != GDK_KEY_c) return false;
    Gtk::Clipboard::get()->set_text(SelectedText());
    return true;
}
