// The check is made again only when what it checks changed (another project, its settings
// or its list of files), so a running check is not cut short without need. A document that
// becomes unmodified was saved (or loaded): that is when the project is looked at again.
#include "window/live_errors.h"

#include "build/cache_folders.h"
#include "build/translator_command.h"

LiveErrors::LiveErrors(Session& session, StatusBar& statusBar, const Installation& installation)
    : session(session), statusBar(statusBar), installation(installation) {
    Gtk::Notebook& notebook = session.Notebook();
    notebook.signal_page_added().connect(sigc::mem_fun(*this, &LiveErrors::OnPageAdded));
    notebook.signal_page_removed().connect(sigc::mem_fun(*this, &LiveErrors::OnPageRemoved));
    notebook.signal_switch_page().connect(sigc::mem_fun(*this, &LiveErrors::OnSwitchPage));
    session.signal_project_changed().connect(sigc::mem_fun(*this, &LiveErrors::OnProjectChanged));
}

LiveCheck* LiveErrors::Check() const { return check.get(); }

void LiveErrors::End() {
    check.reset();
    checked.reset();
}

void LiveErrors::OnProjectChanged() {
    FollowProject();
    if (!check) statusBar.ClearError();
}

// Checks at once, with a new LiveCheck when the project is not the one checked so far.
void LiveErrors::FollowProject() {
    std::optional<CheckedProject> now = Described();
    if (now != checked) {
        check.reset();
        checked = std::move(now);
        if (checked) {
            check = std::make_unique<LiveCheck>(
                *checked, [this](const std::string& path) { return OpenText(path); });
            check->signal_result().connect(sigc::mem_fun(*this, &LiveErrors::OnResult));
        }
    }
    if (check) check->CheckNow();
}

std::optional<CheckedProject> LiveErrors::Described() const {
    const OpenProject* project = session.Project();
    if (project == nullptr || !installation.appDir) return std::nullopt;
    CheckedProject described{TranslatorProgram(*installation.appDir),
                             project->MainFilePath(),
                             {},
                             {},
                             ProjectCacheFolder("check", project->Folder())};
    for (const std::string& file : project->srcFiles) {
        described.sourceFiles.push_back(project->FullPathOf(file));
    }
    if (project->compileHeader) described.options.push_back("-httphead");
    if (project->traceCode) described.options.push_back("-t");
    if (project->outputComments) described.options.push_back("-c");
    return described;
}

std::optional<std::string> LiveErrors::OpenText(const std::string& path) const {
    const DocumentTab* tab = session.TabWithPath(path);
    if (tab == nullptr) return std::nullopt;
    return tab->GetDocument().Buffer()->get_text().raw();
}

void LiveErrors::OnPageAdded(Gtk::Widget* page, guint) {
    auto* tab = dynamic_cast<DocumentTab*>(page);
    if (tab == nullptr) return;
    const Glib::RefPtr<Gtk::TextBuffer> buffer = tab->GetDocument().Buffer();
    buffer->signal_changed().connect(sigc::mem_fun(*this, &LiveErrors::OnTextChanged));
    // The buffer is bound by plain pointer: a reference would keep it alive by its own slot.
    buffer->signal_modified_changed().connect(
        sigc::bind(sigc::mem_fun(*this, &LiveErrors::OnModifiedChanged), buffer.get()));
    FollowProject();
}

void LiveErrors::OnPageRemoved(Gtk::Widget*, guint) {
    if (session.Notebook().get_n_pages() == 0) statusBar.Follow({});
}

void LiveErrors::OnSwitchPage(Gtk::Widget* page, guint) {
    auto* tab = dynamic_cast<DocumentTab*>(page);
    statusBar.Follow(tab != nullptr ? tab->GetDocument().Buffer()
                                    : Glib::RefPtr<Gtk::TextBuffer>());
}

void LiveErrors::OnTextChanged() {
    if (check) check->Schedule();
}

void LiveErrors::OnModifiedChanged(Gtk::TextBuffer* buffer) {
    if (!buffer->get_modified()) FollowProject();
}

void LiveErrors::OnResult(const std::optional<Report>& report) {
    for (DocumentTab* tab : session.Tabs()) {
        if (report && report->file == tab->GetDocument().FilePath()) {
            tab->Marks().Show(report->line, report->message);
        } else {
            tab->Marks().Clear();
        }
    }
    if (report) {
        statusBar.ShowError(*report);
    } else {
        statusBar.ClearError();
    }
}
