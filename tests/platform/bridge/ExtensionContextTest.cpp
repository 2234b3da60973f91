/*
 * Registers a small extension that doubles numbers, creates a context for it and checks how its
 * statuses travel. A status sent during a call waits until the host runs its frames; the listener
 * then reads the value through the context.
 */
#include "platform/bridge/ExtensionContext.h"

#include "platform/host/headless/HeadlessHost.h"

#include <gmock/gmock.h>

namespace qel {
namespace {

struct Doubler : NativeExtension {
    bool call(ExtensionContext& context, const std::string& operation,
              const std::vector<std::any>& arguments) override {
        if (operation != "double")
            return false;
        context.sendStatus("done", 2 * std::any_cast<int>(arguments.at(0)));
        return true;
    }
};

TEST(ExtensionContext, EachStatusArrivesLaterWithItsOwnResultUnlessTheContextHasGone) {
    HeadlessHost host;
    ExtensionContext::registerNative("doubler", std::make_shared<Doubler>());
    EXPECT_EQ(ExtensionContext::create("other"), nullptr);

    auto context = ExtensionContext::create("doubler");
    std::vector<int> results;
    const Connection listener = context->status.add(
        [&](const std::string&) { results.push_back(std::any_cast<int>(context->result)); });
    EXPECT_FALSE(context->call("halve", {1}));
    EXPECT_TRUE(context->call("double", {1}));
    context->call("double", {2});
    EXPECT_TRUE(results.empty());
    host.runFrames();
    // This status is still waiting when the context is reset, so 6 must never arrive. The listener
    // would otherwise read its result through a null pointer.
    context->call("double", {3});
    context.reset();
    host.runFrames();
    EXPECT_THAT(results, testing::ElementsAre(2, 4));
}

} // namespace
} // namespace qel
