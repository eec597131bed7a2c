// The window state file: none on the first start, what was saved comes back, and a file
// that holds no sound state counts as none; and the window title with and without a
// project, a file and unsaved changes.
#include "window/window_state.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "temp_layout.h"
#include "window/window_title.h"

namespace {

class WindowStateTest : public testing::Test {
protected:
    TempLayout layout;
    // Declared after layout, so it is initialised after it, since members are built in declaration
    // order.
    const std::string settings = layout.Root() + "/tolvaeditor";
};

TEST_F(WindowStateTest, TheFirstStartHasNoSavedState) {
    EXPECT_EQ(LoadWindowState(settings), std::nullopt);
}

TEST_F(WindowStateTest, WhatWasSavedComesBack) {
    // One state is maximized with a pane height of 150, the other is not, with height 0. A zero
    // height round-trips, while -1 in a file counts as no state.
    for (const WindowState& state :
         {WindowState{900, 700, true, 150}, WindowState{640, 480, false, 0}}) {
        ASSERT_EQ(SaveWindowState(settings, state), std::nullopt);
        EXPECT_EQ(LoadWindowState(settings), state);
    }
}

TEST_F(WindowStateTest, AFileWithoutASoundStateCountsAsNone) {
    std::filesystem::create_directories(settings);
    // Each text misses a sound state in one way: a zero width, a negative pane height, no
    // Maximized key, a width that is no number, or text that is no key file.
    const char* const contents[] = {
        "[Window]\nWidth=0\nHeight=480\nMaximized=false\nOutputPaneHeight=100\n",
        "[Window]\nWidth=640\nHeight=480\nMaximized=false\nOutputPaneHeight=-1\n",
        "[Window]\nWidth=640\nHeight=480\nOutputPaneHeight=100\n",
        "[Window]\nWidth=wide\nHeight=480\nMaximized=false\nOutputPaneHeight=100\n",
        "not a key file",
    };
    for (const char* content : contents) {
        WriteFileBytes(settings + "/window-state", content);
        EXPECT_EQ(LoadWindowState(settings), std::nullopt) << content;
    }
}

TEST(WindowTitleTest, NamesFileAndProjectBeforeTheEditorsTitle) {
    struct Case {
        const char* project;
        const char* file;
        bool unsaved;
        const char* title;
    };
    // With no project the title stays bare even when a file is named and unsaved, as the second
    // case shows; the file appears only beside a project.
    const Case cases[] = {
        {"", "", false, "TolvaBasic ('nix Edition)"},
        {"", "main.tol", true, "TolvaBasic ('nix Edition)"},
        {"shop", "", false, "shop \u2014 TolvaBasic ('nix Edition)"},
        {"shop", "lib/x.tol", false, "lib/x.tol \u2014 shop \u2014 TolvaBasic ('nix Edition)"},
        {"shop", "main.tol", true, "*main.tol \u2014 shop \u2014 TolvaBasic ('nix Edition)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WindowTitle(c.project, c.file, c.unsaved), c.title) << c.project << c.file;
    }
}

}  // namespace
