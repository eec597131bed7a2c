// The file list is first sorted into a tree of folders (folders before files, each in
// alphabetical order ignoring case) and then written into the store. Whether a folder is
// open is remembered by its relative path, the one thing that survives a rebuild.
#include "project/project_tree.h"

#include <gtkmm/cellrendererpixbuf.h>
#include <gtkmm/cellrenderertext.h>
#include <pangomm/attributes.h>

#include <algorithm>
#include <cctype>
#include <map>

namespace {

std::string Lowered(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Splits on "/" and drops empty pieces, so "a//b/" gives {"a", "b"} and "" gives none. When no "/"
// remains, find returns npos, end becomes the size, and start passes the size, ending the loop.
std::vector<std::string> PartsOf(const std::string& entry) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= entry.size()) {
        const size_t end = std::min(entry.find('/', start), entry.size());
        if (end > start) parts.push_back(entry.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

std::string JoinedPath(const std::string& folder, const std::string& name) {
    return folder.empty() ? name : folder + "/" + name;
}

}  // namespace

struct ProjectTree::Folder {
    // Alphabetical ignoring case; names that differ only in case in a fixed order.
    struct CaseInsensitiveFirst {
        bool operator()(const std::string& a, const std::string& b) const {
            // Compares lowered names first and the original spelling second. So "Main" and "main"
            // are two keys, always in the same order, and neither replaces the other in a map.
            return std::pair(Lowered(a), a) < std::pair(Lowered(b), b);
        }
    };

    std::string path;  // relative to the project folder; "" for the project folder
    std::map<std::string, Folder, CaseInsensitiveFirst> folders;
    std::map<std::string, std::string, CaseInsensitiveFirst> files;  // name -> entry

    // Every part but the last is a folder, made on first use by operator[]; the last is the file
    // name, mapped to the whole entry. emplace keeps the first entry for a name, so a file listed
    // twice, or as "a/x" and "a//x", gets one row.
    void Add(const std::string& entry) {
        const std::vector<std::string> parts = PartsOf(entry);
        if (parts.empty()) return;
        Folder* folder = this;
        for (size_t i = 0; i + 1 < parts.size(); ++i) {
            Folder& inner = folder->folders[parts[i]];
            inner.path = JoinedPath(folder->path, parts[i]);
            folder = &inner;
        }
        folder->files.emplace(parts.back(), entry);
    }
};

ProjectTree::Columns::Columns() {
    add(name);
    add(folderPath);
    add(filePath);
    add(weight);
    add(iconName);
}

// columns is declared before store, so it is built first and the store can be created from it
// here.
ProjectTree::ProjectTree() : store(Gtk::TreeStore::create(columns)) {
    set_policy(Gtk::POLICY_AUTOMATIC, Gtk::POLICY_AUTOMATIC);
    SetUpView();
    SetUpMenu();
    add(view);
}

void ProjectTree::SetUpView() {
    view.set_model(store);
    view.set_headers_visible(false);
    auto* column = Gtk::make_managed<Gtk::TreeViewColumn>("Files");
    auto* icon = Gtk::make_managed<Gtk::CellRendererPixbuf>();
    auto* text = Gtk::make_managed<Gtk::CellRendererText>();
    column->pack_start(*icon, false);
    column->pack_start(*text, true);
    column->add_attribute(icon->property_icon_name(), columns.iconName);
    column->add_attribute(text->property_text(), columns.name);
    column->add_attribute(text->property_weight(), columns.weight);
    view.append_column(*column);
    view.signal_row_activated().connect(
        [this](const Gtk::TreeModel::Path& path, Gtk::TreeViewColumn*) { OnRowActivated(path); });
    // Passing false connects this handler before the view's default one, so the right click is
    // handled before the view changes the selection itself.
    view.signal_button_press_event().connect(sigc::mem_fun(*this, &ProjectTree::OnButtonPress),
                                             false);
    view.get_selection()->signal_changed().connect([this] { UpdateMenu(); });
}

void ProjectTree::SetUpMenu() {
    for (Gtk::MenuItem* item : {&newFileItem, &openFileItem, &removeItem, &renameItem}) {
        menu.append(*item);
    }
    menu.show_all();
    menu.attach_to_widget(view);
    newFileItem.signal_activate().connect([this] { newFile.emit(); });
    openFileItem.signal_activate().connect([this] { openFile.emit(); });
    removeItem.signal_activate().connect([this] { removeFile.emit(SelectedFile()); });
    renameItem.signal_activate().connect([this] { renameFile.emit(SelectedFile()); });
    // The keyboard menu request opens the same menu at the view, acting on the current selection.
    view.signal_popup_menu().connect([this] {
        menu.popup_at_widget(&view, Gdk::GRAVITY_CENTER, Gdk::GRAVITY_NORTH_WEST, nullptr);
        return true;
    });
    UpdateMenu();
}

void ProjectTree::Show(const std::string& folder, const std::vector<std::string>& sourceFiles,
                       const std::string& mainFile) {
    projectFolder = folder;
    // Clearing first leaves Refresh no rows to read open or closed state from, so the previous
    // project's closed folders do not carry over and every folder starts open.
    store->clear();
    Refresh(sourceFiles, mainFile);
}

void ProjectTree::Refresh(const std::vector<std::string>& sourceFiles,
                          const std::string& mainFile) {
    // The open and closed state lives only in the view's rows, so it must be read before the store
    // is cleared.
    std::set<std::string> closed;
    CollectClosedFolders(store->children(), closed);
    Folder root;
    for (const std::string& entry : sourceFiles) root.Add(entry);
    store->clear();
    Fill(root, store->children(), mainFile);
    OpenFolders(store->children(), closed);
    UpdateMenu();
}

void ProjectTree::Clear() {
    projectFolder.clear();
    store->clear();
}

void ProjectTree::Fill(const Folder& folder, const Gtk::TreeNodeChildren& rows,
                       const std::string& mainFile) {
    // Fill appends folders before files, and each map is already in CaseInsensitiveFirst order,
    // which gives the order of rows in the tree.
    for (const auto& [name, inner] : folder.folders) {
        Gtk::TreeRow row = *store->append(rows);
        row[columns.name] = name;
        // Folder rows leave filePath empty and file rows leave folderPath empty. SelectedFile,
        // OnRowActivated, OpenFolders and CollectClosedFolders tell the two kinds of row apart by
        // that.
        row[columns.folderPath] = inner.path;
        row[columns.weight] = Pango::WEIGHT_NORMAL;
        row[columns.iconName] = "folder";
        Fill(inner, row.children(), mainFile);
    }
    for (const auto& [name, entry] : folder.files) {
        Gtk::TreeRow row = *store->append(rows);
        row[columns.name] = name;
        row[columns.filePath] = projectFolder + "/" + entry;
        // The main file is matched against the entry as spelled in the list, so both must use the
        // same relative spelling to show it in bold.
        row[columns.weight] = entry == mainFile ? Pango::WEIGHT_BOLD : Pango::WEIGHT_NORMAL;
        row[columns.iconName] = "text-x-generic";
    }
}

// A folder is opened unless it was listed and closed before. Its sub-folders are looked at
// only when it is open, as the view forgets what is inside a closed folder.
void ProjectTree::OpenFolders(const Gtk::TreeNodeChildren& rows,
                              const std::set<std::string>& closed) {
    for (const Gtk::TreeRow& row : rows) {
        const std::string folder = row[columns.folderPath];
        if (folder.empty() || closed.count(folder) > 0) continue;
        view.expand_row(store->get_path(row), false);
        OpenFolders(row.children(), closed);
    }
}

void ProjectTree::CollectClosedFolders(const Gtk::TreeNodeChildren& rows,
                                       std::set<std::string>& closed) {
    for (const Gtk::TreeRow& row : rows) {
        const std::string folder = row[columns.folderPath];
        if (folder.empty()) continue;
        // The search goes on into every folder row in the store, including folders below a closed
        // one.
        if (!view.row_expanded(store->get_path(row))) closed.insert(folder);
        CollectClosedFolders(row.children(), closed);
    }
}

std::string ProjectTree::SelectedFile() {
    const Gtk::TreeIter selected = view.get_selection()->get_selected();
    // A folder row has an empty filePath, so selecting a folder also gives "".
    return selected ? std::string((*selected)[columns.filePath]) : std::string();
}

bool ProjectTree::SelectFile(const std::string& fullPath) {
    bool found = false;
    // foreach_iter stops at the first callback that returns true. So only the first row with this
    // path is selected, and returning false moves on to the next row.
    store->foreach_iter([&](const Gtk::TreeIter& row) {
        if (std::string((*row)[columns.filePath]) != fullPath) return false;
        const Gtk::TreeModel::Path path = store->get_path(row);
        // The folders above the row are opened so that it can be seen, even when the user had
        // closed them.
        view.expand_to_path(path);
        view.get_selection()->select(path);
        found = true;
        return true;
    });
    return found;
}

void ProjectTree::OnRowActivated(const Gtk::TreeModel::Path& path) {
    const Gtk::TreeRow row = *store->get_iter(path);
    const std::string file = row[columns.filePath];
    // Activating a file row is announced to the window. Activating a folder row opens it or closes
    // it.
    if (!file.empty()) {
        fileActivated.emit(file);
    } else if (view.row_expanded(path)) {
        view.collapse_row(path);
    } else {
        view.expand_row(path, false);
    }
}

// A right click selects the row under the pointer before the menu opens, so the menu acts
// on what was clicked.
bool ProjectTree::OnButtonPress(GdkEventButton* event) {
    // Other buttons, and double presses that arrive as their own event type, are left to the
    // view's default handling.
    if (event->type != GDK_BUTTON_PRESS || event->button != GDK_BUTTON_SECONDARY) return false;
    Gtk::TreeModel::Path path;
    if (view.get_path_at_pos(static_cast<int>(event->x), static_cast<int>(event->y), path)) {
        view.get_selection()->select(path);
    } else {
        // A click on empty space clears the selection, and the changed signal then disables Remove
        // and Rename.
        view.get_selection()->unselect_all();
    }
    menu.popup_at_pointer(reinterpret_cast<GdkEvent*>(event));
    // Returning true keeps the view from handling this press as well.
    return true;
}

void ProjectTree::UpdateMenu() {
    // New file and Open file stay enabled; only Remove and Rename need a selected file.
    const bool onFile = !SelectedFile().empty();
    removeItem.set_sensitive(onFile);
    renameItem.set_sensitive(onFile);
}

// The signals are returned by reference so that the window can connect its handlers to them.
sigc::signal<void(const std::string&)>& ProjectTree::signal_file_activated() {
    return fileActivated;
}

sigc::signal<void()>& ProjectTree::signal_new_file() { return newFile; }

sigc::signal<void()>& ProjectTree::signal_open_file() { return openFile; }

sigc::signal<void(const std::string&)>& ProjectTree::signal_remove_file() { return removeFile; }

sigc::signal<void(const std::string&)>& ProjectTree::signal_rename_file() { return renameFile; }
