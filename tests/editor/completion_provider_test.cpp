// Completion on real source views: the provider offers a declared function's name and
// inserts it re-cased through the completion's own show and activate, offers nothing while
// typing before two characters or inside strings and comments, follows the names of every
// open document, and the incremental name index agrees with a fresh reading after any edit.
#include "documents/completion_provider.h"

#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>
#include <gtkmm/window.h>
#include <gtksourceview/gtksource.h>

#include <random>

#include "documents/source_view.h"
#include "key_events.h"
#include "support/scrolled_around.h"

namespace {

using Names = std::vector<std::string>;

class CompletionProviderTest : public testing::Test {
protected:
    void SetUp() override {
        // The view is shown before the provider attaches, and RunPendingEvents lets the window
        // finish showing, so each test starts on a view that is already on screen.
        window.add(ScrolledAround(source.Widget()));
        window.set_default_size(400, 300);
        window.show_all();
        provider.Attach(source.Widget());
        // Only the view's own buffer is a document here, so the declared names on offer are those
        // in whatever text a test puts into it.
        provider.SetDocuments({source.Buffer()});
        RunPendingEvents();
    }

    Glib::RefPtr<Gtk::TextBuffer> Buffer() { return source.Buffer(); }

    // The view's own completion object; the tests drive its show and activate-proposal directly
    // instead of going through key bindings.
    GtkSourceCompletion* Completion() {
        return gtk_source_view_get_completion(GTK_SOURCE_VIEW(source.Widget().gobj()));
    }

    // Replaces the whole text and asks at its end. `requested` true stands for an explicit request
    // such as Ctrl+Space; false stands for plain typing, which offers less (see the two-character
    // table).
    Names OfferedAtEnd(const std::string& text, bool requested) {
        Buffer()->set_text(text);
        return provider.ProposalsAt(Buffer()->end(), requested);
    }

    // What Ctrl+Space does: the completion asks the provider at the cursor and shows its
    // proposals, the first one selected; then Enter takes the selected one.
    void RequestAndTakeFirst() {
        GtkTextIter cursor;
        GtkTextBuffer* buffer = Buffer()->gobj();
        gtk_text_buffer_get_iter_at_mark(buffer, &cursor, gtk_text_buffer_get_insert(buffer));
        GtkSourceCompletionContext* context =
            gtk_source_completion_create_context(Completion(), &cursor);
        // A one-node GList on the stack whose data is the provider's GObject and whose next and
        // prev are null, so the provider is the only one asked.
        GList providers = {provider.gobj(), nullptr, nullptr};
        // After show, RunPendingEvents lets the list fill and select its first row; only then does
        // activate-proposal take that row.
        gtk_source_completion_show(Completion(), &providers, context);
        RunPendingEvents();
        g_signal_emit_by_name(Completion(), "activate-proposal");
        RunPendingEvents();
    }

