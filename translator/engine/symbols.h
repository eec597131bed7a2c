// Symbol tables of one translation: the variables of the current function and block, the
// constants, functions, object variables and classes of the program, and the library modules
// already included. Lookups keep the order in which names were registered (the first match
// decides), while every table is indexed by the names' numbers, so that one lookup costs the
// same however many names there are.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/word_lists.h"
#include "lexer/lexer.h"
#include "lexer/name_table.h"

// A name of the translation: its text, and its number in the translation's name table.
struct Name {
    std::string_view text;
    std::uint32_t number;
};

// A scope: the names of a function body or of the file level, in nested blocks, by number. A
// name is stored once however often it is declared, and leaves with the block that declared
// it first.
class VariableScope {
public:
    void Add(std::uint32_t name);
    void OpenBlock() { blocks_.push_back(Block{declarations_, names_.Size()}); }
    void CloseBlock();  // the innermost block opened by OpenBlock, never the scope's own
    // The names declared in the open blocks, a name declared in two blocks twice.
    std::size_t NameCount() const { return declarations_; }
    bool Contains(std::uint32_t name) const { return names_.Contains(name); }
    // Order of the first registration of name among the names of this scope; -1 when absent.
    long long FirstPosition(std::uint32_t name) const;
    // Empties the scope, keeping its buffers for the next one.
    void Clear();

private:
    struct Block {
        std::size_t declarations;  // before the block opened
        std::size_t names;
    };
    NumberMap names_;            // of the open blocks, innermost last; each with its position
    std::vector<Block> blocks_;  // the blocks opened by OpenBlock
    std::size_t declarations_ = 0;
    std::uint32_t added_ = 0;  // positions given so far
};

// A variable known to hold an object of a class, both by number.
struct ObjectVariable {
    std::uint32_t variable;
    std::uint32_t className;
};

enum class MemberKind { kField, kMethod, kConst };

// The object variables of one scope. Most scopes (a method's "this", a few locals) hold a few
// objects: they are searched in place, and a member access is checked against the classes of
// those objects. A scope with more objects indexes them, their classes and the member names of
// those classes, so that a member access is checked with one lookup however many classes
// share the name.
class ObjectScope {
public:
    std::vector<ObjectVariable> objects;

    // True when the object is the first of its class in this scope.
    bool Add(ObjectVariable object);
    bool HoldsObjectOf(std::uint32_t className) const;
    const ObjectVariable* FindObject(std::uint32_t variable) const;
    // Empties the scope, keeping its buffers for the next one.
    void Clear();

    // Only an indexed scope keeps the member names its classes reach.
    bool IsIndexed() const { return indexed_; }
    const std::vector<std::uint32_t>& ClassNames() const { return index_->classNames.Names(); }
    void AddReachableMember(std::uint32_t name, MemberKind kind) {
        NumberMap& reachable = index_->reachable[static_cast<int>(kind)];
        if (!reachable.Contains(name)) reachable.Add(name, 0);
    }
    bool CanReach(std::uint32_t name, MemberKind kind) const {
        return index_->reachable[static_cast<int>(kind)].Contains(name);
    }

private:
    static constexpr std::size_t kFewObjects = 8;
    void Index(std::size_t object);

    struct ObjectIndex {
        NumberMap classNames;
        NumberMap objectVars;  // each with its first object
        NumberMap reachable[3];
    };
    bool indexed_ = false;
    // Kept, emptied, when the scope is reused; apart, so that moving a scope stays cheap.
    std::unique_ptr<ObjectIndex> index_;
};

// A class with its members by number, per MemberKind in order of registration.
struct ClassRecord {
    std::uint32_t name;
    std::vector<std::uint32_t> members[3];
};

// A library module included in this run.
struct LibraryModule {
    std::string moduleName;
    std::string libraryName;
};

// What the program-wide tables (functions, constants, classes) know of one name.
struct ProgramName {
    long long functionPosition = -1;                 // first registration as a function
    long long prefixedFunctionPosition = -1;         // first registration as "tol_" + the name
    std::uint32_t libraryForm = NameTable::kAbsent;  // the number of "tol_" + the name
    bool isConstant = false;
    bool isClass = false;
    bool IsFunction() const { return functionPosition >= 0 || prefixedFunctionPosition >= 0; }
};

// Everything a translation knows of a name program-wide, found by its number alone.
struct NameFacts {
    WordFacts words;
    ProgramName program;
    // A keyword, a class or a function: a name the whole program shares.
    bool IsProgramWide() const {
        return words.keyword != KeywordKind::kNone || program.isClass || program.IsFunction();
    }
};

// The classes of each name, or owning each member name, in order of definition.
class ClassLists {
public:
    // The list of name, created empty for a name not seen before; valid until the next new name.
    std::vector<std::size_t>& ListOf(std::uint32_t name);
    // Nullptr when no list belongs to the name.
    const std::vector<std::size_t>* Find(std::uint32_t name) const {
        std::uint32_t list = lists_.Find(name);
        return list == NumberMap::kAbsent ? nullptr : &classes_[list];
    }

private:
    NumberMap lists_;                                // the list of each name
    std::vector<std::vector<std::size_t>> classes_;  // class indexes in ascending order
};

