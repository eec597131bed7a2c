// Symbol tables: the registration checks and their messages in order (reserved PHP word, then
// duplicate), the definition test, and the discipline of scopes and blocks as the expression
// translator sees it, and the name table beneath the scopes.
#include "engine/symbols.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/expression.h"
#include "engine/name_table.h"
#include "engine/word_lists.h"
#include "test_support.h"

namespace {

using Registration = std::function<void(const std::string&)>;

struct RegistrationCase {
    const char* operation;
    Registration add;
    std::string duplicateMessage;  // with NAME standing for the name
};

const RegistrationCase kRegistrations[] = {
    {"AddFunctionToFuncList", AddFunctionToFuncList, "Function 'NAME' already exists"},
    {"AddConstToConstList", AddConstToConstList, "Constant definition 'NAME' already exists"},
    {"AddVarToScopeList", AddVarToScopeList, "Definition 'NAME' already exists"},
    {"AddFieldToClassList", AddFieldToClassList, "Definition 'NAME' already exists"},
    {"AddMethodToClassList", AddMethodToClassList, "Definition 'NAME' already exists"},
    {"AddConstToClassList", AddConstToClassList, "Definition 'NAME' already exists"},
};

std::string Named(std::string message, const std::string& name) {
    return message.replace(message.find("NAME"), 4, name);
}

std::string Reserved(const std::string& name) {
    return "This is a reserved PHP identifier '" + name + "', use another identifier";
}

// Translates one identifier, or gives the report that ends the translation.
std::string Resolve(const std::string& name) {
    std::string php;
    std::string report = ReportOf([&] { php = MainParse(std::vector<std::string_view>{name}); });
    return report == "no error" ? php : report;
}

std::string NotFound(const std::string& name) { return Report("Identifier not found - " + name); }

class SymbolTables : public TranslatorTablesTest {
protected:
    void SetUp() override {
        TranslatorTablesTest::SetUp();
        AddClass("foo");
    }
    // Tables of its own for each registration: a function and a variable never share a name.
    void Fresh() {
        TearDown();
        SetUp();
    }
};

TEST_F(SymbolTables, EveryRegistrationRejectsReservedPhpWordsExactly) {
    for (const RegistrationCase& c : kRegistrations) {
        Fresh();
        EXPECT_EQ(ReportOf([&] { c.add("echo"); }), Report(Reserved("echo"))) << c.operation;
        EXPECT_EQ(ReportOf([&] { c.add("List"); }), Report(Reserved("List"))) << c.operation;
        EXPECT_EQ(ReportOf([&] { c.add("list"); }), "no error") << c.operation;
    }
}

TEST_F(SymbolTables, EveryRegistrationRejectsADuplicateAndChangesNothing) {
    for (const RegistrationCase& c : kRegistrations) {
        Fresh();
        ASSERT_EQ(ReportOf([&] { c.add("twice"); }), "no error") << c.operation;
        const CClassBranch before = classList.back();
        const std::size_t names = localDefList.back().NameCount();
        EXPECT_EQ(ReportOf([&] { c.add("twice"); }), Report(Named(c.duplicateMessage, "twice")))
            << c.operation;
        EXPECT_EQ(classList.back().fields, before.fields) << c.operation;
        EXPECT_EQ(classList.back().methods, before.methods) << c.operation;
        EXPECT_EQ(classList.back().consts, before.consts) << c.operation;
        EXPECT_EQ(localDefList.back().NameCount(), names) << c.operation;
    }
}

// A name registered before the word list named it: the reserved word is reported, not the
// duplicate.
TEST_F(SymbolTables, TheReservedWordIsReportedBeforeTheDuplicate) {
    for (const RegistrationCase& c : kRegistrations) {
        Fresh();
        c.add("later");
        ClearWordLists();
        LoadWordLists("", "later\n");
        EXPECT_EQ(ReportOf([&] { c.add("later"); }), Report(Reserved("later"))) << c.operation;
    }
}

TEST_F(SymbolTables, ClassMembersAreDuplicatesOnlyWithinTheirOwnListAndClass) {
    AddFieldToClassList("run");
    AddMethodToClassList("run");
    AddConstToClassList("run");
    AddClass("bar");
    AddFieldToClassList("run");
    EXPECT_EQ(classList[0].fields, std::vector<std::string>{"run"});
    EXPECT_EQ(classList[0].methods, std::vector<std::string>{"run"});
    EXPECT_EQ(classList[1].fields, std::vector<std::string>{"run"});
    EXPECT_EQ(ReportOf([] { AddFieldToClassList("run"); }),
              Report("Definition 'run' already exists"));
}

TEST_F(SymbolTables, ObjectVariablesAreAddedToTheCurrentObjectScopeWithoutChecks) {
    RegisterObject("obj", "foo");
    RegisterObject("obj", "foo");
    ASSERT_EQ(localObjectList.back().objects.size(), 2u);
    EXPECT_EQ(localObjectList.back().objects[1].objectVar, "obj");
    EXPECT_EQ(localObjectList.back().objects[1].className, "foo");
}

// Members reach the scope whether the object or the member is registered first, also for a
// class declared after its object, and only for the kind they were registered as.
TEST_F(SymbolTables, AMemberIsKnownOnceAnObjectOfAnOwningClassIsInScope) {
    AddFieldToClassList("early");
    RegisterObject("obj", "later");
    EXPECT_FALSE(IsMemberOfScopeObjects("early", MemberKind::kField));
    RegisterObject("obj", "foo");
    EXPECT_TRUE(IsMemberOfScopeObjects("early", MemberKind::kField));
    AddMethodToClassList("added");
    EXPECT_TRUE(IsMemberOfScopeObjects("added", MemberKind::kMethod));
    EXPECT_FALSE(IsMemberOfScopeObjects("added", MemberKind::kConst));
    AddClass("later");
    AddConstToClassList("limit");
    AddClass("other");
    AddFieldToClassList("unseen");
    EXPECT_TRUE(IsMemberOfScopeObjects("limit", MemberKind::kConst));
    EXPECT_FALSE(IsMemberOfScopeObjects("unseen", MemberKind::kField));
    OpenScope();
    EXPECT_FALSE(IsMemberOfScopeObjects("early", MemberKind::kField));
    CloseScope();
}

TEST_F(SymbolTables, IsDefinedForNamesThatCannotBeDeclared) {
    AddFunctionToFuncList("tax");
    AddFunctionToFuncList("tol_sqrt");
    AddVarToScopeList("total");
    AddConstToConstList("limit");
    AddFieldToClassList("field");
    const std::pair<std::string, bool> cases[] = {
        {"1abc", true},     {".x", true},     {"+x", true},       {"~", true},
        {"include", true},  {"print", true},  {"spare54", true},  {"last", false},
        {"foo", true},      {"tax", true},    {"tol_sqrt", true}, {"sqrt", true},
        {"tol_tax", false}, {"total", false}, {"limit", false},   {"field", false},
        {"fresh", false},   {"echo", false},  {"Print", false},
    };
    for (const auto& [name, defined] : cases) {
        EXPECT_EQ(IsDefined(name), defined) << name;
    }
}

// Expressions write such a name with its "$", so the function could never be called.
TEST_F(SymbolTables, AFunctionAndAVariableNeverShareAName) {
    AddVarToScopeList("v");
    EXPECT_FALSE(IsDefined("v"));
    EXPECT_EQ(ReportOf([] { AddFunctionToFuncList("v"); }),
              Report("Identifier 'v' is already defined."));
    AddFunctionToFuncList("f");
    EXPECT_EQ(ReportOf([] { AddVarToScopeList("f"); }),
              Report("Identifier 'f' is already defined."));
}

// "this" is PHP's object inside a method: refused everywhere but as the method's own.
TEST_F(SymbolTables, ThisIsRefusedAsAUserName) {
    for (const RegistrationCase& c : kRegistrations) {
        EXPECT_EQ(ReportOf([&] { c.add("this"); }), Report(Reserved("this"))) << c.operation;
    }
    EXPECT_EQ(ReportOf([] { AddClass("this"); }), Report(Reserved("this")));
    OpenScope();
    AddObjectVarToScopeList(CVariableObject{"foo", "this"});
    EXPECT_EQ(ReportOf([] { AddVarToScopeList("this"); }), "no error");
}

// Expressions would write such a variable as the library function, so it is refused also where
// no declaration test runs (parameters, loop variables).
TEST_F(SymbolTables, AVariableCannotTakeTheNameOfALibraryFunction) {
    AddFunctionToFuncList("tol_left");
    EXPECT_EQ(ReportOf([] { AddVarToScopeList("left"); }),
              Report("Identifier 'left' is already defined."));
    EXPECT_EQ(ReportOf([] { AddVarToScopeList("tol_left"); }),
              Report("Identifier 'tol_left' is already defined."));
}

TEST_F(SymbolTables, ANameLeavesWithItsBlock) {
    AddVarToScopeList("outer");
    localDefList.back().OpenBlock();
    AddVarToScopeList("inner");
    EXPECT_EQ(Resolve("outer"), "$outer");
    EXPECT_EQ(Resolve("inner"), "$inner");
    EXPECT_EQ(ReportOf([] { AddVarToScopeList("outer"); }),
              Report("Definition 'outer' already exists"))
        << "every block of the scope is searched";
    localDefList.back().OpenBlock();
    EXPECT_EQ(ReportOf([] { AddVarToScopeList("inner"); }),
              Report("Definition 'inner' already exists"));
    localDefList.back().CloseBlock();
    localDefList.back().CloseBlock();
    EXPECT_EQ(Resolve("inner"), NotFound("inner"));
    EXPECT_EQ(ReportOf([] { AddVarToScopeList("inner"); }), "no error");
    EXPECT_EQ(Resolve("outer"), "$outer");
}

TEST_F(SymbolTables, AFunctionBodySeesOnlyItsOwnVariablesAndObjects) {
    AddVarToScopeList("total");
    AddVarToScopeList("obj");
    AddFieldToClassList("field");
    RegisterObject("obj", "foo");
    AddConstToConstList("limit");
    AddFunctionToFuncList("tax");

    OpenScope();
    EXPECT_EQ(Resolve("total"), NotFound("total"));
    EXPECT_EQ(ReportOf([] {
                  MainParse(std::vector<std::string_view>{"this", "\\", "field"});
              }),
              NotFound("field"));
    EXPECT_EQ(Resolve("limit"), "LIMIT") << "constants are global";
    EXPECT_EQ(MainParse(std::vector<std::string_view>{"tax", "(", ")"}), "tax( ) ")
        << "functions are global";
    EXPECT_EQ(ReportOf([] { AddVarToScopeList("total"); }), "no error");
    EXPECT_EQ(Resolve("total"), "$total");
    CloseScope();

    EXPECT_EQ(Resolve("total"), "$total");
    EXPECT_EQ(MainParse(std::vector<std::string_view>{"this", "\\", "field"}), "$this->field");
}

// A closed body leaves its buffers to the next one, and nothing else: neither names, nor
// objects, nor the index a scope with many objects builds.
TEST_F(SymbolTables, AScopeOpenedAfterAClosedOneStartsEmpty) {
    OpenScope();
    AddFieldToClassList("field");
    for (int i = 0; i < 12; ++i) {
        std::string name = "obj" + std::to_string(i);
        AddVarToScopeList(name);
        RegisterObject(name, "foo");
    }
    localDefList.back().OpenBlock();
    AddVarToScopeList("inner");
    CloseScope();

    OpenScope();
    EXPECT_EQ(localDefList.back().NameCount(), 0u);
    EXPECT_TRUE(localObjectList.back().objects.empty());
    EXPECT_FALSE(localObjectList.back().IsIndexed());
    EXPECT_EQ(Resolve("obj3"), NotFound("obj3"));
    EXPECT_EQ(Resolve("inner"), NotFound("inner"));
    EXPECT_FALSE(IsMemberOfScopeObjects("field", MemberKind::kField));
    EXPECT_EQ(ReportOf([] { AddVarToScopeList("obj3"); }), "no error");
    CloseScope();
}

// An object may be registered again from the scope's own list, while that list grows.
TEST_F(SymbolTables, AnObjectRegisteredFromItsOwnScopeKeepsItsNames) {
    RegisterObject("first", "foo");
    for (int i = 0; i < 40; ++i) AddObjectVarToScopeList(localObjectList.back().objects[0]);
    for (const CVariableObject& object : localObjectList.back().objects) {
        EXPECT_EQ(object.objectVar, "first");
        EXPECT_EQ(object.className, "foo");
    }
    EXPECT_TRUE(localObjectList.back().IsIndexed());
}

// Names that share one hash: a forced collision for every name, so that every lookup and
// every removal walks the same run of slots.
HashedName Colliding(const std::string& name) {
    HashedName hashed(name);
    hashed.hash = 7;
    return hashed;
}

TEST(NameTable, FindsEachNameByNumberThroughCollisionsAndGrowth) {
    std::vector<std::string> names;
    for (int i = 0; i < 40; ++i) names.push_back("name" + std::to_string(i));
    for (bool collide : {false, true}) {
        NameTable table;
        for (std::size_t i = 0; i < names.size(); ++i) {
            HashedName name = collide ? Colliding(names[i]) : HashedName(names[i]);
            EXPECT_EQ(table.Find(name), NameTable::kAbsent) << names[i];
            EXPECT_EQ(table.Add(name), i);
            EXPECT_EQ(table.FindOrAdd(name), i) << "a name is held once";
        }
        for (std::size_t i = 0; i < names.size(); ++i) {
            HashedName name = collide ? Colliding(names[i]) : HashedName(names[i]);
            EXPECT_EQ(table.Find(name), i) << names[i];
            EXPECT_EQ(table.Name(table.Find(name)), names[i]);
        }
    }
}

TEST(NameTable, TellsWhetherEveryNameStartsLikeAWord) {
    NameTable table;
    for (const char* name : {"a", "Z9", "_x"}) table.Add(HashedName(name));
    EXPECT_TRUE(table.HoldsOnlyWords());
    for (const char* name : {"5", "+"}) {
        table.Add(HashedName(name));
        EXPECT_FALSE(table.HoldsOnlyWords()) << name;
    }
    table.Truncate(4);
    EXPECT_FALSE(table.HoldsOnlyWords());
    table.Truncate(3);
    EXPECT_TRUE(table.HoldsOnlyWords()) << "the names that start otherwise have left";
}

TEST(NameTable, TruncatingRemovesTheLatestNamesAndKeepsTheOthersReachable) {
    std::vector<std::string> names;
    for (int i = 0; i < 30; ++i) names.push_back("n" + std::to_string(i));
    NameTable table;
    for (const std::string& name : names) table.Add(Colliding(name));
    table.Truncate(12);
    EXPECT_EQ(table.Size(), 12u);
    for (std::size_t i = 0; i < names.size(); ++i) {
        std::uint32_t expected = i < 12 ? static_cast<std::uint32_t>(i) : NameTable::kAbsent;
        EXPECT_EQ(table.Find(Colliding(names[i])), expected) << names[i];
    }
    EXPECT_EQ(table.Add(Colliding("n20")), 12u) << "a removed name comes back as a new one";
    EXPECT_EQ(table.Name(12), "n20");
    table.Clear();
    EXPECT_EQ(table.Size(), 0u);
    EXPECT_EQ(table.Find(Colliding("n0")), NameTable::kAbsent);
}

}  // namespace
