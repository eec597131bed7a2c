// The state of one random program while it is written: the random source, the lines of the
// file being written, the names the program knows in each scope and block, and where the
// statement being written stands (loops, selects, routines). Expressions are written by
// program_expressions.cpp, statements by program_statements.cpp, the declarations and the
// layout of the two files by program_generator.cpp.
#pragma once

#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "program_generator.h"

using Tokens = std::vector<std::string>;

enum class Kind { Int, Text, List, Object, Other };

struct Variable {
    std::string name;
    Kind kind = Kind::Int;
    int type = -1;       // index into the types, for objects
    bool fixed = false;  // loop counters and loop values: the program never assigns them
};

struct Routine {
    std::string name;
    int required = 0;
    int optional = 0;
    int objectType = -1;  // the first parameter is an object of this type, or -1
    bool isPrivate = false;
    bool procedure = false;  // called as a statement only
};

struct TypeShape {
    std::string name;
    std::vector<std::string> fields;  // whole-number fields, public ones first
    int publicFields = 0;
    std::string constant;  // a whole-number class constant, or empty
    std::vector<Routine> methods;
    bool constructor = false;  // takes one whole number
};

struct Constant {
    std::string name;
    Kind kind = Kind::Int;
};

struct Place {
    int depth = 0;    // blocks open in the current routine or at file level
    int loops = 0;    // loops open around the statement
    int selects = 0;  // selects open around the statement
    bool inRoutine = false;
    int methodType = -1;     // the type whose method is being written, or -1
    int methodIndex = -1;    // methods below this index may be called through "this"
    int routineIndex = -1;   // functions below this index may be called
    bool procedure = false;  // the routine returns no value
    int calls = 0;           // calls written into the current routine
};

class ProgramBuilder {
public:
    ProgramBuilder(std::uint64_t seed, const std::set<std::string>& without);
    std::vector<GeneratedFile> Build();

    // Forms left out on request (see program_generator.h).
    bool Allowed(const std::string& form) const;

    // Randomness.
    int Below(int count);
    bool Chance(int percent);
    template <typename T>
    const T& Pick(const std::vector<T>& items) {
        return items[Below(static_cast<int>(items.size()))];
    }

    // Text of the file being written.
    void Line(const std::string& text, bool joinable = false);
    void KeywordLine(const std::string& keyword, const Tokens& rest, bool joinable = false);
    void BlankOrComment();
    std::string Render(const Tokens& tokens);
    std::string Keyword(const std::string& word);
    std::string Tabs() const;

    // Names.
    std::string NewName(const std::string& prefix);
    void OpenBlock();
    void CloseBlock();
    void Declare(const Variable& variable);
    bool Known(const std::string& name) const;
    std::vector<Variable> Visible(Kind kind, bool assignable = false) const;
    std::string FreeLoopName(const std::string& besides);

    // Expressions.
    Tokens IntExpr(int depth);
    Tokens IntAtom(int depth);
    Tokens TextExpr(int depth);
    Tokens Condition(int depth);
    Tokens Bounded(const Tokens& value);
    Tokens TextValue();
    Tokens StringLiteral(bool allowEscapes);
    Tokens IntLiteral(bool allowNegative);
    Tokens CallArguments(const Routine& routine);
    std::string ObjectOf(int type) const;
    bool TryIntCall(Tokens& out, bool asStatement = false);
    bool TryMember(Tokens& out);
    bool TryLibraryInt(Tokens& out, int depth);
    bool TryLibraryText(Tokens& out, int depth);
    std::string MangleCase(const std::string& word);
    std::string Continued(const std::string& text);

    // Statements.
    void Block(int count);
    void Statement();
    void SimpleStatement();
    void Declaration();
    void Assignment();
    void PrintStatement();
    void IfStatement();
    void WhileLoop();
    void RepeatLoop();
    void ForLoop();
    void EachInLoop();
    void SelectStatement();
    void LeaveStatement();
    void CallStatement();
    void InlinePhp();
    void LoopBody();
    void CaseBody(bool exits);
    void Indented(const std::string& text);

    // Declarations and files.
    void LibraryIncludes();
    void Constants();
    void SharedVariables();
    void TypeDeclaration();
    void MethodDeclaration(TypeShape& type, int index, bool isPrivate);
    void FunctionDeclaration(const std::string& prefix);
    void FunctionParameters(Routine& routine, std::string& header);
    void ExternBlock();
    std::string IncludedFile();
    std::string MainFile();
    void Reset();

    bool HasLibrary(const std::string& module) const { return libraries_.count(module) > 0; }

private:
    std::mt19937_64 random_;
    std::set<std::string> without_;
    std::vector<std::string> lines_;
    bool lastJoinable_ = false;
    bool textHasTilde_ = false;
    int names_ = 0;
    std::vector<std::vector<std::vector<Variable>>> scopes_;  // scope, block, variable
    std::vector<Constant> constants_;
    std::vector<Routine> functions_;
    std::vector<Routine> externs_;
    std::vector<TypeShape> types_;
    std::vector<std::string> shared_;  // file-level variables that functions may reach
    std::vector<std::string> sharedLists_;
    std::set<std::string> libraries_;
    std::set<std::string> busyLists_;  // lists walked by an open EachIn
    Place place_;
    int spacing_ = 100;  // percent of the places where a blank may stand that get one
    std::string included_;

    friend class PlaceGuard;
};

// Restores the place of the statement being written when a nested construct is done.
class PlaceGuard {
public:
    explicit PlaceGuard(ProgramBuilder& builder) : builder_(builder), saved_(builder.place_) {}
    ~PlaceGuard() { builder_.place_ = saved_; }
    Place& place() { return builder_.place_; }
    // The body about to be written is a loop's: Exit and Continue reach it, not a Select.
    void EnterLoop() {
        ++builder_.place_.loops;
        builder_.place_.selects = 0;
    }

private:
    ProgramBuilder& builder_;
    Place saved_;
};
