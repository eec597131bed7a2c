// The open blocks of one source file. A function or method body is a boundary for the jumps:
// PHP applies "break" and "continue" only to loops of the same body.
#include "engine/block_stack.h"

#include "base/die.h"
#include "base/strings.h"

namespace {

bool IsLoop(BlockKind kind) {
    return kind == BlockKind::kWhile || kind == BlockKind::kRepeat || kind == BlockKind::kFor;
}

bool IsBody(BlockKind kind) { return kind == BlockKind::kFunction || kind == BlockKind::kMethod; }

bool IsControl(BlockKind kind) {
    return IsLoop(kind) || kind == BlockKind::kIf || kind == BlockKind::kSelect;
}

}  // namespace

// PHP's parser stops at about 1,600 nested Ifs, or 1,000 nested Selects (a switch and its
// cases), and at fewer when a deep expression stands inside: far deeper than any program
// written by hand nests.
void BlockStack::Open(BlockKind kind, int line) {
    if (blocks_.size() == kMaxBlocks) Die("Blocks nested more than 200 levels deep.");
    SourceBlock& block = blocks_.emplace_back();
    block.kind = kind;
    block.line = line;
    if (IsControl(kind)) ++controlBlocks_;
    Inherit(blocks_.size() - 1);
}

// A body starts afresh: PHP applies "break" and "continue" only to loops of the same body.
void BlockStack::Inherit(std::size_t index) {
    SourceBlock& block = blocks_[index];
    if (index == 0 || IsBody(block.kind)) {
        block.inLoop = block.inLoopOrSelect = false;
        block.selectsSinceLoop = 0;
    } else {
        const SourceBlock& below = blocks_[index - 1];
        block.inLoop = below.inLoop;
        block.inLoopOrSelect = below.inLoopOrSelect;
        block.selectsSinceLoop = below.selectsSinceLoop;
    }
    if (IsLoop(block.kind)) {
        block.inLoop = block.inLoopOrSelect = true;
        block.selectsSinceLoop = 0;
    } else if (block.kind == BlockKind::kSelect) {
        block.inLoopOrSelect = true;
        ++block.selectsSinceLoop;
    }
}

void BlockStack::Close(BlockKind kind, std::string_view keyword) {
    if (!InnermostIs(kind)) DieUnexpectedToken(keyword);
    if (IsControl(kind)) --controlBlocks_;
    blocks_.pop_back();
}

// The Extern blocks above the closed one take their jump facts from the blocks below it now.
bool BlockStack::CloseThroughExterns(BlockKind kind) {
    for (std::size_t index = blocks_.size(); index-- > 0;) {
        if (blocks_[index].kind == BlockKind::kExtern) continue;
        if (blocks_[index].kind != kind) return false;
        if (IsControl(kind)) --controlBlocks_;
        blocks_.erase(blocks_.begin() + static_cast<std::ptrdiff_t>(index));
        for (; index < blocks_.size(); ++index) Inherit(index);
        return true;
    }
    return false;
}

bool BlockStack::HasLoop() const { return !blocks_.empty() && blocks_.back().inLoop; }

bool BlockStack::HasLoopOrSelect() const {
    return !blocks_.empty() && blocks_.back().inLoopOrSelect;
}

// No loop: nothing to count past.
int BlockStack::SelectsInsideLoop() const {
    return HasLoop() ? blocks_.back().selectsSinceLoop : 0;
}

bool BlockStack::HasControlBlock() const { return controlBlocks_ > 0; }

void ReportUnclosedBlock(const BlockStack& blocks, const std::string& file) {
    const SourceBlock* open = blocks.Innermost();
    if (open == nullptr) return;
    ErrorPosition at{file, open->line};
    switch (open->kind) {
        case BlockKind::kIf: DieAt(at, "No EndIf for this If, unexpected end of file.");
        case BlockKind::kWhile: DieAt(at, "No Wend for this While, unexpected end of file.");
        case BlockKind::kRepeat:
            DieAt(at, "No Until or Forever for this Repeat, unexpected end of file.");
        case BlockKind::kFor: DieAt(at, "No Next for this For, unexpected end of file.");
        case BlockKind::kSelect: DieAt(at, "No EndSelect for this Select, unexpected end of file.");
        case BlockKind::kFunction:
            DieAt(at, "No EndFunction for this Function, unexpected end of file.");
        case BlockKind::kMethod: DieAt(at, "No EndMethod for this Method, unexpected end of file.");
        case BlockKind::kType: DieAt(at, "No EndType for this Type, unexpected end of file.");
        case BlockKind::kExtern: DieAt(at, "No EndExtern for this Extern, unexpected end of file.");
    }
}
