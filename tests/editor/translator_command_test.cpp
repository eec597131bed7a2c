// The translator's program and argument vector for Build and Start: every combination of
// the project's three flags, values that hold spaces, "|" or nothing, the output folder
// resolved against the project folder, and the paths the translator resolves against its
// own folder, and the editor's own folder for the line maps last.
#include "build/translator_command.h"

#include <gtest/gtest.h>

#include "build/cache_folders.h"
#include "project/open_project.h"

namespace {

using Arguments = std::vector<std::string>;

const std::string kProgram = std::string("/opt/tolva/bin/") + TSG_NAME;

OpenProject ProjectWithFlags(bool header, bool trace, bool comments) {
    CProject project;
    project.CreateNewProject("site", "me", "/srv/out", "http://localhost:8000/index.php");
    project.compileHeader = header;
    project.traceCode = trace;
    project.outputComments = comments;
    return OpenProject("/home/me/site/site.tpr", project);
}

Arguments ArgumentsOf(const OpenProject& project, RunMode mode) {
    const std::optional<RunPlan> plan = PlanRun(project, "/opt/tolva", mode);
    return plan ? plan->arguments : Arguments{"no plan"};
}

struct FlagCase {
    bool header, trace, comments;
    Arguments options;  // what follows the output folder, and the address for Start
};

const FlagCase kFlagCases[] = {
    {false, false, false, {}},
    {true, false, false, {"-httphead"}},
    {false, true, false, {"-t"}},
    {false, false, true, {"-c"}},
    {true, true, false, {"-httphead", "-t"}},
    {true, false, true, {"-httphead", "-c"}},
    {false, true, true, {"-t", "-c"}},
    {true, true, true, {"-httphead", "-t", "-c"}},
};

Arguments Joined(Arguments head, const Arguments& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// The last two arguments for a project in `projectFolder`.
Arguments MapsOf(const std::string& projectFolder) {
    return {"--map", ProjectCacheFolder("maps", projectFolder)};
}

TEST(TranslatorCommandTest, BuildAndStartPassTheFlagsInTheTranslatorsOrder) {
    const Arguments common = {kProgram, "-s", "/home/me/site/site.tol", "-o", "/srv/out"};
    const Arguments address = {"-b", "\"http://localhost:8000/index.php\""};
    for (const FlagCase& flags : kFlagCases) {
        const OpenProject project = ProjectWithFlags(flags.header, flags.trace, flags.comments);
        const Arguments tail = Joined(flags.options, MapsOf("/home/me/site"));
        EXPECT_EQ(ArgumentsOf(project, RunMode::Build), Joined(common, tail));
        EXPECT_EQ(ArgumentsOf(project, RunMode::Start), Joined(Joined(common, address), tail));
    }
}

TEST(TranslatorCommandTest, SpacesAndBarsStayInsideTheirArgument) {
    CProject project;
    project.CreateNewProject("my|site", "me", "/srv/out put|2", "http://localhost:8000/a|b c");
    const Arguments expected = {kProgram,         "-s", "/home/a b|c/my|site.tol",        "-o",
                                "/srv/out put|2", "-b", "\"http://localhost:8000/a|b c\""};
    EXPECT_EQ(ArgumentsOf(OpenProject("/home/a b|c/my|site.tpr", project), RunMode::Start),
              Joined(expected, MapsOf("/home/a b|c")));
}

TEST(TranslatorCommandTest, AnEmptyOutputFolderIsAnEmptyArgument) {
    CProject project;
    project.CreateNewProject("site", "me", "", "");
    const Arguments expected = {kProgram, "-s", "/p/site.tol", "-o", ""};
    EXPECT_EQ(ArgumentsOf(OpenProject("/p/site.tpr", project), RunMode::Build),
              Joined(expected, MapsOf("/p")));
}

// The output folder the translator writes, the one created when missing and the one Start
// serves are one and the same.
TEST(TranslatorCommandTest, ARelativeOutputFolderIsPassedBelowTheProjectFolder) {
    CProject settings;
    settings.CreateNewProject("site", "me", "public", "http://localhost:8000/");
    const OpenProject project("/home/me/site/site.tpr", settings);
    const std::optional<RunPlan> plan = PlanRun(project, "/opt/tolva", RunMode::Start);
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->arguments.at(4), "/home/me/site/public");
    EXPECT_EQ(plan->outputFolder, "/home/me/site/public");
    EXPECT_EQ(plan->localURL, "http://localhost:8000/");
    EXPECT_EQ(plan->mode, RunMode::Start);
}

TEST(TranslatorCommandTest, WithoutAnInstallationFolderNothingRuns) {
    EXPECT_EQ(PlanRun(ProjectWithFlags(false, false, false), std::nullopt, RunMode::Build),
              std::nullopt);
}

TEST(TranslatorCommandTest, RelativePathsAreResolvedInTheTranslatorsFolder) {
    const std::pair<std::string, std::string> cases[] = {
        {"/home/me/site/site.tol", "/home/me/site/site.tol"},
        {"/home/me/site//sub/./page.tol", "/home/me/site/sub/page.tol"},
        {"../libs/tol/text/case/case.hol", "/opt/tolva/libs/tol/text/case/case.hol"},
        {"out", "/opt/tolva/bin/out"},
        {"", ""},
    };
    EXPECT_EQ(TranslatorFolder("/opt/tolva"), "/opt/tolva/bin");
    for (const auto& [path, seen] : cases) {
        EXPECT_EQ(AsTranslatorSees(path, "/opt/tolva"), seen) << path;
    }
}

}  // namespace
