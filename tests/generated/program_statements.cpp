// Random statements of a generated program: declarations, assignments, Print, calls, and the
// blocks If, While, Repeat (Until and Forever), For (To, Step, EachIn) and Select nested at
// random, with Exit and Continue where a loop or select allows them. Every loop is bounded by
// a counter that the loop raises before anything in its body can leave the pass.
#include "program_builder.h"

namespace {

// Past this depth Statement draws only from its first four choices, which are all simple
// statements, so blocks nest at most this deep.
constexpr int kMaxDepth = 3;

}  // namespace

// Callers write the block's opening and closing keyword lines; this opens a scope so that names
// declared by the count statements vanish at CloseBlock, and indents them one level.
void ProgramBuilder::Block(int count) {
    OpenBlock();
    ++place_.depth;
    for (int i = 0; i < count; ++i) Statement();
    --place_.depth;
    CloseBlock();
}

void ProgramBuilder::Statement() {
    // Below(12) gives simple statements 4 chances in 12, If 2, each loop kind, Select and
    // Exit/Continue 1 each; at kMaxDepth, Below(4) returns 0 to 3, all simple.
    int choice = Below(place_.depth >= kMaxDepth ? 4 : 12);
    switch (choice) {
        case 0:
        case 1:
        case 2:
        case 3: SimpleStatement(); break;
        case 4:
        case 5: IfStatement(); break;
        case 6: WhileLoop(); break;
        case 7: RepeatLoop(); break;
        case 8: ForLoop(); break;
        case 9: EachInLoop(); break;
        case 10: SelectStatement(); break;
        default: LeaveStatement(); break;
    }
}

void ProgramBuilder::SimpleStatement() {
    // Case 7 writes InlinePHP only at depth 0 outside a routine and with a 30% chance; otherwise
    // that draw writes nothing.
    switch (Below(9)) {
        case 0:
        case 1: Declaration(); break;
        case 2:
        case 3: Assignment(); break;
        case 4:
        case 5: PrintStatement(); break;
        case 6: CallStatement(); break;
        case 7:
            if (place_.depth == 0 && !place_.inRoutine && Chance(30)) InlinePhp();
            break;
        default: BlankOrComment(); break;
    }
}

// Local name = value | Local list[] | Local name[size] | Local name As Type[(value)], ...
void ProgramBuilder::Declaration() {
    // Choices 0 and 1 declare an integer, 2 a text, 3 a list, 4 a sized array and 5 or 6 an
    // object; with no types, 5 and 6 write nothing but still use up a name.
    std::string name = NewName("v");
    int choice = Below(7);
    if (choice == 0 || choice == 1) {
        Tokens items = {"Local", name, "="};
        // The value is built before Declare, so the new name cannot appear in its own initializer.
        Tokens value = Bounded(IntExpr(2));
        items.insert(items.end(), value.begin(), value.end());
        if (Chance(30)) {
            std::string second = NewName("v");
            items.insert(items.end(), {",", second});
            Line(Render(items), true);
            Declare({name, Kind::Int});
            // The second name gets no value and is declared as Other, so the Visible calls for
            // Int, Text and List never offer it.
            Declare({second, Kind::Other});
            return;
        }
        Line(Render(items), true);
        Declare({name, Kind::Int});
    } else if (choice == 2) {
        Tokens items = {"Local", name, "="};
        Tokens value = TextValue();
        items.insert(items.end(), value.begin(), value.end());
        Line(Render(items), true);
        Declare({name, Kind::Text});
    } else if (choice == 3) {
        if (Chance(50)) {
            // Both forms leave the list with three elements, which matches the indexes 0 to 2 that
            // Assignment writes.
            Line(Render({"Local", name, "=", "Array", "(", "3", ",", "1", ",", "2", ")"}), true);
        } else {
            Line(Render({"Local", name, "[", "]"}), true);
            for (int i = 0; i < 3; ++i) {
                Line(Render({name, "[", "]", "=", std::to_string(Below(20))}), true);
            }
        }
        Declare({name, Kind::List});
    } else if (choice == 4) {
        Line(Render({"Local", name, "[", std::to_string(1 + Below(3)), "]"}), true);
        // Declared as Other rather than List, so Assignment's index, which can reach 2, is never
        // used on an array of size 1.
        Declare({name, Kind::Other});
    } else if (!types_.empty()) {
        int type = Below(static_cast<int>(types_.size()));
        Tokens items = {"Local", name, "As", types_[type].name};
        if (types_[type].constructor) {
            Tokens value = IntExpr(1);
            items.push_back("(");
            items.insert(items.end(), value.begin(), value.end());
            items.push_back(")");
        }
        Line(Render(items), true);
        // The third field keeps the index into types_ of the object's type.
        Declare({name, Kind::Object, type});
    }
}

