// Symbol tables of one translation: the variables of the current function and block, the
// constants, functions, object variables and classes of the program, and the library modules
// already included. Lookups keep the order in which names were registered (the first match
// decides), while an index beside each list keeps the cost of one lookup independent of the
// number of names.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/hashed_name.h"
#include "engine/word_lists.h"
#include "lexer/lexer.h"
#include "lexer/name_table.h"

// A scope: the names of a function body or of the file level, in nested blocks. A name is
// stored once however often it is declared, and leaves with the block that declared it first.
class VariableScope {
public:
    void AddVarLeaf(std::string_view name) { AddVarLeaf(HashedName(name)); }
    void AddVarLeaf(const HashedName& name);
    void OpenBlock() { blocks_.push_back(Block{declarations_, names_.Size()}); }
    void CloseBlock();  // the innermost block opened by OpenBlock, never the scope's own
    // The names declared in the open blocks, a name declared in two blocks twice.
    std::size_t NameCount() const { return declarations_; }
    bool Contains(std::string_view name) const { return Contains(HashedName(name)); }
    bool Contains(const HashedName& name) const { return names_.Find(name) != NameTable::kAbsent; }
    bool HoldsOnlyWords() const { return names_.HoldsOnlyWords(); }
    // Order of the first registration of name among the names of this scope; -1 when absent.
    long long FirstPosition(const HashedName& name) const;
    // Empties the scope, keeping its buffers for the next one.
    void Clear();

private:
    struct Block {
        std::size_t declarations;  // before the block opened
        std::uint32_t names;
    };
    NameTable names_;                    // of the open blocks, innermost last
    std::vector<long long> firstAdded_;  // per name of names_: its position among all additions
    std::vector<Block> blocks_;          // the blocks opened by OpenBlock
    std::size_t declarations_ = 0;
    long long added_ = 0;
};

// A variable known to hold an object of a class.
struct ObjectVariable {
    std::string className;
    std::string objectVar;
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
    bool AddObjectLeaf(std::string_view objectVar, const HashedName& className);
    bool HoldsObjectOf(const HashedName& className) const;
    const ObjectVariable* FindObject(std::string_view objectVar) const;
    // Empties the scope, keeping its buffers for the next one.
    void Clear();

    // Only an indexed scope keeps the member names its classes reach.
    bool IsIndexed() const { return indexed_; }
    const NameTable& ClassNames() const { return index_->classNames; }
    void AddReachableMember(const HashedName& name, MemberKind kind) {
        index_->reachable[static_cast<int>(kind)].FindOrAdd(name);
    }
    bool CanReach(const HashedName& name, MemberKind kind) const {
        return index_->reachable[static_cast<int>(kind)].Find(name) != NameTable::kAbsent;
    }

private:
    static constexpr std::size_t kFewObjects = 8;
    void Index(std::size_t object, const HashedName& className);

    struct ObjectIndex {
        NameTable classNames;
        NameTable objectVars;
        std::vector<std::size_t> firstObject;  // per name of objectVars: its first object
        NameTable reachable[3];
    };
    bool indexed_ = false;
    // Kept, emptied, when the scope is reused; apart, so that moving a scope stays cheap.
    std::unique_ptr<ObjectIndex> index_;
};

// A class with its members.
struct ClassRecord {
    std::string name;
    std::vector<std::string> fields;
    std::vector<std::string> methods;
    std::vector<std::string> consts;

    void NewClassName(std::string_view s) { name = s; }
};

// A library module included in this run.
struct LibraryModule {
    std::string moduleName;
    std::string libraryName;
};

// What the program-wide tables (functions, constants, classes) know of one name, so that an
// identifier is resolved with one lookup however many names the program has.
struct ProgramName {
    long long functionPosition = -1;          // first registration as a function
    long long prefixedFunctionPosition = -1;  // first registration as "tol_" + the name
    bool isConstant = false;
    bool isClass = false;
    bool IsFunction() const { return functionPosition >= 0 || prefixedFunctionPosition >= 0; }
};

// The classes of each name, or owning each member name, in order of definition.
class ClassListsByName {
public:
    // The list of name, created empty for a name not seen before; valid until the next new name.
    std::vector<std::size_t>& ListOf(const HashedName& name);
    // Nullptr when no list belongs to the name.
    const std::vector<std::size_t>* Find(const HashedName& name) const {
        std::uint32_t number = names_.Find(name);
        return number == NameTable::kAbsent ? nullptr : &lists_[number];
    }

private:
    NameTable names_;
    std::vector<std::vector<std::size_t>> lists_;  // class indexes in ascending order
};

