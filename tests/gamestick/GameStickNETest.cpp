/*
 * Drives GameStickNE through a scripted native side and checks what goes out and which callback
 * answers. The native records the operations and the latest arguments, and the test then plays the
 * reply by sending a status code into the recorded context and running one host frame. Callbacks
 * write what they receive into one list of strings, so kind, payload and order are checked in a
 * single comparison. The call comes before its status, because the status answers the one call
 * that is open.
 */
#include "gamestick/GameStickNE.h"

#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/host/headless/HeadlessHost.h"

#include <gmock/gmock.h>

namespace qel::test {
namespace {

using testing::ElementsAre;
using Callback = GameStickNE::Callback;

/// A native side that notes what it is asked and answers only when the test says so.
struct ScriptedNative : NativeExtension {
    bool call(ExtensionContext& from, const std::string& operation,
              const std::vector<std::any>& given) override {
        context = &from;
        operations.push_back(operation);
        // Replaced at each call, while the operations pile up from "init" onwards.
        arguments = given;
        return sends;
    }

    bool sends = true;
    ExtensionContext* context = nullptr;
    std::vector<std::string> operations;
    std::vector<std::any> arguments;
};

// The pointer form of any_cast gives null on a type mismatch instead of throwing, so the types can
// be tried in turn. The match is exact: text has to be stored as std::string, since a bare literal
// would come out as "?". An empty value is "nothing", which keeps it apart from an EmptyRecord,
// "{}".
std::string describe(const std::any& value) {
    if (const auto* failure = std::any_cast<DatabaseFailedRequest>(&value))
        return concat("database(", failure->requestType, ", ", failure->message, ")");
    if (const auto* failure = std::any_cast<DownloadFailed>(&value))
        return concat("download(", failure->url, ", ", failure->message, ")");
    if (const auto* progress = std::any_cast<DownloadProgress>(&value))
        return concat(progress->progress, "%");
    if (const auto* text = std::any_cast<std::string>(&value))
        return *text;
    if (const auto* number = std::any_cast<int>(&value))
        return concat(*number);
    if (const auto* flag = std::any_cast<bool>(&value))
        return concat(*flag);
    if (const auto* bytes = std::any_cast<Bytes>(&value))
        return concat(bytes->size(), " bytes");
    if (std::any_cast<EmptyRecord>(&value))
        return "{}";
    return value.has_value() ? "?" : "nothing";
}

struct Extension : testing::Test {
    Extension() {
        // The native goes in under its name before the extension is built, so that it is there to
        // be found.
        ExtensionContext::registerNative("com.kelvane.gamestickne", native);
        extension = std::make_unique<GameStickNE>();
    }

    // The callback holds this fixture's address and its own copy of the kind, so it can be used
    // until the fixture goes.
    Callback note(std::string kind) {
        return [this, kind](const std::any& value) { answers.push_back(concat(kind, " ", describe(value))); };
    }

    // Tests read the answers as soon as this returns, so they count on one frame being enough to
    // deliver the status.
    void status(const std::string& code, std::any value = {}) {
        native->context->sendStatus(code, std::move(value));
        host.runFrames(1);
    }

