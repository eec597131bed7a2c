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

using Registration = void (SymbolTables::*)(const Name&);

struct RegistrationCase {
    const char* operation;
    Registration add;
    std::string duplicateMessage;  // with NAME standing for the name
};

const RegistrationCase kRegistrations[] = {
    {"AddFunctionToFuncList", &SymbolTables::RegisterFunction, "Function 'NAME' already exists"},
    {"AddConstToConstList", &SymbolTables::RegisterConstant,
     "Constant definition 'NAME' already exists"},
    {"AddVarToScopeList", &SymbolTables::RegisterVariable, "Definition 'NAME' already exists"},
    {"AddFieldToClassList", &SymbolTables::RegisterField, "Definition 'NAME' already exists"},
    {"AddMethodToClassList", &SymbolTables::RegisterMethod, "Definition 'NAME' already exists"},
    {"AddConstToClassList", &SymbolTables::RegisterClassConstant,
     "Definition 'NAME' already exists"},
};

std::string Named(std::string message, const std::string& name) {
    return message.replace(message.find("NAME"), 4, name);
}

std::string Reserved(const std::string& name) {
    return "This is a reserved PHP identifier '" + name + "', use another identifier";
}

class SymbolTablesTest : public TranslatorTablesTest {
protected:
    SymbolTablesTest() { Symbols().RegisterClass(NameOf("foo")); }
    // Tables of its own for each registration: a function and a variable never share a name.
    void Fresh() {
        Renew();
        Symbols().RegisterClass(NameOf("foo"));
    }
    void Add(const RegistrationCase& c, const std::string& name) {
        (Symbols().*c.add)(NameOf(name));
    }
    std::vector<std::string> Members(std::size_t type, MemberKind kind) {
        return Texts(Symbols().classes[type].members[static_cast<int>(kind)]);
    }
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
        for (int kind = 0; kind < 3; ++kind) {
            EXPECT_EQ(Symbols().classes.back().members[kind], before.members[kind]) << c.operation;
        }
        EXPECT_EQ(Symbols().variableScopes.back().NameCount(), names) << c.operation;
    }
}

// A reserved word already in a table, put there past the checks: the reserved word is
// reported, not the duplicate.
TEST_F(SymbolTablesTest, TheReservedWordIsReportedBeforeTheDuplicate) {
    Symbols().functions.Add(Number("echo"));
    Symbols().constants.Add(Number("echo"));
    Symbols().CurrentScope().Add(Number("echo"));
    for (const RegistrationCase& c : kRegistrations) {
        EXPECT_EQ(ReportOf([&] { Add(c, "echo"); }), Report(Reserved("echo"))) << c.operation;
    }
}

TEST_F(SymbolTablesTest, ClassMembersAreDuplicatesOnlyWithinTheirOwnListAndClass) {
    Symbols().RegisterField(NameOf("run"));
    Symbols().RegisterMethod(NameOf("run"));
    Symbols().RegisterClassConstant(NameOf("run"));
    Symbols().RegisterClass(NameOf("bar"));
    Symbols().RegisterField(NameOf("run"));
    EXPECT_EQ(Members(0, MemberKind::kField), std::vector<std::string>{"run"});
    EXPECT_EQ(Members(0, MemberKind::kMethod), std::vector<std::string>{"run"});
    EXPECT_EQ(Members(1, MemberKind::kField), std::vector<std::string>{"run"});
    EXPECT_EQ(ReportOf([&] { Symbols().RegisterField(NameOf("run")); }),
              Report("Definition 'run' already exists"));
}

TEST_F(SymbolTablesTest, ObjectVariablesAreAddedToTheCurrentObjectScopeWithoutChecks) {
    Symbols().RegisterObject(Object("obj", "foo"));
    Symbols().RegisterObject(Object("obj", "foo"));
    ASSERT_EQ(Symbols().objectScopes.back().objects.size(), 2u);
    const ObjectVariable& object = Symbols().objectScopes.back().objects[1];
    EXPECT_EQ(Texts({object.variable, object.className}), (std::vector<std::string>{"obj", "foo"}));
}

