// Recording the line maps of the PHP files a run writes.
#include "engine/line_map.h"

#include <algorithm>

LineMapRecording::LineMapRecording(LineMaps& maps, bool wanted, const std::string& php,
                                   const std::string& source)
    : maps_(maps), wanted_(wanted), outerMap_(maps.current), outerLine_(maps.sourceLine) {
    // A library header writes no PHP: what it would write must not land in the including
    // file's map either.
    maps_.current = wanted_ ? &map_ : nullptr;
    maps_.sourceLine = 0;
    if (!wanted_) return;
    map_.php = php;
    map_.source = source;
}

// An include translates its file in the middle of the including file's line: the including
// file's map and line are taken up again where they were.
LineMapRecording::~LineMapRecording() {
    maps_.current = outerMap_;
    maps_.sourceLine = outerLine_;
}

// A file included more than once is written anew each time; its last map stands.
void LineMapRecording::Finish() {
    if (!wanted_) return;
    std::vector<PhpLineMap>& finished = maps_.finished;
    auto same = std::find_if(finished.begin(), finished.end(),
                             [&](const PhpLineMap& map) { return map.php == map_.php; });
    if (same != finished.end()) {
        *same = std::move(map_);
    } else {
        finished.push_back(std::move(map_));
    }
}
