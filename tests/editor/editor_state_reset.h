// Puts the editor-wide state back to its start-up values, so each test begins as a freshly
// started editor and leaves nothing behind for the next one.
#pragma once

#include "documents/edit_view.h"
#include "project/project.h"
#include "support/editor_state.h"

inline void ResetEditorState() {
    appPath.reset();
    appDir.reset();
    currentProject.reset();
    projectPath.clear();
    projectFilePath.clear();
    documents.clear();
}
