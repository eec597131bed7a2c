// The generated statements keep every family in use (types, methods, functions, If/ElseIf,
// For To and EachIn, While, Repeat, Select, Print, Const, Global, Local As) and call library
// functions, so that a benchmark meets what real pages contain.
#include "program_generator.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// One declaration unit of 32 lines: a type, a function, a constant, a global and an object,
// all numbered by unit.
void WriteDeclarations(std::ostream& out, long i) {
    std::string n = std::to_string(i);
    out << "Type Shape" << n << "\n\tField size" << n << "\n\tMethod Constructor(a)\n"
        << "\t\tthis\\size" << n << " = a\n\tEndMethod\n\tMethod Area" << n << "(h = 2)\n"
        << "\t\tReturn this\\size" << n << " * h\n\tEndMethod\nEndType\n"
        << "Function compute" << n << "(x, y = 2)\n\tLocal r = x * y, items[]\n"
        << "\tIf r > 10\n\t\tr = r - 1\n\tElseIf r == 0\n\t\tr = 1\n\tElse\n\t\tr = r + 2\n"
        << "\tEndIf\n\tFor Local j = 1 To 3\n\t\tr = r + j\n\tNext\n"
        << "\tFor Local k = EachIn items => Local v\n\t\tr = r + v\n\tNext\n"
        << "\tWhile r > 100\n\t\tr = r / 2\n\tWend\n\tReturn r\nEndFunction\n"
        << "Const Limit" << n << " = 5\nGlobal total" << n << " = compute" << n << "(1, Limit" << n
        << ")\nLocal box" << n << " As Shape" << n << "(total" << n << ")\n"
        << "Print \"Area: \" & box" << n << "\\Area" << n << "() & \"~n\"\n";
}

// Ten lines of a function body that use the names of declaration unit k.
void WriteWorkBlock(std::ostream& out, long k, long j) {
    std::string n = std::to_string(k);
    std::string b = "b" + std::to_string(j);
    out << "\tGlobal total" << n << "\n\tLocal " << b << " As Shape" << n << "(total" << n
        << ")\n\tIf " << b << "\\Area" << n << "() > Limit" << n << "\n\t\ttotal" << n << " = total"
        << n << " + compute" << n << "(1, 2)\n\tElse\n\t\tPrint \"small~n\"\n"
        << "\tEndIf\n\tFor Local i = 1 To 3\n\t\ttotal" << n << " = total" << n << " - i\n"
        << "\tNext\n";
}

// Twelve lines of Select and Repeat over unit k's global, calling library functions.
void WriteChoiceBlock(std::ostream& out, long k) {
    std::string total = "total" + std::to_string(k);
    out << "\tGlobal " << total << "\n\tSelect " << total
        << " % 3\n\t\tCase 0\n\t\t\tPrint Trim(\"  zero  \")\n"
        << "\t\tCase 1\n\t\t\tPrint Lower(\"ONE\") & Abs(-" << k << ")\n\t\tDefault\n"
        << "\t\t\tPrint \"other\"\n\tEndSelect\n\tRepeat\n\t\t" << total << " = " << total
        << " + 1\n\tUntil " << total << " > 3\n";
}

constexpr long kDeclarationLines = 32;
constexpr long kMostUnits = 2000;
constexpr long kBlocksPerFunction = 50;
constexpr long kWorkFunctionLines = 2 + 10 * kBlocksPerFunction;
constexpr long kMixedFunctionLines = 2 + (10 + 12) * kBlocksPerFunction / 2;
constexpr long kPartUnits = 78;
constexpr long kPartFunctions = 5;
constexpr long kPartLines = kPartUnits * kDeclarationLines + kPartFunctions * kMixedFunctionLines;

// A work function of kWorkFunctionLines lines whose blocks use units first .. first+count-1.
void WriteWorkFunction(std::ostream& out, const std::string& name, long first, long count) {
    out << "Function " << name << "()\n";
    for (long j = 0; j < kBlocksPerFunction; ++j) {
        long unit = first + j % count;
        if (j % 2 == 0) {
            WriteWorkBlock(out, unit, j);
        } else {
            WriteChoiceBlock(out, unit);
        }
    }
    out << "EndFunction\n";
}

// One included part: half declaration units numbered from `firstUnit`, half work functions.
void WritePart(std::ostream& out, long part, long firstUnit) {
    for (long i = 0; i < kPartUnits; ++i) WriteDeclarations(out, firstUnit + i);
    for (long m = 0; m < kPartFunctions; ++m) {
        WriteWorkFunction(out, "work" + std::to_string(part) + "_" + std::to_string(m), firstUnit,
                          kPartUnits);
    }
}

}  // namespace

void WriteProgram(std::ostream& out, long lines) {
    long units = std::min(lines / (2 * kDeclarationLines), kMostUnits);
    for (long i = 0; i < units; ++i) WriteDeclarations(out, i);
    long functions = (lines - units * kDeclarationLines) / kWorkFunctionLines;
    for (long m = 0; m < functions; ++m) {
        out << "Function work" << m << "()\n";
        for (long j = 0; j < kBlocksPerFunction; ++j) {
            WriteWorkBlock(out, (m * kBlocksPerFunction + j) % units, j);
        }
        out << "EndFunction\n";
    }
}

std::string WriteProject(const std::string& folder, long lines) {
    fs::create_directories(fs::path(folder) / "parts");
    std::string mainPath = (fs::path(folder) / "main.tol").string();
    std::ofstream main(mainPath);
    main << "' A generated project\nInclude std.strings\nInclude std.math\n";
    long parts = std::max(1L, (lines + kPartLines / 2) / kPartLines);
    for (long part = 0; part < parts; ++part) {
        std::string name = "parts/part" + std::to_string(part) + ".tol";
        std::ofstream out(fs::path(folder) / name);
        WritePart(out, part, part * kPartUnits);
        main << "Include \"" << name << "\"\n";
    }
    main << "Print \"Done: \" & total0 & \"~n\"\n";
    return mainPath;
}
