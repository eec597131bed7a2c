// Symbol tables: registration with its checks, lookups and the scope discipline.
#include "engine/symbols.h"

#include <algorithm>

#include "base/die.h"
#include "base/strings.h"
#include "engine/word_lists.h"
#include "lexer/lexer.h"

namespace {

const std::string kLibraryPrefix = "tol_";

// Scopes closed and emptied, ready for the next function or method body.
std::vector<CVariableBranch> spareScopes;
std::vector<CVariableObjectBranch> spareObjectScopes;

// The facts of a program-wide name, empty ones for a name not seen before.
ProgramName& FactsOf(const HashedName& name) {
    std::uint32_t number = programNameTable.FindOrAdd(name);
    if (number == programNames.size()) programNames.emplace_back();
    return programNames[number];
}

void NoteFunction(const HashedName& name, long long position) {
    ProgramName& plain = FactsOf(name);
    if (plain.functionPosition < 0) plain.functionPosition = position;
    if (name.text.rfind(kLibraryPrefix, 0) != 0) return;
    ProgramName& unprefixed = FactsOf(HashedName(name.text.substr(kLibraryPrefix.size())));
    if (unprefixed.prefixedFunctionPosition < 0) unprefixed.prefixedFunctionPosition = position;
}

CVariableBranch& CurrentOf(std::vector<CVariableBranch>& stack) {
    if (stack.empty()) Die("No open scope");
    return stack.back();
}

CClassBranch& LastClass() {
    if (classList.empty()) Die("No type has been declared");
    return classList.back();
}

// Members are only ever added to the last class, so its index ends every owner list it is in.
void AddMember(std::string_view name, MemberKind kind, std::vector<std::string>& members) {
    HashedName hashed(name);
    RejectReservedWord(hashed);
    std::size_t last = classList.size() - 1;
    std::vector<std::size_t>& owners = memberOwners[static_cast<int>(kind)].ListOf(hashed);
    if (!owners.empty() && owners.back() == last) {
        Die("Definition '" + ReportedText(name) + "' already exists");
    }
    members.emplace_back(name);
    owners.push_back(last);
    HashedName owner(classList[last].name);
    for (CVariableObjectBranch& scope : localObjectList) {
        if (scope.IsIndexed() && scope.HoldsObjectOf(owner)) scope.AddReachableMember(hashed, kind);
    }
}

void AddReachableMembers(CVariableObjectBranch& scope, const std::vector<std::string>& members,
                         MemberKind kind) {
    for (const std::string& name : members) scope.AddReachableMember(HashedName(name), kind);
}

void AddReachableMembers(CVariableObjectBranch& scope, const CClassBranch& owner) {
    AddReachableMembers(scope, owner.fields, MemberKind::kField);
    AddReachableMembers(scope, owner.methods, MemberKind::kMethod);
    AddReachableMembers(scope, owner.consts, MemberKind::kConst);
}

void AddReachableMembersOf(CVariableObjectBranch& scope, const HashedName& className) {
    const std::vector<std::size_t>* named = classesNamed.Find(className);
    if (named == nullptr) return;
    for (std::size_t index : *named) AddReachableMembers(scope, classList[index]);
}

// True when a class of that name is among the owners of a member.
bool OwnedByClassNamed(const std::vector<std::size_t>& owners, const std::string& className) {
    const std::vector<std::size_t>* named = classesNamed.Find(HashedName(className));
    if (named == nullptr) return false;
    return std::any_of(named->begin(), named->end(), [&](std::size_t index) {
        return std::binary_search(owners.begin(), owners.end(), index);
    });
}

// A method registers its object as "this" in its new scope, after the object record of the
// same name; every other "this" is refused.
bool IsMethodObject(const HashedName& name) {
    return name.text == "this" && CurrentObjectScope().FindObject(name.text) != nullptr &&
           !CurrentOf(localDefList).Contains(name);
}

// A variable in any open scope: the file level or the function being declared.
bool IsOpenVariable(const HashedName& name) {
    for (const CVariableBranch& scope : localDefList) {
        if (scope.Contains(name)) return true;
    }
    return false;
}

}  // namespace

