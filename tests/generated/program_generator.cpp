// The declarations and the layout of a generated program: library includes, constants,
// file-level variables that functions reach with Global, an Extern block, types with fields,
// constants and methods, functions with defaults, the included file, and the main program.
// Functions and methods call only those declared before them, so no call recurses.
#include "program_builder.h"

namespace {

// The module names Include writes after "std."; HasLibrary checks them by these exact strings.
const std::vector<std::string> kModules = {"strings", "math", "arrays", "html"};
// Method names that may be given in place of a generated one when the strings module is included
// and the form is allowed.
const std::vector<std::string> kLibraryNames = {"len", "trim", "upper"};

}  // namespace

void ProgramBuilder::Reset() {
    scopes_.assign(1, std::vector<std::vector<Variable>>(1));
    place_ = Place{};
    lines_.clear();
    lastJoinable_ = false;
}

// Include std.module | Include std.*
void ProgramBuilder::LibraryIncludes() {
    // Include std.* registers all four modules at once, so every library call becomes possible.
    if (Chance(10)) {
        Line("Include std.*");
        libraries_.insert(kModules.begin(), kModules.end());
        return;
    }
    for (const std::string& module : kModules) {
        if (!Chance(55)) continue;
        Line(Keyword("Include") + " std." + module);
        // The same module is sometimes included twice; libraries_ is a set, so it is recorded only
        // once.
        if (Chance(10)) Line(Keyword("Include") + " std." + module);
        libraries_.insert(module);
    }
}

// Const name = value, ...
void ProgramBuilder::Constants() {
    // Zero to two constants, 70% of them whole numbers; they are added to constants_, which later
    // expressions and defaults read.
    int count = Below(3);
    for (int i = 0; i < count; ++i) {
        Constant constant{NewName("K"), Chance(70) ? Kind::Int : Kind::Text};
        Tokens line = {"Const", constant.name, "="};
        Tokens value = constant.kind == Kind::Int ? IntLiteral(true) : StringLiteral(true);
        line.insert(line.end(), value.begin(), value.end());
        Line(Render(line), true);
        constants_.push_back(constant);
    }
}

void ProgramBuilder::SharedVariables() {
    std::string number = NewName("g");
    // One whole-number variable and one list are always declared at file level, and their names
    // are kept so functions can reach them through Global.
    Line(Render({"Local", number, "=", std::to_string(Below(10))}), true);
    Declare({number, Kind::Int});
    shared_.push_back(number);
    std::string list = NewName("gl");
    // The shared list holds three elements, matching the 0 to 2 indexes IntAtom reads.
    Line(Render({"Local", list, "=", "Array", "(", "4", ",", "5", ",", "6", ")"}), true);
    Declare({list, Kind::List});
    sharedLists_.push_back(list);
}

// Extern / Function name(parameters) / EndExtern: functions that PHP itself provides
void ProgramBuilder::ExternBlock() {
    Line(Keyword("Extern"));
    Line(Keyword("Function") + " strlen(text)");
    Line(Keyword("Function") + " str_repeat(text, times)");
    Line(Keyword("Function") + " intdiv(a, b)");
    Line(Keyword("EndExtern"));
    // Only whether externs_ is empty is read by the expressions, which then may call strlen,
    // intdiv and str_repeat.
    externs_.assign(3, Routine{});
}

// Parameters: [object As Type,] name, ..., name = default, ...
void ProgramBuilder::FunctionParameters(Routine& routine, std::string& header) {
    std::vector<std::string> parts;
    // An object parameter needs a type declared earlier, so the main file declares types before
    // functions; it counts as a required parameter and is always first, where CallArguments puts
    // the object.
    if (!types_.empty() && Chance(25)) {
        routine.objectType = Below(static_cast<int>(types_.size()));
        std::string name = NewName("p");
        parts.push_back(name + " " + Keyword("As") + " " + types_[routine.objectType].name);
        Declare({name, Kind::Object, routine.objectType});
        ++routine.required;
    }
    int required = Below(3);
    int optional = Below(3);
    // Zero to two required and zero to two optional whole-number parameters follow, e.g. "(p5 As
    // T2, p6, p7 = 3)"; each is declared into the routine's new scope.
    for (int i = 0; i < required + optional; ++i) {
        std::string name = NewName("p");
        std::string part = name;
        if (i >= required) {
            std::vector<std::string> defaults = {std::to_string(Below(9)), "True", "Null"};
            for (const Constant& c : constants_) {
                if (c.kind == Kind::Int) defaults.push_back(c.name);
            }
            // The defaults are drawn from the full list before this check, and dropping to the
            // first three removes only the constant names.
            if (!Allowed("constant-defaults")) defaults.resize(3);
            part += Chance(50) ? " = " + Pick(defaults) : "=" + Pick(defaults);
        }
        parts.push_back(part);
        Declare({name, Kind::Int});
    }
    routine.required += required;
    routine.optional = optional;
    header += "(";
    for (std::size_t i = 0; i < parts.size(); ++i) header += (i ? ", " : "") + parts[i];
    header += ")";
}

