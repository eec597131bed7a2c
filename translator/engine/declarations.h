// Print and the declarations Field, Local, Global and Const.
#pragma once

#include <string>

#include "engine/statement.h"

// Definition kinds: which statement declares an item, and where.
enum class DefinitionKind {
    kField,
    kLocal,
    kGlobal,
    kConst,       // outside any type and function
    kClassConst,  // in a type body, outside its methods
};

void PrintStatement(Statement& statement);
void DeclarationStatement(Statement& statement);

// Appends the PHP line of one declared item to line and registers the name by kind.
void CreateDefinition(Translation& translation, TokenSpan item, DefinitionKind kind,
                      std::string& line);
