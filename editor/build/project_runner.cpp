// The plan of a run is made when the run starts, not when it is asked for, so a queued run
// takes the settings and the saved text of that moment.
#include "build/project_runner.h"

#include <filesystem>
#include <system_error>

#include "build/output_pane.h"

// The lambda captures only this, so this->pane names the member and not the constructor's
// parameter; reports from the local server are added to the pane as they come.
ProjectRunner::ProjectRunner(OutputPane& pane, Prepare prepare, Notify notify)
    : pane(pane), prepare(std::move(prepare)), notify(std::move(notify)), run(pane) {
    server.SetReportSink([this](const std::string& report) { this->pane.Append(report); });
}

void ProjectRunner::Request(RunMode mode) {
    // A request made during a run replaces any request already queued: only the last one is kept.
    if (run.IsRunning()) {
        queued = mode;
        changed.emit();
    } else {
        StartNow(mode);
    }
}

bool ProjectRunner::IsRunning() const { return run.IsRunning(); }

std::optional<RunMode> ProjectRunner::Queued() const { return queued; }

void ProjectRunner::Stop() {
    queued.reset();
    run.Stop();
    changed.emit();
}

void ProjectRunner::EndEverything() {
    queued.reset();
    run.Kill();
    server.StopServing();
    changed.emit();
}

sigc::signal<void()>& ProjectRunner::signal_changed() { return changed; }

void ProjectRunner::StartNow(RunMode mode) {
    // The plan is asked for only now, so a queued run takes the settings and saved text of the
    // moment it starts. When nothing can run, the method returns without emitting changed.
    const std::optional<RunPlan> plan = prepare(mode);
    if (!plan) return;
    const std::string firstLines = FirstLines(*plan);
    // A failure to start is shown to the user, and changed is emitted either way.
    if (const std::optional<std::string> failure =
            run.Start(plan->arguments, firstLines, [this] { OnFinished(); })) {
        notify(*failure);
    }
    changed.emit();
}

// The folder is made before the server is started on it.
std::string ProjectRunner::FirstLines(const RunPlan& plan) {
    std::string lines = CreateMissingOutputFolder(plan.outputFolder);
    if (plan.mode == RunMode::Start)
        lines += server.ServeIfNeeded(plan.localURL, plan.outputFolder, plan.mapFolder);
    return lines;
}

void ProjectRunner::OnFinished() {
    pane.ScrollToEnd();
    // The queued mode is taken out and the queue emptied before the next run starts. By now the
    // finished run no longer counts as running, so StartNow can start the next one.
    if (const std::optional<RunMode> next = queued) {
        queued.reset();
        StartNow(*next);
    } else {
        changed.emit();
    }
}

std::string CreateMissingOutputFolder(const std::string& folder) {
    std::error_code problem;
    // Nothing is done for an empty name or an existing folder. For example, a missing "out/site"
    // gives "Created the output folder out/site\n".
    if (folder.empty() || std::filesystem::exists(folder, problem)) return "";
    std::filesystem::create_directories(folder, problem);
    if (problem) {
        return "Cannot create the output folder " + folder + ": " + problem.message() + "\n";
    }
    return "Created the output folder " + folder + "\n";
}
