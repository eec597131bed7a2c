// Symbol tables: registration with its checks, lookups and the scope discipline.
#include "engine/symbols.h"

#include <algorithm>

#include "base/die.h"
#include "base/strings.h"
#include "engine/keywords.h"
#include "lexer/lexer.h"

namespace {

const std::string kLibraryPrefix = "tol_";

void AddReachableMembers(ObjectScope& scope, const std::vector<std::string>& members,
                         MemberKind kind) {
    for (const std::string& name : members) scope.AddReachableMember(HashedName(name), kind);
}

void AddReachableMembers(ObjectScope& scope, const ClassRecord& owner) {
    AddReachableMembers(scope, owner.fields, MemberKind::kField);
    AddReachableMembers(scope, owner.methods, MemberKind::kMethod);
    AddReachableMembers(scope, owner.consts, MemberKind::kConst);
}

// A closed scope keeps its buffers for the next body, so that opening a scope allocates
// nothing once the buffers have grown.
template <typename Scope>
void OpenOne(std::vector<Scope>& open, std::vector<Scope>& spare) {
    if (spare.empty()) {
        open.emplace_back();
        return;
    }
    open.push_back(std::move(spare.back()));
    spare.pop_back();
}

template <typename Scope>
void CloseOne(std::vector<Scope>& open, std::vector<Scope>& spare) {
    if (open.empty()) return;
    open.back().Clear();
    spare.push_back(std::move(open.back()));
    open.pop_back();
}

}  // namespace

void DieReservedWord(std::string_view name) {
    Die("This is a reserved PHP identifier '" + ReportedText(name) + "', use another identifier");
}

void VariableScope::AddVarLeaf(const HashedName& name) {
    if (names_.Find(name) == NameTable::kAbsent) {
        names_.Add(name);
        firstAdded_.push_back(added_);
    }
    ++declarations_;
    ++added_;
}

void VariableScope::CloseBlock() {
    if (blocks_.empty()) return;
    names_.Truncate(blocks_.back().names);
    firstAdded_.resize(blocks_.back().names);
    declarations_ = blocks_.back().declarations;
    blocks_.pop_back();
}

long long VariableScope::FirstPosition(const HashedName& name) const {
    std::uint32_t number = names_.Find(name);
    return number == NameTable::kAbsent ? -1 : firstAdded_[number];
}

void VariableScope::Clear() {
    names_.Clear();
    firstAdded_.clear();
    blocks_.clear();
    declarations_ = 0;
    added_ = 0;
}

bool ObjectScope::AddObjectLeaf(std::string_view objectVar, const HashedName& className) {
    bool firstOfClass = !HoldsObjectOf(className);
    // Copied before the list grows: the names may be those of an object already listed.
    ObjectVariable object;
    object.className = className.text;
    object.objectVar = objectVar;
    objects.push_back(std::move(object));
    if (indexed_) {
        HashedName listed = className;  // the same text, now in the list: the hash holds
        listed.text = objects.back().className;
        Index(objects.size() - 1, listed);
    } else if (objects.size() > kFewObjects) {
        indexed_ = true;
        if (index_ == nullptr) index_ = std::make_unique<ObjectIndex>();
        for (std::size_t i = 0; i < objects.size(); ++i) {
            Index(i, HashedName(objects[i].className));
        }
    }
    return firstOfClass;
}

void ObjectScope::Index(std::size_t object, const HashedName& className) {
    HashedName objectVar(objects[object].objectVar);
    if (index_->objectVars.Find(objectVar) == NameTable::kAbsent) {
        index_->objectVars.Add(objectVar);
        index_->firstObject.push_back(object);
    }
    index_->classNames.FindOrAdd(className);
}

bool ObjectScope::HoldsObjectOf(const HashedName& className) const {
    if (indexed_) return index_->classNames.Find(className) != NameTable::kAbsent;
    return std::any_of(objects.begin(), objects.end(), [&](const ObjectVariable& held) {
        return held.className == className.text;
    });
}

const ObjectVariable* ObjectScope::FindObject(std::string_view objectVar) const {
    if (!indexed_) {
        auto found = std::find_if(objects.begin(), objects.end(), [&](const ObjectVariable& held) {
            return held.objectVar == objectVar;
        });
        return found == objects.end() ? nullptr : &*found;
    }
    std::uint32_t number = index_->objectVars.Find(HashedName(objectVar));
    return number == NameTable::kAbsent ? nullptr : &objects[index_->firstObject[number]];
}

void ObjectScope::Clear() {
    objects.clear();
    if (!indexed_) return;
    indexed_ = false;
    index_->classNames.Clear();
    index_->objectVars.Clear();
    index_->firstObject.clear();
    for (NameTable& members : index_->reachable) members.Clear();
}