// The tables and their registrations; a registration that must be refused (a reserved word, a
// duplicate, a name taken) ends the translation through Die. Every name is known by its number
// in the one name table, which the lexers number each word in as they read it: a name is
// looked up once, when it is read, and every table after that is asked by its number.
class SymbolTables {
public:
    // The names start as those of the word lists, with their facts.
    explicit SymbolTables(const WordLists& words);
    SymbolTables(const SymbolTables&) = delete;
    SymbolTables& operator=(const SymbolTables&) = delete;

    // The table the lexers number each word in.
    NameTable& Names() { return names_; }
    const NameTable& Names() const { return names_; }
    // text as a name, numbered now when it is new.
    Name NameOf(std::string_view text);
    // A token as a name: with the number the lexer gave it, or numbered now.
    Name NameOf(const Token& token) {
        return token.name != NameTable::kAbsent ? Name{token, token.name}
                                                : NameOf(std::string_view(token));
    }
    // The number of the token's name, or kAbsent for a name no table holds. Only a token that
    // no lexer numbered is looked up, and a number or an operator only while some name of the
    // table starts like one.
    std::uint32_t NumberOf(const Token& token) const {
        if (token.name != NameTable::kAbsent) return token.name;
        return token.kind == TokenKind::kWord || !names_.HoldsOnlyWords() ? LookUp(token)
                                                                          : NameTable::kAbsent;
    }
    const NameFacts& FactsOf(std::uint32_t name) const {
        return name < facts_.size() ? facts_[name] : kNoFacts;
    }
    std::uint32_t ThisName() const { return this_; }

    // Ends the translation when name is a reserved PHP word or "this", which PHP keeps for the
    // object of a method.
    void RejectReservedWord(const Name& name) const;

    void RegisterFunction(const Name& name);
    void RegisterConstant(const Name& name);
    void RegisterVariable(const Name& name);
    void RegisterField(const Name& name);
    void RegisterMethod(const Name& name);
    void RegisterClassConstant(const Name& name);
    // Makes variable an object of className in the current object scope.
    void RegisterObject(ObjectVariable object);
    void RegisterClass(const Name& name);

    // True when name cannot be declared: it starts like a number or an operator, is a keyword,
    // a class, or a function (also one registered with the "tol_" prefix).
    bool IsDefined(const Name& name) const;

    // True when an object variable of the current object scope belongs to a class that has
    // the member: which object stands before the member access is not known here.
    bool IsMemberOfScopeObjects(std::uint32_t name, MemberKind kind) const;

    // The scopes of the whole program: variables and objects of the file level.
    void OpenProgramScopes() { OpenScope(); }
    void OpenScope();   // a variable scope and an object scope, as a function body does
    void CloseScope();  // the innermost of both
    // The current variable scope; the translation ends with a report when there is none.
    VariableScope& CurrentScope();
    const VariableScope& CurrentScope() const;
    ObjectScope& CurrentObjectScope();
    const ObjectScope& CurrentObjectScope() const;
    // The current variable scope, or nullptr when none is open.
    const VariableScope* InnermostScope() const {
        return variableScopes.empty() ? nullptr : &variableScopes.back();
    }

    std::string fieldAccess = "public";         // access word of the next field or method
    std::vector<VariableScope> variableScopes;  // current last
    VariableScope constants;                    // of the whole program
    VariableScope functions;                    // of the whole program
    std::vector<ObjectScope> objectScopes;      // current last
    std::vector<ClassRecord> classes;           // in order of definition
    std::vector<LibraryModule> libraryModules;  // already included

private:
    static const NameFacts kNoFacts;

    std::uint32_t LookUp(std::string_view text) const { return names_.Find(HashedName(text)); }
    NameFacts& MutableFactsOf(std::uint32_t name);
    void NoteFunction(const Name& name, long long position);
    ClassRecord& LastClass();
    void AddMember(const Name& name, MemberKind kind);
    void AddReachableMembersOf(ObjectScope& scope, std::uint32_t className) const;
    bool OwnedByClassNamed(const std::vector<std::size_t>& owners, std::uint32_t className) const;
    bool IsMethodObject(const Name& name) const;
    bool IsOpenVariable(std::uint32_t name) const;

    NameTable names_;
    std::vector<NameFacts> facts_;  // by name number; names past its end have no facts
    std::uint32_t this_;            // the number of "this"
    ClassLists memberOwners_[3];    // per MemberKind
    ClassLists classesNamed_;
    // Scopes closed and emptied, ready for the next function or method body.
    std::vector<VariableScope> spareScopes_;
    std::vector<ObjectScope> spareObjectScopes_;
};

// The report for a reserved PHP word taken as a name.
[[noreturn]] void DieReservedWord(std::string_view name);
