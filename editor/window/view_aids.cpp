// Completion is attached before the Escape handler is connected, so that Escape closes an
// open list of proposals first and reaches the find bar only when there is none.
#include "window/view_aids.h"

#include <gdk/gdkkeysyms.h>

#include "documents/library_names.h"
#include "documents/word_files.h"

namespace {

std::vector<std::string> LibraryNamesOf(const Installation& installation) {
    // Without an application folder there is nowhere to look for the library, so completion offers
    // no library names instead of failing.
    if (!installation.appDir) return {};
    return ReadLibraryNames(*installation.appDir + "/libs/tol");
}

}  // namespace

ViewAids::ViewAids(Session& session, FindBar& findBar, const Installation& installation)
    : session(session),
      findBar(findBar),
      completion(ReadKnownWords(installation.ConfigFolder()), LibraryNamesOf(installation)) {
    Gtk::Notebook& notebook = session.Notebook();
    notebook.signal_page_added().connect(sigc::mem_fun(*this, &ViewAids::OnPageAdded));
    // The two hides drop the page and page-number arguments; the document list is rebuilt from the
    // session's tabs, so a removed tab's names stop being offered.
    notebook.signal_page_removed().connect(
        sigc::hide(sigc::hide(sigc::mem_fun(*this, &ViewAids::UpdateDocuments))));
}

CompletionProvider& ViewAids::Completion() { return completion; }

FontZoom& ViewAids::Zoom() { return zoom; }

void ViewAids::OnPageAdded(Gtk::Widget* page, guint) {
    // The cast to a reference throws std::bad_cast if any page added to the notebook is not a
    // DocumentTab.
    Gtk::TextView& view = dynamic_cast<DocumentTab&>(*page).View()->view;
    completion.Attach(view);
    zoom.Add(view);
    // With after set to false, this handler runs before the view's default key handling.
    view.signal_key_press_event().connect(sigc::mem_fun(*this, &ViewAids::OnViewKeyPress), false);
    UpdateDocuments();
}

void ViewAids::UpdateDocuments() {
    std::vector<Glib::RefPtr<Gtk::TextBuffer>> buffers;
    for (const DocumentTab* tab : session.Tabs()) buffers.push_back(tab->GetDocument().Buffer());
    completion.SetDocuments(buffers);
}

bool ViewAids::OnViewKeyPress(GdkEventKey* event) {
    // Close is called only for Escape, because the && short-circuits; the key is consumed only
    // when Close returns true, and otherwise passes on to the view.
    return event->keyval == GDK_KEY_Escape && findBar.Close();
}
