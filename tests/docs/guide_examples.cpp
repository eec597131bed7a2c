// Reading the examples out of a Markdown guide.
#include "guide_examples.h"

#include <fstream>
#include <stdexcept>

namespace {

bool StartsWith(const std::string& text, const std::string& prefix) {
    // rfind from position 0 can only match at the start, so this tests for a prefix without
    // scanning the rest of the text.
    return text.rfind(prefix, 0) == 0;
}

struct Fence {
    int line = 0;     // line of the opening fence, counted from 1
    std::string tag;  // the text after the opening ```
    std::string body;
    bool adjoinsPrevious = false;  // only blank lines since the previous block closed
};

// adjoining is set when a block closes and cleared by any non-blank line outside a block, so a
// fence opened after only blank lines is marked as adjoining the previous block.
std::vector<Fence> ReadFences(const std::filesystem::path& guide) {
    std::ifstream in(guide);
    if (!in) throw std::runtime_error("cannot read " + guide.string());
    std::vector<Fence> fences;
    bool inside = false;
    bool adjoining = false;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        // Inside a block any line starting with ``` closes it, so a body cannot hold such a line.
        bool fence = StartsWith(line, "```");
        if (inside && fence) {
            inside = false;
            adjoining = true;
        } else if (inside) {
            fences.back().body += line + "\n";
        } else if (fence) {
            fences.push_back({number, line.substr(3), "", adjoining});
            inside = true;
        } else if (!line.empty()) {
            adjoining = false;
        }
    }
    return fences;
}

}  // namespace

std::vector<GuideExample> ReadGuideExamples(const std::filesystem::path& guide) {
    std::vector<Fence> fences = ReadFences(guide);
    std::vector<GuideExample> examples;
    std::vector<GuideFile> pendingFiles;
    for (std::size_t i = 0; i < fences.size(); ++i) {
        const Fence& fence = fences[i];
        if (StartsWith(fence.tag, "tolvabasic file=")) {
            // 16 is the length of "tolvabasic file=", so "tolvabasic file=parts/a.tol" gives the
            // name "parts/a.tol"; such files collect until the next main source takes them all.
            pendingFiles.push_back({fence.tag.substr(16), fence.body});
            continue;
        }
        // Blocks with other tags, including stray php or text blocks, are skipped and leave the
        // pending files in place.
        if (fence.tag != "tolvabasic" && fence.tag != "tolvabasic fails") continue;
        // The fence's line plus one is the first line of the body, where the main source starts.
        GuideExample example{fence.line + 1, fence.tag == "tolvabasic fails", fence.body,
                             pendingFiles, ""};
        pendingFiles.clear();
        std::string resultTag = example.fails ? "text" : "php";
        // Only the very next block counts as the result, and only if it adjoins and carries "php"
        // for a clean example or "text" for a failing one; ++i consumes it so it is not read
        // again.
        bool resultFollows = i + 1 < fences.size() && fences[i + 1].adjoinsPrevious &&
                             fences[i + 1].tag == resultTag;
        if (resultFollows) example.expected = fences[++i].body;
        examples.push_back(example);
    }
    return examples;
}
