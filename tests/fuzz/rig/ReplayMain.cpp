// The corpus replay: a fuzz target's function run, as an ordinary test, over
// every file of the folders (or the files) named on the command line, in name
// order. A crash or a sanitizer's report ends the program with a failure, so
// a reproducer that once failed fails the test again. Each input's path is
// printed before it runs, so the failing one is the last line.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size);

int main(int argc, char** argv)
{
    std::vector<fs::path> Inputs;
    for (int i = 1; i < argc; i++)
    {
        if (fs::is_directory(argv[i]))
        {
            for (const fs::directory_entry& Entry : fs::recursive_directory_iterator(argv[i]))
                if (Entry.is_regular_file())
                    Inputs.push_back(Entry.path());
        }
        else
            Inputs.push_back(argv[i]);
    }
    if (Inputs.empty())
    {
        std::fprintf(stderr, "no inputs to replay\n");
        return 1;
    }
    std::sort(Inputs.begin(), Inputs.end());
    for (const fs::path& Path : Inputs)
    {
        std::fprintf(stderr, "%s\n", Path.c_str());
        std::ifstream In(Path, std::ios::binary);
        const std::string Bytes((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(Bytes.data()), Bytes.size());
    }
    std::printf("replayed %zu inputs\n", Inputs.size());
    return 0;
}
