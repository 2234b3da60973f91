#include "fuzz/readers/Readers.h"
#include "platform/core/Error.h"

#include <gtest/gtest.h>

#include <random>

namespace qel::test {
namespace {

class EachReader : public testing::TestWithParam<Reader> {};

// What scripts/fuzz does at length, in a moment. Any exception but an `Error` fails it, as does a sanitizer.
TEST_P(EachReader, TakesItsSeedsRefusesThemCutShortAndSurvivesThemDamaged) {
    std::mt19937 random(1);
    for (const Bytes& seed : GetParam().seeds()) {
        EXPECT_NO_THROW(GetParam().use(seed));
        EXPECT_THROW(GetParam().use(ByteView(seed).first(seed.size() / 2)), Error);
        for (int round = 0; round < 200; ++round) {
            Bytes damaged = seed;
            for (int fault = 0; fault <= round % 3; ++fault)
                damaged[random() % damaged.size()] = static_cast<std::uint8_t>(random());
            try {
                GetParam().use(damaged);
            } catch (const Error&) {
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Files, EachReader, testing::ValuesIn(readers()),
                         [](const auto& test) { return test.param.name; });

} // namespace
} // namespace qel::test
