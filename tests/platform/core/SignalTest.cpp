/*
 * Pins down what a signal does when its listeners change it in the middle of a dispatch: by
 * dispatching again, by removing or adding listeners, or by destroying the signal. Most listeners
 * append to a string, so its final text shows the order of the calls.
 */
#include "platform/core/Signal.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

TEST(Signal, AOnceListenerRunsOnceEvenIfItDispatchesAgain) {
    Signal<int> signal;
    std::string calls;
    const Connection once = signal.addOnce([&](int n) {
        calls += "once" + std::to_string(n) + ' ';
        signal.dispatch(n + 1);
    });
    const Connection always = signal.add([&](int n) { calls += "always" + std::to_string(n) + ' '; });
    // once1 dispatches 2 before it returns, so always2 comes ahead of always1.
    signal.dispatch(1);
    signal.dispatch(3);
    EXPECT_EQ(calls, "once1 always2 always1 always3 ");
    EXPECT_FALSE(once.connected());
}

TEST(Signal, RemovalsDuringADispatchActAtOnceAndAdditionsAtTheNext) {
    Signal<> signal;
    std::string calls;
    Connection first, second, added;
    // The long string lives inside the listener. Reading it after the disconnect shows that the
    // closure lasts until its call ends.
    first = signal.add([&, held = std::string(100, 'a')] {
        first.disconnect();
        second = {};
        added = signal.add([&] { calls += 'd'; });
        calls += held.back();
    });
    second = signal.add([&] { calls += 'b'; });
    const Connection third = signal.add([&] { calls += 'c'; });
    signal.dispatch();
    signal.dispatch();
    EXPECT_EQ(calls, "accd");
}

TEST(Signal, HandlesOutliveASignalThatItsOwnListenerDestroys) {
    auto signal = std::make_unique<Signal<>>();
    const auto held = std::make_shared<int>();
    const Connection destroyer = signal->add([&, held] { signal.reset(); });
    const Connection later = signal->add([held] { ADD_FAILURE(); });
    signal->dispatch();
    EXPECT_FALSE(destroyer.connected());
    EXPECT_FALSE(later.connected());
    // Only the test's own copy is left, although both handles still exist.
    EXPECT_EQ(held.use_count(), 1);
}

} // namespace
} // namespace qel
