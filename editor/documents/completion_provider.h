// CompletionProvider: completion of names in source views, through the highlighting
// library's completion: the names of CompletionWords, offered once two characters of a word
// have been typed in code, or at once on Ctrl+Space, and inserted in the spelling re-casing
// would give them. The window attaches it to each source view and hands it the open
// documents' buffers whenever they change.
#pragma once

#include <gtkmm/textbuffer.h>
#include <gtkmm/textview.h>

#include <memory>
#include <string>
#include <vector>

#include "documents/completion_words.h"
#include "documents/declared_name_index.h"

typedef struct _GtkSourceCompletionProvider GtkSourceCompletionProvider;
struct TolvaNameProvider;

class CompletionProvider {
public:
    CompletionProvider(const std::vector<std::string>& knownWords,
                       const std::vector<std::string>& libraryNames);
    // Views it is still attached to keep working, without completion.
    ~CompletionProvider();
    CompletionProvider(const CompletionProvider&) = delete;
    CompletionProvider& operator=(const CompletionProvider&) = delete;

    // `view` must be a view made by SourceView.
    void Attach(Gtk::TextView& view);
    void Detach(Gtk::TextView& view);

    // The buffers whose declared names are offered: those of all open documents. A buffer
    // kept from the last call keeps what was read of it.
    void SetDocuments(const std::vector<Glib::RefPtr<Gtk::TextBuffer>>& buffers);

    // The names offered for the word that ends at `at`: on request always, while typing
    // only after two characters of a name outside strings and comments. Never after the
    // digits of a number.
    std::vector<std::string> ProposalsAt(const Gtk::TextIter& at, bool requested);

    // Replaces the word that ends at `at` with `name`, as one undo step.
    void Insert(const std::string& name, const Gtk::TextIter& at);

    // The provider as the highlighting library sees it.
    GtkSourceCompletionProvider* gobj() const;

private:
    CompletionWords words;
    std::vector<std::unique_ptr<DeclaredNameIndex>> documents;
    TolvaNameProvider* provider;
};
