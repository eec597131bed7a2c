// Re-casing driven by real key events: each character is pressed and released on a shown
// view through the toolkit's event handling, so the view's own key handling inserts the
// text and the release reaches the handler as it does when a person types.
#include <gtest/gtest.h>
#include <gtkmm/scrolledwindow.h>
#include <gtkmm/window.h>

#include "key_events.h"
#include "temp_layout.h"
#include "viewed_document.h"

namespace {

using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

class EditViewKeysTest : public testing::Test {
protected:
    void SetUp() override {
        layout.WriteConfigFile("functions.txt", "Print:prints values\nLen:length\n");
        layout.WriteConfigFile("keywords.txt", "If:if\n");
        CaptureStderr();
        view = std::make_unique<ViewedDocument>(layout.Root() + "/main.tol",
                                                layout.Root() + "/config");
        GetCapturedStderr();
        scroller.add(view->view);
        window.add(scroller);
        window.show_all();
        view->view.grab_focus();
        RunPendingEvents();
    }
    void TearDown() override { scroller.remove(); }

    TempLayout layout;
    Gtk::Window window;
    Gtk::ScrolledWindow scroller;
    std::unique_ptr<ViewedDocument> view;
};

TEST_F(EditViewKeysTest, TypedWordsAreRecasedWhenFinished) {
    const std::pair<const char*, const char*> cases[] = {
        {"print ", "Print "},
        {"if len_", "If Len_"},
        {"x = \"print \" ' print ", "x = \"print \" ' print "},
        {"printer ", "printer "},
    };
    for (const auto& [typed, result] : cases) {
        view->buffer->set_text("");
        view->lastCursor = -1;
        view->currentWord.reset();
        TypeKeys(window, typed);
        EXPECT_EQ(view->buffer->get_text(), result) << typed;
    }
}

TEST_F(EditViewKeysTest, ShiftAloneLeavesTheWordBeingTyped) {
    TypeKeys(window, "print");
    PressAndRelease(window, GDK_KEY_Shift_L);
    EXPECT_EQ(view->buffer->get_text(), "print");
    EXPECT_EQ(view->currentWord, "print");
    TypeKeys(window, " ");
    EXPECT_EQ(view->buffer->get_text(), "Print ");
}

}  // namespace
