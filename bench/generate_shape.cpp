// Writes one pathological program shape for the shapes script:
//   generate_shape <shape> <n> <folder>
// and prints the main file's path. Each shape grows one dimension of a program to n, so
// that a translation whose cost is not linear in it shows as a time ratio far above 10
// between n and 10n.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <string>

namespace fs = std::filesystem;

namespace {

using ShapeWriter = std::function<void(std::ostream& main, long n, const fs::path& folder)>;

// Writes n functions of one line of body each, then one call to each; with n = 2 that is six
// definition lines followed by Print f0(1) and Print f1(1).
void ManyFunctions(std::ostream& out, long n, const fs::path&) {
    for (long i = 0; i < n; ++i)
        out << "Function f" << i << "(a)\n\tReturn a + " << i << "\nEndFunction\n";
    for (long i = 0; i < n; ++i) out << "Print f" << i << "(1)\n";
}

// The n globals are declared at top level and then declared again and incremented inside one
// function, so that single body grows to 2n lines.
void ManyGlobals(std::ostream& out, long n, const fs::path&) {
    for (long i = 0; i < n; ++i) out << "Global g" << i << " = " << i << "\n";
    out << "Function useAll()\n";
    for (long i = 0; i < n; ++i)
        out << "\tGlobal g" << i << "\n\tg" << i << " = g" << i << " + 1\n";
    out << "EndFunction\n";
}

// One function scope holds all n locals, each declared and then reassigned.
void ManyLocals(std::ostream& out, long n, const fs::path&) {
    out << "Function big()\n";
    for (long i = 0; i < n; ++i) out << "\tLocal v" << i << " = " << i << "\n";
    for (long i = 0; i < n; ++i) out << "\tv" << i << " = v" << i << " * 2\n";
    out << "EndFunction\n";
}

// n Ifs in nests as deep as the translator takes them, one after the other.
void DeepIf(std::ostream& out, long n, const fs::path&) {
    constexpr long kDeepest = 200;
    // For n = 450, the nests are 200, 200 and 50 deep, and each is closed by as many EndIfs as it
    // opened before the next one starts.
    for (long done = 0; done < n; done += kDeepest) {
        long depth = std::min(kDeepest, n - done);
        for (long i = 0; i < depth; ++i) out << "If " << done + i << " >= 0\n";
        out << "Print \"deep\"\n";
        for (long i = 0; i < depth; ++i) out << "EndIf\n";
    }
}

// The expression stays on one line of about 4n characters, since each term is " + " and one digit
// from i % 10.
void LongLine(std::ostream& out, long n, const fs::path&) {
    out << "Local total = 0";
    for (long i = 0; i < n; ++i) out << " + " << i % 10;
    out << "\nPrint total\n";
}

// Each of the n types has its own field and its own object, so the number of types, members and
// objects all grow with n.
void TypesWithObjects(std::ostream& out, long n, const fs::path&) {
    for (long i = 0; i < n; ++i) {
        out << "Type T" << i << "\n\tField f" << i << "\nEndType\nLocal o" << i << " As T" << i
            << "\no" << i << "\\f" << i << " = " << i << "\n";
    }
}

// All n types share the field name; the object is of the last type, and that one field is assigned
// n times.
void SharedMemberNames(std::ostream& out, long n, const fs::path&) {
    for (long i = 0; i < n; ++i) out << "Type T" << i << "\n\tField name\nEndType\n";
    out << "Local last As T" << n - 1 << "\n";
    for (long i = 0; i < n; ++i) out << "last\\name = " << i << "\n";
}

// The part is written beside main.tol, and every Include names it by the same relative path.
void SameIncludeOften(std::ostream& out, long n, const fs::path& folder) {
    std::ofstream(folder / "part.tol") << "Print \"part\"\n";
    for (long i = 0; i < n; ++i) out << "Include \"part.tol\"\n";
}

// Each of the n files under parts declares one global and is included once.
void ManySmallIncludes(std::ostream& out, long n, const fs::path& folder) {
    fs::create_directories(folder / "parts");
    for (long i = 0; i < n; ++i) {
        std::string name = "parts/p" + std::to_string(i) + ".tol";
        std::ofstream(folder / name) << "Global p" << i << " = " << i << "\n";
        out << "Include \"" << name << "\"\n";
    }
}

// std::map keeps the names sorted, so --list prints them in alphabetical order.
const std::map<std::string, ShapeWriter> kShapes = {
    {"functions", ManyFunctions},
    {"globals", ManyGlobals},
    {"locals", ManyLocals},
    {"nested-if", DeepIf},
    {"long-line", LongLine},
    {"types", TypesWithObjects},
    {"shared-members", SharedMemberNames},
    {"include-same", SameIncludeOften},
    {"includes", ManySmallIncludes},
};

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "--list") {
        for (const auto& [name, writer] : kShapes) std::cout << name << "\n";
        return 0;
    }
    // Any other argument count, or an unknown shape name, ends with the usage message and exit
    // code 2.
    auto shape = argc == 4 ? kShapes.find(argv[1]) : kShapes.end();
    if (shape == kShapes.end()) {
        std::cerr << "usage: generate_shape --list | generate_shape <shape> <n> <folder>\n";
        return 2;
    }
    fs::path folder = argv[3];
    fs::create_directories(folder);
    std::ofstream main(folder / "main.tol");
    // std::atol gives 0 for an n that is not a number; the writer gets the folder so it can add
    // files beside main.tol.
    shape->second(main, std::atol(argv[2]), folder);
    std::cout << (folder / "main.tol").string() << "\n";
    return 0;
}
