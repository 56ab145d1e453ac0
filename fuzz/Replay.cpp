// Feeds files, and the files of folders, to the fuzz target as the fuzzer would: for a build without it.

#include "Fuzz.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

namespace fs = std::filesystem;

int main(int argc, char** argv)
{
    std::vector<fs::path> inputs;
    for (int index = 1; index < argc; ++index) {
        // Takes only the direct entries of a folder: directory_iterator does not go into the
        // folders inside it.
        if (fs::is_directory(argv[index]))
            std::ranges::copy(fs::directory_iterator(argv[index]), std::back_inserter(inputs));
        else
            inputs.emplace_back(argv[index]);
    }
    // A folder lists its entries in no fixed order. Sorting keeps the replay order the same for
    // the same paths, which matters to a target that carries state from one input to the next,
    // such as the database of the request target.
    std::ranges::sort(inputs);
    if (inputs.empty()) {
        std::cerr << "usage: " << argv[0] << " FILE_OR_FOLDER...\n";
        return 2;
    }

    for (const fs::path& input : inputs) {
        std::ifstream file(input, std::ios::binary);
        if (!file) {
            std::cerr << "cannot read " << input << '\n';
            return 2;
        }
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
        LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    }
    std::cout << "replayed " << inputs.size() << " inputs\n";
}
