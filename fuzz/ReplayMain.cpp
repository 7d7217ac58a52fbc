// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs one fuzz target over saved inputs (the seed corpus and past findings) without a
// fuzzer, so the ordinary build and test run keep every input that ever mattered passing.
//
//   wyrm_fuzz_replay TARGET PATH...   each PATH a file or a folder of files
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "fuzz/FuzzTargets.h"

namespace fs = std::filesystem;

namespace {

bool Hidden(const fs::path& path) {
  return path.filename().string().starts_with(".");
}

void Collect(const fs::path& path, std::vector<fs::path>& inputs) {
  if (fs::is_regular_file(path)) {
    if (!Hidden(path)) inputs.push_back(path);
  } else if (fs::is_directory(path)) {
    for (const auto& entry : fs::recursive_directory_iterator(path))
      if (entry.is_regular_file() && !Hidden(entry.path())) inputs.push_back(entry.path());
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s TARGET PATH...\n", argv[0]);
    return 2;
  }
  wyrm::fuzz::Target target = wyrm::fuzz::TargetNamed(argv[1]);
  if (!target) {
    std::fprintf(stderr, "no fuzz target named %s\n", argv[1]);
    return 2;
  }
  std::vector<fs::path> inputs;
  for (int i = 2; i < argc; ++i) Collect(argv[i], inputs);
  if (inputs.empty()) {
    std::fprintf(stderr, "no inputs for %s\n", argv[1]);
    return 1;
  }
  for (const fs::path& input : inputs) {
    std::ifstream in(input, std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                    std::istreambuf_iterator<char>()};
    std::fprintf(stderr, "%s\n", input.c_str());
    target(bytes.data(), bytes.size());
  }
  std::printf("%s: %zu inputs replayed, all properties held\n", argv[1], inputs.size());
  return 0;
}
