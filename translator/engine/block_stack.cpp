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

}  // namespace

void BlockStack::Open(BlockKind kind) {
    SourceBlock& block = blocks_.emplace_back();
    block.kind = kind;
    block.line = CurrentErrorPosition().line;
}

SourceBlock* BlockStack::Innermost() { return blocks_.empty() ? nullptr : &blocks_.back(); }

const SourceBlock* BlockStack::Innermost() const {
    return blocks_.empty() ? nullptr : &blocks_.back();
}

bool BlockStack::InnermostIs(BlockKind kind) const {
    return !blocks_.empty() && blocks_.back().kind == kind;
}

SourceBlock BlockStack::Close(BlockKind kind, const std::string& keyword) {
    if (!InnermostIs(kind)) Die("Unexpected '" + ReportedText(keyword) + "' token");
    SourceBlock closed = std::move(blocks_.back());
    blocks_.pop_back();
    return closed;
}

bool BlockStack::CloseThroughExterns(BlockKind kind) {
    for (auto block = blocks_.rbegin(); block != blocks_.rend(); ++block) {
        if (block->kind == BlockKind::kExtern) continue;
        if (block->kind != kind) return false;
        blocks_.erase(std::next(block).base());
        return true;
    }
    return false;
}

bool BlockStack::HasLoop() const {
    for (auto block = blocks_.rbegin(); block != blocks_.rend() && !IsBody(block->kind); ++block) {
        if (IsLoop(block->kind)) return true;
    }
    return false;
}

bool BlockStack::HasLoopOrSelect() const {
    for (auto block = blocks_.rbegin(); block != blocks_.rend() && !IsBody(block->kind); ++block) {
        if (IsLoop(block->kind) || block->kind == BlockKind::kSelect) return true;
    }
    return false;
}

int BlockStack::SelectsInsideLoop() const {
    int selects = 0;
    for (auto block = blocks_.rbegin(); block != blocks_.rend() && !IsBody(block->kind); ++block) {
        if (IsLoop(block->kind)) return selects;
        if (block->kind == BlockKind::kSelect) ++selects;
    }
    return 0;  // no loop: nothing to count past
}

bool BlockStack::HasControlBlock() const {
    for (const SourceBlock& block : blocks_) {
        if (IsLoop(block.kind) || block.kind == BlockKind::kIf ||
            block.kind == BlockKind::kSelect) {
            return true;
        }
    }
    return false;
}

void ReportUnclosedBlock(const BlockStack& blocks, const std::string& file) {
    const SourceBlock* open = blocks.Innermost();
    if (open == nullptr) return;
    SetErrorPosition(file, open->line);
    switch (open->kind) {
        case BlockKind::kIf: Die("No EndIf for this If, unexpected end of file.");
        case BlockKind::kWhile: Die("No Wend for this While, unexpected end of file.");
        case BlockKind::kRepeat:
            Die("No Until or Forever for this Repeat, unexpected end of file.");
        case BlockKind::kFor: Die("No Next for this For, unexpected end of file.");
        case BlockKind::kSelect: Die("No EndSelect for this Select, unexpected end of file.");
        case BlockKind::kFunction: Die("No EndFunction for this Function, unexpected end of file.");
        case BlockKind::kMethod: Die("No EndMethod for this Method, unexpected end of file.");
        case BlockKind::kType: Die("No EndType for this Type, unexpected end of file.");
        case BlockKind::kExtern: Die("No EndExtern for this Extern, unexpected end of file.");
    }
}
