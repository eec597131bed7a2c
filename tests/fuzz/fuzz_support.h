// What every fuzz target needs before its first input: standard output silenced (each error
// report would flood the fuzzer's log), the working folder moved into the fuzz installation
// beside the target, and a way to stop with a message when the oracle is not met.
#pragma once

#include <string>
#include <string_view>

// Silences standard output and moves into the folder of the running program.
void PrepareFuzzProcess();

// Prints what and the input's beginning on standard error and aborts, so that libFuzzer keeps
// the input as a finding.
[[noreturn]] void FuzzFailure(const std::string& what, std::string_view input);
