// The edit view's key-release handler on a long line with thousands of known words (typing
// a letter, finishing the last known word as spelled and in another case); a keystroke in
// a 50,000-line file with and without completion, and a completion request there; and a
// key typed into that file in the main window, which adds completion to every view.
// Needs a display (run it under xvfb-run); the word list is generated into a temporary
// installation root, so the installed word files play no part.
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "documents/completion_provider.h"
#include "documents/edit_view.h"
#include "documents/word_files.h"
#include "gtk_bench.h"
#include "key_events.h"
#include "window/tolva_editor.h"

namespace {

constexpr int kWordCount = 5000;
constexpr int kLineLength = 10000;

std::string KnownWord(int i) { return "Function" + std::to_string(i); }

// A temporary root whose functions.txt holds kWordCount words; removed at exit.
class WordListRoot {
public:
    WordListRoot() {
        std::string pattern = std::filesystem::temp_directory_path() / "tolva-bench-XXXXXX";
        root = mkdtemp(pattern.data());
        std::filesystem::create_directories(root + "/config");
        std::ofstream functions(root + "/config/functions.txt");
        for (int i = 0; i < kWordCount; ++i) functions << KnownWord(i) << ":a function\n";
        std::ofstream(root + "/config/keywords.txt") << "If:if\n";
    }
    ~WordListRoot() { std::filesystem::remove_all(root); }
    std::string root;
};

// A line of kLineLength characters of words, numbers and a closed string, ending at the
// cursor, so that the handler scans all of it.
std::string LongLine() {
    std::string line;
    while (line.size() < kLineLength) line += "total = total + \"x\" + 12 ";
    return line;
}

void PlaceCursorAtEnd(EditView& view) { view.buffer->place_cursor(view.buffer->end()); }

// The installation whose word list the views read; set before the benchmarks run.
std::optional<std::string> configFolder;

// A document and one view of it, as a tab holds them.
struct ViewedDocument {
    Document document{"/nonexistent/bench.tol", configFolder};
    EditView view{document, configFolder};
};

void BM_KeyReleaseAfterALetter(benchmark::State& state) {
    ViewedDocument viewed;
    EditView& view = viewed.view;
    view.buffer->set_text(LongLine() + "abc");
    PlaceCursorAtEnd(view);
    for (auto _ : state) {
        view.lastCursor = -1;
        benchmark::DoNotOptimize(view.onKeyPress(nullptr));
    }
}
BENCHMARK(BM_KeyReleaseAfterALetter);

// The finished word is the last entry of the list, spelled exactly: it is looked up and
// needs no edit, so this is the cost of the lookup itself.
void BM_KeyReleaseFinishingAnExactWord(benchmark::State& state) {
    ViewedDocument viewed;
    EditView& view = viewed.view;
    view.buffer->set_text(LongLine() + KnownWord(kWordCount - 1) + " ");
    PlaceCursorAtEnd(view);
    for (auto _ : state) {
        view.lastCursor = -1;
        view.currentWord = KnownWord(kWordCount - 1);
        benchmark::DoNotOptimize(view.onKeyPress(nullptr));
    }
}
BENCHMARK(BM_KeyReleaseFinishingAnExactWord);

// The finished word matches the last entry of the list, in another letter case, and is
// re-cased; the line is put back between iterations, outside the timing.
void BM_KeyReleaseFinishingAKnownWord(benchmark::State& state) {
    ViewedDocument viewed;
    EditView& view = viewed.view;
    const std::string typed = FoldAsciiCase(KnownWord(kWordCount - 1));
    const std::string line = LongLine() + typed + " ";
    for (auto _ : state) {
        state.PauseTiming();
        view.buffer->set_text(line);
        PlaceCursorAtEnd(view);
        view.lastCursor = -1;
        view.currentWord = typed;
        state.ResumeTiming();
        benchmark::DoNotOptimize(view.onKeyPress(nullptr));
    }
    if (view.buffer->get_text().raw() != LongLine() + KnownWord(kWordCount - 1) + " ") {
        state.SkipWithError("the word was not re-cased");
    }
}
BENCHMARK(BM_KeyReleaseFinishingAKnownWord);

constexpr int kFileLines = 50000;

// A program of kFileLines lines in functions of five lines, each declaring two names.
std::string LargeFile() {
    std::string text;
    for (int line = 0; line < kFileLines; line += 5) {
        const std::string n = std::to_string(line);
        text += "Function Helper" + n + "(a, b = 1)\n\tLocal total" + n +
                " = a + b\n\tPrint \"Line " + n + "\" ' note\n\tReturn total" + n +
                "\nEndFunction\n";
    }
    return text;
}

// A view on the large file, with the cursor at the end of a code line in its middle.
class LargeFileView {
public:
    LargeFileView() {
        viewed.document.Source().SetInitialText(LargeFile());
        Gtk::TextIter at = view.buffer->get_iter_at_line(kFileLines / 2 + 1);
        at.forward_to_line_end();
        view.buffer->place_cursor(at);
    }
    ViewedDocument viewed;
    EditView& view = viewed.view;
};

// A key that types `text` at the cursor, and its release.
[[gnu::noinline]] void Keystroke(EditView& view, const char* text) {
    view.buffer->insert_at_cursor(text);
    view.onKeyPress(nullptr);
}

[[gnu::noinline]] void Backspace(EditView& view) {
    Gtk::TextIter end = view.buffer->get_insert()->get_iter();
    Gtk::TextIter start = end;
    start.backward_char();
    view.buffer->erase(start, end);
    view.onKeyPress(nullptr);
}

// Each iteration is two keystrokes: a letter, and Backspace taking it back.
void BM_KeystrokeInALargeFile(benchmark::State& state) {
    LargeFileView large;
    for (auto _ : state) {
        Keystroke(large.view, "x");
        Backspace(large.view);
    }
}
BENCHMARK(BM_KeystrokeInALargeFile);

CompletionProvider& Completion() {
    static CompletionProvider provider(ReadKnownWords(configFolder), {});
    return provider;
}

void BM_KeystrokeInALargeFileWithCompletion(benchmark::State& state) {
    LargeFileView large;
    Completion().Attach(large.view.view);
    Completion().SetDocuments({large.view.buffer});
    Completion().ProposalsAt(large.view.buffer->get_insert()->get_iter(), true);
    for (auto _ : state) {
        Keystroke(large.view, "x");
        Backspace(large.view);
    }
    Completion().SetDocuments({});
    Completion().Detach(large.view.view);
}
BENCHMARK(BM_KeystrokeInALargeFileWithCompletion);

[[gnu::noinline]] std::vector<std::string> ProposalsAtCursor(EditView& view) {
    return Completion().ProposalsAt(view.buffer->get_insert()->get_iter(), false);
}

// What completion costs when it looks for "Hel" after a letter was typed on a line, once
// the file has been read: the line is read again and the first of the names starting with
// "Hel" (half of the 20,000 declared) are listed.
void BM_CompletionAfterAnEditInALargeFile(benchmark::State& state) {
    LargeFileView large;
    Keystroke(large.view, " He");
    Completion().SetDocuments({large.view.buffer});
    ProposalsAtCursor(large.view);
    for (auto _ : state) {
        Keystroke(large.view, "l");
        benchmark::DoNotOptimize(ProposalsAtCursor(large.view));
        Backspace(large.view);
    }
    Completion().SetDocuments({});
}
BENCHMARK(BM_CompletionAfterAnEditInALargeFile)->Unit(benchmark::kMicrosecond);

// The first completion in a document that was just opened reads all of it.
void BM_FirstCompletionInALargeFile(benchmark::State& state) {
    LargeFileView large;
    for (auto _ : state) {
        Completion().SetDocuments({large.view.buffer});
        benchmark::DoNotOptimize(
            Completion().ProposalsAt(large.view.buffer->get_insert()->get_iter(), true));
        Completion().SetDocuments({});
    }
}
BENCHMARK(BM_FirstCompletionInALargeFile)->Unit(benchmark::kMillisecond);

// Answers every question of the window with a cancel; the benchmark asks none.
class NoDialogs : public UserDialogs {
public:
    void ShowWarning(Gtk::Window&, const std::string&) override {}
    bool AskOkCancel(Gtk::Window&, const std::string&) override { return false; }
    UnsavedChangesAnswer AskAboutUnsavedChanges(Gtk::Window&,
                                                const std::vector<std::string>&) override {
        return UnsavedChangesAnswer::Cancel;
    }
    DiskChangeAnswer AskAboutChangeOnDisk(Gtk::Window&, const std::string&) override {
        return DiskChangeAnswer::Skip;
    }
    std::optional<std::string> ChooseFile(Gtk::Window&, const FileChooserRequest&) override {
        return std::nullopt;
    }
    std::optional<std::string> ChooseFolder(Gtk::Window&, const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::string> AskForName(Gtk::Window&, const std::string&,
                                          const std::string&) override {
        return std::nullopt;
    }
    int RunDialog(Gtk::Dialog&) override { return Gtk::RESPONSE_CANCEL; }
};

// The installation whose config folder holds the word list; set before the benchmarks run.
Installation installation;

// A key pressed and released in the focused view, with every event it causes handled.
[[gnu::noinline]] void TypeInWindow(Gtk::Window& window, guint keyval) {
    PressAndRelease(window, keyval);
}

// Handles events for `milliseconds`, so that every timer due by then has fired.
void HandleEventsFor(int milliseconds) {
    const gint64 end = g_get_monotonic_time() + milliseconds * G_GINT64_CONSTANT(1000);
    while (g_get_monotonic_time() < end) g_main_context_iteration(nullptr, FALSE);
}

// Each iteration is two keystrokes: a letter, and Backspace taking it back. Completion
// lists names once typing pauses, so how often it does so depends on the pace of the
// iterations: under a profiler, which slows them down, after every key.
void BM_KeystrokeInALargeFileInTheWindow(benchmark::State& state) {
    const std::string path = *installation.appDir + "/large.tol";
    std::ofstream(path) << LargeFile();
    NoDialogs dialogs;
    TolvaEditor window(dialogs, installation);
    DocumentTab& tab = window.Keeper().OpenTab(path, "large.tol", window);
    window.show_all();
    EditView& view = *tab.View();
    Gtk::TextIter at = view.buffer->get_iter_at_line(kFileLines / 2 + 1);
    at.forward_to_line_end();
    view.buffer->place_cursor(at);
    view.view.grab_focus();
    // The view lays out all the lines once, after it is shown, and the first list of names
    // reads the whole file; typing goes on from there.
    RunPendingEvents();
    PressAndRelease(window, GDK_KEY_x);
    PressAndRelease(window, GDK_KEY_BackSpace);
    HandleEventsFor(1000);
    RunPendingEvents();
    for (auto _ : state) {
        TypeInWindow(window, GDK_KEY_x);
        TypeInWindow(window, GDK_KEY_BackSpace);
    }
    if (view.buffer->get_char_count() != static_cast<int>(LargeFile().size())) {
        state.SkipWithError("the keys did not reach the view");
    }
}
BENCHMARK(BM_KeystrokeInALargeFileInTheWindow);

}  // namespace

int main(int argc, char** argv) {
    return RunGtkBenchmarks(argc, argv, [] {
        static const WordListRoot words;
        configFolder = words.root + "/config";
        installation.appDir = words.root;
    });
}