// Function name(parameters) ... Return value ... EndFunction
void ProgramBuilder::FunctionDeclaration(const std::string& prefix) {
    Routine routine;
    routine.name = NewName(prefix);
    routine.procedure = Chance(15);
    std::string header = Keyword("Function") + " " + MangleCase(routine.name);
    // Each routine gets its own scope with one block, so its parameters and locals are invisible
    // outside and are dropped by the pop at the end.
    scopes_.emplace_back(1);
    PlaceGuard guard(*this);
    // Parameters are declared with a blank place; the PlaceGuard restores the caller's place when
    // the function is done.
    guard.place() = Place{};
    FunctionParameters(routine, header);
    Line(header);
    // depth 1 and inRoutine set; routineIndex is the number of functions so far, so the body calls
    // only earlier functions, and the function is added to functions_ only after its body.
    place_ =
        Place{1, 0, 0, true, -1, -1, static_cast<int>(functions_.size()), 0, routine.procedure};
    for (const std::string& name : shared_) {
        if (Chance(50)) continue;
        Line(Render({"Global", name}), true);
        Declare({name, Kind::Int});
    }
    for (const std::string& name : sharedLists_) {
        if (!Chance(50)) continue;
        Line(Render({"Global", name}), true);
        // Shared lists are marked fixed, so the function never assigns them while a caller may be
        // walking them.
        Declare({name, Kind::List, -1, true});  // a caller may be walking it
    }
    for (int i = 0, count = 1 + Below(4); i < count; ++i) Statement();
    if (routine.procedure) {
        if (Chance(40) && Allowed("bare-return")) Line(Keyword("Return"));
    } else {
        // A function always ends with a Return of a bounded value; a procedure may end with a bare
        // Return or none.
        KeywordLine("Return", Bounded(IntExpr(2)), true);
    }
    place_.depth = 0;
    Line(Keyword("EndFunction"));
    scopes_.pop_back();
    functions_.push_back(routine);
}

// Method name(parameters) ... Return value ... EndMethod
void ProgramBuilder::MethodDeclaration(TypeShape& type, int index, bool isPrivate) {
    Routine routine;
    routine.name = NewName("m");
    // Chance is drawn only when the strings module is present.
    if (HasLibrary("strings") && Chance(10) && Allowed("library-method-names"))
        routine.name = Pick(kLibraryNames);
    // A name that equals an earlier method's name is replaced by a new generated one.
    for (const Routine& m : type.methods) {
        if (m.name == routine.name) routine.name = NewName("m");
    }
    routine.isPrivate = isPrivate;
    scopes_.emplace_back(1);
    PlaceGuard guard(*this);
    // methodType tells TryMember which type "this" is; methodIndex is the count of methods
    // declared so far, so only earlier ones are called through "this".
    place_ = Place{1, 0, 0, true, index, static_cast<int>(type.methods.size()), 0, 0, false};
    std::string header = Keyword("Method") + " " + MangleCase(routine.name);
    FunctionParameters(routine, header);
    // The header sits one level in, inside the type, and the body two.
    place_.depth = 1;
    Line(header);
    place_.depth = 2;
    for (int i = 0, count = Below(3); i < count; ++i) Statement();
    KeywordLine("Return", Bounded(IntExpr(2)), true);
    place_.depth = 1;
    Line(Keyword("EndMethod"));
    scopes_.pop_back();
    type.methods.push_back(routine);
}

