// The page's bar is an info bar whose buttons suit each piece of news: Reload and Keep while
// unsaved text stands against a changed file, only Keep when the file is gone (its text is
// then the one copy left, so it counts as unsaved), and a close button for mere news.
#include "documents/document_tab.h"

DocumentTab::DocumentTab(std::shared_ptr<Document> document, const std::string& name,
                         const std::optional<std::string>& configFolder,
                         const std::function<void(DocumentTab&)>& close)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0),
      document(std::move(document)),
      view(std::make_shared<EditView>(*this->document, configFolder)),
      marks(view->view),
      name(name),
      label(*Gtk::make_managed<TabLabel>(name, *this->document, [this, close] { close(*this); })) {
    fileBarText.set_line_wrap(true);
    fileBarText.set_xalign(0);
    dynamic_cast<Gtk::Container&>(*fileBar.get_content_area()).add(fileBarText);
    fileBar.add_action_widget(reloadButton, kReload);
    fileBar.add_action_widget(keepButton, kKeep);
    fileBar.signal_response().connect(sigc::mem_fun(*this, &DocumentTab::OnFileBarResponse));
    scroller.set_policy(Gtk::POLICY_AUTOMATIC, Gtk::POLICY_AUTOMATIC);
    scroller.add(view->view);
    pack_start(fileBar, false, true, 0);
    pack_start(scroller, true, true, 0);
    show_all_children();
    fileBar.hide();
    fileBar.set_no_show_all(true);
    this->document->signal_changed_on_disk().connect(
        sigc::mem_fun(*this, &DocumentTab::OnChangedOnDisk));
}

Document& DocumentTab::GetDocument() const { return *document; }

const std::shared_ptr<EditView>& DocumentTab::View() const { return view; }

ErrorMarks& DocumentTab::Marks() { return marks; }

const std::string& DocumentTab::Name() const { return name; }

TabLabel& DocumentTab::Label() const { return label; }

Gtk::InfoBar& DocumentTab::FileBar() { return fileBar; }

std::string DocumentTab::FileBarText() const {
    return fileBar.get_visible() ? fileBarText.get_text() : "";
}

void DocumentTab::OnChangedOnDisk() {
    if (!document->FileExists()) {
        document->KeepText();
        document->Buffer()->set_modified(true);
        ShowFileBar(Gtk::MESSAGE_WARNING,
                    name + " was removed by another program. Saving it writes it again.", false);
    } else if (document->HasUnsavedChanges()) {
        ShowFileBar(Gtk::MESSAGE_WARNING,
                    name +
                        " was changed by another program. Reload it and lose the changes "
                        "made here, or keep them?",
                    true);
    } else if (Reload()) {
        ShowFileBar(Gtk::MESSAGE_INFO,
                    name + " was changed by another program and has been reloaded.", false);
    }
}

// A file that cannot be read any more says why in the bar.
bool DocumentTab::Reload() {
    const std::optional<std::string> problem = document->Load();
    if (problem) ShowFileBar(Gtk::MESSAGE_WARNING, *problem, false);
    return !problem;
}

void DocumentTab::ShowFileBar(Gtk::MessageType type, const std::string& text, bool canReload) {
    const bool news = type == Gtk::MESSAGE_INFO;
    fileBar.set_message_type(type);
    fileBarText.set_text(text);
    reloadButton.set_visible(canReload);
    keepButton.set_visible(!news);
    fileBar.set_show_close_button(news);
    fileBar.show();
}

void DocumentTab::OnFileBarResponse(int response) {
    fileBar.hide();
    if (response == kReload) {
        Reload();
    } else if (response == kKeep) {
        document->KeepText();
    }
}
