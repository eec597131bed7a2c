// Symbol tables: registration with its checks, lookups and the scope discipline.
#include "engine/symbols.h"

#include <algorithm>

#include "base/die.h"
#include "base/strings.h"
#include "lexer/lexer.h"

namespace {

// Library functions are registered under this prefix; NoteFunction strips it to find the plain
// name a call would use.
constexpr std::string_view kLibraryPrefix = "tol_";

// Marks every field, method and constant of one class record as reachable through the scope's
// objects.
void AddReachableMembers(ObjectScope& scope, const ClassRecord& owner) {
    for (MemberKind kind : {MemberKind::kField, MemberKind::kMethod, MemberKind::kConst}) {
        for (std::uint32_t name : owner.members[static_cast<int>(kind)]) {
            scope.AddReachableMember(name, kind);
        }
    }
}

// A closed scope keeps its buffers for the next body, so that opening a scope allocates
// nothing once the buffers have grown.
template <typename Scope>
void OpenOne(std::vector<Scope>& open, std::vector<Scope>& spare) {
    // With no spare scope a new, empty one is made; otherwise the scope closed last is reused,
    // already cleared by CloseOne.
    if (spare.empty()) {
        open.emplace_back();
        return;
    }
    open.push_back(std::move(spare.back()));
    spare.pop_back();
}

template <typename Scope>
void CloseOne(std::vector<Scope>& open, std::vector<Scope>& spare) {
    // Closing with nothing open does nothing. The scope is cleared before it is kept, so the body
    // that opens it next starts with no names while the buffers keep their capacity.
    if (open.empty()) return;
    open.back().Clear();
    spare.push_back(std::move(open.back()));
    open.pop_back();
}

}  // namespace

const NameFacts SymbolTables::kNoFacts;

void DieReservedWord(std::string_view name) {
    Die("This is a reserved PHP identifier '" + ReportedText(name) + "', use another identifier");
}

// Only the first position of a name is kept, yet every declaration counts: adding x when the
// counter is 3 and again later still finds x at 3, while the counter ends at 5.
void VariableScope::Add(std::uint32_t name) {
    if (!names_.Contains(name)) names_.Add(name, added_);
    ++declarations_;
    ++added_;
}

void VariableScope::CloseBlock() {
    if (blocks_.empty()) return;
    // Names added inside the block are dropped and the declaration count goes back to its value
    // when the block opened; added_ is not rewound, so positions given later keep climbing.
    names_.Truncate(blocks_.back().names);
    declarations_ = blocks_.back().declarations;
    blocks_.pop_back();
}

long long VariableScope::FirstPosition(std::uint32_t name) const {
    std::uint32_t position = names_.Find(name);
    return position == NumberMap::kAbsent ? -1 : position;
}

void VariableScope::Clear() {
    names_.Clear();
    blocks_.clear();
    declarations_ = 0;
    added_ = 0;
}

// Whether the class is new to the scope is asked before the object is added. Past kFewObjects
// objects the scope switches to its index, built once from every object held; the index's memory
// is made once and kept across Clear.
bool ObjectScope::Add(ObjectVariable object) {
    bool firstOfClass = !HoldsObjectOf(object.className);
    objects.push_back(object);
    if (indexed_) {
        Index(objects.size() - 1);
    } else if (objects.size() > kFewObjects) {
        indexed_ = true;
        if (index_ == nullptr) index_ = std::make_unique<ObjectIndex>();
        for (std::size_t i = 0; i < objects.size(); ++i) Index(i);
    }
    return firstOfClass;
}

void ObjectScope::Index(std::size_t object) {
    const ObjectVariable& added = objects[object];
    // A variable held twice keeps the index of its first object, the same one the linear search in
    // FindObject finds while unindexed.
    if (!index_->objectVars.Contains(added.variable)) {
        index_->objectVars.Add(added.variable, static_cast<std::uint32_t>(object));
    }
    if (!index_->classNames.Contains(added.className)) index_->classNames.Add(added.className, 0);
}

bool ObjectScope::HoldsObjectOf(std::uint32_t className) const {
    if (indexed_) return index_->classNames.Contains(className);
    return std::any_of(objects.begin(), objects.end(),
                       [&](const ObjectVariable& held) { return held.className == className; });
}

const ObjectVariable* ObjectScope::FindObject(std::uint32_t variable) const {
    if (!indexed_) {
        auto found = std::find_if(objects.begin(), objects.end(), [&](const ObjectVariable& held) {
            return held.variable == variable;
        });
        return found == objects.end() ? nullptr : &*found;
    }
    std::uint32_t object = index_->objectVars.Find(variable);
    return object == NumberMap::kAbsent ? nullptr : &objects[object];
}

void ObjectScope::Clear() {
    objects.clear();
    // An unindexed scope has nothing in its index to clear; an indexed one empties every map but
    // keeps index_ for the next time the scope grows.
    if (!indexed_) return;
    indexed_ = false;
    index_->classNames.Clear();
    index_->objectVars.Clear();
    for (NumberMap& members : index_->reachable) members.Clear();
}

