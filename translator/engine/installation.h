// An installation of the translator: the root folder that holds bin/ beside config/, default/
// and libs/tol/. Every data path is built from the root, which is found once and handed in, so
// a translation reads the same files whatever the working folder. Its word lists are loaded on
// first use and then shared by every translation of the installation.
#pragma once

#include <memory>
#include <string>

#include "engine/word_lists.h"

class Installation {
public:
    // The library folder as reports and progress lines name it: as seen from the program's own
    // folder, the way the editor finds a library file named in a report.
    static constexpr const char* kShownLibraryFolder = "../libs/tol";

    explicit Installation(std::string root) : root_(std::move(root)) {}
    // The installation of the program whose file is at programPath (in root/bin); an empty
    // root when the path is unknown.
    static Installation OfProgram(const std::string& programPath);

    const std::string& Root() const { return root_; }
    std::string ConfigFolder() const { return root_ + "/config"; }
    std::string EntryPageTemplate() const { return root_ + "/default/index.php"; }
    std::string LibraryFolder() const { return root_ + "/libs/tol"; }

    // Loads the word lists on first use; ends the translation through Die when they cannot be
    // read, and tries again on the next call.
    const WordLists& Words() const;

private:
    std::string root_;
    mutable std::shared_ptr<const WordLists> words_;
};
