#pragma once

#include "mokto/player/state/MoktoPlayerAbstractState.h"

#include <array>
#include <forward_list>
#include <utility>

namespace qel {

/// Gives a class of state its link and a pool shared by all players, so that instances come and go
/// without allocation. The pool grows in blocks, never shrinks, and hands out first what it got back
/// last. `State::reset` runs on the way in, so a spare state holds on to nothing of its last user's.
template <class State>
struct MoktoPooledState : MoktoPlayerAbstractState {
    static constexpr std::size_t POOL_BLOCK = 101;

    /// The next in a player's list, or in the pool.
    State* next = nullptr;

    static State* getFromPool() {
        Pool& spares = pool();
        if (!spares.top)
            for (State& state : spares.blocks.emplace_front())
                state.next = std::exchange(spares.top, &state);
        State* state = spares.top;
        spares.top = std::exchange(state->next, nullptr);
        state->isActive = true;
        state->prepare();
        return state;
    }

    static void returnToPool(State* state) {
        if (!state)
            return;
        state->reset();
        state->next = std::exchange(pool().top, state);
    }

    /// Gives back the whole chain that starts at `state`.
    static void returnListToPool(State* state) {
        while (state)
            returnToPool(std::exchange(state, state->next));
    }

protected:
    MoktoPooledState() : MoktoPlayerAbstractState(State::TYPE) {}

    // A class of state hides these when it has more to do.
    void prepare() {}
    void reset() { resetSettings(); }

private:
    struct Pool {
        std::forward_list<std::array<State, POOL_BLOCK>> blocks;
        State* top = nullptr;
    };

    /// Never destroyed: players that other statics own give their states back while the program exits.
    static Pool& pool() {
        static Pool* const instance = new Pool;
        return *instance;
    }
};

} // namespace qel
