// Finding an installation's root and loading its word lists once.
#include "engine/installation.h"

#include "base/strings.h"

Installation Installation::OfProgram(const std::string& programPath) {
    if (programPath.empty()) return Installation(std::string());
    return Installation(StripFilename(programPath) + "/..");
}

const WordLists& Installation::Words() const {
    if (words_ == nullptr)
        words_ = std::make_shared<const WordLists>(WordLists::Load(ConfigFolder()));
    return *words_;
}
