#include "game/town/hauntables/ScareModel.h"

#include "support/TownFixture.h"

#include <algorithm>
#include <cmath>

namespace qel::test {
namespace {

class ScareModelTest : public TownFixture {
protected:
    /// Walks to the right at x -400, and gains half of each scare as fear.
    Person& victim(double firstScareFactor) {
        Person& made = place(person(), house.hall, 200);
        made.direction = 1;
        made.bravery = 4;
        made.firstScareFactor = firstScareFactor;
        return made;
    }

    ScareModelTest() { enter(1); }
};

TEST_F(ScareModelTest, DependsOnSightSoundAndDistance) {
    const struct {
        double ahead, volume, amount;
    } cases[] = {
        {60, 0, 45}, {60 + 533.33 / 2, 0, 22.5}, {700, 0, 0}, {60, 1000, 50}, {-60, 0, 0}, {-60, 10, 9},
    };
    for (const auto& [ahead, volume, amount] : cases) {
        const double before = person().fear();
        EXPECT_NEAR(ScareModel().scare(victim(0), {-400 + ahead, 0}, 50, volume), amount / 2, 1e-9) << ahead;
        EXPECT_NEAR(person().fear(), before + amount / 2, 1e-9);
    }
}

TEST_F(ScareModelTest, AnObjectWearsOffToAboutHalf) {
    // Each scare by the same object leaves (500 - strength) / 500 of the one before, until it has fallen
    // below a half; another object starts afresh.
    const struct {
        double strength, factor;
        int wearings;
    } cases[]{{100, 0.8, 4}, {50, 0.9, 7}};
    for (const auto& [strength, factor, wearings] : cases) {
        for (int object = 1; object <= 2; ++object) {
            ScareModel model;
            for (int k = 1; k <= wearings + 2; ++k) {
                const double sensitivity = std::pow(factor, std::min(k, wearings));
                EXPECT_NEAR(model.scare(victim(0), {-390, 0}, strength, 0), strength / 2 * sensitivity, 1e-9)
                    << strength << ", object " << object << ", scare " << k;
            }
        }
    }
}

TEST_F(ScareModelTest, TheFirstScaresThatAreNoticedCountMost) {
    Person& fresh = victim(1.5);
    ScareModel().scare(fresh, {-410, 0}, 50, 0);
    for (const double bonus : {2.5, 1.6, 1.24, 1.096, 1.0384, 1.01536, 1.0}) {
        fresh.direction = 1; // fear sends it off, maybe the other way
        EXPECT_NEAR(ScareModel().scare(fresh, {-390, 0}, 50, 0), 22.5 * bonus, 1e-9);
    }
}

} // namespace
} // namespace qel::test