// Gives the list for name, making an empty one when first asked; its number in classes_ is the
// count of lists made before it.
std::vector<std::size_t>& ClassLists::ListOf(std::uint32_t name) {
    std::uint32_t list = lists_.Find(name);
    if (list != NumberMap::kAbsent) return classes_[list];
    lists_.Add(name, static_cast<std::uint32_t>(classes_.size()));
    return classes_.emplace_back();
}

// Every name the word lists know gets a facts entry holding its word facts; names made later get
// entries through MutableFactsOf. The number of "this" is kept for the reserved-word and
// method-object checks.
SymbolTables::SymbolTables(const WordLists& words)
    : names_(words.Names()), facts_(words.Names().Size()) {
    for (std::size_t name = 0; name < words.Facts().size(); ++name) {
        facts_[name].words = words.Facts()[name];
    }
    this_ = NameOf(std::string_view("this")).number;
}

Name SymbolTables::NameOf(std::string_view text) {
    return Name{text, names_.FindOrAdd(HashedName(text))};
}

NameFacts& SymbolTables::MutableFactsOf(std::uint32_t name) {
    // NameOf can add names after construction, so a number may lie past facts_; the table then
    // grows to cover every name known: 100 entries, 103 names and name 101 give 103 entries.
    if (name >= facts_.size()) facts_.resize(std::max<std::size_t>(name + 1, names_.Size()));
    return facts_[name];
}

void SymbolTables::RejectReservedWord(const Name& name) const {
    // Besides PHP's reserved words, "this" is refused for every declared name; RegisterVariable
    // alone lets a method's object through.
    if (FactsOf(name.number).words.reservedPhpWord || name.number == this_) {
        DieReservedWord(name.text);
    }
}

// A function registered as "tol_" + name is also what a call of name means, when it comes
// first: the name knows the number of its library form.
void SymbolTables::NoteFunction(const Name& name, long long position) {
    ProgramName& plain = MutableFactsOf(name.number).program;
    if (plain.functionPosition < 0) plain.functionPosition = position;
    // Registering tol_abs also gives abs, made here if new, the first such position and the number
    // of tol_abs as its library form.
    if (!name.text.starts_with(kLibraryPrefix)) return;
    Name unprefixed = NameOf(name.text.substr(kLibraryPrefix.size()));
    ProgramName& facts = MutableFactsOf(unprefixed.number).program;
    if (facts.prefixedFunctionPosition < 0) facts.prefixedFunctionPosition = position;
    facts.libraryForm = name.number;
}

ClassRecord& SymbolTables::LastClass() {
    // Fields, methods and class constants need a type declared before them.
    if (classes.empty()) Die("No type has been declared");
    return classes.back();
}

// Members are only ever added to the last class, so its index ends every owner list it is in.
void SymbolTables::AddMember(const Name& name, MemberKind kind) {
    ClassRecord& owner = LastClass();
    RejectReservedWord(name);
    std::size_t last = classes.size() - 1;
    std::vector<std::size_t>& owners = memberOwners_[static_cast<int>(kind)].ListOf(name.number);
    // Owner lists hold class indices in ascending order, so a member already in the last class
    // shows as its final entry; the same name may still be declared as another kind, or in another
    // class.
    if (!owners.empty() && owners.back() == last) {
        Die("Definition '" + ReportedText(name.text) + "' already exists");
    }
    owner.members[static_cast<int>(kind)].push_back(name.number);
    owners.push_back(last);
    // Indexed scopes keep a set of reachable members, so a member added to a class they hold
    // objects of must be added there too; unindexed scopes look owners up when asked.
    for (ObjectScope& scope : objectScopes) {
        if (scope.IsIndexed() && scope.HoldsObjectOf(owner.name)) {
            scope.AddReachableMember(name.number, kind);
        }
    }
}

void SymbolTables::AddReachableMembersOf(ObjectScope& scope, std::uint32_t className) const {
    const std::vector<std::size_t>* named = classesNamed_.Find(className);
    if (named == nullptr) return;
    for (std::size_t index : *named) AddReachableMembers(scope, classes[index]);
}

// True when a class of that name is among the owners of a member.
bool SymbolTables::OwnedByClassNamed(const std::vector<std::size_t>& owners,
                                     std::uint32_t className) const {
    const std::vector<std::size_t>* named = classesNamed_.Find(className);
    if (named == nullptr) return false;
    return std::any_of(named->begin(), named->end(), [&](std::size_t index) {
        // binary_search relies on owner lists being ascending, which AddMember keeps.
        return std::binary_search(owners.begin(), owners.end(), index);
    });
}

// A method registers its object as "this" in its new scope, after the object record of the
// same name; every other "this" is refused.
bool SymbolTables::IsMethodObject(const Name& name) const {
    // True only for "this" while the object scope holds an object named this and the current
    // variable scope does not yet hold it, so a method registers it once.
    return name.number == this_ && CurrentObjectScope().FindObject(this_) != nullptr &&
           !CurrentScope().Contains(this_);
}