std::vector<std::size_t>& ClassListsByName::ListOf(const HashedName& name) {
    std::uint32_t number = names_.FindOrAdd(name);
    if (number == lists_.size()) lists_.emplace_back();
    return lists_[number];
}

SymbolTables::SymbolTables(const WordLists& words) : words_(words) {
    for (const Keyword& keyword : Keywords()) knownWords_.Add(HashedName(keyword.word));
    keywordKinds_.resize(knownWords_.Size(), KeywordKind::kNone);
    for (const std::string& word : words.Keywords()) {
        HashedName name(word);
        std::uint32_t number = knownWords_.Add(name);
        if (number >= keywordKinds_.size()) keywordKinds_.resize(number + 1, KeywordKind::kNone);
        keywordKinds_[number] = words.KindOfKeyword(name);
    }
}

void SymbolTables::RejectReservedWord(const HashedName& name) const {
    if (words_.IsReservedPhpWord(name) || name.text == "this") DieReservedWord(name.text);
}

// The facts of a program-wide name, empty ones for a name not seen before.
ProgramName& SymbolTables::FactsOf(const HashedName& name) {
    std::uint32_t number = programNameTable_.FindOrAdd(name);
    if (number == programNames_.size()) programNames_.emplace_back();
    return programNames_[number];
}

void SymbolTables::NoteFunction(const HashedName& name, long long position) {
    ProgramName& plain = FactsOf(name);
    if (plain.functionPosition < 0) plain.functionPosition = position;
    if (name.text.rfind(kLibraryPrefix, 0) != 0) return;
    ProgramName& unprefixed = FactsOf(HashedName(name.text.substr(kLibraryPrefix.size())));
    if (unprefixed.prefixedFunctionPosition < 0) unprefixed.prefixedFunctionPosition = position;
}

ClassRecord& SymbolTables::LastClass() {
    if (classes.empty()) Die("No type has been declared");
    return classes.back();
}

// Members are only ever added to the last class, so its index ends every owner list it is in.
void SymbolTables::AddMember(std::string_view name, MemberKind kind,
                             std::vector<std::string>& members) {
    HashedName hashed(name);
    RejectReservedWord(hashed);
    std::size_t last = classes.size() - 1;
    std::vector<std::size_t>& owners = memberOwners_[static_cast<int>(kind)].ListOf(hashed);
    if (!owners.empty() && owners.back() == last) {
        Die("Definition '" + ReportedText(name) + "' already exists");
    }
    members.emplace_back(name);
    owners.push_back(last);
    HashedName owner(classes[last].name);
    for (ObjectScope& scope : objectScopes) {
        if (scope.IsIndexed() && scope.HoldsObjectOf(owner)) scope.AddReachableMember(hashed, kind);
    }
}

void SymbolTables::AddReachableMembersOf(ObjectScope& scope, const HashedName& className) const {
    const std::vector<std::size_t>* named = classesNamed_.Find(className);
    if (named == nullptr) return;
    for (std::size_t index : *named) AddReachableMembers(scope, classes[index]);
}

// True when a class of that name is among the owners of a member.
bool SymbolTables::OwnedByClassNamed(const std::vector<std::size_t>& owners,
                                     const std::string& className) const {
    const std::vector<std::size_t>* named = classesNamed_.Find(HashedName(className));
    if (named == nullptr) return false;
    return std::any_of(named->begin(), named->end(), [&](std::size_t index) {
        return std::binary_search(owners.begin(), owners.end(), index);
    });
}

// A method registers its object as "this" in its new scope, after the object record of the
// same name; every other "this" is refused.
bool SymbolTables::IsMethodObject(const HashedName& name) const {
    return name.text == "this" && CurrentObjectScope().FindObject(name.text) != nullptr &&
           !CurrentScope().Contains(name);
}

// A variable in any open scope: the file level or the function being declared.
bool SymbolTables::IsOpenVariable(const HashedName& name) const {
    return std::any_of(variableScopes.begin(), variableScopes.end(),
                       [&](const VariableScope& scope) { return scope.Contains(name); });
}

// Expressions write a name that is a variable too with its "$", so the function could never
// be called.
void SymbolTables::AddFunctionToFuncList(std::string_view name) {
    HashedName hashed(name);
    RejectReservedWord(hashed);
    if (IsOpenVariable(hashed)) Die("Identifier '" + ReportedText(name) + "' is already defined.");
    if (functions.Contains(hashed)) Die("Function '" + ReportedText(name) + "' already exists");
    functions.AddVarLeaf(hashed);
    NoteFunction(hashed, functions.FirstPosition(hashed));
}

