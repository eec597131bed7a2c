// ViewedDocument: a view together with the document it shows, as a tab holds them, for the
// tests of the view: it is the view, and owns its document.
#pragma once

#include <optional>
#include <string>

#include "documents/document.h"
#include "documents/edit_view.h"

// The document comes first among the bases, so it is made before the view and outlives it.
struct OwnedDocument {
    OwnedDocument(const std::string& filePath, const std::optional<std::string>& configFolder)
        : owned(filePath, configFolder) {}
    Document owned;
};

struct ViewedDocument : OwnedDocument, EditView {
    // The document of `filePath`, not loaded, highlighted and re-cased from `configFolder`.
    ViewedDocument(const std::string& filePath, const std::optional<std::string>& configFolder)
        : OwnedDocument(filePath, configFolder), EditView(owned, configFolder) {}
};
