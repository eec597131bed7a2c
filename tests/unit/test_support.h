// Small helpers shared by the translator's unit tests: temporary folders and files, capturing
// what is printed, keeping the working folder, catching the error report, the tests'
// installation, and translations over small word lists.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "base/die.h"
#include "engine/installation.h"
#include "engine/translation.h"

// A fresh folder below the system's temporary folder, removed with everything in it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// Writes content byte for byte, creating the parent folders.
void WriteFile(const std::filesystem::path& path, const std::string& content);
std::string ReadFile(const std::filesystem::path& path);

// Everything printed on standard output while it lives goes into Text() instead.
class OutputCapture {
public:
    OutputCapture();
    ~OutputCapture();
    OutputCapture(const OutputCapture&) = delete;
    OutputCapture& operator=(const OutputCapture&) = delete;
    std::string Text() const { return text_.str(); }

private:
    std::ostringstream text_;
    std::streambuf* saved_;
};

// Puts the working folder back when it goes out of scope.
class WorkingFolderGuard {
public:
    WorkingFolderGuard() : saved_(std::filesystem::current_path()) {}
    ~WorkingFolderGuard() { std::filesystem::current_path(saved_); }
    WorkingFolderGuard(const WorkingFolderGuard&) = delete;
    WorkingFolderGuard& operator=(const WorkingFolderGuard&) = delete;

private:
    std::filesystem::path saved_;
};

// The three-line error report for message, file and line.
std::string Report(const std::string& message, const std::string& file = "", int line = 0);
// The report of a name that is neither declared nor known.
std::string NotFound(const std::string& name);

// Runs action, which must end in an error; returns its report, at the position the error
// names or else at noted, or "no error" when action returned.
std::string ReportOf(const std::function<void()>& action, const ErrorPosition& noted = {});

// The unit tests' installation: the test program lives in its root/bin.
const Installation& TestInstallation();

// Word lists read from root/config/keywords.txt and root/config/php.txt below a temporary
// root, as an installation reads them.
WordLists LoadWordLists(const std::string& keywords, const std::string& phpWords);

// A translation as a run has it when its first file starts, over word lists whose keyword
// line 55 holds "last" and whose reserved PHP words are "echo", "class" and "List"; the
// program-level scopes are open, and it keeps comments ("-c") when asked to.
class TestTranslation {
public:
    explicit TestTranslation(bool keepComments = false);
    Translation& operator*() { return *translation_; }
    Translation* operator->() { return translation_.get(); }

private:
    std::ostringstream console_;
    std::unique_ptr<Translation> translation_;
};

// A fixture with a TestTranslation of its own for each test.
class TranslatorTablesTest : public testing::Test {
protected:
    // Starts again with a fresh translation, keeping comments when asked to.
    void Renew(bool keepComments = false) {
        translation_.reset();
        translation_ = std::make_unique<TestTranslation>(keepComments);
    }
    Translation& Run() { return **translation_; }
    SymbolTables& Symbols() { return (*translation_)->symbols; }
    // text as a name of the translation, and its number.
    Name NameOf(std::string_view text) { return Symbols().NameOf(text); }
    std::uint32_t Number(std::string_view text) { return NameOf(text).number; }
    ObjectVariable Object(std::string_view variable, std::string_view className) {
        return ObjectVariable{Number(variable), Number(className)};
    }
    // The texts of names given by number.
    std::vector<std::string> Texts(const std::vector<std::uint32_t>& names) {
        std::vector<std::string> texts;
        for (std::uint32_t name : names) texts.emplace_back(Symbols().Names().Name(name));
        return texts;
    }

private:
    std::unique_ptr<TestTranslation> translation_ = std::make_unique<TestTranslation>();
};
