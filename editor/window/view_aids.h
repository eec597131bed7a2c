// ViewAids: what the window adds to every document's view besides its re-casing: completion
// of names, from one provider for the whole window that knows the names declared in all
// open documents; the window's zoom level, which the output pane shares; and Escape in the
// text closing the find bar.
#pragma once

#include <gtkmm/widget.h>
#include <sigc++/trackable.h>

#include "documents/completion_provider.h"
#include "documents/find_bar.h"
#include "support/app_location.h"
#include "window/font_zoom.h"
#include "window/session.h"

class ViewAids : public sigc::trackable {
public:
    // Completion offers the known words and the library functions of `installation`.
    ViewAids(Session& session, FindBar& findBar, const Installation& installation);

    CompletionProvider& Completion();
    FontZoom& Zoom();

private:
    void OnPageAdded(Gtk::Widget* page, guint number);
    void UpdateDocuments();
    bool OnViewKeyPress(GdkEventKey* event);

    Session& session;
    FindBar& findBar;
    CompletionProvider completion;
    FontZoom zoom;
};
