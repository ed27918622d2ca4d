#pragma once

#include <cstddef>
#include <cstdint>

// Each fuzz target defines these two, as libFuzzer expects. The same sources build into a
// libFuzzer program (with clang) and into a corpus replay that the test suite runs (any compiler).
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

// Starts the offscreen QApplication the targets need, once.
void startFuzzApplication();
