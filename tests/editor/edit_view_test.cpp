// EditView on a real buffer: the view's set-up from the installation, the string and comment
// test, the word left of the cursor, and re-casing as typing drives it, one character and
// one key release at a time.
#include "documents/edit_view.h"

#include <gtest/gtest.h>

#include "temp_layout.h"
#include "viewed_document.h"

namespace {

using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

class EditViewTest : public testing::Test {
protected:
    void SetUp() override {
        // Lines have the form "Name:description". The blank line adds no word, and "EndIf", which
        // has no colon, still counts as a word.
        layout.WriteConfigFile("functions.txt", "Print:prints values\nLen:length\n\nEndIf\n");
        layout.WriteConfigFile("keywords.txt", "PRINT:a second spelling\nIf:if\nlen:again\n");
        layout.CopyInstalledConfigFile("tolvabasic.lang");
        // The language files are copied from the installation so that highlighting depends only on
        // this folder.
        layout.CopyInstalledConfigFile("language2.rng");
        layout.CopyInstalledConfigFile("def.lang");
        configFolder = layout.Root() + "/config";
    }

    // A view of the document of main.tol in the layout's folder, not loaded.
    std::unique_ptr<ViewedDocument> MakeView() {
        // Stderr is captured only while the view is built, so `warnings` holds exactly what
        // construction printed.
        CaptureStderr();
        auto view = std::make_unique<ViewedDocument>(layout.Root() + "/main.tol", configFolder);
        warnings = GetCapturedStderr();
        return view;
    }

