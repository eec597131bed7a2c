// The examples of docs/language.md, translated by the installed translator, so that the guide
// cannot drift from it: a clean example must translate without a report, give the PHP shown
// after it (when one is shown) and pass PHP's syntax check; a failing one must end in the
// report shown after it. The translator runs in the example's folder with relative paths.
// Every error message of the translator's sources must be named in the guide.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <ostream>

#include "guide_examples.h"
#include "stage_support.h"

namespace fs = std::filesystem;

// Names the example in test output by its place in the guide.
void PrintTo(const GuideExample& example, std::ostream* out) {
    *out << "the example at line " << example.line;
}

namespace {

const fs::path kGuide = TOLVA_LANGUAGE_GUIDE;

void WriteText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Translates the example in a fresh folder: main.tol and its files in src, the site in out.
CommandResult Translate(const GuideExample& example, const fs::path& work) {
    fs::remove_all(work);
    fs::create_directories(work / "out");
    WriteText(work / "src" / "main.tol", example.source);
    for (const GuideFile& file : example.includedFiles)
        WriteText(work / "src" / file.name, file.text);
    return RunCommand("cd " + ShellQuote(work.string()) + " && " +
                      ShellQuote(StagedTranslator().string()) + " -s src/main.tol -o out");
}

void ExpectPhpSyntaxValid(const fs::path& out) {
    for (const auto& entry : fs::recursive_directory_iterator(out)) {
        if (entry.path().extension() != ".php") continue;
        CommandResult lint = RunCommand(ShellQuote(PHP_EXECUTABLE) + " -l " +
                                        ShellQuote(entry.path().string()) + " 2>&1");
        EXPECT_EQ(lint.status, 0) << lint.output;
    }
}

// The report from its "Error: " line on, with the example's folder left out of the file name.
std::string ReportOf(std::string output, const fs::path& work) {
    std::size_t at = output.find("Error: ");
    if (at == std::string::npos) return "";
    output.erase(0, at);
    std::string folder = fs::canonical(work / "src").string() + "/";
    for (std::size_t found; (found = output.find(folder)) != std::string::npos;) {
        output.erase(found, folder.size());
    }
    return output;
}

void ExpectReport(const GuideExample& example, const CommandResult& run, const fs::path& work) {
    EXPECT_EQ(run.status, 1) << run.output;
    std::string report = ReportOf(run.output, work);
    EXPECT_NE(report, "") << run.output;
    if (!example.expected.empty()) {
        EXPECT_EQ(report, example.expected);
    }
}

void ExpectTranslation(const GuideExample& example, const CommandResult& run,
                       const fs::path& work) {
    ASSERT_EQ(run.status, 0) << run.output;
    ASSERT_EQ(run.output.find("Error: "), std::string::npos) << run.output;
    if (!example.expected.empty()) {
        EXPECT_EQ(ReadFile(work / "out" / "main.php"), example.expected);
    }
    ExpectPhpSyntaxValid(work / "out");
}

class LanguageGuideTest : public testing::TestWithParam<GuideExample> {};

TEST_P(LanguageGuideTest, TranslatesAsShown) {
    const GuideExample& example = GetParam();
    fs::path work = fs::temp_directory_path() / ("tolva-guide-" + std::to_string(getpid()) + "-" +
                                                 std::to_string(example.line));
    CommandResult run = Translate(example, work);
    if (example.fails) {
        ExpectReport(example, run, work);
    } else {
        ExpectTranslation(example, run, work);
    }
    if (!HasFailure()) fs::remove_all(work);
}

std::string ExampleName(const testing::TestParamInfo<GuideExample>& info) {
    return "line_" + std::to_string(info.param.line);
}

INSTANTIATE_TEST_SUITE_P(Examples, LanguageGuideTest, testing::ValuesIn(ReadGuideExamples(kGuide)),
                         ExampleName);

// The literal texts that the translator's sources hand to the error report, each up to its
// first variable part: Die("text" ...) and the lexer's LexicalError("text").
std::vector<std::string> ErrorMessageTexts() {
    std::vector<std::string> texts;
    for (const auto& entry : fs::recursive_directory_iterator(TOLVA_TRANSLATOR_DIR)) {
        if (entry.path().extension() != ".cpp") continue;
        std::string code = ReadFile(entry.path());
        for (const std::string call : {"Die(\"", "LexicalError(\""}) {
            for (std::size_t at = 0; (at = code.find(call, at)) != std::string::npos;) {
                at += call.size();
                texts.push_back(code.substr(at, code.find('"', at) - at));
            }
        }
    }
    return texts;
}

TEST(LanguageGuide, NamesEveryErrorMessage) {
    std::string guide = ReadFile(kGuide);
    std::vector<std::string> texts = ErrorMessageTexts();
    EXPECT_FALSE(texts.empty());
    for (const std::string& text : texts) {
        EXPECT_NE(guide.find("`" + text), std::string::npos) << "the guide lacks: " << text;
    }
}

TEST(LanguageGuide, HasExamplesOfBothKinds) {
    std::vector<GuideExample> examples = ReadGuideExamples(kGuide);
    bool clean = false, failing = false;
    for (const GuideExample& example : examples) (example.fails ? failing : clean) = true;
    EXPECT_TRUE(clean && failing);
}

}  // namespace
