// The libFuzzer program of scripts/fuzz. Its first argument is a corpus folder named after a reader.

#include "fuzz/readers/Readers.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/storage/Files.h"

#include <algorithm>
#include <cstdio>

namespace {
const qel::test::Reader* reader = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const std::filesystem::path corpus = *argc > 1 ? (*argv)[1] : "";
    const auto& all = qel::test::readers();
    const auto found = std::ranges::find(all, corpus.filename().string(), &qel::test::Reader::name);
    if (found == all.end()) {
        std::fputs("The corpus folder must be named after a reader.\n", stderr);
        std::exit(2);
    }
    reader = &*found;

    std::filesystem::create_directories(corpus);
    int number = 0;
    for (const qel::Bytes& seed : reader->seeds())
        qel::files::write(corpus / qel::concat("seed", ++number), seed);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        reader->use({data, size});
    } catch (const qel::Error&) {
        // A clear refusal is the right answer to most of what a fuzzer makes.
    }
    return 0;
}