// Type name / Field ... / Const ... / [Private ... Public] / Method ... / EndType
void ProgramBuilder::TypeDeclaration() {
    // The type is pushed before its members are written, so its index stays fixed, the methods can
    // refer to it, and its own methods may take an object of it as a parameter.
    TypeShape type;
    type.name = NewName("T");
    int index = static_cast<int>(types_.size());
    types_.push_back(type);
    Line(Keyword("Type") + " " + MangleCase(type.name));
    place_.depth = 1;
    std::string fields = Keyword("Field");
    for (int i = 0, count = 1 + Below(2); i < count; ++i) {
        types_[index].fields.push_back(NewName("f"));
        fields += (i ? ", " : " ") + types_[index].fields.back() + " = " + std::to_string(Below(9));
    }
    // Only the one or two fields written here are public; the private field added below comes
    // after this count.
    types_[index].publicFields = static_cast<int>(types_[index].fields.size());
    Line(fields, true);
    if (Chance(60)) {
        types_[index].constant =
            Chance(20) && Allowed("field-named-constants") ? types_[index].fields[0] : NewName("C");
        Line(Render({"Const", MangleCase(types_[index].constant), "=", std::to_string(Below(9))}),
             true);
    }
    if (Chance(20) && Allowed("comments-in-types")) BlankOrComment();
    if (Chance(40)) {
        Line(Keyword("Private"));
        types_[index].fields.push_back(NewName("f"));
        Line(Render({"Field", types_[index].fields.back(), "=", "1"}), true);
        // The private method is declared before any public one, so public methods can call it
        // through "this" and outside calls skip it.
        MethodDeclaration(types_[index], index, true);
        Line(Keyword("Public"));
    }
    if (Chance(60)) {
        // The constructor assigns its one parameter to the first field, and neither it nor the
        // destructor is added to methods, so neither is called as a member.
        types_[index].constructor = true;
        std::string parameter = NewName("p");
        Line(Keyword("Method") + " " + Keyword("Constructor") + "(" + parameter + ")");
        Line("\t" + Render({"this", "\\", types_[index].fields[0], "=", parameter}));
        Line(Keyword("EndMethod"));
    }
    if (Chance(20)) {
        Line(Keyword("Method") + " " + Keyword("Destructor") + "()");
        Line("\t" + Render({"Print", "\"gone " + type.name + " \""}));
        Line(Keyword("EndMethod"));
    }
    for (int i = 0, count = 1 + Below(2); i < count; ++i) {
        MethodDeclaration(types_[index], index, false);
    }
    place_.depth = 0;
    Line(Keyword("EndType"));
}

// The included file: a constant, a function, and statements that run where it is included.
std::string ProgramBuilder::IncludedFile() {
    std::vector<std::string> outer;
    // The main file's lines are set aside, so the included file's lines collect separately and are
    // turned into text before the main lines are put back.
    outer.swap(lines_);
    lastJoinable_ = false;
    Line("' Included by main.tol");
    if (!HasLibrary("math") && Chance(50)) {
        Line(Keyword("Include") + " std.math");
        libraries_.insert("math");
    }
    Constants();
    // The included function is added to functions_ after the main file's functions, so main
    // statements written after the Include may call it.
    FunctionDeclaration("x");
    Line(Render({"Print", "\"[included]\""}), true);
    for (int i = 0, count = 1 + Below(3); i < count; ++i) Statement();
    std::string text;
    for (const std::string& line : lines_) text += line + "\n";
    lines_.swap(outer);
    lastJoinable_ = false;
    return text;
}

std::string ProgramBuilder::MainFile() {
    Line("' Generated program");
    LibraryIncludes();
    Constants();
    SharedVariables();
    if (Chance(30)) ExternBlock();
    for (int i = 0, count = Below(3); i < count; ++i) TypeDeclaration();
    for (int i = 0, count = 1 + Below(3); i < count; ++i) FunctionDeclaration("fn");
    for (int i = 0, count = 4 + Below(8); i < count; ++i) {
        // The Include line comes after the first two main statements, and the included file's
        // statements are written with the main file's place and names.
        if (i == 2) {
            Line(Keyword("Include") + " \"parts/extra.tol\"");
            included_ = IncludedFile();
        }
        Statement();
    }
    Line(Render({"Print", "\"[end]\""}));
    if (Chance(10)) Line(Keyword("End"));
    std::string text;
    for (const std::string& line : lines_) text += line + "\n";
    return text;
}

std::vector<GeneratedFile> ProgramBuilder::Build() {
    // 100 is listed twice, so half the programs keep every blank, and a quarter each keep 70% or
    // 30%.
    spacing_ = Pick(std::vector<int>{100, 100, 70, 30});
    // The spacing is drawn before Allowed is checked, so leaving the form out does not shift the
    // random draws that follow.
    if (!Allowed("tight-operators")) spacing_ = 100;
    std::string main = MainFile();
    // included_ is filled while the main file is written, so it is complete once MainFile returns.
    return {{"main.tol", main}, {"parts/extra.tol", included_}};
}

std::vector<GeneratedFile> GenerateRandomProgram(std::uint64_t seed,
                                                 const std::set<std::string>& without) {
    return ProgramBuilder(seed, without).Build();
}
