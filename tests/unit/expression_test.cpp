// Expression translation: source lines lexed as the frame lexes a statement and translated
// against a fixed set of names (variables total, price, a, b, x and obj; constant limit;
// function tax; library function tol_sqrt; type foo with field field, method run and
// constant max; obj an object of foo). The order in which a name is resolved, members,
// comments, "as" and the reports.
#include "engine/expression.h"

#include <gtest/gtest.h>

#include "engine/symbols.h"
#include "lexer/lexer.h"
#include "test_support.h"

namespace {

struct ExpressionCase {
    std::string source;
    std::string php;
};

class Expressions : public TranslatorTablesTest {
protected:
    Expressions() { DeclareNames(); }

    void DeclareNames() {
        SymbolTables& symbols = Symbols();
        for (const char* name : {"total", "price", "a", "b", "x", "obj"}) {
            symbols.RegisterVariable(NameOf(name));
        }
        symbols.RegisterConstant(NameOf("limit"));
        symbols.RegisterFunction(NameOf("tax"));
        symbols.RegisterFunction(NameOf("tol_sqrt"));
        symbols.RegisterClass(NameOf("foo"));
        symbols.RegisterField(NameOf("field"));
        symbols.RegisterMethod(NameOf("run"));
        symbols.RegisterClassConstant(NameOf("max"));
        symbols.RegisterObject(Object("obj", "foo"));
    }

    // The translation of source, or the report that ended it.
    std::string Translate(const std::string& source) {
        Lexer lexer;
        lexer.LexLine(source, true, false);
        std::string php;
        std::string report = ReportOf([&] { php = MainParse(Run(), lexer.tokens); });
        return report == "no error" ? php : report;
    }

