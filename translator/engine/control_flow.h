// Control-flow statements: conditionals, select, the loops and the jumps.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/statement.h"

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

// What a For statement writes around its header: an EachIn loop that walks an array by its
// keys binds the element variable to each element at the start of the body.
struct ForLoopFrame {
    std::string before;        // a line before the header, or ""
    std::string walk;          // the reference the array is walked through, or ""
    std::string key;           // the variable that holds each key of that walk
    std::string_view element;  // the element variable of that walk
    std::string after;         // a line after the closing "}", or ""
};

// Appends to header the PHP loop header of a For statement from the tokens after "for",
// without its "{", and fills around with the lines an EachIn loop needs around it.
void CreateForLoopBody(Translation& translation, TokenSpan parts, std::string& header,
                       ForLoopFrame& around);
