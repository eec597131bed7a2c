// What every fuzz target needs before its first input: standard output silenced (each error
// report would flood the fuzzer's log), the fuzz installation beside the target, and a way to
// stop with a message when the oracle is not met.
#pragma once

#include <string>
#include <string_view>

#include "engine/installation.h"

// Silences standard output.
void PrepareFuzzProcess();

// The installation the fuzz target lives in (root/bin beside root/config and root/libs).
const Installation& FuzzInstallation();

// Prints what and the input's beginning on standard error and aborts, so that libFuzzer keeps
// the input as a finding.
[[noreturn]] void FuzzFailure(const std::string& what, std::string_view input);