    Gtk::Window window;
    // The buffer is declared before the view because members are built in declaration order and
    // `source` is constructed from `sourceText`.
    SourceBuffer sourceText{std::nullopt, "lua"};
    SourceView source{sourceText};
    // The first list holds known words and the second library names. Names are folded by case, so
    // "len" here and "Len" come back as one name spelled "Len", as the case for "l" shows.
    CompletionProvider provider{{"Print", "Len", "If"}, {"htmlparagraph", "len"}};
};

// The program declares two names, Greeting and its parameter who. Both appear among the names
// offered for an empty word.
const char* const kProgram = "Function Greeting(who)\n\tReturn who\nEndFunction\n";

// "gre" matches Greeting whatever its case. Taking the proposal replaces the typed letters with
// the declared spelling, and a single undo brings back "gre", so the replacement is one undo step.
TEST_F(CompletionProviderTest, ADeclaredFunctionIsOfferedAndInsertedAsDeclared) {
    EXPECT_EQ(OfferedAtEnd(std::string(kProgram) + "Print gre", false), Names{"Greeting"});
    Buffer()->place_cursor(Buffer()->end());
    RequestAndTakeFirst();
    EXPECT_EQ(Buffer()->get_text(), std::string(kProgram) + "Print Greeting");
    gtk_source_buffer_undo(GTK_SOURCE_BUFFER(Buffer()->gobj()));
    EXPECT_EQ(Buffer()->get_text(), std::string(kProgram) + "Print gre");
}

// Typing two characters of a name opens the list by itself after the completion's delay;
// Enter takes the selected name.
TEST_F(CompletionProviderTest, TypingTwoCharactersOpensTheListAndEnterTakesTheName) {
    Buffer()->set_text(std::string(kProgram) + "Print ");
    Buffer()->place_cursor(Buffer()->end());
    source.Widget().grab_focus();
    bool shown = false;
    // The unary + turns the capture-less lambda into a plain function pointer that G_CALLBACK can
    // cast. The swapped connection passes &shown as the callback's only argument.
    g_signal_connect_swapped(Completion(), "show", G_CALLBACK(+[](bool* flag) { *flag = true; }),
                             &shown);
    TypeKeys(window, "gr");
    // The list opens only after the completion's own delay. The loop therefore runs the main
    // context until "show" fires or five seconds pass, and the ASSERT keeps Return from being
    // pressed with no list open.
    const gint64 giveUp = g_get_monotonic_time() + 5 * G_USEC_PER_SEC;
    while (!shown && g_get_monotonic_time() < giveUp) g_main_context_iteration(nullptr, TRUE);
    ASSERT_TRUE(shown);
    PressAndRelease(window, GDK_KEY_Return);
    EXPECT_EQ(Buffer()->get_text(), std::string(kProgram) + "Print Greeting");
}

// The typed letters' case is ignored in both directions. "htmlP" becomes the all-lowercase library
// spelling, and "PRI" becomes the known word "Print".
TEST_F(CompletionProviderTest, AKnownWordIsInsertedInItsListedSpelling) {
    Buffer()->set_text("x = htmlP");
    Buffer()->place_cursor(Buffer()->end());
    RequestAndTakeFirst();
    EXPECT_EQ(Buffer()->get_text(), "x = htmlparagraph");
    Buffer()->set_text("x = 1\nPRI");
    Buffer()->place_cursor(Buffer()->end());
    RequestAndTakeFirst();
    EXPECT_EQ(Buffer()->get_text(), "x = 1\nPrint");
}

// Once the view is no longer editable, requesting and taking the first proposal leaves "gre" as
// typed.
TEST_F(CompletionProviderTest, AReadOnlyViewIsOfferedNothing) {
    source.Widget().set_editable(false);
    Buffer()->set_text("gre");
    Buffer()->place_cursor(Buffer()->end());
    RequestAndTakeFirst();
    EXPECT_EQ(Buffer()->get_text(), "gre");
}

// The table covers several rules. "g" alone is offered only on request, while "gr" is offered
// during typing. After an open quote or a ' comment, typing is offered nothing, but a request
// inside a string still is. No name begins "12". An empty word on request lists every name, sorted
// ignoring case.
TEST_F(CompletionProviderTest, TypingIsOfferedNamesOnlyAfterTwoCharactersOfCode) {
    struct Case {
        const char* lastLine;
        bool requested;
        Names offered;
    };
    const Case cases[] = {
        {"g", false, {}},
        {"g", true, {"Greeting"}},
        {"gr", false, {"Greeting"}},
        {"x = \"gr", false, {}},
        {"x = \"gr", true, {"Greeting"}},
        {"x = 1 ' gr", false, {}},
        {"x = \"a\" + gr", false, {"Greeting"}},
        {"x = 12", true, {}},
        {"l", true, {"Len"}},
        {"", true, {"Greeting", "htmlparagraph", "If", "Len", "Print", "who"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OfferedAtEnd(std::string(kProgram) + c.lastLine, c.requested), c.offered)
            << c.lastLine;
    }
}

// Names follow every buffer passed to SetDocuments, including later edits. Inserting a line adds
// Top but not tiny, clearing the buffer drops total, and once the buffer leaves the list its
// "toast" is no longer offered.
TEST_F(CompletionProviderTest, NamesOfEveryOpenDocumentAreOfferedAsTheyChange) {
    SourceBuffer otherText{std::nullopt, "lua"};
    SourceView other{otherText};
    other.Buffer()->set_text("Local total = 0\n");
    provider.SetDocuments({source.Buffer(), other.Buffer()});
    EXPECT_EQ(OfferedAtEnd("to", false), Names{"total"});
    other.Buffer()->insert(other.Buffer()->end(), "Const Top = 1, tiny = 2\n");
    EXPECT_EQ(OfferedAtEnd("to", false), (Names{"Top", "total"}));
    other.Buffer()->set_text("");
    EXPECT_EQ(OfferedAtEnd("to", false), Names{});
    other.Buffer()->set_text("Local toast");
    provider.SetDocuments({source.Buffer()});
    EXPECT_EQ(OfferedAtEnd("to", false), Names{});
}

Names AllNames(DeclaredNameIndex& index) {
    Names names;
    // The empty prefix matches every entry, and the callback returns true on each call. The folded
    // first argument is ignored, so only the spellings are compared.
    index.Names().ForEachStartingWith("", [&names](const std::string&, const std::string& name) {
        names.push_back(name);
        return true;
    });
    return names;
}

// Edits of every kind, at random places, between which the names are asked for or not.
TEST(DeclaredNameIndexTest, AgreesWithAFreshReadingAfterEveryEdit) {
    // The pieces include declarations, a "Local" split across two pieces, strings and a comment
    // that contain "Local", and a CRLF ending. Random inserts and erases can therefore create and
    // break declarations in the middle of lines.
    const char* const pieces[] = {"Local a1, b2\n",
                                  "Const C3 = 1",
                                  "\n",
                                  "Type T4\n\tField f5\n",
                                  "x",
                                  "For Local i6 = 1 To 2\n",
                                  "Function F7(p8)\r\n",
                                  "' c\n",
                                  "\"Local s\"",
                                  "L",
                                  "ocal z9\n"};
    const Glib::RefPtr<Gtk::TextBuffer> buffer = Gtk::TextBuffer::create();
    DeclaredNameIndex index(buffer);
    // The fixed seed makes the same 1000 edits happen on every run, so a reported step number can
    // be reproduced.
    std::mt19937 random(2024);
    for (int step = 0; step < 1000; ++step) {
        const int size = buffer->get_char_count();
        const int at = std::uniform_int_distribution<int>(0, size)(random);
        // Roughly one step in three erases, and only when the buffer has text.
        if (random() % 3 == 0 && size > 0) {
            // The length runs from 1 to min(size - at, 20) + 1, and the end is clamped to the
            // size. For example, with size 10 and at 10 the length is 1 and the end is min(11, 10)
            // = 10, so an empty range is erased.
            const int length =
                std::uniform_int_distribution<int>(1, std::min(size - at, 20) + 1)(random);
            buffer->erase(buffer->get_iter_at_offset(at),
                          buffer->get_iter_at_offset(std::min(at + length, size)));
        } else {
            buffer->insert(buffer->get_iter_at_offset(at), pieces[random() % std::size(pieces)]);
        }
        // Three steps in four skip the comparison, so the index absorbs several edits between
        // queries.
        if (random() % 4 != 0) continue;
        // A new index reads the whole buffer from scratch, and the incremental index must give the
        // same names.
        DeclaredNameIndex fresh(buffer);
        ASSERT_EQ(AllNames(index), AllNames(fresh)) << "step " << step << ":\n"
                                                    << buffer->get_text();
    }
}

}  // namespace