// Members reach the scope whether the object or the member is registered first, also for a
// class declared after its object, and only for the kind they were registered as.
TEST_F(SymbolTablesTest, AMemberIsKnownOnceAnObjectOfAnOwningClassIsInScope) {
    Symbols().RegisterField(NameOf("early"));
    Symbols().RegisterObject(Object("obj", "later"));
    EXPECT_FALSE(Symbols().IsMemberOfScopeObjects(Number("early"), MemberKind::kField));
    Symbols().RegisterObject(Object("obj", "foo"));
    EXPECT_TRUE(Symbols().IsMemberOfScopeObjects(Number("early"), MemberKind::kField));
    Symbols().RegisterMethod(NameOf("added"));
    EXPECT_TRUE(Symbols().IsMemberOfScopeObjects(Number("added"), MemberKind::kMethod));
    EXPECT_FALSE(Symbols().IsMemberOfScopeObjects(Number("added"), MemberKind::kConst));
    Symbols().RegisterClass(NameOf("later"));
    Symbols().RegisterClassConstant(NameOf("limit"));
    Symbols().RegisterClass(NameOf("other"));
    Symbols().RegisterField(NameOf("unseen"));
    EXPECT_TRUE(Symbols().IsMemberOfScopeObjects(Number("limit"), MemberKind::kConst));
    EXPECT_FALSE(Symbols().IsMemberOfScopeObjects(Number("unseen"), MemberKind::kField));
    Symbols().OpenScope();
    EXPECT_FALSE(Symbols().IsMemberOfScopeObjects(Number("early"), MemberKind::kField));
    Symbols().CloseScope();
}

TEST_F(SymbolTablesTest, IsDefinedForNamesThatCannotBeDeclared) {
    Symbols().RegisterFunction(NameOf("tax"));
    Symbols().RegisterFunction(NameOf("tol_sqrt"));
    Symbols().RegisterVariable(NameOf("total"));
    Symbols().RegisterConstant(NameOf("limit"));
    Symbols().RegisterField(NameOf("field"));
    const std::pair<std::string, bool> cases[] = {
        {"1abc", true},     {".x", true},     {"+x", true},       {"~", true},
        {"include", true},  {"print", true},  {"spare54", true},  {"last", false},
        {"foo", true},      {"tax", true},    {"tol_sqrt", true}, {"sqrt", true},
        {"tol_tax", false}, {"total", false}, {"limit", false},   {"field", false},
        {"fresh", false},   {"echo", false},  {"Print", false},
    };
    for (const auto& [name, defined] : cases) {
        EXPECT_EQ(Symbols().IsDefined(NameOf(name)), defined) << name;
    }
}

// Expressions write such a name with its "$", so the function could never be called.
TEST_F(SymbolTablesTest, AFunctionAndAVariableNeverShareAName) {
    Symbols().RegisterVariable(NameOf("v"));
    EXPECT_FALSE(Symbols().IsDefined(NameOf("v")));
    EXPECT_EQ(ReportOf([&] { Symbols().RegisterFunction(NameOf("v")); }),
              Report("Identifier 'v' is already defined."));
    Symbols().RegisterFunction(NameOf("f"));
    EXPECT_EQ(ReportOf([&] { Symbols().RegisterVariable(NameOf("f")); }),
              Report("Identifier 'f' is already defined."));
}

// "this" is PHP's object inside a method: refused everywhere but as the method's own.
TEST_F(SymbolTablesTest, ThisIsRefusedAsAUserName) {
    for (const RegistrationCase& c : kRegistrations) {
        EXPECT_EQ(ReportOf([&] { Add(c, "this"); }), Report(Reserved("this"))) << c.operation;
    }
    EXPECT_EQ(ReportOf([&] { Symbols().RegisterClass(NameOf("this")); }), Report(Reserved("this")));
    Symbols().OpenScope();
    Symbols().RegisterObject(Object("this", "foo"));
    EXPECT_EQ(ReportOf([&] { Symbols().RegisterVariable(NameOf("this")); }), "no error");
}

