/*
 * Runs the same pool tests on the three kinds of player state. Takes and returns go through static
 * functions on one pool for each class, which other tests may have used before, so nothing here
 * assumes an empty pool. Growth is noticed by comparing the allocation count around a take.
 */
#include "mokto/player/state/MoktoPlayerButtonState.h"
#include "mokto/player/state/MoktoPlayerImageState.h"
#include "mokto/player/state/MoktoPlayerTimelineState.h"

#include "support/Allocations.h"

#include <gtest/gtest.h>

#include <vector>

namespace qel::test {
namespace {

template <class State>
class MoktoPlayerStates : public testing::Test {
protected:
    /// Answers whether the pool had to grow to serve this take.
    bool take() {
        const std::size_t before = allocationCount();
        taken.push_back(State::getFromPool());
        return allocationCount() != before;
    }

    ~MoktoPlayerStates() override {
        for (State* state : taken)
            State::returnToPool(state);
    }

    // Room is reserved up front because growth of this vector would be mistaken for growth of the
    // pool.
    std::vector<State*> taken = [] {
        std::vector<State*> room;
        room.reserve(1000);
        return room;
    }();
};

using StateClasses = testing::Types<MoktoPlayerTimelineState, MoktoPlayerImageState, MoktoPlayerButtonState>;
TYPED_TEST_SUITE(MoktoPlayerStates, StateClasses);

TYPED_TEST(MoktoPlayerStates, ThePoolGrowsByOneHundredAndOne) {
    // Other players may have left spares behind: count from the first growth on.
    int takes = 0;
    // Uses up the spares until a take allocates, with a limit so that a pool that never grows
    // cannot hang the test.
    while (!this->take())
        ASSERT_LT(++takes, 1000);
    for (const int growth : {1, 2}) {
        // The take that caused the growth is the first one served. The next 100 come from spares,
        // and the one after that allocates and opens the next round.
        int served = 1;
        while (!this->take())
            ++served;
        EXPECT_EQ(served, 101) << "growth " << growth;
    }
}

TYPED_TEST(MoktoPlayerStates, WhatComesBackLastGoesOutFirst) {
    using State = TypeParam;
    State* a = State::getFromPool();
    State* b = State::getFromPool();
    State* c = State::getFromPool();

    State::returnToPool(a);
    State::returnToPool(b);
    EXPECT_EQ(State::getFromPool(), b);
    EXPECT_EQ(State::getFromPool(), a);

    // The list goes back in the order a, b, c, so c is on top and comes out first. The links used
    // to return it must be cleared on the way out.
    a->next = b;
    b->next = c;
    State::returnListToPool(a);
    const std::vector<State*> order{State::getFromPool(), State::getFromPool(), State::getFromPool()};
    EXPECT_EQ(order, (std::vector{c, b, a}));
    EXPECT_TRUE(a->next == nullptr && b->next == nullptr && c->next == nullptr);

    State::returnToPool(nullptr);
    State::returnListToPool(nullptr);
    for (State* state : order)
        State::returnToPool(state);
}

} // namespace
} // namespace qel::test
