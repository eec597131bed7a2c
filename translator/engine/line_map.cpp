// Recording the line maps of the PHP files a run writes.
#include "engine/line_map.h"

#include <algorithm>

LineMapRecording::LineMapRecording(bool wanted, const std::string& php, const std::string& source)
    : wanted_(wanted), outerMap_(currentLineMap), outerLine_(mappedSourceLine) {
    // A library header writes no PHP: what it would write must not land in the including
    // file's map either.
    currentLineMap = wanted_ ? &map_ : nullptr;
    mappedSourceLine = 0;
    if (!wanted_) return;
    map_.php = php;
    map_.source = source;
}

// An include translates its file in the middle of the including file's line: the including
// file's map and line are taken up again where they were.
LineMapRecording::~LineMapRecording() {
    currentLineMap = outerMap_;
    mappedSourceLine = outerLine_;
}

// A file included more than once is written anew each time; its last map stands.
void LineMapRecording::Finish() {
    if (!wanted_) return;
    auto same = std::find_if(phpLineMaps.begin(), phpLineMaps.end(),
                             [&](const PhpLineMap& map) { return map.php == map_.php; });
    if (same != phpLineMaps.end()) {
        *same = std::move(map_);
    } else {
        phpLineMaps.push_back(std::move(map_));
    }
}

void ClearLineMaps() {
    phpLineMaps.clear();
    currentLineMap = nullptr;
    mappedSourceLine = 0;
}