    TempLayout layout;
    // Kept optional so a test can reset it and build a view with no configuration root.
    std::optional<std::string> configFolder;
    std::string warnings;
};

// Each character goes in at the cursor as a key press would put it, then the key release
// runs the handler.
void Type(EditView& view, const std::string& text) {
    for (const char c : text) {
        // A null event stands for a key release. The handler then reads the cursor and the buffer
        // by itself.
        view.buffer->insert_at_cursor(std::string(1, c));
        view.onKeyPress(nullptr);
    }
}

void PlaceCursor(EditView& view, int offset) {
    view.buffer->place_cursor(view.buffer->get_iter_at_offset(offset));
}

int CursorOffset(const EditView& view) {
    return view.buffer->get_insert()->get_iter().get_offset();
}

TEST_F(EditViewTest, ShowsLineNumbersAndHighlightsFromTheConfigFolderAlone) {
    const auto view = MakeView();
    EXPECT_TRUE(view->source.ShowsLineNumbers());
    EXPECT_TRUE(view->document.Source().HasLanguage());
    // The only place searched for language definitions is the layout's config folder.
    EXPECT_EQ(view->document.Source().LanguageSearchPath(),
              std::vector<std::string>{layout.Root() + "/config"});
    // A new view starts with no cursor remembered (-1) and no word in progress.
    EXPECT_EQ(view->lastCursor, -1);
    EXPECT_FALSE(view->currentWord);
    EXPECT_EQ(warnings, "");
}

TEST_F(EditViewTest, WithoutTheDefinitionNothingIsHighlightedAndNothingIsSaid) {
    // Removing only the language definition drops highlighting but prints no warning.
    layout.RemoveConfigFile("tolvabasic.lang");
    const auto view = MakeView();
    EXPECT_FALSE(view->document.Source().HasLanguage());
    EXPECT_EQ(warnings, "");
}

TEST_F(EditViewTest, ReadsFunctionsThenKeywordsInFileOrder) {
    const auto view = MakeView();
    // Functions come first, then keywords, each in file order. The descriptions are cut at ":",
    // and "PRINT" and "len" are kept even though other spellings of them exist.
    EXPECT_EQ(view->words,
              (std::vector<std::string>{"Print", "Len", "EndIf", "PRINT", "If", "len"}));
}

TEST_F(EditViewTest, AnUnknownRootGivesNoWordsAndNoHighlighting) {
    configFolder.reset();
    const auto view = MakeView();
    EXPECT_TRUE(view->words.empty());
    EXPECT_FALSE(view->document.Source().HasLanguage());
    // Without a root, only functions.txt is reported, and keywords.txt is not mentioned.
    EXPECT_EQ(warnings, "Tolva Warning: Cannot open config/functions.txt!\n");
}

// Returns true when the offset is outside any string or comment, judged only from the start of the
// offset's line. So a quote on an earlier line does not count, and in "x = \"" at 4 the quote sits
// at the offset rather than before it.
TEST_F(EditViewTest, CheckForStringLooksOnlyAtTheLineBeforeTheOffset) {
    const auto view = MakeView();
    struct Case {
        const char* text;
        int offset;
        bool outside;
    };
    const Case cases[] = {
        {"print", 5, true},
        {"x = \"print", 10, false},
        {"x = \"a\" print", 13, true},
        {"x = 1 ' print", 13, false},
        {"x = \"it's\" print", 16, true},
        {"x = \"it's\" ' print", 18, false},
        {"' note\nprint", 12, true},
        {"\"open\nprint", 11, true},
        {"x = \"", 4, true},
        {"", 0, true},
    };
    for (const Case& c : cases) {
        view->buffer->set_text(c.text);
        EXPECT_EQ(view->CheckForString(c.offset), c.outside) << c.text << " @" << c.offset;
    }
}

// Reads the character at the offset and then the ones before it, stopping at anything that is not
// a letter or digit, and returns them reversed. For example, "print" at 4 gives "tnirp". Offsets
// count characters, so after the two-byte first character, offset 2 is "b". Offset -1 gives
// nothing.
TEST_F(EditViewTest, TokenLeftOfCursorCollectsLettersAndDigitsBackwards) {
    const auto view = MakeView();
    struct Case {
        const char* text;
        int offset;
        const char* token;
    };
    const Case cases[] = {
        {"print", 4, "tnirp"},
        {"print", 0, "p"},
        {"x2y", 2, "y2x"},
        {"a_bc", 3, "cb"},
        {"ab cd", 2, ""},
        {"ab cd", 1, "ba"},
        {"\xC3\xA9"
         "ab",
         2, "ba"},
        {"print", -1, ""},
        {"a\nbc", 3, "cb"},
        {"(len", 3, "nel"},
    };
    for (const Case& c : cases) {
        view->buffer->set_text(c.text);
        EXPECT_EQ(view->TokenLeftOfCursor(c.offset), c.token) << c.text << " @" << c.offset;
    }
}

// A word is re-cased only when a non-name character follows it, such as a space, "_", "(" or
// newline, and only when the whole word matches. So "print" with nothing after it and "printer"
// stay as typed. Strings and ' comments are left alone, and the cursor ends at the end of the
// text.
TEST_F(EditViewTest, RecasesAFinishedWordAsItIsTyped) {
    struct Case {
        const char* typed;
        const char* result;
    };
    const Case cases[] = {
        {"print ", "Print "},
        {"print_", "Print_"},
        {"print(", "Print("},
        {"print\n", "Print\n"},
        {"PRINT ", "Print "},
        {"Print ", "Print "},
        {"len(x) ", "Len(x) "},
        {"if x endif ", "If x EndIf "},
        {"a.print ", "a.Print "},
        {"print", "print"},
        {"printer ", "printer "},
        {"pri nt ", "pri nt "},
        {"x = \"print ", "x = \"print "},
        {"x = \"print\" print ", "x = \"print\" Print "},
        {"x = 1 ' print ", "x = 1 ' print "},
        {"x = 1 ' note\nprint ", "x = 1 ' note\nPrint "},
        {"x = \"it's\" print ", "x = \"it's\" Print "},
    };
    for (const Case& c : cases) {
        const auto view = MakeView();
        Type(*view, c.typed);
        EXPECT_EQ(view->buffer->get_text(), c.result) << c.typed;
        EXPECT_EQ(CursorOffset(*view), view->buffer->get_char_count()) << c.typed;
    }
}

TEST_F(EditViewTest, TheFirstMatchingWordDecides) {
    layout.WriteConfigFile("functions.txt", "lEn:first\n");
    layout.WriteConfigFile("keywords.txt", "Len:second\nlen:third\n");
    const auto view = MakeView();
    // When several spellings fold alike, the first one in the word list wins, and functions.txt
    // comes before keywords.txt.
    Type(*view, "len ");
    EXPECT_EQ(view->buffer->get_text(), "lEn ");
}

// "Print " already has the listed spelling. Nothing is erased, and the word in progress is cleared
// to empty.
TEST_F(EditViewTest, AnExactMatchFinishesTheWordWithoutAnEdit) {
    const auto view = MakeView();
    int erasures = 0;
    view->buffer->signal_erase().connect(
        [&erasures](const Gtk::TextIter&, const Gtk::TextIter&) { ++erasures; });
    Type(*view, "Print ");
    EXPECT_EQ(view->currentWord, "");
    EXPECT_EQ(erasures, 0);
}

TEST_F(EditViewTest, AKeyReleaseThatDoesNotMoveTheCursorChangesNothing) {
    const auto view = MakeView();
    Type(*view, "print");
    // The cursor has not moved since the last letter, so the word and position are kept unchanged.
    view->onKeyPress(nullptr);  // Shift released after the last letter
    EXPECT_EQ(view->currentWord, "print");
    EXPECT_EQ(view->lastCursor, 5);
    EXPECT_EQ(view->buffer->get_text(), "print");
}

// After typing a word, the cursor is moved by other means than typing (a click) and a key
// is released there: the word is forgotten and the text before the cursor stays.
TEST_F(EditViewTest, AMovedCursorChangesNothingButTheRememberedWord) {
    const std::pair<const char*, int> cases[] = {
        {"abcdefgh = 1\n", 9},  // five characters before the space are not "print"
        {"x = 1\n", 2},         // fewer than five characters before the space
        {"abcde(x)\n", 6},      // another word before the bracket
    };
    for (const auto& [text, offset] : cases) {
        const auto view = MakeView();
        view->buffer->set_text(text);
        PlaceCursor(*view, view->buffer->get_char_count());
        Type(*view, "print");
        const std::string before = view->buffer->get_text();
        PlaceCursor(*view, offset);
        // The release finds the cursor somewhere other than where typing left it. The view forgets
        // the word instead of re-casing the characters before the new position.
        view->onKeyPress(nullptr);
        EXPECT_EQ(view->buffer->get_text(), before) << text;
        EXPECT_FALSE(view->currentWord) << text;
    }
}

// A word typed elsewhere is not applied to the end of a longer word after a click, and a
// word typed whole after the click is re-cased as usual.
TEST_F(EditViewTest, OnlyTheWordJustTypedAtTheCursorIsRecased) {
    struct Case {
        const char* typedAfterClick;
        const char* result;
    };
    // The text "reprint\n" is set, then "print" is typed at 8 and the cursor clicked back to 7.
    // Typing "," there must not apply the remembered "print" to the last five letters of
    // "reprint", while typing a whole " print " afterwards is re-cased.
    const Case cases[] = {
        {",", "reprint,\nprint"},
        {" print ", "reprint Print \nprint"},
    };
    for (const Case& c : cases) {
        const auto view = MakeView();
        view->buffer->set_text("reprint\n");
        PlaceCursor(*view, 8);
        Type(*view, "print");
        PlaceCursor(*view, 7);
        Type(*view, c.typedAfterClick);
        EXPECT_EQ(view->buffer->get_text(), c.result) << c.typedAfterClick;
    }
}

TEST_F(EditViewTest, AClickForgetsTheWordBeingTyped) {
    const auto view = MakeView();
    Type(*view, "print");
    GdkEvent* click = gdk_event_new(GDK_BUTTON_PRESS);
    gboolean handled = FALSE;
    // A blank button-press event emitted straight on the view is enough to forget the word and
    // reset the cursor to -1.
    g_signal_emit_by_name(view->view.gobj(), "button-press-event", click, &handled);
    gdk_event_free(click);
    EXPECT_FALSE(view->currentWord);
    EXPECT_EQ(view->lastCursor, -1);
}

TEST_F(EditViewTest, IsSetUpForEditingCode) {
    const auto view = MakeView();
    const EditingSettings settings = view->source.Settings();
    EXPECT_TRUE(settings.monospace);
    EXPECT_EQ(settings.tabWidth, 4u);
    EXPECT_TRUE(settings.autoIndent);
    EXPECT_TRUE(settings.matchingBrackets);
    EXPECT_TRUE(settings.currentLineHighlighted);
}

TEST_F(EditViewTest, GoesToLines) {
    const auto view = MakeView();
    view->buffer->set_text("Print 1\nprint 2\nx = 3\n");
    EXPECT_TRUE(view->source.GoToLine(3));
    EXPECT_EQ(CursorOffset(*view), 16);
    EXPECT_FALSE(view->source.GoToLine(0));
    EXPECT_FALSE(view->source.GoToLine(5));
}

TEST_F(EditViewTest, WithoutWordsNothingIsRecased) {
    layout.RemoveConfigFile("functions.txt");
    const auto view = MakeView();
    // keywords.txt still lists PRINT, yet "print " stays as typed and remains the word in
    // progress.
    Type(*view, "print ");
    EXPECT_EQ(view->buffer->get_text(), "print ");
    EXPECT_EQ(view->currentWord, "print");
}

TEST_F(EditViewTest, ARecasingIsUndoneInOneStep) {
    const auto view = MakeView();
    view->buffer->set_text("x\n");
    view->buffer->set_modified(false);
    PlaceCursor(*view, 2);
    // Both the erase and the insert of the re-casing must form a single undo step.
    Type(*view, "print ");
    ASSERT_EQ(view->buffer->get_text(), "x\nPrint ");
    g_signal_emit_by_name(view->buffer->gobj(), "undo");
    // One undo brings back the typed lowercase word rather than removing typed characters.
    EXPECT_EQ(view->buffer->get_text(), "x\nprint ");
}

TEST_F(EditViewTest, UndoDoesNotGoBackBeforeTheLoadedText) {
    WriteFileBytes(layout.Root() + "/main.tol", "Print 1\n");
    const auto view = MakeView();
    // Load gives no value for a plain load. For the read-only files below it does give one.
    ASSERT_EQ(view->document.Load(), std::nullopt);
    // The loaded text is not an undo step, so undo right after loading changes nothing and leaves
    // the document unmodified.
    g_signal_emit_by_name(view->buffer->gobj(), "undo");
    EXPECT_EQ(view->buffer->get_text(), "Print 1\n");
    EXPECT_FALSE(view->document.HasUnsavedChanges());
}

TEST_F(EditViewTest, AReadOnlyDocumentIsNeverRecased) {
    WriteFileBytes(layout.Root() + "/main.tol", "print \xe9");
    const auto view = MakeView();
    ASSERT_TRUE(view->document.Load());
    ASSERT_TRUE(view->document.IsReadOnly());
    EXPECT_FALSE(view->view.get_editable());
    view->currentWord = "print";
    // A word is already in progress and the cursor stands after the space, which is where
    // re-casing would happen. A read-only document stays as loaded anyway.
    PlaceCursor(*view, 6);
    view->onKeyPress(nullptr);
    // The lone byte after the space is shown as the replacement character, and the document is
    // made read-only.
    EXPECT_EQ(view->buffer->get_text(), "print \xEF\xBF\xBD");
    EXPECT_FALSE(view->document.HasUnsavedChanges());
}

TEST_F(EditViewTest, NulBytesMakeAFileReadOnly) {
    // The explicit length 3 keeps the NUL byte inside the string instead of ending it there.
    WriteFileBytes(layout.Root() + "/main.tol", std::string("a\0b", 3));
    const auto view = MakeView();
    ASSERT_TRUE(view->document.Load());
    EXPECT_TRUE(view->document.IsReadOnly());
    EXPECT_EQ(view->buffer->get_text(),
              "a\xEF\xBF\xBD"
              "b");
}

}  // namespace