// A variable in any open scope: the file level or the function being declared.
bool SymbolTables::IsOpenVariable(std::uint32_t name) const {
    return std::any_of(variableScopes.begin(), variableScopes.end(),
                       [&](const VariableScope& scope) { return scope.Contains(name); });
}

// Expressions write a name that is a variable too with its "$", so the function could never
// be called.
void SymbolTables::RegisterFunction(const Name& name) {
    RejectReservedWord(name);
    // Every open scope is searched here, unlike RegisterVariable's duplicate test, which looks at
    // the current scope alone.
    if (IsOpenVariable(name.number)) {
        Die("Identifier '" + ReportedText(name.text) + "' is already defined.");
    }
    if (functions.Contains(name.number)) {
        Die("Function '" + ReportedText(name.text) + "' already exists");
    }
    functions.Add(name.number);
    NoteFunction(name, functions.FirstPosition(name.number));
}

void SymbolTables::RegisterConstant(const Name& name) {
    RejectReservedWord(name);
    if (constants.Contains(name.number)) {
        Die("Constant definition '" + ReportedText(name.text) + "' already exists");
    }
    constants.Add(name.number);
    MutableFactsOf(name.number).program.isConstant = true;
}

void SymbolTables::RegisterVariable(const Name& name) {
    // The method's object may be named this; every other name still faces the reserved-word test.
    // Only the current scope is searched for a duplicate, so a local may share an outer variable's
    // name.
    if (!IsMethodObject(name)) RejectReservedWord(name);
    VariableScope& scope = CurrentScope();
    if (scope.Contains(name.number)) {
        Die("Definition '" + ReportedText(name.text) + "' already exists");
    }
    // A call of the function would be written as a call of the variable, and a library
    // function's name as the function; parameters and loop variables come here without the
    // declaration test.
    if (FactsOf(name.number).program.IsFunction()) {
        Die("Identifier '" + ReportedText(name.text) + "' is already defined.");
    }
    scope.Add(name.number);
}

void SymbolTables::RegisterField(const Name& name) { AddMember(name, MemberKind::kField); }

void SymbolTables::RegisterMethod(const Name& name) { AddMember(name, MemberKind::kMethod); }

void SymbolTables::RegisterClassConstant(const Name& name) { AddMember(name, MemberKind::kConst); }

// A class declared later, or members added to it later, reach the scope through AddMember.
void SymbolTables::RegisterObject(ObjectVariable object) {
    // wasIndexed must be read before Add, which may switch the scope to its index. An indexed
    // scope learns a class's members on its first object of that class; a scope that has just
    // switched learns every class it holds; an unindexed one works reachability out when asked.
    ObjectScope& scope = CurrentObjectScope();
    bool wasIndexed = scope.IsIndexed();
    bool firstOfClass = scope.Add(object);
    if (wasIndexed && firstOfClass) {
        AddReachableMembersOf(scope, object.className);
    } else if (!wasIndexed && scope.IsIndexed()) {
        for (std::uint32_t className : scope.ClassNames()) AddReachableMembersOf(scope, className);
    }
}

void SymbolTables::RegisterClass(const Name& name) {
    RejectReservedWord(name);
    // A type name may be declared more than once; each declaration gets its own record, and
    // classesNamed_ lists all their indices in order.
    classes.push_back(ClassRecord{name.number, {}});
    classesNamed_.ListOf(name.number).push_back(classes.size() - 1);
    MutableFactsOf(name.number).program.isClass = true;
}

bool SymbolTables::IsMemberOfScopeObjects(std::uint32_t name, MemberKind kind) const {
    const ObjectScope& scope = CurrentObjectScope();
    // Unindexed: the member is reachable when a class among its owners for this kind bears the
    // class name of any object held.
    if (scope.IsIndexed()) return scope.CanReach(name, kind);
    const std::vector<std::size_t>* owners = memberOwners_[static_cast<int>(kind)].Find(name);
    if (owners == nullptr) return false;
    return std::any_of(scope.objects.begin(), scope.objects.end(), [&](const ObjectVariable& held) {
        return OwnedByClassNamed(*owners, held.className);
    });
}

// Every keyword but one is refused.
bool SymbolTables::IsDefined(const Name& name) const {
    std::string_view text = name.text;
    // Empty text and text starting like a number or an operator count as defined; only other text
    // is looked up as a name.
    if (text.empty() || Lexer::IsNumberChar(text[0]) || Lexer::IsOperatorChar(text[0])) {
        return true;
    }
    const NameFacts& facts = FactsOf(name.number);
    if (facts.words.declarationKeyword) return true;
    return facts.program.isClass || facts.program.IsFunction();
}

// Both stacks are opened and closed together, each reusing its own spares.
void SymbolTables::OpenScope() {
    OpenOne(variableScopes, spareScopes_);
    OpenOne(objectScopes, spareObjectScopes_);
}

void SymbolTables::CloseScope() {
    CloseOne(variableScopes, spareScopes_);
    CloseOne(objectScopes, spareObjectScopes_);
}

VariableScope& SymbolTables::CurrentScope() {
    // Asking with no scope open ends the translation instead of reading an empty stack.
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
