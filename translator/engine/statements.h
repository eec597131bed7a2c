// The statement handlers, one family of statements per unit: control flow (control_flow.cpp),
// functions, methods and types (functions.cpp), Print and the declarations (declarations.cpp)
// and the include statement (includes.cpp). The keyword table hands each statement to its
// handler; every handler reads the statement's form from the comment above it.
#pragma once

#include "engine/statement.h"

// Conditionals, select, the loops and the jumps.
void IfStatement(Statement& statement);
void ElseIfStatement(Statement& statement);
void ElseStatement(Statement& statement);
void EndIfStatement(Statement& statement);
void SelectStatement(Statement& statement);
void CaseStatement(Statement& statement);
void DefaultStatement(Statement& statement);
void EndSelectStatement(Statement& statement);
void WhileStatement(Statement& statement);
void WendStatement(Statement& statement);
void RepeatStatement(Statement& statement);
void UntilStatement(Statement& statement);
void ForeverStatement(Statement& statement);
void ForStatement(Statement& statement);
void NextStatement(Statement& statement);
void ExitStatement(Statement& statement);
void ContinueStatement(Statement& statement);
void EndStatement(Statement& statement);

// What gives a program its structure: functions, types with their methods, return, the access
// words and extern blocks of declarations without bodies.
void FunctionStatement(Statement& statement);
void EndFunctionStatement(Statement& statement);
void MethodStatement(Statement& statement);
void EndMethodStatement(Statement& statement);
void ReturnStatement(Statement& statement);
void TypeStatement(Statement& statement);
void EndTypeStatement(Statement& statement);
void PublicStatement(Statement& statement);
void PrivateStatement(Statement& statement);
void ExternStatement(Statement& statement);
void EndExternStatement(Statement& statement);

// Print and the declarations Field, Local, Global and Const.
void PrintStatement(Statement& statement);
void DeclarationStatement(Statement& statement);

// Include "folder/file.tol" | Include library.* | Include library.module
void IncludeStatement(Statement& statement);
