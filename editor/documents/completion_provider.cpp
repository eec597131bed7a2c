// The provider is a small GObject implementing the library's provider interface; it calls
// back into its CompletionProvider, and answers nothing once that is gone (a view can hold
// the object longer). Proposals carry the name as label and as text.
#include "documents/completion_provider.h"

#include <gtksourceview/gtksource.h>

#include <algorithm>

// GObject comes first, so a pointer to the object, to its interface or to this struct is the same
// address. `owner` is null before construction finishes and after the CompletionProvider is
// destroyed.
struct TolvaNameProvider {
    GObject parent;
    CompletionProvider* owner;
};

// Adds nothing to GObjectClass; the behaviour comes from the interface filled in by InitInterface.
struct TolvaNameProviderClass {
    GObjectClass parentClass;
};

namespace {

// Typing offers names only from the second character of a word: "pr" offers them, "p" does not.
constexpr size_t kTypedBeforeOffering = 2;

// The library passes back the object made in the constructor, so the cast recovers this struct.
CompletionProvider* OwnerOf(GtkSourceCompletionProvider* provider) {
    return reinterpret_cast<TolvaNameProvider*>(provider)->owner;
}

// The library frees the returned string, so it is a fresh copy.
gchar* GetName(GtkSourceCompletionProvider*) { return g_strdup("Names"); }

GtkSourceCompletionActivation GetActivation(GtkSourceCompletionProvider*) {
    return static_cast<GtkSourceCompletionActivation>(
        GTK_SOURCE_COMPLETION_ACTIVATION_INTERACTIVE |
        GTK_SOURCE_COMPLETION_ACTIVATION_USER_REQUESTED);
}

bool ViewIsEditable(GtkSourceCompletionContext* context) {
    GtkSourceCompletion* completion = nullptr;
    // g_object_get hands out a reference to the completion, which is why it is released below. A
    // read-only view gets no proposals.
    g_object_get(context, "completion", &completion, nullptr);
    const bool editable =
        completion != nullptr &&
        gtk_text_view_get_editable(GTK_TEXT_VIEW(gtk_source_completion_get_view(completion)));
    if (completion != nullptr) g_object_unref(completion);
    return editable;
}

GList* Proposals(const std::vector<std::string>& names) {
    GList* proposals = nullptr;
    // Walking the names backwards and prepending keeps their order while each step costs the same.
    // For example, {a,b,c} gives c, then b c, then a b c. Each item starts with one reference,
    // held by the list.
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        GtkSourceCompletionItem* item = gtk_source_completion_item_new2();
        gtk_source_completion_item_set_label(item, name->c_str());
        gtk_source_completion_item_set_text(item, name->c_str());
        proposals = g_list_prepend(proposals, item);
    }
    return proposals;
}

void Populate(GtkSourceCompletionProvider* provider, GtkSourceCompletionContext* context) {
    CompletionProvider* owner = OwnerOf(provider);
    GtkTextIter at;
    GList* proposals = nullptr;
    // A vanished owner, a read-only view or a missing position all lead to an empty list.
    if (owner != nullptr && ViewIsEditable(context) &&
        gtk_source_completion_context_get_iter(context, &at)) {
        // Only a user request counts as requested; interactive activation keeps the two-character
        // and code-only limits.
        const bool requested = gtk_source_completion_context_get_activation(context) ==
                               GTK_SOURCE_COMPLETION_ACTIVATION_USER_REQUESTED;
        proposals = Proposals(owner->ProposalsAt(Gtk::TextIter(&at), requested));
    }
    // The list is always added, even when empty, and marked finished, so the library is not left
    // waiting for this provider. The list and its item references stay this function's and are
    // released right after.
    gtk_source_completion_context_add_proposals(context, provider, proposals, TRUE);
    g_list_free_full(proposals, g_object_unref);
}

// The word being completed starts after the last character that cannot be in a name.
void MoveToWordStart(GtkTextIter* iter) {
    GtkTextIter before = *iter;
    // Steps back one character at a time, and stops at the buffer start, at a non-ASCII character
    // or at a character IsNamePart refuses. The non-ASCII check keeps the cast to char from
    // turning a wide character into an ASCII name character. In "x = foo" with the cursor after
    // "foo", the iterator ends before "f".
    while (gtk_text_iter_backward_char(&before)) {
        const gunichar c = gtk_text_iter_get_char(&before);
        if (c > 0x7f || !IsNamePart(static_cast<char>(c))) break;
        *iter = before;
    }
}

// Reports to the library the same word start that Insert replaces from.
gboolean GetStartIter(GtkSourceCompletionProvider*, GtkSourceCompletionContext* context,
                      GtkSourceCompletionProposal*, GtkTextIter* iter) {
    if (!gtk_source_completion_context_get_iter(context, iter)) return FALSE;
    MoveToWordStart(iter);
    return TRUE;
}

// TRUE tells the library the proposal has been handled here. Without an owner, FALSE leaves the
// insertion to the library.
gboolean ActivateProposal(GtkSourceCompletionProvider* provider,
                          GtkSourceCompletionProposal* proposal, GtkTextIter* iter) {
    CompletionProvider* owner = OwnerOf(provider);
    if (owner == nullptr) return FALSE;
    // The text comes back newly allocated, so it is freed once Insert has copied it.
    gchar* name = gtk_source_completion_proposal_get_text(proposal);
    owner->Insert(name, Gtk::TextIter(iter));
    g_free(name);
    return TRUE;
}

