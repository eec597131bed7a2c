// Shows a folder in the desktop's file manager through the external command "xdg-open",
// found on the executable path and started without a shell.
#pragma once

#include <string>

// Runs "xdg-open" with `folder` as its single argument and waits for it to return; its
// result is ignored. A launcher that cannot be started is reported on standard error.
void OpenInFileManager(const std::string& folder);
