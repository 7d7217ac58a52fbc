// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The libFuzzer entry point for one target, chosen when the fuzzer is built.
#include "fuzz/FuzzTargets.h"

#ifndef WYRM_FUZZ_TARGET
#error "build with -DWYRM_FUZZ_TARGET=<target function>"
#endif

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return wyrm::fuzz::WYRM_FUZZ_TARGET(data, size);
}