// Expressions would write such a variable as the library function, so it is refused also where
// no declaration test runs (parameters, loop variables).
TEST_F(SymbolTablesTest, AVariableCannotTakeTheNameOfALibraryFunction) {
    Symbols().RegisterFunction(NameOf("tol_left"));
    EXPECT_EQ(ReportOf([&] { Symbols().RegisterVariable(NameOf("left")); }),
              Report("Identifier 'left' is already defined."));
    EXPECT_EQ(ReportOf([&] { Symbols().RegisterVariable(NameOf("tol_left")); }),
              Report("Identifier 'tol_left' is already defined."));
}

TEST_F(SymbolTablesTest, ANameLeavesWithItsBlock) {
    Symbols().RegisterVariable(NameOf("outer"));
    Symbols().variableScopes.back().OpenBlock();
    Symbols().RegisterVariable(NameOf("inner"));
    EXPECT_EQ(Resolve("outer"), "$outer");
    EXPECT_EQ(Resolve("inner"), "$inner");
    EXPECT_EQ(ReportOf([&] { Symbols().RegisterVariable(NameOf("outer")); }),
              Report("Definition 'outer' already exists"))
        << "every block of the scope is searched";
    Symbols().variableScopes.back().OpenBlock();
    EXPECT_EQ(ReportOf([&] { Symbols().RegisterVariable(NameOf("inner")); }),
              Report("Definition 'inner' already exists"));
    Symbols().variableScopes.back().CloseBlock();
    Symbols().variableScopes.back().CloseBlock();
    EXPECT_EQ(Resolve("inner"), NotFound("inner"));
    EXPECT_EQ(ReportOf([&] { Symbols().RegisterVariable(NameOf("inner")); }), "no error");
    EXPECT_EQ(Resolve("outer"), "$outer");
}

TEST_F(SymbolTablesTest, AFunctionBodySeesOnlyItsOwnVariablesAndObjects) {
    Symbols().RegisterVariable(NameOf("total"));
    Symbols().RegisterVariable(NameOf("obj"));
    Symbols().RegisterField(NameOf("field"));
    Symbols().RegisterObject(Object("obj", "foo"));
    Symbols().RegisterConstant(NameOf("limit"));
    Symbols().RegisterFunction(NameOf("tax"));

    Symbols().OpenScope();
    EXPECT_EQ(Resolve("total"), NotFound("total"));
    EXPECT_EQ(ReportOf([&] {
                  Parse(std::vector<Token>{"this", "\\", "field"});
              }),
              NotFound("field"));
    EXPECT_EQ(Resolve("limit"), "LIMIT") << "constants are global";
    EXPECT_EQ(Parse(std::vector<Token>{"tax", "(", ")"}), "tax( ) ") << "functions are global";
    EXPECT_EQ(ReportOf([&] { Symbols().RegisterVariable(NameOf("total")); }), "no error");
    EXPECT_EQ(Resolve("total"), "$total");
    Symbols().CloseScope();

    EXPECT_EQ(Resolve("total"), "$total");
    EXPECT_EQ(Parse(std::vector<Token>{"this", "\\", "field"}), "$this->field");
}