    // Declared first and so destroyed last: the host outlives the extension.
    HeadlessHost host;
    std::shared_ptr<ScriptedNative> native = std::make_shared<ScriptedNative>();
    std::unique_ptr<GameStickNE> extension;
    std::vector<std::string> answers;
    Callback ok = note("ok");
    Callback failed = note("failed");
};

TEST_F(Extension, SendsEachOperationByNameAndAnswersItsSuccess) {
    EXPECT_TRUE(extension->contextCreated());
    EXPECT_THAT(native->operations, ElementsAre("init"));

    GameStickNE& e = *extension;
    // Arguments are written as text with a semicolon after each, so two of them read "2;9;" and
    // none at all reads "". The last field says whether the success callback is handed the
    // native's payload.
    const struct {
        std::function<void()> call;
        std::string name;
        std::string arguments;
        bool carriesResult;
    } cases[] = {
        {[&] { e.achievementsGetAll(ok, failed); }, "achievementsGetAll", "", true},
        {[&] { e.achievementsSetComplete("A", ok, failed); }, "achievementsSetComplete", "A;", false},
        {[&] { e.gameStateLoad(ok, failed); }, "gameStateLoad", "", true},
        {[&] {
             e.gameStateSave({1, 2, 3}, ok, failed);
         },
         "gameStateSave", "3 bytes;", false},
        {[&] { e.leaderboardGetNearest(5, true, ok, failed); }, "leaderboardGetNearest", "5;true;", true},
        {[&] { e.leaderboardGetRange(2, 9, ok, failed); }, "leaderboardGetRange", "2;9;", true},
        {[&] { e.leaderboardGetTop50(ok, failed); }, "leaderboardGetTop50", "", true},
        {[&] { e.leaderboardSaveScore(70, ok, failed); }, "leaderboardSaveScore", "70;", false},
        {[&] { e.downloadPackage("p", ok, failed); }, "downloadPackage", "p;", true},
        {[&] { e.downloadResource("r", ok, failed); }, "downloadResource", "r;", true},
    };
    for (const auto& [call, name, arguments, carriesResult] : cases) {
        SCOPED_TRACE(name);
        answers.clear();
        call();
        EXPECT_EQ(native->operations.back(), name);
        std::string sent;
        for (const std::any& argument : native->arguments)
            sent += describe(argument) + ";";
        EXPECT_EQ(sent, arguments);

        // The two downloads share one success code, while the other operations are answered under
        // their own name. The payload is sent in every case, so "ok nothing" proves that the
        // extension drops it rather than that none came.
        status(name.starts_with("download") ? "downloadSuccess" : name, std::string("result"));
        EXPECT_THAT(answers, ElementsAre(carriesResult ? "ok result" : "ok nothing"));
        EXPECT_FALSE(native->context->result.has_value());
    }
}

TEST_F(Extension, AllowsOneCallAtATimeAndClosesItBeforeAnswering) {
    // The success callback starts the next call from inside itself. That works only because the
    // first call is closed before its callback runs; otherwise gameStateLoad would throw as the
    // calls below do.
    extension->gameStateSave(
        {}, [&](const std::any&) { extension->gameStateLoad(ok, failed); }, failed);
    EXPECT_THROW(extension->leaderboardGetTop50(note("intruder"), note("intruder")), Error);
    // An unknown code leaves the open call as it was, so the next attempt still throws. The
    // refused attempts never reach the native, and their callbacks stay silent.
    status("somethingElse");
    EXPECT_THROW(extension->leaderboardGetTop50(note("intruder"), note("intruder")), Error);

    status("gameStateSave");
    status("gameStateLoad", Bytes(4));
    EXPECT_THAT(native->operations, ElementsAre("init", "gameStateSave", "gameStateLoad"));
    EXPECT_THAT(answers, ElementsAre("ok 4 bytes"));
}

TEST_F(Extension, ProgressKeepsADownloadInFlight) {
    extension->downloadPackage("u", ok, failed, note("progress"));
    status("downloadProgress", DownloadProgress{"u", 30});
    status("downloadProgress", DownloadProgress{"u", 80});
    // Progress reports leave the call open, so another operation is still refused until the
    // failure closes the download.
    EXPECT_THROW(extension->gameStateLoad(ok, failed), Error);
    status("downloadFailed", DownloadFailed{"u", "lost"});
    EXPECT_THAT(answers, ElementsAre("progress 30%", "progress 80%", "failed download(u, lost)"));
}

TEST_F(Extension, NativeErrorsReachTheHandlerAndThenFailTheCall) {
    // With no handler set, the call still fails, but with an empty record: the text "unheard" is
    // not passed on.
    extension->gameStateLoad(ok, failed);
    status("errorOther", std::string("unheard"));
    extension->errorHandler = note("handler");
    // The first two codes give the handler the native's text and then fail the call with a record
    // that names no request or address, only "unknown". The third skips the handler and hands its
    // payload straight to the failure callback.
    for (const char* code : {"errorDatabase", "errorDownload", "databaseRequestFailed"}) {
        extension->gameStateLoad(ok, failed);
        status(code, std::string("why"));
    }
    EXPECT_THAT(answers, ElementsAre("failed {}", "handler why",
                                     "failed database(unknown, Call failed due to error)", "handler why",
                                     "failed download(unknown, Call failed due to error)", "failed why"));
}

TEST_F(Extension, ACallThatCannotBeSentFailsAtOnce) {
    native->sends = false;
    ExtensionContext::registerNative("com.kelvane.gamestickne", nullptr);
    GameStickNE withoutContext;
    EXPECT_FALSE(withoutContext.contextCreated());

    // One extension has a native that refuses, the other has none. Both answer before the call
    // returns, as no status or frame follows, and the failed call is closed, or the second one
    // would throw.
    for (GameStickNE* tried : {extension.get(), &withoutContext}) {
        answers.clear();
        tried->leaderboardGetTop50(ok, failed);
        tried->downloadResource("u", ok, failed);
        EXPECT_THAT(answers, ElementsAre("failed database(leaderboardGetTop50, Call failed to send)",
                                         "failed download(u, Call failed to send)"));
    }
}

TEST_F(Extension, AnalyticsSendsTheKeysAndTheValuesAsText) {
    GameStickNE::EventData data{{"level", 3}, {"time", 1.5}, {"won", true}};
    // The caller's own data is rewritten in place: 3 becomes "3" and true becomes "true". The
    // native gets the keys as a separate list, followed by the rewritten data.
    extension->analyticsGameEvent(data, ok, failed);

    using namespace std::string_literals;
    EXPECT_EQ(data, (GameStickNE::EventData{{"level", "3"s}, {"time", "1.5"s}, {"won", "true"s}}));
    ASSERT_EQ(native->arguments.size(), 2u);
    EXPECT_THAT(std::any_cast<std::vector<std::string>>(native->arguments[0]),
                ElementsAre("level", "time", "won"));
    EXPECT_EQ(std::any_cast<GameStickNE::EventData>(native->arguments[1]), data);

    status("analyticsGameEvent", 7);
    EXPECT_THAT(answers, ElementsAre("ok nothing"));
}

} // namespace
} // namespace qel::test
