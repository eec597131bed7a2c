// Helpers shared by the translator's unit tests: temporary folders, output capture, the
// error report, the tests' installation and the translation that symbol and expression tests
// start from.
#include "test_support.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <iostream>

#include "platform/platform.h"

namespace fs = std::filesystem;

TempFolder::TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "tolva-unit-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

void WriteFile(const fs::path& path, const std::string& content) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

OutputCapture::OutputCapture() : saved_(std::cout.rdbuf(text_.rdbuf())) {}

OutputCapture::~OutputCapture() { std::cout.rdbuf(saved_); }

std::string Report(const std::string& message, const std::string& file, int line) {
    return "Error: " + message + "\nFile: " + file + "\nLine: " + std::to_string(line) + "\n";
}

std::string NotFound(const std::string& name) { return Report("Identifier not found - " + name); }

std::string ReportOf(const std::function<void()>& action, const ErrorPosition& noted) {
    try {
        action();
    } catch (const FatalError& error) {
        return ErrorReport(error, noted);
    }
    return "no error";
}

const Installation& TestInstallation() {
    static const Installation installation = Installation::OfProgram(GetAppDir());
    return installation;
}

WordLists LoadWordLists(const std::string& keywords, const std::string& phpWords) {
    TempFolder root;
    WriteFile(root / "config/keywords.txt", keywords);
    WriteFile(root / "config/php.txt", phpWords);
    return WordLists::Load((root / "config").string());
}

namespace {

// 56 lines without a final line break: the language's words, spare ones, and "last" on line
// 55, the line the declaration test leaves out.
std::string TestKeywordFile() {
    std::string text =
        "Include:includes a file\nPrint:writes values\nFunction\nLocal\nIf\nEndIf\n"
        "True\nFalse\nNull\nArray\nAs\nSelf\n";
    for (int slot = 12; slot < 55; ++slot) text += "spare" + std::to_string(slot) + "\n";
    return text + "Last";
}

// Loaded once: every test translation shares them, as the translations of an installation do.
const WordLists& TestWordLists() {
    static const WordLists words = LoadWordLists(TestKeywordFile(), "echo\nclass\nList\n");
    return words;
}

}  // namespace

TestTranslation::TestTranslation(bool keepComments) {
    Settings settings;
    settings.mainFile = "/nowhere/main.tol";
    settings.outputFolder = "/nowhere/out";
    settings.keepComments = keepComments;
    translation_ =
        std::make_unique<Translation>(settings, TestInstallation(), TestWordLists(), console_);
    translation_->symbols.OpenProgramScopes();
}