// Only these five slots are set; the other interface methods keep the library's defaults.
void InitInterface(GtkSourceCompletionProviderIface* iface) {
    iface->get_name = GetName;
    iface->populate = Populate;
    iface->get_activation = GetActivation;
    iface->get_start_iter = GetStartIter;
    iface->activate_proposal = ActivateProposal;
}

}  // namespace

// Defines tolva_name_provider_get_type, which registers the type together with the completion
// provider interface. The two functions below are the class and instance initialisers the macro
// expects.
G_DEFINE_TYPE_WITH_CODE(TolvaNameProvider, tolva_name_provider, G_TYPE_OBJECT,
                        G_IMPLEMENT_INTERFACE(GTK_SOURCE_TYPE_COMPLETION_PROVIDER, InitInterface))

static void tolva_name_provider_class_init(TolvaNameProviderClass*) {}

static void tolva_name_provider_init(TolvaNameProvider* self) { self->owner = nullptr; }

// g_object_new gives one reference, which this object holds until its destructor. `owner` is set
// only once the object exists.
CompletionProvider::CompletionProvider(const std::vector<std::string>& knownWords,
                                       const std::vector<std::string>& libraryNames)
    : words(knownWords, libraryNames),
      provider(
          static_cast<TolvaNameProvider*>(g_object_new(tolva_name_provider_get_type(), nullptr))) {
    provider->owner = this;
}

CompletionProvider::~CompletionProvider() {
    // `owner` is cleared before the reference is dropped, so a view that still holds the object
    // gets an empty answer instead of calling into a destroyed provider.
    provider->owner = nullptr;
    g_object_unref(provider);
}

GtkSourceCompletionProvider* CompletionProvider::gobj() const {
    return GTK_SOURCE_COMPLETION_PROVIDER(provider);
}

void CompletionProvider::Attach(Gtk::TextView& view) {
    gtk_source_completion_add_provider(gtk_source_view_get_completion(GTK_SOURCE_VIEW(view.gobj())),
                                       gobj(), nullptr);
}

void CompletionProvider::Detach(Gtk::TextView& view) {
    gtk_source_completion_remove_provider(
        gtk_source_view_get_completion(GTK_SOURCE_VIEW(view.gobj())), gobj(), nullptr);
}

void CompletionProvider::SetDocuments(const std::vector<Glib::RefPtr<Gtk::TextBuffer>>& buffers) {
    // The index list is rebuilt in the order of `buffers`. A known index is moved over, which
    // leaves a null in `documents`; that is why the search skips nulls, and why a buffer passed
    // twice gets a new index the second time. Indexes of buffers no longer passed are dropped with
    // the old vector. For example, old [A,B] and new [B,C] keep B's index, make one for C and drop
    // A's.
    std::vector<std::unique_ptr<DeclaredNameIndex>> kept;
    for (const Glib::RefPtr<Gtk::TextBuffer>& buffer : buffers) {
        auto known = std::find_if(documents.begin(), documents.end(), [&buffer](const auto& index) {
            return index && index->Buffer() == buffer;
        });
        kept.push_back(known != documents.end() ? std::move(*known)
                                                : std::make_unique<DeclaredNameIndex>(buffer));
    }
    documents = std::move(kept);
}

std::vector<std::string> CompletionProvider::ProposalsAt(const Gtk::TextIter& at, bool requested) {
    Gtk::TextIter lineStart = at;
    lineStart.set_line_offset(0);
    // Only the text from the line start up to `at` is read, so the typed word never spans lines.
    const std::string before = at.get_buffer()->get_text(lineStart, at).raw();
    const std::string typed = WordAtEndOf(before);
    // A word that starts with a digit is a number, so nothing is offered even on request.
    if (!typed.empty() && typed[0] >= '0' && typed[0] <= '9') return {};
    if (!requested && (typed.size() < kTypedBeforeOffering || !IsCodeAtEndOf(before))) return {};
    std::vector<const NameCounts*> declared;
    // The pointers point into the indexes in `documents` and are used at once, before the list can
    // change.
    for (const auto& document : documents) declared.push_back(&document->Names());
    return words.Complete(typed, declared);
}

void CompletionProvider::Insert(const std::string& name, const Gtk::TextIter& at) {
    GtkTextIter start = *at.gobj();
    MoveToWordStart(&start);
    const Glib::RefPtr<Gtk::TextBuffer> buffer = at.get_buffer();
    // The erase and the insert are grouped as one user action, so one undo removes the whole
    // completion.
    buffer->begin_user_action();
    Gtk::TextIter position = at;
    if (!gtk_text_iter_equal(&start, at.gobj())) {
        // Erasing only when a word is there avoids an empty erase. erase returns an iterator at
        // the gap, which is still valid after the buffer changed.
        position = buffer->erase(Gtk::TextIter(&start), at);
    }
    buffer->insert(position, name);
    buffer->end_user_action();
}
