// Shared preparation and oracle pieces of the fuzz targets.
#include "fuzz_support.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "platform/platform.h"

void PrepareFuzzProcess() {
    // The static pointer makes later calls return at once. cout's buffer becomes null, which
    // leaves cout failed, so later writes are dropped.
    static std::ostream* silenced = nullptr;
    if (silenced != nullptr) return;
    silenced = new std::ostream(nullptr);
    std::cout.rdbuf(silenced->rdbuf());
}

const Installation& FuzzInstallation() {
    // Built on the first call from the program's own folder and shared by every later input.
    static const Installation installation = Installation::OfProgram(GetAppDir());
    return installation;
}

void FuzzFailure(const std::string& what, std::string_view input) {
    // Prints only the first 300 bytes of the input; abort, rather than a normal exit, makes the
    // run end as a crash.
    std::cerr << "fuzz oracle failed: " << what
              << "\ninput begins: " << input.substr(0, std::min<std::size_t>(input.size(), 300))
              << std::endl;
    std::abort();
}