void ProgramBuilder::Assignment() {
    // Assignable lookups skip fixed variables, the loop counters and For variables, so no
    // assignment can undo a loop's bound.
    std::vector<Variable> ints = Visible(Kind::Int, true);
    std::vector<Variable> texts = Visible(Kind::Text, true);
    std::vector<Variable> lists = Visible(Kind::List);
    // A choice whose kind has no visible variable, like choice 4, falls through to the member
    // assignment.
    int choice = Below(5);
    if (choice == 0 && !ints.empty()) {
        Tokens line = {Pick(ints).name, "="};
        Tokens value = Bounded(IntExpr(2));
        line.insert(line.end(), value.begin(), value.end());
        Line(Render(line), true);
    } else if (choice == 1 && !ints.empty()) {
        Line(Render({Pick(ints).name, Chance(50) ? "+=" : "-=", std::to_string(Below(9))}), true);
    } else if (choice == 2 && !texts.empty()) {
        Tokens line = {Pick(texts).name, "="};
        Tokens value = TextValue();
        line.insert(line.end(), value.begin(), value.end());
        Line(Render(line), true);
    } else if (choice == 3 && !lists.empty()) {
        const Variable& list = Pick(lists);
        Tokens line = {list.name, "[", std::to_string(Below(3)), "]", "="};
        // The append form is kept off lists walked by an enclosing EachIn and off fixed lists, so
        // a list does not grow while a loop runs over it.
        if (Chance(50) && busyLists_.count(list.name) == 0 && !list.fixed) {
            line = {list.name, "[", "]", "="};
        }
        Tokens value = Bounded(IntExpr(1));
        line.insert(line.end(), value.begin(), value.end());
        Line(Render(line), true);
    } else {
        Tokens member;
        if (!TryMember(member) || member.size() != 3 || member[1] != "\\") return;
        member.push_back("=");
        Tokens value = Bounded(IntExpr(1));
        member.insert(member.end(), value.begin(), value.end());
        Line(Render(member), true);
    }
}

// Print [value]
void ProgramBuilder::PrintStatement() {
    Tokens line = {"Print"};
    Tokens value;
    switch (Below(6)) {
        case 0: value = TextExpr(2); break;
        case 1: value = IntExpr(2); break;
        // Condition gets depth 0 when logic-in-print is excluded from the run.
        case 2: value = Condition(Allowed("logic-in-print") ? 1 : 0); break;
        case 3:
            // Writes for example (x+1)/3, with a divisor from 1 to 4, so the division is never by
            // zero.
            value = IntAtom(1);
            value.insert(value.begin(), "(");
            value.insert(value.end(), {"+", "1", ")", "/", std::to_string(1 + Below(4))});
            break;
        case 4:
            // In 20% of these draws the value stays empty and a bare Print is written; otherwise
            // it falls through to a text joined with a blank.
            if (Chance(20)) break;
            [[fallthrough]];
        default:
            value = TextExpr(1);
            value.insert(value.end(), {"&", "\" \""});
            break;
    }
    line.insert(line.end(), value.begin(), value.end());
    Line(Render(line), true);
}

void ProgramBuilder::CallStatement() {
    Tokens call;
    // Push is written only with the arrays library and only on a list that no enclosing EachIn
    // walks and that is not fixed.
    if (HasLibrary("arrays") && Chance(30) && !Visible(Kind::List).empty()) {
        Variable picked = Pick(Visible(Kind::List));
        const std::string& list = picked.name;
        if (busyLists_.count(list) == 0 && !picked.fixed) {
            Line(Render({"Push", "(", list, ",", std::to_string(Below(9)), ")"}), true);
            return;
        }
    }
    if (Chance(50) ? TryIntCall(call, true) : TryMember(call)) {
        // A result not ending in ")" is a field read rather than a call, and it is not written as
        // a statement.
        if (call.back() == ")") Line(Render(call), true);
    }
}

