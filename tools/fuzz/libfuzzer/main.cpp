#include <cstdlib>

#include <fmt/format.h>

#include "tools/fuzz/Mutator.h"
#include "tools/fuzz/Sandbox.h"
#include "tools/fuzz/Target.h"

// libFuzzer's entry points. It has the main function, and is run as: FUZZ_TARGET=<name> fuzz <corpus folder or input>

namespace {

const Fuzz::Target* target = nullptr;
/// Never destroyed: libFuzzer leaves by exit, when the statics that a running game needs may already be gone.
Fuzz::Sandbox* sandbox = nullptr;

void AddSeedsTo(const std::filesystem::path& corpus) {
    int number = 0;
    for (const std::string& seed : target->Seeds())
        Fuzz::WriteWholeFile(corpus / fmt::format("seed{}", ++number), seed);
}

}  // namespace

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const char* name = std::getenv("FUZZ_TARGET");
    target = &Fuzz::Target::Named(name ? name : "");
    sandbox = new Fuzz::Sandbox;
    if (const char* last = (*argv)[*argc - 1]; std::filesystem::is_directory(last)) AddSeedsTo(last);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    target->Run(*sandbox, {reinterpret_cast<const char*>(data), size});
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    maxSize = std::min(maxSize, target->longestInput);
    Engine::Random random(seed);
    if (random.Range(0, 2) == 0) return LLVMFuzzerMutate(data, std::min(size, maxSize), maxSize);
    return Fuzz::Mutate({data, data + size}, random).copy(reinterpret_cast<char*>(data), maxSize);
}
