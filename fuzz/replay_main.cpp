// Replays fuzzing inputs (files, or every file of a directory) through the
// same step the fuzzer runs; a broken invariant aborts.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "fuzz/fuzz_entry.h"

namespace {

// Returns false only when the file cannot be opened. RunOne hands back no result, so a broken
// invariant ends the process there instead of reaching the return.
bool ReplayFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", path.c_str());
        return false;
    }
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration. An empty file gives an empty vector, and RunOne then gets size 0.
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
    kalorin::fuzz::RunOne(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE_OR_DIRECTORY...\n", argv[0]);
        return 2;
    }
    int replayed = 0;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path arg(argv[i]);
        if (std::filesystem::is_directory(arg)) {
            std::vector<std::filesystem::path> files;
            for (const auto& entry : std::filesystem::directory_iterator(arg))
                if (entry.is_regular_file()) files.push_back(entry.path());
            // Directory iteration has no specified order; sorting makes runs over the same
            // directory repeatable. Subdirectories are not entered.
            std::sort(files.begin(), files.end());
            for (const auto& file : files) {
                if (!ReplayFile(file)) return 1;
                ++replayed;
            }
        } else {
            if (!ReplayFile(arg)) return 1;
            ++replayed;
        }
    }
    // Reached when the arguments were directories without regular files; exiting with 1 keeps an
    // empty run from passing as a success.
    if (replayed == 0) {
        std::fprintf(stderr, "no inputs found\n");
        return 1;
    }
    std::printf("%d inputs replayed, every invariant held\n", replayed);
    return 0;
}
