// Symbol tables: the registration checks and their messages in order (reserved PHP word, then
// duplicate), the definition test, and the discipline of scopes and blocks as the expression
// translator sees it, and the name table beneath the scopes.
#include "engine/symbols.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/expression.h"
#include "engine/word_lists.h"
#include "lexer/name_table.h"
#include "test_support.h"

namespace {

using Registration = void (SymbolTables::*)(std::string_view);

struct RegistrationCase {
    const char* operation;
    Registration add;
    std::string duplicateMessage;  // with NAME standing for the name
};

const RegistrationCase kRegistrations[] = {
    {"AddFunctionToFuncList", &SymbolTables::AddFunctionToFuncList,
     "Function 'NAME' already exists"},
    {"AddConstToConstList", &SymbolTables::AddConstToConstList,
     "Constant definition 'NAME' already exists"},
    {"AddVarToScopeList", &SymbolTables::AddVarToScopeList, "Definition 'NAME' already exists"},
    {"AddFieldToClassList", &SymbolTables::AddFieldToClassList, "Definition 'NAME' already exists"},
    {"AddMethodToClassList", &SymbolTables::AddMethodToClassList,
     "Definition 'NAME' already exists"},
    {"AddConstToClassList", &SymbolTables::AddConstToClassList, "Definition 'NAME' already exists"},
};

std::string Named(std::string message, const std::string& name) {
    return message.replace(message.find("NAME"), 4, name);
}

std::string Reserved(const std::string& name) {
    return "This is a reserved PHP identifier '" + name + "', use another identifier";
}

std::string NotFound(const std::string& name) { return Report("Identifier not found - " + name); }

class SymbolTablesTest : public TranslatorTablesTest {
protected:
    SymbolTablesTest() { Symbols().AddClass("foo"); }
    // Tables of its own for each registration: a function and a variable never share a name.
    void Fresh() {
        Renew();
        Symbols().AddClass("foo");
    }
    void Add(const RegistrationCase& c, const std::string& name) { (Symbols().*c.add)(name); }
    // Translates one identifier, or gives the report that ends the translation.
    std::string Resolve(const std::string& name) {
        std::string php;
        std::string report =
            ReportOf([&] { php = MainParse(Run(), std::vector<Token>{Token(name)}); });
        return report == "no error" ? php : report;
    }
    std::string Parse(std::vector<Token> tokens) { return MainParse(Run(), tokens); }
};

TEST_F(SymbolTablesTest, EveryRegistrationRejectsReservedPhpWordsExactly) {
    for (const RegistrationCase& c : kRegistrations) {
        Fresh();
        EXPECT_EQ(ReportOf([&] { Add(c, "echo"); }), Report(Reserved("echo"))) << c.operation;
        EXPECT_EQ(ReportOf([&] { Add(c, "List"); }), Report(Reserved("List"))) << c.operation;
        EXPECT_EQ(ReportOf([&] { Add(c, "list"); }), "no error") << c.operation;
    }
}

TEST_F(SymbolTablesTest, EveryRegistrationRejectsADuplicateAndChangesNothing) {
    for (const RegistrationCase& c : kRegistrations) {
        Fresh();
        ASSERT_EQ(ReportOf([&] { Add(c, "twice"); }), "no error") << c.operation;
        const ClassRecord before = Symbols().classes.back();
        const std::size_t names = Symbols().variableScopes.back().NameCount();
        EXPECT_EQ(ReportOf([&] { Add(c, "twice"); }), Report(Named(c.duplicateMessage, "twice")))
            << c.operation;
        EXPECT_EQ(Symbols().classes.back().fields, before.fields) << c.operation;
        EXPECT_EQ(Symbols().classes.back().methods, before.methods) << c.operation;
        EXPECT_EQ(Symbols().classes.back().consts, before.consts) << c.operation;
        EXPECT_EQ(Symbols().variableScopes.back().NameCount(), names) << c.operation;
    }
}

// A reserved word already in a table, put there past the checks: the reserved word is
// reported, not the duplicate.
TEST_F(SymbolTablesTest, TheReservedWordIsReportedBeforeTheDuplicate) {
    Symbols().functions.AddVarLeaf("echo");
    Symbols().constants.AddVarLeaf("echo");
    Symbols().CurrentScope().AddVarLeaf("echo");
    for (const RegistrationCase& c : kRegistrations) {
        EXPECT_EQ(ReportOf([&] { Add(c, "echo"); }), Report(Reserved("echo"))) << c.operation;
    }
}

TEST_F(SymbolTablesTest, ClassMembersAreDuplicatesOnlyWithinTheirOwnListAndClass) {
    Symbols().AddFieldToClassList("run");
    Symbols().AddMethodToClassList("run");
    Symbols().AddConstToClassList("run");
    Symbols().AddClass("bar");
    Symbols().AddFieldToClassList("run");
    EXPECT_EQ(Symbols().classes[0].fields, std::vector<std::string>{"run"});
    EXPECT_EQ(Symbols().classes[0].methods, std::vector<std::string>{"run"});
    EXPECT_EQ(Symbols().classes[1].fields, std::vector<std::string>{"run"});
    EXPECT_EQ(ReportOf([&] { Symbols().AddFieldToClassList("run"); }),
              Report("Definition 'run' already exists"));
}

TEST_F(SymbolTablesTest, ObjectVariablesAreAddedToTheCurrentObjectScopeWithoutChecks) {
    Symbols().RegisterObject("obj", "foo");
    Symbols().RegisterObject("obj", "foo");
    ASSERT_EQ(Symbols().objectScopes.back().objects.size(), 2u);
    EXPECT_EQ(Symbols().objectScopes.back().objects[1].objectVar, "obj");
    EXPECT_EQ(Symbols().objectScopes.back().objects[1].className, "foo");
}

// Members reach the scope whether the object or the member is registered first, also for a
// class declared after its object, and only for the kind they were registered as.
TEST_F(SymbolTablesTest, AMemberIsKnownOnceAnObjectOfAnOwningClassIsInScope) {
    Symbols().AddFieldToClassList("early");
    Symbols().RegisterObject("obj", "later");
    EXPECT_FALSE(Symbols().IsMemberOfScopeObjects("early", MemberKind::kField));
    Symbols().RegisterObject("obj", "foo");
    EXPECT_TRUE(Symbols().IsMemberOfScopeObjects("early", MemberKind::kField));
    Symbols().AddMethodToClassList("added");
    EXPECT_TRUE(Symbols().IsMemberOfScopeObjects("added", MemberKind::kMethod));
    EXPECT_FALSE(Symbols().IsMemberOfScopeObjects("added", MemberKind::kConst));
    Symbols().AddClass("later");
    Symbols().AddConstToClassList("limit");
    Symbols().AddClass("other");
    Symbols().AddFieldToClassList("unseen");
    EXPECT_TRUE(Symbols().IsMemberOfScopeObjects("limit", MemberKind::kConst));
    EXPECT_FALSE(Symbols().IsMemberOfScopeObjects("unseen", MemberKind::kField));
    Symbols().OpenScope();
    EXPECT_FALSE(Symbols().IsMemberOfScopeObjects("early", MemberKind::kField));
    Symbols().CloseScope();
}

TEST_F(SymbolTablesTest, IsDefinedForNamesThatCannotBeDeclared) {
    Symbols().AddFunctionToFuncList("tax");
    Symbols().AddFunctionToFuncList("tol_sqrt");
    Symbols().AddVarToScopeList("total");
    Symbols().AddConstToConstList("limit");
    Symbols().AddFieldToClassList("field");
    const std::pair<std::string, bool> cases[] = {
        {"1abc", true},     {".x", true},     {"+x", true},       {"~", true},
        {"include", true},  {"print", true},  {"spare54", true},  {"last", false},
        {"foo", true},      {"tax", true},    {"tol_sqrt", true}, {"sqrt", true},
        {"tol_tax", false}, {"total", false}, {"limit", false},   {"field", false},
        {"fresh", false},   {"echo", false},  {"Print", false},
    };
    for (const auto& [name, defined] : cases) {
        EXPECT_EQ(Symbols().IsDefined(name), defined) << name;
    }
}

// Expressions write such a name with its "$", so the function could never be called.
TEST_F(SymbolTablesTest, AFunctionAndAVariableNeverShareAName) {
    Symbols().AddVarToScopeList("v");
    EXPECT_FALSE(Symbols().IsDefined("v"));
    EXPECT_EQ(ReportOf([&] { Symbols().AddFunctionToFuncList("v"); }),
              Report("Identifier 'v' is already defined."));
    Symbols().AddFunctionToFuncList("f");
    EXPECT_EQ(ReportOf([&] { Symbols().AddVarToScopeList("f"); }),
              Report("Identifier 'f' is already defined."));
}

// "this" is PHP's object inside a method: refused everywhere but as the method's own.
TEST_F(SymbolTablesTest, ThisIsRefusedAsAUserName) {
    for (const RegistrationCase& c : kRegistrations) {
        EXPECT_EQ(ReportOf([&] { Add(c, "this"); }), Report(Reserved("this"))) << c.operation;
    }
    EXPECT_EQ(ReportOf([&] { Symbols().AddClass("this"); }), Report(Reserved("this")));
    Symbols().OpenScope();
    Symbols().AddObjectVarToScopeList(ObjectVariable{"foo", "this"});
    EXPECT_EQ(ReportOf([&] { Symbols().AddVarToScopeList("this"); }), "no error");
}

// Expressions would write such a variable as the library function, so it is refused also where
// no declaration test runs (parameters, loop variables).
TEST_F(SymbolTablesTest, AVariableCannotTakeTheNameOfALibraryFunction) {
    Symbols().AddFunctionToFuncList("tol_left");
    EXPECT_EQ(ReportOf([&] { Symbols().AddVarToScopeList("left"); }),
              Report("Identifier 'left' is already defined."));
    EXPECT_EQ(ReportOf([&] { Symbols().AddVarToScopeList("tol_left"); }),
              Report("Identifier 'tol_left' is already defined."));
}

TEST_F(SymbolTablesTest, ANameLeavesWithItsBlock) {
    Symbols().AddVarToScopeList("outer");
    Symbols().variableScopes.back().OpenBlock();
    Symbols().AddVarToScopeList("inner");
    EXPECT_EQ(Resolve("outer"), "$outer");
    EXPECT_EQ(Resolve("inner"), "$inner");
    EXPECT_EQ(ReportOf([&] { Symbols().AddVarToScopeList("outer"); }),
              Report("Definition 'outer' already exists"))
        << "every block of the scope is searched";
    Symbols().variableScopes.back().OpenBlock();
    EXPECT_EQ(ReportOf([&] { Symbols().AddVarToScopeList("inner"); }),
              Report("Definition 'inner' already exists"));
    Symbols().variableScopes.back().CloseBlock();
    Symbols().variableScopes.back().CloseBlock();
    EXPECT_EQ(Resolve("inner"), NotFound("inner"));
    EXPECT_EQ(ReportOf([&] { Symbols().AddVarToScopeList("inner"); }), "no error");
    EXPECT_EQ(Resolve("outer"), "$outer");
}

TEST_F(SymbolTablesTest, AFunctionBodySeesOnlyItsOwnVariablesAndObjects) {
    Symbols().AddVarToScopeList("total");
    Symbols().AddVarToScopeList("obj");
    Symbols().AddFieldToClassList("field");
    Symbols().RegisterObject("obj", "foo");
    Symbols().AddConstToConstList("limit");
    Symbols().AddFunctionToFuncList("tax");

    Symbols().OpenScope();
    EXPECT_EQ(Resolve("total"), NotFound("total"));
    EXPECT_EQ(ReportOf([&] {
                  Parse(std::vector<Token>{"this", "\\", "field"});
              }),
              NotFound("field"));
    EXPECT_EQ(Resolve("limit"), "LIMIT") << "constants are global";
    EXPECT_EQ(Parse(std::vector<Token>{"tax", "(", ")"}), "tax( ) ") << "functions are global";
    EXPECT_EQ(ReportOf([&] { Symbols().AddVarToScopeList("total"); }), "no error");
    EXPECT_EQ(Resolve("total"), "$total");
    Symbols().CloseScope();

    EXPECT_EQ(Resolve("total"), "$total");
    EXPECT_EQ(Parse(std::vector<Token>{"this", "\\", "field"}), "$this->field");
}

// A closed body leaves its buffers to the next one, and nothing else: neither names, nor
// objects, nor the index a scope with many objects builds.
TEST_F(SymbolTablesTest, AScopeOpenedAfterAClosedOneStartsEmpty) {
    Symbols().OpenScope();
    Symbols().AddFieldToClassList("field");
    for (int i = 0; i < 12; ++i) {
        std::string name = "obj" + std::to_string(i);
        Symbols().AddVarToScopeList(name);
        Symbols().RegisterObject(name, "foo");
    }
    Symbols().variableScopes.back().OpenBlock();
    Symbols().AddVarToScopeList("inner");
    Symbols().CloseScope();

    Symbols().OpenScope();
    EXPECT_EQ(Symbols().variableScopes.back().NameCount(), 0u);
    EXPECT_TRUE(Symbols().objectScopes.back().objects.empty());
    EXPECT_FALSE(Symbols().objectScopes.back().IsIndexed());
    EXPECT_EQ(Resolve("obj3"), NotFound("obj3"));
    EXPECT_EQ(Resolve("inner"), NotFound("inner"));
    EXPECT_FALSE(Symbols().IsMemberOfScopeObjects("field", MemberKind::kField));
    EXPECT_EQ(ReportOf([&] { Symbols().AddVarToScopeList("obj3"); }), "no error");
    Symbols().CloseScope();
}

// An object may be registered again from the scope's own list, while that list grows.
TEST_F(SymbolTablesTest, AnObjectRegisteredFromItsOwnScopeKeepsItsNames) {
    Symbols().RegisterObject("first", "foo");
    for (int i = 0; i < 40; ++i)
        Symbols().AddObjectVarToScopeList(Symbols().objectScopes.back().objects[0]);
    for (const ObjectVariable& object : Symbols().objectScopes.back().objects) {
        EXPECT_EQ(object.objectVar, "first");
        EXPECT_EQ(object.className, "foo");
    }
    EXPECT_TRUE(Symbols().objectScopes.back().IsIndexed());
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

namespace {

// Known words through growth and through hashes that collide: a word's number is its first
// arrival, any other word is absent, also one whose hash is a known word's.
TEST(WordIndex, FindsKnownWordsOnlyThroughGrowthAndCollisions) {
    WordIndex index;
    std::vector<std::string> words;
    for (int i = 0; i < 100; ++i) words.push_back("w" + std::to_string(i));
    for (std::size_t i = 0; i < words.size(); ++i) {
        HashedName word = i % 2 == 0 ? HashedName(words[i]) : Colliding(words[i]);
        EXPECT_EQ(index.Add(word), i);
        EXPECT_EQ(index.Add(word), i) << "added twice";
    }
    for (std::size_t i = 0; i < words.size(); ++i) {
        HashedName word = i % 2 == 0 ? HashedName(words[i]) : Colliding(words[i]);
        EXPECT_EQ(index.Find(word), i) << words[i];
    }
    EXPECT_EQ(index.Find(HashedName("w100")), NameTable::kAbsent);
    EXPECT_EQ(index.Find(Colliding("other")), NameTable::kAbsent);
    EXPECT_EQ(WordIndex().Find(HashedName("w0")), NameTable::kAbsent);
}

}  // namespace
