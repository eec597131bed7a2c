// Where the editor keeps what it makes for a project without ever writing into the project:
// one folder per project and purpose below the user's cache folder, named by a digest of
// the project's folder so that two projects never share one.
#pragma once

#include <string>

// g_get_user_cache_dir() + "/tolvaeditor/" + purpose + "/" + digest of `projectFolder`,
// for instance purpose "check" for the live check's copy, "maps" for the line maps. Makes
// nothing.
std::string ProjectCacheFolder(const std::string& purpose, const std::string& projectFolder);
