// Values that PHP fixes when it reads a class or a function, not when the code runs: parameter
// defaults, field values and type constants. Variables, "this" and calls cannot stand in them.
#pragma once

#include "engine/expression.h"

// Ends the run with "Unexpected 'x' token" at the first token of value that PHP would refuse
// there: a variable of the current scope, "this", or a function.
void RequireConstantValue(TokenSpan value);
