// The written form of a generated program: lines with their indentation, statements joined
// with ";", lines continued with "~~", trailing and whole-line comments, words in any letter
// case and blanks between operators left out at random; and the names the program has
// declared in each scope and block.
#include <cctype>

#include "program_builder.h"

namespace {

bool IsWordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.';
}

bool IsWord(const std::string& token) {
    return !token.empty() &&
           (std::isalpha(static_cast<unsigned char>(token[0])) || token[0] == '_');
}

const std::vector<std::string> kCommentTexts = {"note",  "counts; twice", "it's fine",
                                                "x = 1", "Print here",    "ends ~~"};

}  // namespace

ProgramBuilder::ProgramBuilder(std::uint64_t seed, const std::set<std::string>& without)
    : random_(seed), without_(without) {
    Reset();
}

bool ProgramBuilder::Allowed(const std::string& form) const { return without_.count(form) == 0; }

int ProgramBuilder::Below(int count) {
    return count <= 1 ? 0 : static_cast<int>(random_() % static_cast<std::uint64_t>(count));
}

bool ProgramBuilder::Chance(int percent) { return Below(100) < percent; }

std::string ProgramBuilder::Tabs() const { return std::string(place_.depth, '\t'); }

std::string ProgramBuilder::MangleCase(const std::string& word) {
    if (!Chance(15)) return word;
    std::string out = word;
    bool upper = Chance(50);
    for (char& c : out) c = static_cast<char>(upper ? std::toupper(c) : std::tolower(c));
    return out;
}

std::string ProgramBuilder::Keyword(const std::string& word) { return MangleCase(word); }

std::string ProgramBuilder::Render(const Tokens& tokens) {
    std::string text;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const std::string& token = tokens[i];
        if (token.empty()) continue;
        if (!text.empty()) {
            bool needed = i == 1 || (IsWordChar(text.back()) && IsWordChar(token[0]));
            if (needed || Chance(spacing_)) text += ' ';
        }
        text += IsWord(token) ? MangleCase(token) : token;
    }
    return text;
}

// Splits a statement over two lines at a blank outside its strings.
std::string ProgramBuilder::Continued(const std::string& text) {
    std::vector<std::size_t> blanks;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '"') inString = !inString;
        if (text[i] == ' ' && !inString && i > 0) blanks.push_back(i);
    }
    if (blanks.size() < 2) return text;
    std::size_t at = blanks[1 + Below(static_cast<int>(blanks.size()) - 1)];
    return text.substr(0, at) + " ~~\n" + Tabs() + "    " + text.substr(at + 1);
}

// A simple statement may share the previous line after ";", go on over two lines or carry a
// comment; block statements stand alone on their lines.
void ProgramBuilder::Line(const std::string& text, bool joinable) {
    if (joinable && lastJoinable_ && !lines_.empty() && Chance(12)) {
        lines_.back() += (Chance(50) ? "; " : ";") + text;
        return;
    }
    std::string line = text;
    bool comment = false;
    if (joinable && line.find('~') == std::string::npos && Chance(8)) {
        line = Continued(line);
    } else if (joinable && Chance(8) && Allowed("trailing-comments")) {
        line += " ' " + Pick(kCommentTexts);
        comment = true;
    }
    lines_.push_back(Tabs() + line);
    lastJoinable_ = joinable && !comment && line.find('\n') == std::string::npos;
}

void ProgramBuilder::KeywordLine(const std::string& keyword, const Tokens& rest, bool joinable) {
    Tokens tokens = {keyword};
    tokens.insert(tokens.end(), rest.begin(), rest.end());
    Line(Render(tokens), joinable);
}

void ProgramBuilder::BlankOrComment() {
    lines_.push_back(Chance(40) ? "" : Tabs() + "' " + Pick(kCommentTexts));
    lastJoinable_ = false;
}

std::string ProgramBuilder::NewName(const std::string& prefix) {
    return prefix + std::to_string(++names_);
}

void ProgramBuilder::OpenBlock() { scopes_.back().emplace_back(); }

void ProgramBuilder::CloseBlock() { scopes_.back().pop_back(); }

void ProgramBuilder::Declare(const Variable& variable) {
    scopes_.back().back().push_back(variable);
}

bool ProgramBuilder::Known(const std::string& name) const {
    for (const auto& block : scopes_.back()) {
        for (const Variable& v : block) {
            if (v.name == name) return true;
        }
    }
    return false;
}

std::vector<Variable> ProgramBuilder::Visible(Kind kind, bool assignable) const {
    std::vector<Variable> out;
    for (const auto& block : scopes_.back()) {
        for (const Variable& v : block) {
            if (v.kind == kind && !(assignable && v.fixed)) out.push_back(v);
        }
    }
    return out;
}

// Loop variables come from a small pool, so that later loops reuse the names of earlier ones.
std::string ProgramBuilder::FreeLoopName(const std::string& besides) {
    static const std::vector<std::string> pool = {"i", "j", "k", "item", "val", "n"};
    for (int attempt = 0; attempt < 6; ++attempt) {
        const std::string& name = Pick(pool);
        if (name != besides && !Known(name)) return name;
    }
    return NewName("i");
}
