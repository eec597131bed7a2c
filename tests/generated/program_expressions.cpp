// Random expressions of a generated program, as token lists: whole numbers, texts and
// conditions over the names in scope, calls, members, library functions and every operator
// family. Values stay small (products only by small literals, stored values taken modulo
// 1000), divisors are never zero, and list elements are read only where they exist.
#include <algorithm>

#include "program_builder.h"

namespace {

Tokens Join(std::initializer_list<Tokens> parts) {
    Tokens out;
    for (const Tokens& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

Tokens Parenthesised(const Tokens& inner) { return Join({{"("}, inner, {")"}}); }

}  // namespace

// Draws 0 to 39, so a literal is at most two digits, or three with the leading zero, e.g. "07"; a
// negative one is two tokens, "-" and "7". Chance is drawn before Allowed is checked, so leaving
// the form out does not shift the later random draws.
Tokens ProgramBuilder::IntLiteral(bool allowNegative) {
    std::string digits = std::to_string(Below(40));
    if (Chance(4) && Allowed("leading-zeros"))
        digits = "0" + digits;  // a leading zero still means a decimal number
    if (allowNegative && Chance(15)) return {"-", digits};
    return {digits};
}

// Joins one to three pieces, e.g. "tea" then "~n" gives "tea~n"; escape pieces appear only when
// allowEscapes is set, and each piece has a 30% chance of being one.
Tokens ProgramBuilder::StringLiteral(bool allowEscapes) {
    static const std::vector<std::string> plain = {
        "tea", "It's", "a;b", "x//y", "Sum: ", "<p>", "cake", " ", "end.", "A-B"};
    static const std::vector<std::string> escapes = {"~q", "~n", "~t",   "~b",   "~s", "~<",
                                                     "~>", "~$", "~~~~", "~\\n", "~h"};
    std::string text;
    int pieces = 1 + Below(3);
    for (int i = 0; i < pieces; ++i) {
        text += (allowEscapes && Chance(30)) ? Pick(escapes) : Pick(plain);
    }
    // Records that some literal written so far holds a tilde; the flag is never cleared here.
    if (allowEscapes && text.find('~') != std::string::npos) textHasTilde_ = true;
    return {"\"" + text + "\""};
}

// Only a product can grow a value, so only token lists holding "*" are wrapped, e.g. x * 7 becomes
// ( x * 7 ) % 1000; others come back unchanged.
Tokens ProgramBuilder::Bounded(const Tokens& value) {
    if (std::find(value.begin(), value.end(), "*") == value.end()) return value;
    return Join({Parenthesised(value), {"%", "1000"}});
}

// A variable in scope holding an object of the type, or empty when there is none.
std::string ProgramBuilder::ObjectOf(int type) const {
    // Returns the first matching object in the order Visible gives, so callers that need an object
    // test this for empty first.
    for (const Variable& v : Visible(Kind::Object)) {
        if (v.type == type) return v.name;
    }
    return "";
}

// Writes between required and required + optional arguments, e.g. required 1 and optional 2 give
// one to three; an object-first routine gets the name of an object of its type in scope, and every
// other argument is a depth-1 whole-number expression.
Tokens ProgramBuilder::CallArguments(const Routine& routine) {
    Tokens out = {"("};
    int count = routine.required + Below(routine.optional + 1);
    for (int i = 0; i < count; ++i) {
        if (i > 0) out.push_back(",");
        if (i == 0 && routine.objectType >= 0) {
            out.push_back(ObjectOf(routine.objectType));
        } else {
            Tokens arg = IntExpr(1);
            out.insert(out.end(), arg.begin(), arg.end());
        }
    }
    out.push_back(")");
    return out;
}

bool ProgramBuilder::TryIntCall(Tokens& out, bool asStatement) {
    // Within a routine, calls are capped at two and refused inside loops; at file level neither
    // limit applies and calls are not counted.
    if (place_.calls >= 2 || (place_.inRoutine && place_.loops > 0)) return false;
    std::vector<Routine> callable;
    // Inside a routine only functions declared before it are candidates, which keeps calls from
    // recursing; at file level every function so far is.
    int limit = place_.inRoutine ? place_.routineIndex : static_cast<int>(functions_.size());
    for (int i = 0; i < limit && i < static_cast<int>(functions_.size()); ++i) {
        const Routine& f = functions_[i];
        // Procedures return no value, so they are offered only when the call is written as a
        // statement.
        if (f.procedure && !asStatement) continue;
        if (f.objectType < 0 || !ObjectOf(f.objectType).empty()) callable.push_back(f);
    }
    if (callable.empty()) return false;
    // The count rises only inside a routine, matching the check at the top.
    if (place_.inRoutine) ++place_.calls;
    const Routine& f = Pick(callable);
    out = Join({{f.name}, CallArguments(f)});
    return true;
}

bool ProgramBuilder::TryMember(Tokens& out) {
    // Inside a method, 60% of the time the member comes through "this": a field read, or a call to
    // a method declared earlier in the type.
    if (place_.methodType >= 0 && Chance(60)) {
        const TypeShape& type = types_[place_.methodType];
        // The field read is forced when there is no earlier method to call or a loop is open,
        // since calls are not allowed there.
        if (!type.fields.empty() && (Chance(70) || place_.methodIndex <= 0 || place_.loops > 0)) {
            out = {"this", "\\", Pick(type.fields)};
            return true;
        }
        if (place_.methodIndex > 0 && place_.loops == 0 && place_.calls < 2) {
            ++place_.calls;
            // methodIndex counts the methods already declared, so only those can be picked, which
            // keeps method calls from recursing.
            const Routine& m = type.methods[Below(place_.methodIndex)];
            if (m.objectType >= 0) return false;
            out = Join({{"this", "\\", m.name}, CallArguments(m)});
            return true;
        }
    }
    // Otherwise a member of an object variable in scope: choice 0 reads a public field, 1 reads
    // the type's class constant, and 2, or an unavailable 0 or 1, calls a public method.
    std::vector<Variable> objects = Visible(Kind::Object);
    if (objects.empty()) return false;
    const Variable& object = Pick(objects);
    const TypeShape& type = types_[object.type];
    int choice = Below(3);
    if (choice == 0 && type.publicFields > 0) {
        // Public fields come first in fields, so an index below publicFields never reaches a
        // private one.
        out = {object.name, "\\", type.fields[Below(type.publicFields)]};
        return true;
    }
    if (choice == 1 && !type.constant.empty()) {
        out = {type.name, ":", type.constant};
        return true;
    }
    std::vector<Routine> methods;
    for (const Routine& m : type.methods) {
        bool haveObject = m.objectType < 0 || !ObjectOf(m.objectType).empty();
        if (!m.isPrivate && haveObject) methods.push_back(m);
    }
    // The same routine limits as TryIntCall: no calls in loops and at most two per routine.
    if (methods.empty() || (place_.inRoutine && (place_.loops > 0 || place_.calls >= 2))) {
        return false;
    }
    if (place_.inRoutine) ++place_.calls;
    const Routine& m = Pick(methods);
    out = Join({{object.name, "\\", m.name}, CallArguments(m)});
    return true;
}

bool ProgramBuilder::TryLibraryInt(Tokens& out, int depth) {
    // Each choice needs its module or the Extern block; when that is missing out stays empty and
    // false is returned, leaving the caller to write a literal.
    int choice = Below(6);
    if (choice == 0 && HasLibrary("strings")) out = Join({{"Len", "("}, TextExpr(depth), {")"}});
    if (choice == 1 && HasLibrary("math")) out = Join({{"Abs", "("}, IntExpr(depth), {")"}});
    if (choice == 2 && HasLibrary("math")) {
        out = Join(
            {{Chance(50) ? "MinOf" : "MaxOf", "("}, IntExpr(depth), {","}, IntExpr(depth), {")"}});
    }
    if (choice == 3 && HasLibrary("arrays") && !Visible(Kind::List).empty()) {
        out = {"ItemCount", "(", Pick(Visible(Kind::List)).name, ")"};
    }
    if (choice == 4 && HasLibrary("strings")) {
        out = Join({{"Find", "("}, TextExpr(depth), {","}, StringLiteral(false), {")"}});
    }
    if (choice == 5 && !externs_.empty()) {
        out = Chance(50) ? Join({{"strlen", "("}, TextExpr(depth), {")"}})
                         : Join({{"intdiv", "("}, IntExpr(depth), {",", "3", ")"}});
    }
    return !out.empty();
}

Tokens ProgramBuilder::IntAtom(int depth) {
    Tokens out;
    // Nine equally likely cases: whole-number variables take two of them, and case 8 and any case
    // that finds nothing fall back to a literal.
    switch (Below(9)) {
        case 0:
        case 1: {
            std::vector<Variable> ints = Visible(Kind::Int);
            if (!ints.empty()) out = {Pick(ints).name};
            break;
        }
        case 2: {
            std::vector<Constant> ints;
            for (const Constant& c : constants_) {
                if (c.kind == Kind::Int) ints.push_back(c);
            }
            if (!ints.empty()) out = {Pick(ints).name};
            break;
        }
        case 3: TryIntCall(out); break;
        case 4: TryMember(out); break;
        case 5: TryLibraryInt(out, depth > 0 ? depth - 1 : 0); break;
        case 6: {
            std::vector<Variable> lists = Visible(Kind::List);
            // The index is 0, 1 or 2, the elements a shared list holds from its start.
            if (!lists.empty()) out = {Pick(lists).name, "[", std::to_string(Below(3)), "]"};
            break;
        }
        case 7:
            // Only here, in IntExpr and in the library cases is depth lowered, so nesting ends
            // once depth reaches zero.
            if (depth > 0) out = Parenthesised(IntExpr(depth - 1));
            break;
        default: break;
    }
    return out.empty() ? IntLiteral(true) : out;
}

Tokens ProgramBuilder::IntExpr(int depth) {
    // At depth zero, or 35% of the time, a single atom is written; otherwise the left side is an
    // atom and the operator decides the right.
    if (depth <= 0 || Chance(35)) return IntAtom(depth);
    Tokens left = IntAtom(depth - 1);
    switch (Below(5)) {
        // Only "+" recurses on its right side; "-" takes an atom, so a chain like a + b - c stays
        // shallow.
        case 0: return Join({left, {"+"}, IntExpr(depth - 1)});
        case 1: return Join({left, {"-"}, IntAtom(depth - 1)});
        // The multiplier is a literal from 0 to 8, so products stay small, and Bounded can still
        // wrap them.
        case 2: return Join({left, {"*", std::to_string(Below(9))}});
        // The modulus is 1 to 9, so the divisor is never zero.
        case 3: return Join({left, {"%", std::to_string(1 + Below(9))}});
        default: return Join({{"("}, left, {"-"}, IntLiteral(true), {")"}});
    }
}

bool ProgramBuilder::TryLibraryText(Tokens& out, int depth) {
    // As in TryLibraryInt, a choice whose module is missing leaves out empty, and TextExpr then
    // falls back to a literal.
    int choice = Below(5);
    if (choice == 0 && HasLibrary("strings")) {
        out = Join({{Pick(std::vector<std::string>{"Upper", "Lower", "Trim"}), "("},
                    TextExpr(depth),
                    {")"}});
    }
    if (choice == 1 && HasLibrary("strings")) {
        out = Join({{"Left", "("}, TextExpr(depth), {",", std::to_string(1 + Below(5)), ")"}});
    }
    if (choice == 2 && HasLibrary("strings")) {
        out =
            Join({{"PadLeft", "("}, TextExpr(depth), {",", "6", ","}, StringLiteral(false), {")"}});
    }
    if (choice == 3 && HasLibrary("html"))
        out = Join({{"HtmlEscape", "("}, TextExpr(depth), {")"}});
    if (choice == 4 && !externs_.empty()) {
        out = Join({{"str_repeat", "("}, StringLiteral(false), {",", "2", ")"}});
    }
    return !out.empty();
}

Tokens ProgramBuilder::TextExpr(int depth) {
    Tokens out;
    switch (Below(7)) {
        case 0: {
            std::vector<Variable> texts = Visible(Kind::Text);
            if (!texts.empty()) out = {Pick(texts).name};
            break;
        }
        case 1:
            // Keeps overwriting, so the last text constant in declaration order is the one used.
            for (const Constant& c : constants_) {
                if (c.kind == Kind::Text) out = {c.name};
            }
            break;
        case 2:
            // Concatenation needs depth above zero, so at depth 0 only a variable, a constant or a
            // literal comes back.
            if (depth > 0) out = Join({TextExpr(depth - 1), {"&"}, TextExpr(depth - 1)});
            break;
        case 3:
            if (depth > 0) out = Join({TextExpr(depth - 1), {"&"}, IntAtom(depth - 1)});
            break;
        case 4:
            if (depth > 0) TryLibraryText(out, depth - 1);
            break;
        case 5:
            if (depth > 0) out = Parenthesised(TextExpr(depth - 1));
            break;
        default: break;
    }
    return out.empty() ? StringLiteral(true) : out;
}

// A text with no variable in it, so that a loop that assigns it cannot make it grow.
Tokens ProgramBuilder::TextValue() {
    // Left caps the text at 12 characters; the other form is a fresh literal joined to one number,
    // so assigning it again in a loop does not build up a longer text.
    if (HasLibrary("strings") && Chance(50)) {
        return Join({{"Left", "("}, TextExpr(2), {",", "12", ")"}});
    }
    return Join({StringLiteral(true), {"&"}, IntAtom(1)});
}

Tokens ProgramBuilder::Condition(int depth) {
    static const std::vector<std::string> comparisons = {"==", "!=", "<>",  "<",  ">",
                                                         "<=", ">=", "===", "!=="};
    // At depth 0 only the three plain comparisons can be chosen, which ends the recursion of the
    // combining cases 3 to 6.
    int choice = depth > 0 ? Below(9) : Below(3);
    switch (choice) {
        case 0:
        // Whole-number comparisons take two of the nine choices and use every comparison operator,
        // including both "!=" and "<>" and the strict "===" and "!==".
        case 1: return Join({IntExpr(1), {Pick(comparisons)}, IntExpr(1)});
        case 2: return Join({TextExpr(1), {Chance(50) ? "==" : "!="}, TextExpr(1)});
        case 3: return Join({Condition(depth - 1), {"&&"}, Condition(depth - 1)});
        case 4: return Join({Condition(depth - 1), {"||"}, Condition(depth - 1)});
        case 5: return Join({{"!", "("}, Condition(depth - 1), {")"}});
        case 6: return Parenthesised(Condition(depth - 1));
        case 7: {
            std::vector<Variable> lists = Visible(Kind::List);
            // With no list in scope a literal truth value is written instead of Isset or Empty.
            if (lists.empty()) return {Chance(50) ? "True" : "False"};
            return {Chance(50) ? "Isset" : "Empty", "(", Pick(lists).name, ")"};
        }
        default:
            if (HasLibrary("strings")) {
                return Join({{"Contains", "("}, TextExpr(1), {","}, StringLiteral(false), {")"}});
            }
            return {Chance(50) ? "True" : "False"};
    }
}
