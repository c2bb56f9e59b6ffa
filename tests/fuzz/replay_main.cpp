// Replays saved inputs through a fuzz target without libFuzzer: the target
// named first on the command line, then every file of the folders named after
// it, in name order. A reader that crashes, hangs or trips the target's own
// checks fails the test; the long runs with the sanitizers stay with fuzz/run.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/fuzz/replay_targets.h"

int main(int argc, char** argv)
{
    const TReplayTarget* target = nullptr;
    if (argc >= 2) {
        for (const TReplayTarget& t : ReplayTargets())
            if (std::strcmp(t.Name, argv[1]) == 0) target = &t;
    }
    if (target == nullptr) {
        std::fprintf(stderr, "usage: %s TARGET FOLDER...; targets:", argv[0]);
        for (const TReplayTarget& t : ReplayTargets()) std::fprintf(stderr, " %s", t.Name);
        std::fprintf(stderr, "\n");
        return 2;
    }
    // The target's initialiser sees the program name and the folders, as
    // libFuzzer would show them.
    std::vector<char*> args = {argv[0]};
    for (int a = 2; a < argc; ++a) args.push_back(argv[a]);
    int n = static_cast<int>(args.size());
    args.push_back(nullptr);
    char** p = args.data();
    if (target->Init != nullptr) target->Init(&n, &p);

    std::size_t count = 0;
    for (int a = 2; a < argc; ++a) {
        const std::filesystem::path dir(argv[a]);
        if (!std::filesystem::is_directory(dir)) continue;
        std::vector<std::filesystem::path> files;
        for (const auto& e : std::filesystem::directory_iterator(dir))
            if (e.is_regular_file()) files.push_back(e.path());
        std::sort(files.begin(), files.end());
        for (const auto& f : files) {
            std::ifstream in(f, std::ios::binary);
            const std::vector<uint8_t> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            target->One(data.data(), data.size());
            ++count;
        }
    }
    std::printf("%zu inputs replayed through %s\n", count, target->Name);
    return count > 0 ? 0 : 1;
}
