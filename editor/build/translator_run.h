// TranslatorRun: runs the translator as a child process and shows what it prints in the
// output pane. The command waits in a nested main loop until the child exits, so the
// window keeps handling its events meanwhile; a run can be stopped, and a second run never
// starts beside one that is still going.
#pragma once

#include <gtkmm/textview.h>

#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class OutputStream;

// The one line the pane gets when a run is stopped.
inline constexpr char kTranslationStopped[] = "[Translation stopped.]\n";

class TranslatorRun {
public:
    explicit TranslatorRun(Gtk::TextView& pane);
    // Kills a translator that still runs and ends every watch on its pipes.
    ~TranslatorRun();
    TranslatorRun(const TranslatorRun&) = delete;
    TranslatorRun& operator=(const TranslatorRun&) = delete;

    // Waits for a run in progress, replaces the pane's text with `firstLines`, starts `argv`
    // (argv[0] a full path, run without a shell in the editor's folder and environment) and
    // shows its standard output and standard error until it exits; then scrolls the pane to
    // its end. Returns the reason when the program cannot be started; the pane then holds
    // `firstLines` alone.
    std::optional<std::string> CallTSG(const std::vector<std::string>& argv,
                                       const std::string& firstLines = "");

    bool IsRunning() const;

    // Handles the window's events until no run is in progress.
    void WaitUntilIdle();

    // Ends the running translator and says so in the pane; nothing while none runs.
    void Stop();

private:
    struct Child;

    std::optional<std::string> Spawn(const std::vector<std::string>& argv);
    void OnChildExit(const std::shared_ptr<Child>& child);
    void ForgetClosedStreams();
    void ScrollToEnd();

    Gtk::TextView& pane;
    std::shared_ptr<Child> running;
    // The pipes of this run and of earlier runs whose writers have not closed them yet
    // (a browser started by the translator may hold them open).
    std::list<OutputStream> streams;
};
