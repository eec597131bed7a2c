// The parts are joined with an em dash between spaces, as desktop window lists show them;
// the editor's own title comes last, so that the window list shows the file first.
#include "window/window_title.h"

namespace {

const char* const kEditorTitle = "TolvaBasic ('nix Edition)";
const char* const kBetween = " \u2014 ";

}  // namespace

std::string WindowTitle(const std::string& projectName, const std::string& fileName,
                        bool unsavedChanges) {
    if (projectName.empty()) return kEditorTitle;
    const std::string project = projectName + kBetween + kEditorTitle;
    if (fileName.empty()) return project;
    return (unsavedChanges ? "*" : "") + fileName + kBetween + project;
}