// If condition ... [ElseIf condition ...] [Else ...] EndIf
void ProgramBuilder::IfStatement() {
    KeywordLine("If", Condition(2));
    Block(1 + Below(3));
    // Each further ElseIf has a 30% chance, so a chain of n ElseIfs comes with chance 0.3 to the
    // power n.
    while (Chance(30)) {
        KeywordLine("ElseIf", Condition(1));
        Block(1 + Below(2));
    }
    if (Chance(40)) {
        Line(Keyword("Else"));
        Block(1 + Below(2));
    }
    Line(Keyword("EndIf"));
}

// While counter < bound [&& condition] ... Wend
void ProgramBuilder::WhileLoop() {
    std::string counter = NewName("w");
    Line(Render({"Local", counter, "=", "0"}), true);
    // The counter is declared fixed, so Assignment never changes it and it alone bounds the loop.
    Declare({counter, Kind::Int, -1, true});
    Tokens head = {"While", counter, "<", std::to_string(1 + Below(3))};
    if (Chance(30)) {
        // E.g. While w5 < 2 && (c) runs at most twice whatever c is.
        Tokens more = Condition(1);  // in parentheses: a || inside must not outweigh the bound
        head.insert(head.end(), {"&&", "("});
        head.insert(head.end(), more.begin(), more.end());
        head.push_back(")");
    }
    Line(Render(head));
    PlaceGuard guard(*this);
    guard.EnterLoop();
    OpenBlock();
    ++place_.depth;
    // The increment is the first line of the body, ahead of anything LoopBody writes, so no
    // Continue or Exit can skip it.
    Line(Render({counter, "=", counter, "+", "1"}), true);
    LoopBody();
    --place_.depth;
    CloseBlock();
    Line(Keyword("Wend"));
}

// Repeat ... Until condition | Repeat ... Forever
void ProgramBuilder::RepeatLoop() {
    std::string counter = NewName("r");
    // The bound is drawn before the body, so the Exit test and the Until line use the same number.
    std::string bound = std::to_string(1 + Below(3));
    Line(Render({"Local", counter, "=", "0"}), true);
    Declare({counter, Kind::Int, -1, true});
    Line(Keyword("Repeat"));
    bool forever = Chance(40);
    {
        PlaceGuard guard(*this);
        guard.EnterLoop();
        OpenBlock();
        ++place_.depth;
        Line(Render({counter, "+=", "1"}), true);
        if (forever) {
            // Tested right after the increment: with bound 2, passes 1 and 2 run the body, and
            // pass 3 sees r = 3 and leaves.
            Line(Render({"If", counter, ">", bound}));
            Indented(Keyword("Exit"));
            Line(Keyword("EndIf"));
        }
        LoopBody();
        --place_.depth;
        CloseBlock();
    }
    if (forever) {
        Line(Keyword("Forever"));
        return;
    }
    Tokens tail = {"Until", counter, ">=", bound};
    if (Chance(30)) {
        Tokens more = Condition(1);
        // Added with || it can only end the loop sooner than the counter would.
        tail.push_back("||");
        tail.insert(tail.end(), more.begin(), more.end());
    }
    Line(Render(tail));
}

// The statements of a case share the block around the Select, but a name declared in one
// case is not used in another: that case may run without it.
void ProgramBuilder::CaseBody(bool exits) {
    // The depth is raised before OpenBlock, so the case's statements are indented under their Case
    // line.
    ++place_.depth;
    OpenBlock();
    LoopBody();
    CloseBlock();
    // Case bodies stand deep enough to get no jump of their own from Statement.
    if (place_.loops > 0 && Chance(30) && Allowed("continue-in-select")) {
        Line(Keyword("Continue"), true);
    } else if (exits) {
        Line(Keyword("Exit"));
    }
    --place_.depth;
}

// Writes one line one level deeper without opening a scope for names.
void ProgramBuilder::Indented(const std::string& text) {
    ++place_.depth;
    Line(text);
    --place_.depth;
}

// Writes 1 to 3 statements at the current depth; the loops open the block and raise the depth
// themselves.
void ProgramBuilder::LoopBody() {
    int count = 1 + Below(3);
    for (int i = 0; i < count; ++i) Statement();
}

