/*
 * Drives an actor's stack of actions and compares the order of the calls they receive. Every
 * action appends its name and the call to one log string, so a missing, extra or misplaced call
 * shows as a different string.
 */
#include "framework/actions/AbstractActor.h"

#include "platform/core/Text.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

std::string calls;

struct LoggedAction : AbstractAction {
    explicit LoggedAction(char name) : name(name) {}
    void check(int ownerState) override { calls += concat(name, ".check", ownerState, ' '); }
    void start() override { calls += concat(name, ".start "); }
    void stop() override { calls += concat(name, ".stop "); }
    void act() override { calls += concat(name, ".act "); }
    char name;
};

TEST(AbstractActor, StartsAndStopsWhateverComesToTheTop) {
    AbstractActor actor;
    LoggedAction a('a'), b('b'), c('c');

    actor.act();
    actor.replaceAction(a);
    EXPECT_EQ(actor.currentAction, nullptr);

    actor.pushAction(a);
    actor.pushAction(b);
    // Replacing b with itself, like popping the last action further down, logs nothing: a stays on
    // the stack and can still act.
    actor.replaceAction(b);
    actor.replaceAction(c);
    actor.popAction();
    actor.popAction();
    actor.act();
    EXPECT_EQ(calls, "a.start a.stop b.start b.stop c.start c.stop a.start a.act ");
    EXPECT_EQ(c.actor(), &actor);
}

TEST(AbstractActor, ChecksTheEnabledBranchesOfThePresentStateBeforeActing) {
    AbstractActor actor;
    LoggedAction a('a'), b('b'), c('c'), d('d');
    // Added without states, b is checked in state 0 but not in state 2, while c names both.
    a.addBranchAction(b);
    a.addBranchAction(c, {0, 2});
    a.addBranchAction(d, {2});
    d.enabled = false;

    actor.pushAction(a);
    actor.act();
    a.state = 2;
    actor.act();
    EXPECT_EQ(calls, "a.start b.check0 c.check0 a.act c.check2 a.act ");
}

} // namespace
} // namespace qel