    void ExpectAll(const std::vector<ExpressionCase>& cases) {
        for (const ExpressionCase& c : cases) EXPECT_EQ(Translate(c.source), c.php) << c.source;
    }
};

TEST_F(Expressions, TranslatesTheWorkedExamples) {
    ExpectAll({
        {"total = price * 2 + tax(price)", "$total= $price* 2 + tax( $price) "},
        {"a==b", "$a==$b"},
        {"1==b", "1 == $b"},
        {"a && b", "$a&& $b"},
        {"a===b", "$a=== $b"},
        {"x = limit", "$x= LIMIT"},
        {"sqrt(x)", "tol_sqrt( $x) "},
        {"obj\\field", "$obj->field"},
        {"obj\\run()", "$obj->run( ) "},
        {"foo:max", "foo::MAX"},
        {"this\\field", "$this->field"},
        {"x=-1", "$x=- 1 "},
    });
}

TEST_F(Expressions, RewritesOperatorsAndSpacesThemByTheirRules) {
    ExpectAll({
        {"", ""},
        {"a != b", "$a!=$b"},
        {"1 != b", "1 != $b"},
        {"a!==b", "$a!== $b"},
        {"(a) == b", "( $a) == $b"},
        {"a & b", "$a. $b"},
        {"\"a\" & \"b\"", "\"a\". \"b\""},
        {"a & & b", "$a&& $b"},
        {"tax(a & array(1))", "tax( $a,array( 1 ) ) "},
        {"a | b", "$a| $b"},
        {"a || b", "$a|| $b"},
        {"a <> b", "$a<> $b"},
        {"(a + 1.5) / .5", "( $a+ 1.5 ) / .5 "},
        {"x = \"It's ~q~b\"", "$x= \"It's \\\"<br />\""},
        {"this", "$this"},
        {"print(true)", "print( true) "},
        {"last", "last"},
        {"foo", "foo"},
    });
}

TEST_F(Expressions, WritesNumbersWithoutLeadingZerosAndSignedComparisonsStrictly) {
    ExpectAll({
        {"007.5 + 010", "7.5 + 10 "},
        {"0 + 0.5 + .5", "0 + 0.5 + .5 "},
        {"a===-1", "$a=== - 1 "},
        {"a!==+b", "$a!== + $b"},
        {"a ==+1", "$a==+ 1 "},
    });
}

TEST_F(Expressions, ResolvesANameByItsLastMatchingKind) {
    Symbols().RegisterVariable(NameOf("print"));  // a keyword
    Symbols().RegisterConstant(NameOf("b"));      // b is a variable too
    // Variables that are functions, or whose "tol_" form is one: states that registration
    // refuses, set up directly.
    Symbols().RegisterFunction(NameOf("twin"));
    Symbols().CurrentScope().Add(Number("twin"));
    Symbols().CurrentScope().Add(Number("sqrt"));
    Symbols().RegisterFunction(NameOf("tol_cube"));
    Symbols().CurrentScope().Add(Number("tol_cube"));
    ExpectAll({
        {"print", "$print"},
        {"twin", "$twin"},
        {"b", "$b"},
        {"sqrt()", "tol_sqrt( ) "},
        {"cube", "$tol_cube"},
        {"limit", "LIMIT"},
    });
}

// Numbers and operators are looked up only while some table holds a name that does not start
// like a word; these are states that registration refuses or that no one writes, set up here.
TEST_F(Expressions, NumbersAndOperatorsAreFoundOnlyWhenATableHoldsThem) {
    EXPECT_EQ(Translate("7 + 1"), "7 + 1 ");
    Symbols().RegisterFunction(NameOf("tol_7"));
    EXPECT_EQ(Translate("7() + 1"), "tol_7( ) + 1 ");
    EXPECT_EQ(Translate("1 + 7"), Report("Unexpected end of line"));
    Symbols().CurrentScope().Add(Number("+"));
    EXPECT_EQ(Translate("1 + 1"), Report("Unexpected '+' token")) << "written as a variable";
}

// A handler's line holds text before the expression: the PHP follows it, and only what the
// expression added counts as its code.
TEST_F(Expressions, AppendsToALineThatHoldsTextAlready) {
    Lexer lexer;
    lexer.LexLine("a + limit ' note", true, false);
    TextBuffer line;
    line.Append("echo ");
    EXPECT_EQ(AppendExpressionCode(Run(), line, lexer.tokens), "");
    EXPECT_EQ(line.View(), "echo $a+ LIMIT");
    lexer.LexLine("' note", true, false);
    line.Clear();
    line.Append("while (");
    EXPECT_EQ(ReportOf([&] { AppendRequiredExpression(Run(), line, lexer.tokens); }),
              Report("Unexpected end of line"));
}

TEST_F(Expressions, TheFirstRegisteredFunctionFormDecides) {
    Symbols().RegisterFunction(NameOf("tol_half"));
    Symbols().RegisterFunction(NameOf("half"));
    Symbols().RegisterFunction(NameOf("double"));
    Symbols().RegisterFunction(NameOf("tol_double"));
    ExpectAll({{"half()", "tol_half( ) "}, {"double()", "double( ) "}});
}

TEST_F(Expressions, LooksUpAMemberAmongTheObjectsOfTheCurrentScope) {
    Symbols().RegisterClass(NameOf("bar"));
    Symbols().RegisterClassConstant(
        NameOf("field"));  // field is a constant of bar and a field of foo
    Symbols().RegisterClassConstant(NameOf("top"));
    Symbols().RegisterMethod(NameOf("field"));
    Symbols().RegisterClass(NameOf("baz"));
    Symbols().RegisterField(NameOf("zed"));  // no object of baz exists
    Symbols().RegisterObject(Object("other", "bar"));
    ExpectAll({
        {"obj\\field", "$obj->field"},
        {"a\\max", "$a->MAX"},
        {"obj\\top", "$obj->TOP"},
        {"obj:top", "$obj::TOP"},
        {"obj:field", "$obj::FIELD"},  // after ":" a constant comes before a field
        {"obj\\zed", NotFound("zed")},
        {"obj\\total", NotFound("total")},
        {"obj\\limit", NotFound("limit")},
        {"obj\\sqrt", "$obj->sqrt"},
        {"obj\\tax", "$obj->tax"},
        {"obj\\field = total", "$obj->field= $total"},
    });
}

class ExpressionsWithoutTypes : public TranslatorTablesTest {};

TEST_F(ExpressionsWithoutTypes, FindNoMember) {
    Symbols().RegisterVariable(NameOf("obj"));
    EXPECT_EQ(ReportOf([&] {
                  MainParse(Run(), std::vector<Token>{"obj", "\\", "field"});
              }),
              Report("Identifier not found - field"));
}

TEST_F(Expressions, DropsCommentsUnlessTheyAreKept) {
    ExpectAll({
        {"a = 1 ' note", "$a= 1 "},
        {"' note", ""},
        {"a // b", "$a"},
    });
    Renew(true);
    DeclareNames();
    ExpectAll({
        {"a = 1 ' note", "$a= 1 /* note */ "},
        {"' note", "/* note */ "},
        {"' a */ b", "/* a * / b */ "},
        {"a // b", "$a/* b*/ "},
    });
}

TEST_F(Expressions, AsMakesTheFirstNameAnObjectOfTheClass) {
    Symbols().RegisterVariable(NameOf("shop"));
    EXPECT_EQ(Translate("shop as foo"), "$shop = new  foo");
    const ObjectVariable& object = Symbols().CurrentObjectScope().objects.back();
    EXPECT_EQ(Texts({object.variable, object.className}),
              (std::vector<std::string>{"shop", "foo"}));
    EXPECT_EQ(Translate("as foo"), Report("Unexpected 'as' token"));
    EXPECT_EQ(Translate("shop as"), Report("Unexpected end of line"));
}

TEST_F(Expressions, ReportsANameThatResolvesToNothing) {
    ExpectAll({
        {"Totl = 1", NotFound("totl")},
        {"total = Pric", NotFound("pric")},
        {"tax2(1)", NotFound("tax2")},
        {"tol_tax", NotFound("tol_tax")},
    });
}

}  // namespace
