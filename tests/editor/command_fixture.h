// CommandTest: a main window on the staged installation with a temporary folder that holds
// the project folder "site", its sibling "site2" and an output folder, plus the steps the
// command tests share: creating a project through the New Project dialog, clicking toolbar
// buttons, waiting for runs, and a stand-in "xdg-open" first on PATH that records its
// arguments.
#pragma once

#include <gtest/gtest.h>
#include <gtkmm/toolbutton.h>

#include <memory>
#include <string>
#include <vector>

#include "scripted_dialogs.h"
#include "temp_layout.h"
#include "window/tolva_editor.h"

class CommandTest : public testing::Test {
public:
    void SetUp() override;
    void TearDown() override;

    // Creates the project `name` by Apply in the New Project dialog, in `folder` (the
    // project folder "site" by default), with author "Ann", the output folder "out dir" and
    // the local address `address`.
    void CreateProject(const std::string& name = "site", const std::string& folder = "",
                       const std::string& address = kAddress);
    // A New Project dialog script that fills the dialog and answers Apply.
    ScriptedDialogs::DialogScript ApplyNewProject(const std::string& name,
                                                  const std::string& folder,
                                                  const std::string& address = kAddress) const;

    static constexpr char kAddress[] = "http://localhost/site";
    // What the window asks before another project replaces the open one.
    static constexpr char kNewQuestion[] =
        "There is a project already opened...\n\nWould you still like to create a new project?";
    static constexpr char kOpenQuestion[] =
        "There is a project already opened...\n\nWould you still like to open a project?";

    // The toolbar item with `tooltip` (the button inside it is its child, which greys out
    // with its action), and a click on it.
    Gtk::ToolButton& Button(const std::string& tooltip) const;
    void Click(const std::string& tooltip);
    // Clicks it and handles events until no translation runs or waits to run.
    void ClickAndWait(const std::string& tooltip);
    // Handles events until no translation runs or waits to run; false after `timeoutMs`.
    bool WaitUntilIdle(int timeoutMs = 10000);

    Session& GetSession() const;
    OpenProject* Project() const;
    Gtk::Notebook& Notebook() const;
    std::string PaneText() const;

    // Each line of the project file.
    std::vector<std::string> ProjectFileLines() const;
    std::vector<std::string> TabTexts() const;
    // The document on page `page`, its view and its text buffer.
    Document& Doc(int page) const;
    EditView& View(int page) const;
    Glib::RefPtr<Gtk::TextBuffer> Text(int page) const;

    // The arguments of each run of the stand-in "xdg-open", one line per run.
    std::string LauncherRuns() const;

    std::string Site(const std::string& name = "") const;
    std::string OutputFolder() const;

    ScriptedDialogs dialogs;
    TempLayout folder;
    Installation installation;
    std::unique_ptr<TolvaEditor> window;

private:
    std::string savedPath;
};