// The tables and their registrations; a registration that must be refused (a reserved word, a
// duplicate, a name taken) ends the translation through Die.
class SymbolTables {
public:
    // The words of the keyword table are known first, in its order, so that a known word's
    // number is its place in the table; then the words of keywords.txt.
    explicit SymbolTables(const WordLists& words);
    SymbolTables(const SymbolTables&) = delete;
    SymbolTables& operator=(const SymbolTables&) = delete;

    const WordLists& Words() const { return words_; }
    // The words the lexers look each word up in as they read it.
    const WordIndex& KnownWords() const { return knownWords_; }
    // A token's name, with the hash the lexer took of a word.
    static HashedName NameOf(const Token& token) {
        return token.kind == TokenKind::kWord ? HashedName(token, token.hash) : HashedName(token);
    }
    // What the word lists say of a token: a keyword an expression may hold, a statement word,
    // or none; for a word a lexer looked up, without a lookup.
    KeywordKind KeywordKindOf(const Token& token) const {
        if (token.known < keywordKinds_.size()) return keywordKinds_[token.known];
        if (token.known == Token::kUnknown) return KeywordKind::kNone;
        return words_.MayBeKeyword(token) ? words_.KindOfKeyword(NameOf(token))
                                          : KeywordKind::kNone;
    }

    // Ends the translation when name is a reserved PHP word or "this", which PHP keeps for the
    // object of a method.
    void RejectReservedWord(std::string_view name) const { RejectReservedWord(HashedName(name)); }
    void RejectReservedWord(const HashedName& name) const;

    void AddFunctionToFuncList(std::string_view name);
    void AddConstToConstList(std::string_view name);
    void AddVarToScopeList(std::string_view name) { RegisterVariable(HashedName(name)); }
    // AddVarToScopeList of a name already hashed.
    void RegisterVariable(const HashedName& name);
    void AddFieldToClassList(std::string_view name);
    void AddMethodToClassList(std::string_view name);
    void AddConstToClassList(std::string_view name);
    void AddObjectVarToScopeList(const ObjectVariable& object) {
        RegisterObject(object.objectVar, object.className);
    }
    // Makes variable an object of className in the current object scope.
    void RegisterObject(std::string_view variable, std::string_view className);
    void AddClass(std::string_view name);

    // True when name cannot be declared: it starts like a number or an operator, is a keyword,
    // a class, or a function (also one registered with the "tol_" prefix).
    bool IsDefined(std::string_view name) const { return IsDefined(HashedName(name)); }
    bool IsDefined(const HashedName& name) const;

    // Nullptr when no program-wide table holds the name. Inline: the expression translator
    // looks up every identifier it meets here.
    const ProgramName* FindProgramName(std::string_view name) const {
        return FindProgramName(HashedName(name));
    }
    const ProgramName* FindProgramName(const HashedName& name) const {
        std::uint32_t number = programNameTable_.Find(name);
        return number == NameTable::kAbsent ? nullptr : &programNames_[number];
    }
    const ProgramName* FindProgramName(const Token& token) const {
        return FindProgramName(NameOf(token));
    }
    // True while every program-wide name starts like a word.
    bool ProgramNamesAreWords() const { return programNameTable_.HoldsOnlyWords(); }

    // True when an object variable of the current object scope belongs to a class that has
    // the member: which object stands before the member access is not known here.
    bool IsMemberOfScopeObjects(std::string_view name, MemberKind kind) const {
        return IsMemberOfScopeObjects(HashedName(name), kind);
    }
    bool IsMemberOfScopeObjects(const HashedName& name, MemberKind kind) const;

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
    ProgramName& FactsOf(const HashedName& name);
    void NoteFunction(const HashedName& name, long long position);
    ClassRecord& LastClass();
    void AddMember(std::string_view name, MemberKind kind, std::vector<std::string>& members);
    void AddReachableMembersOf(ObjectScope& scope, const HashedName& className) const;
    bool OwnedByClassNamed(const std::vector<std::size_t>& owners,
                           const std::string& className) const;
    bool IsMethodObject(const HashedName& name) const;
    bool IsOpenVariable(const HashedName& name) const;

    const WordLists& words_;
    WordIndex knownWords_;
    std::vector<KeywordKind> keywordKinds_;  // by number of knownWords_
    // Indexes derived from the program-wide tables, kept by the registrations alone.
    NameTable programNameTable_;
    std::deque<ProgramName> programNames_;  // per name of programNameTable_; never moved
    ClassListsByName memberOwners_[3];      // per MemberKind
    ClassListsByName classesNamed_;
    // Scopes closed and emptied, ready for the next function or method body.
    std::vector<VariableScope> spareScopes_;
    std::vector<ObjectScope> spareObjectScopes_;
};

// The report for a reserved PHP word taken as a name.
[[noreturn]] void DieReservedWord(std::string_view name);
