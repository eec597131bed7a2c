// Symbol tables: registration with its checks, lookups and the scope discipline.
#include "engine/symbols.h"

#include <algorithm>

#include "base/die.h"
#include "base/strings.h"
#include "engine/word_lists.h"
#include "lexer/lexer.h"

namespace {

const std::string kLibraryPrefix = "tol_";

void NoteFunction(const std::string& name, long long position) {
    ProgramName& plain = programNames[name];
    if (plain.functionPosition < 0) plain.functionPosition = position;
    if (name.rfind(kLibraryPrefix, 0) != 0) return;
    ProgramName& unprefixed = programNames[name.substr(kLibraryPrefix.size())];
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
void AddMember(const std::string& name, MemberKind kind, std::vector<std::string>& members) {
    RejectReservedWord(name);
    std::size_t last = classList.size() - 1;
    std::vector<std::size_t>& owners = memberOwners[static_cast<int>(kind)][name];
    if (!owners.empty() && owners.back() == last) {
        Die("Definition '" + ReportedText(name) + "' already exists");
    }
    members.push_back(name);
    owners.push_back(last);
    for (CVariableObjectBranch& scope : localObjectList) {
        if (scope.IsIndexed() && scope.HoldsObjectOf(classList[last].name)) {
            scope.AddReachableMember(name, kind);
        }
    }
}

void AddReachableMembers(CVariableObjectBranch& scope, const CClassBranch& owner) {
    for (const std::string& name : owner.fields) scope.AddReachableMember(name, MemberKind::kField);
    for (const std::string& name : owner.methods) {
        scope.AddReachableMember(name, MemberKind::kMethod);
    }
    for (const std::string& name : owner.consts) scope.AddReachableMember(name, MemberKind::kConst);
}

void AddReachableMembersOf(CVariableObjectBranch& scope, const std::string& className) {
    auto named = classesNamed.find(className);
    if (named == classesNamed.end()) return;
    for (std::size_t index : named->second) AddReachableMembers(scope, classList[index]);
}

// True when a class of that name is among the owners of a member.
bool OwnedByClassNamed(const std::vector<std::size_t>& owners, const std::string& className) {
    auto named = classesNamed.find(className);
    if (named == classesNamed.end()) return false;
    return std::any_of(named->second.begin(), named->second.end(), [&](std::size_t index) {
        return std::binary_search(owners.begin(), owners.end(), index);
    });
}

// A method registers its object as "this" in its new scope, after the object record of the
// same name; every other "this" is refused.
bool IsMethodObject(const std::string& name) {
    return name == "this" && CurrentObjectScope().FindObject(name) != nullptr &&
           !CurrentOf(localDefList).Contains(name);
}

// A variable in any open scope: the file level or the function being declared.
bool IsOpenVariable(const std::string& name) {
    for (const CVariableBranch& scope : localDefList) {
        if (scope.Contains(name)) return true;
    }
    return false;
}

}  // namespace

void RejectReservedWord(const std::string& name) { RejectReservedWord(HashedName(name)); }

void RejectReservedWord(const HashedName& name) {
    if (IsReservedPhpWord(name) || name.text == "this") DieReservedWord(name.text);
}

void DieReservedWord(std::string_view name) {
    Die("This is a reserved PHP identifier '" + ReportedText(std::string(name)) +
        "', use another identifier");
}

void CVariableBranch::AddVarLeaf(const std::string& name) {
    auto [found, added] = index_.try_emplace(name);
    Entry& entry = found->second;
    if (added) entry.first = added_;
    ++entry.count;
    ++added_;
    names_.push_back(&found->first);
}

void CVariableBranch::CloseBlock() {
    if (blockStarts_.empty()) return;
    for (std::size_t i = blockStarts_.back(); i < names_.size(); ++i) {
        auto found = index_.find(*names_[i]);
        if (--found->second.count == 0) index_.erase(found);
    }
    names_.resize(blockStarts_.back());
    blockStarts_.pop_back();
}

long long CVariableBranch::FirstPosition(const std::string& name) const {
    auto found = index_.find(name);
    return found == index_.end() ? -1 : found->second.first;
}

bool CVariableObjectBranch::AddObjectLeaf(const CVariableObject& object) {
    bool firstOfClass = !HoldsObjectOf(object.className);
    objects.push_back(object);
    if (indexed_) {
        Index(objects.size() - 1);
    } else if (objects.size() > kFewObjects) {
        indexed_ = true;
        for (std::size_t i = 0; i < objects.size(); ++i) Index(i);
    }
    return firstOfClass;
}

void CVariableObjectBranch::Index(std::size_t object) {
    firstObject_.emplace(objects[object].objectVar, object);
    classNames_.insert(objects[object].className);
}

bool CVariableObjectBranch::HoldsObjectOf(const std::string& className) const {
    if (indexed_) return classNames_.count(className) != 0;
    return std::any_of(objects.begin(), objects.end(),
                       [&](const CVariableObject& held) { return held.className == className; });
}

const CVariableObject* CVariableObjectBranch::FindObject(const std::string& objectVar) const {
    if (!indexed_) {
        auto found = std::find_if(objects.begin(), objects.end(), [&](const CVariableObject& held) {
            return held.objectVar == objectVar;
        });
        return found == objects.end() ? nullptr : &*found;
    }
    auto found = firstObject_.find(objectVar);
    return found == firstObject_.end() ? nullptr : &objects[found->second];
}

// Expressions write a name that is a variable too with its "$", so the function could never
// be called.
void AddFunctionToFuncList(const std::string& name) {
    RejectReservedWord(name);
    if (IsOpenVariable(name)) Die("Identifier '" + ReportedText(name) + "' is already defined.");
    CVariableBranch& scope = CurrentOf(funcList);
    if (scope.Contains(name)) Die("Function '" + ReportedText(name) + "' already exists");
    scope.AddVarLeaf(name);
    NoteFunction(name, scope.FirstPosition(name));
}

void AddConstToConstList(const std::string& name) {
    RejectReservedWord(name);
    CVariableBranch& scope = CurrentOf(constList);
    if (scope.Contains(name)) {
        Die("Constant definition '" + ReportedText(name) + "' already exists");
    }
    scope.AddVarLeaf(name);
    programNames[name].isConstant = true;
}

// Every variable passes here: its name is hashed once for the checks.
void AddVarToScopeList(const std::string& name) {
    HashedName hashed(name);
    if (!IsMethodObject(name)) RejectReservedWord(hashed);
    CVariableBranch& scope = CurrentOf(localDefList);
    if (scope.Contains(hashed)) Die("Definition '" + ReportedText(name) + "' already exists");
    // A call of the function would be written as a call of the variable, and a library
    // function's name as the function; parameters and loop variables come here without the
    // declaration test.
    const ProgramName* facts = FindProgramName(hashed);
    if (facts != nullptr &&
        (facts->functionPosition >= 0 || facts->prefixedFunctionPosition >= 0)) {
        Die("Identifier '" + ReportedText(name) + "' is already defined.");
    }
    scope.AddVarLeaf(name);
}

void AddFieldToClassList(const std::string& name) {
    AddMember(name, MemberKind::kField, LastClass().fields);
}

void AddMethodToClassList(const std::string& name) {
    AddMember(name, MemberKind::kMethod, LastClass().methods);
}

void AddConstToClassList(const std::string& name) {
    AddMember(name, MemberKind::kConst, LastClass().consts);
}

void RegisterObject(const std::string& variable, const std::string& className) {
    CVariableObject object;
    object.AddClassName(className);
    object.AddObjectVar(variable);
    AddObjectVarToScopeList(object);
}

// A class declared later, or members added to it later, reach the scope through AddMember.
void AddObjectVarToScopeList(const CVariableObject& object) {
    CVariableObjectBranch& scope = CurrentObjectScope();
    bool wasIndexed = scope.IsIndexed();
    bool firstOfClass = scope.AddObjectLeaf(object);
    if (wasIndexed && firstOfClass) {
        AddReachableMembersOf(scope, object.className);
    } else if (!wasIndexed && scope.IsIndexed()) {
        for (const std::string& className : scope.ClassNames())
            AddReachableMembersOf(scope, className);
    }
}

void AddClass(const std::string& name) {
    RejectReservedWord(name);
    CClassBranch branch;
    branch.NewClassName(name);
    classList.push_back(std::move(branch));
    classesNamed[name].push_back(classList.size() - 1);
    programNames[name].isClass = true;
}

const ProgramName* FindProgramName(const std::string& name) {
    return FindProgramName(HashedName(name));
}

const ProgramName* FindProgramName(const HashedName& name) {
    auto found = programNames.find(name);
    return found == programNames.end() ? nullptr : &found->second;
}

bool IsMemberOfScopeObjects(std::string_view name, MemberKind kind) {
    return IsMemberOfScopeObjects(HashedName(name), kind);
}

bool IsMemberOfScopeObjects(const HashedName& name, MemberKind kind) {
    const CVariableObjectBranch& scope = CurrentObjectScope();
    if (scope.IsIndexed()) return scope.CanReach(name, kind);
    const NameMap<std::vector<std::size_t>>& owners = memberOwners[static_cast<int>(kind)];
    auto owned = owners.find(name);
    if (owned == owners.end()) return false;
    return std::any_of(scope.objects.begin(), scope.objects.end(),
                       [&](const CVariableObject& held) {
                           return OwnedByClassNamed(owned->second, held.className);
                       });
}

bool IsDefined(const std::string& name) {
    if (name.empty() || CLexer::IsNumberChar(name[0]) || CLexer::IsOperatorChar(name[0])) {
        return true;
    }
    if (IsDeclarationKeyword(name)) return true;
    const ProgramName* facts = FindProgramName(name);
    return facts != nullptr &&
           (facts->isClass || facts->functionPosition >= 0 || facts->prefixedFunctionPosition >= 0);
}

void OpenProgramScopes() {
    OpenScope();
    constList.emplace_back();
    funcList.emplace_back();
}

void OpenScope() {
    localDefList.emplace_back();
    localObjectList.emplace_back();
}

void CloseScope() {
    if (!localDefList.empty()) localDefList.pop_back();
    if (!localObjectList.empty()) localObjectList.pop_back();
}

CVariableBranch& CurrentScope() { return CurrentOf(localDefList); }

CVariableObjectBranch& CurrentObjectScope() {
    if (localObjectList.empty()) Die("No open scope");
    return localObjectList.back();
}

void ClearSymbolTables() {
    fieldAccess = "public";
    localDefList.clear();
    constList.clear();
    funcList.clear();
    localObjectList.clear();
    classList.clear();
    vLibList.clear();
    programNames.clear();
    for (auto& owners : memberOwners) owners.clear();
    classesNamed.clear();
}