void RejectReservedWord(std::string_view name) { RejectReservedWord(HashedName(name)); }

void RejectReservedWord(const HashedName& name) {
    if (IsReservedPhpWord(name) || name.text == "this") DieReservedWord(name.text);
}

void DieReservedWord(std::string_view name) {
    Die("This is a reserved PHP identifier '" + ReportedText(name) + "', use another identifier");
}

void CVariableBranch::AddVarLeaf(const HashedName& name) {
    if (names_.Find(name) == NameTable::kAbsent) {
        names_.Add(name);
        firstAdded_.push_back(added_);
    }
    ++declarations_;
    ++added_;
}

void CVariableBranch::CloseBlock() {
    if (blocks_.empty()) return;
    names_.Truncate(blocks_.back().names);
    firstAdded_.resize(blocks_.back().names);
    declarations_ = blocks_.back().declarations;
    blocks_.pop_back();
}

long long CVariableBranch::FirstPosition(const HashedName& name) const {
    std::uint32_t number = names_.Find(name);
    return number == NameTable::kAbsent ? -1 : firstAdded_[number];
}

void CVariableBranch::Clear() {
    names_.Clear();
    firstAdded_.clear();
    blocks_.clear();
    declarations_ = 0;
    added_ = 0;
}

bool CVariableObjectBranch::AddObjectLeaf(std::string_view objectVar, const HashedName& className) {
    bool firstOfClass = !HoldsObjectOf(className);
    // Copied before the list grows: the names may be those of an object already listed.
    CVariableObject object;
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

void CVariableObjectBranch::Index(std::size_t object, const HashedName& className) {
    HashedName objectVar(objects[object].objectVar);
    if (index_->objectVars.Find(objectVar) == NameTable::kAbsent) {
        index_->objectVars.Add(objectVar);
        index_->firstObject.push_back(object);
    }
    index_->classNames.FindOrAdd(className);
}

bool CVariableObjectBranch::HoldsObjectOf(const HashedName& className) const {
    if (indexed_) return index_->classNames.Find(className) != NameTable::kAbsent;
    return std::any_of(objects.begin(), objects.end(), [&](const CVariableObject& held) {
        return held.className == className.text;
    });
}

const CVariableObject* CVariableObjectBranch::FindObject(std::string_view objectVar) const {
    if (!indexed_) {
        auto found = std::find_if(objects.begin(), objects.end(), [&](const CVariableObject& held) {
            return held.objectVar == objectVar;
        });
        return found == objects.end() ? nullptr : &*found;
    }
    std::uint32_t number = index_->objectVars.Find(HashedName(objectVar));
    return number == NameTable::kAbsent ? nullptr : &objects[index_->firstObject[number]];
}

void CVariableObjectBranch::Clear() {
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

void ClassListsByName::Clear() {
    names_.Clear();
    lists_.clear();
}

// Expressions write a name that is a variable too with its "$", so the function could never
// be called.
void AddFunctionToFuncList(std::string_view name) {
    HashedName hashed(name);
    RejectReservedWord(hashed);
    if (IsOpenVariable(hashed)) Die("Identifier '" + ReportedText(name) + "' is already defined.");
    CVariableBranch& scope = CurrentOf(funcList);
    if (scope.Contains(hashed)) Die("Function '" + ReportedText(name) + "' already exists");
    scope.AddVarLeaf(hashed);
    NoteFunction(hashed, scope.FirstPosition(hashed));
}

void AddConstToConstList(std::string_view name) {
    HashedName hashed(name);
    RejectReservedWord(hashed);
    CVariableBranch& scope = CurrentOf(constList);
    if (scope.Contains(hashed)) {
        Die("Constant definition '" + ReportedText(name) + "' already exists");
    }
    scope.AddVarLeaf(hashed);
    FactsOf(hashed).isConstant = true;
}

void AddVarToScopeList(std::string_view name) { RegisterVariable(HashedName(name)); }

// Every variable passes here: its name is hashed once for the checks.
void RegisterVariable(const HashedName& name) {
    if (!IsMethodObject(name)) RejectReservedWord(name);
    CVariableBranch& scope = CurrentOf(localDefList);
    if (scope.Contains(name)) {
        Die("Definition '" + ReportedText(name.text) + "' already exists");
    }
    // A call of the function would be written as a call of the variable, and a library
    // function's name as the function; parameters and loop variables come here without the
    // declaration test.
    const ProgramName* facts = FindProgramName(name);
    if (facts != nullptr &&
        (facts->functionPosition >= 0 || facts->prefixedFunctionPosition >= 0)) {
        Die("Identifier '" + ReportedText(name.text) + "' is already defined.");
    }
    scope.AddVarLeaf(name);
}

void AddFieldToClassList(std::string_view name) {
    AddMember(name, MemberKind::kField, LastClass().fields);
}

void AddMethodToClassList(std::string_view name) {
    AddMember(name, MemberKind::kMethod, LastClass().methods);
}

void AddConstToClassList(std::string_view name) {
    AddMember(name, MemberKind::kConst, LastClass().consts);
}

// A class declared later, or members added to it later, reach the scope through AddMember.
void RegisterObject(std::string_view variable, std::string_view className) {
    CVariableObjectBranch& scope = CurrentObjectScope();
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

void AddObjectVarToScopeList(const CVariableObject& object) {
    RegisterObject(object.objectVar, object.className);
}

void AddClass(std::string_view name) {
    HashedName hashed(name);
    RejectReservedWord(hashed);
    CClassBranch& branch = classList.emplace_back();
    branch.NewClassName(name);
    classesNamed.ListOf(hashed).push_back(classList.size() - 1);
    FactsOf(hashed).isClass = true;
}

const ProgramName* FindProgramName(std::string_view name) {
    return FindProgramName(HashedName(name));
}

bool IsMemberOfScopeObjects(std::string_view name, MemberKind kind) {
    return IsMemberOfScopeObjects(HashedName(name), kind);
}

bool IsMemberOfScopeObjects(const HashedName& name, MemberKind kind) {
    const CVariableObjectBranch& scope = CurrentObjectScope();
    if (scope.IsIndexed()) return scope.CanReach(name, kind);
    const std::vector<std::size_t>* owners = memberOwners[static_cast<int>(kind)].Find(name);
    if (owners == nullptr) return false;
    return std::any_of(
        scope.objects.begin(), scope.objects.end(),
        [&](const CVariableObject& held) { return OwnedByClassNamed(*owners, held.className); });
}

bool IsDefined(std::string_view name) { return IsDefined(HashedName(name)); }

// Any keyword but the last one of the table is refused; the keyword set answers for all of
// them with the hash at hand, so the declaration test runs for keywords alone.
bool IsDefined(const HashedName& name) {
    std::string_view text = name.text;
    if (text.empty() || CLexer::IsNumberChar(text[0]) || CLexer::IsOperatorChar(text[0])) {
        return true;
    }
    if (IsKeyword(name) && IsDeclarationKeyword(std::string(text))) return true;
    const ProgramName* facts = FindProgramName(name);
    return facts != nullptr &&
           (facts->isClass || facts->functionPosition >= 0 || facts->prefixedFunctionPosition >= 0);
}

void OpenProgramScopes() {
    OpenScope();
    constList.emplace_back();
    funcList.emplace_back();
}

namespace {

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

void OpenScope() {
    OpenOne(localDefList, spareScopes);
    OpenOne(localObjectList, spareObjectScopes);
}

void CloseScope() {
    CloseOne(localDefList, spareScopes);
    CloseOne(localObjectList, spareObjectScopes);
}

CVariableBranch& CurrentScope() { return CurrentOf(localDefList); }

CVariableObjectBranch& CurrentObjectScope() {
    if (localObjectList.empty()) Die("No open scope");
    return localObjectList.back();
}

void ClearSymbolTables() {
    spareScopes.clear();
    spareObjectScopes.clear();
    fieldAccess = "public";
    localDefList.clear();
    constList.clear();
    funcList.clear();
    localObjectList.clear();
    classList.clear();
    vLibList.clear();
    programNameTable.Clear();
    programNames.clear();
    for (ClassListsByName& owners : memberOwners) owners.Clear();
    classesNamed.Clear();
}
