// The names a source line declares, for completion: every declaring statement form, lists
// split only by commas outside brackets, statements split at ";", and nothing from
// strings, comments or other statements. NameCounts gives names back as lines change.
#include "documents/declared_names.h"

#include <gtest/gtest.h>

namespace {

using Names = std::vector<std::string>;

// Starts from an empty list, so the result holds exactly what one line declares.
Names Declared(const std::string& line) {
    Names names;
    AppendDeclaredNames(line, names);
    return names;
}

// Commas inside brackets or strings do not split a list, which is why "a[f(1, 2)]" and "Max(x, y)"
// yield only a and b. "tol_" is stripped from function names, "For ... EachIn ... => Local v"
// declares both variables, lowercase "local" counts, and ";" separates statements while a ' ends
// the line.
TEST(DeclaredNamesTest, EachDeclaringFormGivesItsNames) {
    const std::pair<const char*, Names> cases[] = {
        {"Local a, b = 2, names[], grid[3]", {"a", "b", "names", "grid"}},
        {"Local tea As Product(\"Tea\", 3), cake", {"tea", "cake"}},
        {"Local a[f(1, 2)], b = Max(x, y)", {"a", "b"}},
        {"\tGlobal g", {"g"}},
        {"Const Site = \"Tolva; Shop\", Tax = 20", {"Site", "Tax"}},
        {"Function Greeting(who = \"you\", times = 1)", {"Greeting", "who", "times"}},
        {"Method Constructor(name, price As Product)", {"Constructor", "name", "price"}},
        {"Function tol_len(text)", {"len", "text"}},
        {"Function Show()", {"Show"}},
        {"Type Counter", {"Counter"}},
        {"\tField count = 0, items[]", {"count", "items"}},
        {"For Local i = 1 To 10", {"i"}},
        {"For Local k = EachIn a => Local v", {"k", "v"}},
        {"local lower, UPPER", {"lower", "UPPER"}},
        {"Local a = 1; Local b = 2 ' Local c", {"a", "b"}},
    };
    for (const auto& [line, names] : cases) EXPECT_EQ(Declared(line), names) << line;
}

TEST(DeclaredNamesTest, OtherStatementsStringsAndCommentsDeclareNothing) {
    // The cases show that a keyword must stand alone ("Localx"), that a name cannot start with a
    // digit ("Local 5x"), and that a ";" inside a string does not start a new statement.
    for (const char* line : {"For i = 1 To 10", "For k = EachIn a => v", "Print a",
                             "' Local hidden", "Print \"Local x\"", "Local", "Localx = 1",
                             "Local 5x", "x = 1; Print \"; Local y\"", "Function", ""}) {
        EXPECT_EQ(Declared(line), Names()) << line;
    }
}

// Headers take only Function, Type and Const. "Local" and "For Local" declare nothing there, and
// function parameters are not listed.
TEST(DeclaredNamesTest, HeadersDeclareFunctionsTypesAndConstantsOnly) {
    const std::pair<const char*, Names> cases[] = {
        {"Function tol_htmlparagraph(text, class = \"\")", {"htmlparagraph"}},
        {"Type Stamp", {"Stamp"}},
        {"Const Pi = 3.14", {"Pi"}},
        {"Local cache", {}},
        {"For Local i = 1 To 2", {}},
    };
    for (const auto& [line, names] : cases) {
        Names found;
        AppendHeaderNames(line, found);
        EXPECT_EQ(found, names) << line;
    }
}

// Writes each visited entry as "folded=spelling", in the order ForEachStartingWith reaches it.
Names Starting(const NameCounts& counts, const std::string& prefix) {
    Names found;
    counts.ForEachStartingWith(prefix,
                               [&found](const std::string& folded, const std::string& spelling) {
                                   found.push_back(folded + "=" + spelling);
                                   return true;
                               });
    return found;
}

// "Total" is counted twice and "total" once, all under the key "total". The shown spelling stays
// "Total" until both of its declarations are removed, then becomes "total". Removing an unknown
// name changes nothing, and the last removal leaves only greeting.
TEST(NameCountsTest, ANameStaysUntilEveryDeclarationOfItIsTakenBack) {
    NameCounts counts;
    counts.Add({"Total", "Greeting", "total"});
    counts.Add({"Total"});
    EXPECT_EQ(Starting(counts, "t"), Names({"total=Total"}));
    counts.Remove({"Total"});
    counts.Remove({"unknown"});
    EXPECT_EQ(Starting(counts, "t"), Names({"total=Total"}));
    counts.Remove({"Total"});
    EXPECT_EQ(Starting(counts, "t"), Names({"total=total"}));
    counts.Remove({"total"});
    EXPECT_EQ(Starting(counts, ""), Names({"greeting=Greeting"}));
}

}  // namespace