void SymbolTables::AddConstToConstList(std::string_view name) {
    HashedName hashed(name);
    RejectReservedWord(hashed);
    if (constants.Contains(hashed)) {
        Die("Constant definition '" + ReportedText(name) + "' already exists");
    }
    constants.AddVarLeaf(hashed);
    FactsOf(hashed).isConstant = true;
}

// Every variable passes here: its name is hashed once for the checks.
void SymbolTables::RegisterVariable(const HashedName& name) {
    if (!IsMethodObject(name)) RejectReservedWord(name);
    VariableScope& scope = CurrentScope();
    if (scope.Contains(name)) {
        Die("Definition '" + ReportedText(name.text) + "' already exists");
    }
    // A call of the function would be written as a call of the variable, and a library
    // function's name as the function; parameters and loop variables come here without the
    // declaration test.
    const ProgramName* facts = FindProgramName(name);
    if (facts != nullptr && facts->IsFunction()) {
        Die("Identifier '" + ReportedText(name.text) + "' is already defined.");
    }
    scope.AddVarLeaf(name);
}

void SymbolTables::AddFieldToClassList(std::string_view name) {
    AddMember(name, MemberKind::kField, LastClass().fields);
}

void SymbolTables::AddMethodToClassList(std::string_view name) {
    AddMember(name, MemberKind::kMethod, LastClass().methods);
}

void SymbolTables::AddConstToClassList(std::string_view name) {
    AddMember(name, MemberKind::kConst, LastClass().consts);
}

// A class declared later, or members added to it later, reach the scope through AddMember.
void SymbolTables::RegisterObject(std::string_view variable, std::string_view className) {
    ObjectScope& scope = CurrentObjectScope();
    HashedName hashedClass(className);
    bool wasIndexed = scope.IsIndexed();
    bool firstOfClass = scope.AddObjectLeaf(variable, hashedClass);
    if (wasIndexed && firstOfClass) {
        AddReachableMembersOf(scope, hashedClass);
    } else if (!wasIndexed && scope.IsIndexed()) {
        const NameTable& classNames = scope.ClassNames();
        for (std::uint32_t i = 0; i < classNames.Size(); ++i) {
            AddReachableMembersOf(scope, HashedName(classNames.Name(i)));
        }
    }
}

void SymbolTables::AddClass(std::string_view name) {
    HashedName hashed(name);
    RejectReservedWord(hashed);
    ClassRecord& record = classes.emplace_back();
    record.NewClassName(name);
    classesNamed_.ListOf(hashed).push_back(classes.size() - 1);
    FactsOf(hashed).isClass = true;
}

bool SymbolTables::IsMemberOfScopeObjects(const HashedName& name, MemberKind kind) const {
    const ObjectScope& scope = CurrentObjectScope();
    if (scope.IsIndexed()) return scope.CanReach(name, kind);
    const std::vector<std::size_t>* owners = memberOwners_[static_cast<int>(kind)].Find(name);
    if (owners == nullptr) return false;
    return std::any_of(scope.objects.begin(), scope.objects.end(), [&](const ObjectVariable& held) {
        return OwnedByClassNamed(*owners, held.className);
    });
}

// Any keyword but one is refused; the keyword table answers for all of them with the hash at
// hand, so the declaration test runs for keywords alone.
bool SymbolTables::IsDefined(const HashedName& name) const {
    std::string_view text = name.text;
    if (text.empty() || Lexer::IsNumberChar(text[0]) || Lexer::IsOperatorChar(text[0])) {
        return true;
    }
    if (words_.IsKeyword(name) && words_.IsDeclarationKeyword(text)) return true;
    const ProgramName* facts = FindProgramName(name);
    return facts != nullptr && (facts->isClass || facts->IsFunction());
}

void SymbolTables::OpenScope() {
    OpenOne(variableScopes, spareScopes_);
    OpenOne(objectScopes, spareObjectScopes_);
}

void SymbolTables::CloseScope() {
    CloseOne(variableScopes, spareScopes_);
    CloseOne(objectScopes, spareObjectScopes_);
}

VariableScope& SymbolTables::CurrentScope() {
    if (variableScopes.empty()) Die("No open scope");
    return variableScopes.back();
}

const VariableScope& SymbolTables::CurrentScope() const {
    if (variableScopes.empty()) Die("No open scope");
    return variableScopes.back();
}

ObjectScope& SymbolTables::CurrentObjectScope() {
    if (objectScopes.empty()) Die("No open scope");
    return objectScopes.back();
}

const ObjectScope& SymbolTables::CurrentObjectScope() const {
    if (objectScopes.empty()) Die("No open scope");
    return objectScopes.back();
}
