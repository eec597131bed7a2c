// Line maps: for each line of a generated PHP file, the physical source line it came from, so
// that tools can lead a message about a PHP line back to the TolvaBasic line. The frame records
// a map while it writes a file; the driver writes the maps out after a successful run.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct PhpLineMap {
    std::string php;         // the PHP file's path below the output folder, "/" between parts
    std::string source;      // the source file it was translated from
    std::vector<int> lines;  // entry i: source line of PHP line i + 1; 0 for none
};

// The maps of one translation.
struct LineMaps {
    // The maps of the files written so far, one per PHP file: a file written again replaces
    // its map.
    std::vector<PhpLineMap> finished;
    // The map of the file being written, or null while none is recorded.
    PhpLineMap* current = nullptr;
    // The source line that lines written now came from; 0 for lines no source line made.
    int sourceLine = 0;

    // Notes that text, one or more lines, is about to be written to the current file.
    void Record(std::string_view text) {
        std::size_t lines = 1;
        for (char c : text) lines += c == '\n';
        current->lines.insert(current->lines.end(), lines, sourceLine);
    }
};

// Keeps a map for the PHP file php while the file source is translated into it and, unless
// the translation ends in an error, stores it among the finished maps when Finish is called.
// Does nothing while maps are not asked for.
class LineMapRecording {
public:
    LineMapRecording(LineMaps& maps, bool wanted, const std::string& php,
                     const std::string& source);
    ~LineMapRecording();
    LineMapRecording(const LineMapRecording&) = delete;
    LineMapRecording& operator=(const LineMapRecording&) = delete;
    void Finish();  // the file was written completely

private:
    LineMaps& maps_;
    bool wanted_;
    PhpLineMap map_;
    PhpLineMap* outerMap_;
    int outerLine_;
};