// For [Local] name = start To end [Step step]
void ProgramBuilder::ForLoop() {
    // The name comes from the pool of loop names, chosen so that it is not visible at this point.
    std::string name = FreeLoopName("");
    int start = Below(4);
    int length = Below(4);
    bool down = Chance(30);
    // Counting down, start 1 and length 2 give For Local i = 3 To 1 Step -1 or -2; a length of 0
    // gives a single pass.
    Tokens head = {"For", "Local", name, "=", std::to_string(down ? start + length : start)};
    if (Chance(20)) head[4] = "(" + head[4] + ")";
    head.insert(head.end(), {"To", std::to_string(down ? start : start + length)});
    if (down) {
        head.insert(head.end(), {"Step", "-", std::to_string(1 + Below(2))});
    } else if (Chance(40)) {
        head.insert(head.end(), {"Step", std::to_string(1 + Below(2))});
    }
    Line(Render(head));
    PlaceGuard guard(*this);
    guard.EnterLoop();
    OpenBlock();
    ++place_.depth;
    // The variable is declared inside the body's block, fixed, so it is gone after Next and no
    // assignment touches it.
    Declare({name, Kind::Int, -1, true});
    LoopBody();
    --place_.depth;
    CloseBlock();
    Line(Chance(20) ? Keyword("Next") + " " + name : Keyword("Next"));
}

// For Local value = EachIn list | For Local key = EachIn list => Local value
void ProgramBuilder::EachInLoop() {
    std::vector<Variable> lists = Visible(Kind::List);
    // Falls back to a counted For when no list is visible, or when the list is already walked and
    // nested EachIn is excluded.
    if (lists.empty()) return ForLoop();
    std::string list = Pick(lists).name;
    if (busyLists_.count(list) > 0 && !Allowed("nested-eachin")) return ForLoop();
    std::string first = FreeLoopName("");
    Tokens head = {"For", "Local", first, "=", "EachIn", list};
    std::string second;
    if (Chance(40)) {
        // The key and the value get different names.
        second = FreeLoopName(first);
        head.insert(head.end(), {"=>", "Local", second});
    }
    Line(Render(head));
    PlaceGuard guard(*this);
    guard.EnterLoop();
    // When this EachIn is nested over a list the outer loop already walks, the outer mark has to
    // survive the inner loop's end.
    bool wasBusy = busyLists_.count(list) > 0;
    busyLists_.insert(list);
    OpenBlock();
    ++place_.depth;
    Declare({first, Kind::Int, -1, true});
    if (!second.empty()) Declare({second, Kind::Int, -1, true});
    LoopBody();
    --place_.depth;
    CloseBlock();
    if (!wasBusy) busyLists_.erase(list);
    Line(Keyword("Next"));
}

// Select value / Case literal ... [Exit] / Default ... / EndSelect
void ProgramBuilder::SelectStatement() {
    // The value is written as (expr) % 4; the cases test 0, 1 and, as the third, -1.
    Tokens head = {"Select", "("};
    Tokens value = IntExpr(1);
    head.insert(head.end(), value.begin(), value.end());
    head.insert(head.end(), {")", "%", "4"});
    Line(Render(head));
    PlaceGuard guard(*this);
    // Raising selects lets LeaveStatement write Exit inside the cases even outside any loop.
    ++guard.place().selects;
    int cases = 1 + Below(3);
    // Case lines stand one level under Select, and CaseBody indents their bodies a further level.
    ++place_.depth;
    for (int i = 0; i < cases; ++i) {
        Line(i == 2 ? Render({"Case", "-", "1"}) : Render({"Case", std::to_string(i)}));
        CaseBody(Chance(60));
    }
    if (Chance(50)) {
        Line(Keyword("Default"));
        CaseBody(false);
    }
    --place_.depth;
    Line(Keyword("EndSelect"));
}

// Exit | Continue, alone or under If
void ProgramBuilder::LeaveStatement() {
    // Outside every loop and select, a jump would have nowhere to go, so a simple statement is
    // written instead.
    if (place_.loops == 0 && place_.selects == 0) return SimpleStatement();
    // Continue needs an enclosing loop; inside a Select it also needs continue-in-select to be
    // allowed.
    bool mayContinue = place_.selects == 0 || Allowed("continue-in-select");
    std::string word = (place_.loops > 0 && Chance(50) && mayContinue) ? "Continue" : "Exit";
    if (Chance(60)) {
        KeywordLine("If", Condition(1));
        Indented(Keyword(word));
        Line(Keyword("EndIf"));
        return;
    }
    Line(Keyword(word), true);
}

void ProgramBuilder::InlinePhp() {
    Line(Keyword("InlinePHP"));
    // The PHP line bypasses Line, so it is never joined, split, commented or indented.
    lines_.push_back("echo \"inline " + std::to_string(Below(100)) + "\\n\";");
    lines_.push_back(Keyword("EndInlinePHP"));
    // The next statement must not be joined onto the EndInlinePHP line.
    lastJoinable_ = false;
}