// A closed body leaves its buffers to the next one, and nothing else: neither names, nor
// objects, nor the index a scope with many objects builds.
TEST_F(SymbolTablesTest, AScopeOpenedAfterAClosedOneStartsEmpty) {
    Symbols().OpenScope();
    Symbols().RegisterField(NameOf("field"));
    for (int i = 0; i < 12; ++i) {
        std::string name = "obj" + std::to_string(i);
        Symbols().RegisterVariable(NameOf(name));
        Symbols().RegisterObject(Object(name, "foo"));
    }
    Symbols().variableScopes.back().OpenBlock();
    Symbols().RegisterVariable(NameOf("inner"));
    Symbols().CloseScope();

    Symbols().OpenScope();
    EXPECT_EQ(Symbols().variableScopes.back().NameCount(), 0u);
    EXPECT_TRUE(Symbols().objectScopes.back().objects.empty());
    EXPECT_FALSE(Symbols().objectScopes.back().IsIndexed());
    EXPECT_EQ(Resolve("obj3"), NotFound("obj3"));
    EXPECT_EQ(Resolve("inner"), NotFound("inner"));
    EXPECT_FALSE(Symbols().IsMemberOfScopeObjects(Number("field"), MemberKind::kField));
    EXPECT_EQ(ReportOf([&] { Symbols().RegisterVariable(NameOf("obj3")); }), "no error");
    Symbols().CloseScope();
}

// An object may be registered again from the scope's own list, while that list grows.
TEST_F(SymbolTablesTest, AnObjectRegisteredFromItsOwnScopeKeepsItsNames) {
    Symbols().RegisterObject(Object("first", "foo"));
    for (int i = 0; i < 40; ++i) Symbols().RegisterObject(Symbols().objectScopes.back().objects[0]);
    for (const ObjectVariable& object : Symbols().objectScopes.back().objects) {
        EXPECT_EQ(Texts({object.variable, object.className}),
                  (std::vector<std::string>{"first", "foo"}));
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

// Short names, and long ones that share their first eight bytes, so that the bytes past them
// decide.
TEST(NameTable, FindsEachNameByNumberThroughCollisionsAndGrowth) {
    std::vector<std::string> names;
    for (int i = 0; i < 40; ++i) names.push_back("name" + std::to_string(i));
    for (int i = 0; i < 20; ++i) names.push_back("longname" + std::to_string(i) + "_x");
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

// The lexer hashes a word where it stands in its padded line, piece by piece; the name is the
// one that its text alone hashes to, whatever its length and whatever follows it.
TEST(NameTable, FindsANameHashedInItsPaddedLineAsHashedFromItsText) {
    NameTable table;
    std::vector<std::string> names;
    for (std::size_t length = 1; length <= 25; ++length) {
        names.push_back(std::string(length, 'a') + "z");
        table.Add(HashedName(names.back()));
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        std::string line = names[i] + "xyz" + std::string(8, 'q');
        std::string_view name(line.data(), names[i].size());
        EXPECT_EQ(table.Find(HashedPaddedName(name)), i) << names[i];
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
}

// A map by name number: values of the names held, kAbsent for any other number (kAbsent
// itself included), the latest names removed first, and emptied for reuse.
TEST(NumberMap, HoldsValuesByNumberAndLetsTheLatestNamesGo) {
    NumberMap map;
    EXPECT_EQ(map.Find(3), NumberMap::kAbsent);
    const std::uint32_t names[] = {40, 3, 1000, 7};
    for (std::uint32_t i = 0; i < 4; ++i) map.Add(names[i], i * 10);
    for (std::uint32_t i = 0; i < 4; ++i) EXPECT_EQ(map.Find(names[i]), i * 10) << names[i];
    EXPECT_FALSE(map.Contains(4));
    EXPECT_FALSE(map.Contains(NumberMap::kAbsent));
    map.Truncate(2);
    EXPECT_EQ(map.Names(), (std::vector<std::uint32_t>{40, 3}));
    EXPECT_FALSE(map.Contains(1000));
    EXPECT_FALSE(map.Contains(7));
    EXPECT_TRUE(map.Contains(3));
    map.Add(7, 1);
    EXPECT_EQ(map.Find(7), 1u) << "a name that left comes back with its new value";
    map.Clear();
    EXPECT_EQ(map.Size(), 0u);
    for (std::uint32_t name : names) EXPECT_FALSE(map.Contains(name)) << name;
}

}  // namespace
