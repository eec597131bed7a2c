// The blocks a source file has opened and not yet closed, innermost last, each with the line
// of its opener. Closers are paired with their openers here, so that a closer of the wrong
// kind or a block left open at the end of a file is reported at a line of the source instead
// of becoming PHP that does not parse or does something else.
#pragma once

#include <string>
#include <vector>

enum class BlockKind { kIf, kWhile, kRepeat, kFor, kSelect, kFunction, kMethod, kType, kExtern };

struct SourceBlock {
    BlockKind kind = BlockKind::kIf;
    int line = 0;             // of the opener
    bool pastElse = false;    // an If whose Else has come
    bool hasCase = false;     // a Select whose first Case or Default has come
    bool hasDefault = false;  // a Select whose Default has come: PHP takes only one
    std::string afterClose;   // a PHP line written after the block's closing "}", or ""
    // What the jumps need of this block and those below it in the same function or method
    // body, kept as the block opens so that no test walks the stack.
    bool inLoop = false;
    bool inLoopOrSelect = false;
    int selectsSinceLoop = 0;  // Selects opened since the innermost loop
};

class BlockStack {
public:
    // Blocks open at once in one file, at most.
    static constexpr std::size_t kMaxBlocks = 200;

    // Opens a block whose opener stands on line; one block too many is reported there.
    void Open(BlockKind kind, int line);
    // The innermost block, or nullptr when no block is open. Inline, as is the test of its
    // kind: every statement is placed by the block it stands in.
    SourceBlock* Innermost() { return blocks_.empty() ? nullptr : &blocks_.back(); }
    const SourceBlock* Innermost() const { return blocks_.empty() ? nullptr : &blocks_.back(); }
    bool InnermostIs(BlockKind kind) const {
        return !blocks_.empty() && blocks_.back().kind == kind;
    }
    // Closes the innermost block, which must be of kind; any other is reported as the
    // unexpected keyword.
    void Close(BlockKind kind, std::string_view keyword);
    // Closes the innermost block that is not an Extern block when it is of kind: an Extern
    // block writes no PHP, so a body opened before it may end inside it.
    bool CloseThroughExterns(BlockKind kind);

    // Of the function or method body (or the file level) that the innermost block belongs to.
    bool HasLoop() const;
    bool HasLoopOrSelect() const;
    // The Selects opened since the innermost loop, each a "switch" that a PHP "continue"
    // counts as a loop level; 0 without a loop.
    int SelectsInsideLoop() const;
    // An If, a loop or a Select anywhere: a declaration inside it would be conditional in PHP.
    bool HasControlBlock() const;

private:
    void Inherit(std::size_t block);  // the jump facts of a block from the one below it

    std::vector<SourceBlock> blocks_;
    int controlBlocks_ = 0;  // open Ifs, loops and Selects
};

// Reports the innermost block still open, at the line of its opener in file; nothing when all
// blocks are closed.
void ReportUnclosedBlock(const BlockStack& blocks, const std::string& file);
