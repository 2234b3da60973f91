/*
 * Runs the SDL host for real, with a dummy audio driver, and checks pads, keys, graphics profiles,
 * background work and failures. Some tests feed it steps through its own queue, so events are read
 * in between. Others start a whole game through runOnSdlHost, and those expected to fail do so in
 * a child process, where exit code and error output can be compared.
 */
#include "platform/host/sdl/SdlHost.h"

#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/host/Keys.h"
#include "platform/host/Timer.h"
#include "platform/host/sdl/RunGame.h"

#include <gmock/gmock.h>

#include <csignal>

namespace qel {
namespace {

using testing::ElementsAre;
using testing::ExitedWithCode;

class SdlHostTest : public testing::Test {
protected:
    void SetUp() override {
        // Set again for each test, because one below names a driver that does not exist and the
        // environment outlasts a test.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // Without a window manager the window never has the focus.
        setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);
    }

    /// Runs the steps in turn, with the host's events read between any two, then exits.
    static void runSteps(SdlHost& host, const std::vector<std::function<void()>>& steps) {
        std::size_t next = 0;
        // The step posts itself and refers to locals of this function, so run must not return
        // before the last step has called exit. With an empty list the first step exits at once.
        std::function<void()> step = [&] {
            if (next == steps.size())
                return host.exit();
            steps[next++]();
            host.post(step);
        };
        host.post(step);
        host.run();
    }
};

using SdlHostDeathTest = SdlHostTest;

TEST_F(SdlHostTest, AnyPadThatIsPluggedInAppearsAsTheLayoutsModel) {
    SdlHost host(HostOptions::desktop());
    std::vector<std::string> seen;
    // Kept outside the listener that fills it, so the connection lasts for the whole run.
    Connection changed;
    const Connection added = host.padAdded.add([&](Pad& pad) {
        seen.push_back(pad.name());
        pad.enabled = true;
        changed = pad.changed.add(
            [&](PadControl& control) { seen.push_back(concat(control.id, '=', control.value)); });
    });
    const Connection removed = host.padRemoved.add([&](Pad&) { seen.emplace_back("removed"); });

    int index = -1;
    SDL_Joystick* stick = nullptr;
    runSteps(host,
             {
                 [&] {
                     // The virtual pad has 4 axes, every controller button and no hats. Each
                     // change gets a step of its own so that the host reads a press before the
                     // release follows.
                     index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 4,
                                                       SDL_CONTROLLER_BUTTON_MAX, 0);
                     stick = SDL_JoystickOpen(index);
                 },
                 [&] { SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED); },
                 [&] { SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, SDL_RELEASED); },
                 [&] { SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN); },
                 [&] { SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTY, 0); },
                 [&] {
                     SDL_JoystickClose(stick);
                     SDL_JoystickDetachVirtual(index);
                 },
             });
    // The pad goes by the layout's name, not by the device's. Pushing the stick to its minimum
    // reads as 1, so the sign of this axis is turned round.
    EXPECT_THAT(seen, ElementsAre(PadLayout::desktop().deviceName, "BUTTON_4=1", "BUTTON_4=0", "AXIS_1=1",
                                  "AXIS_1=0", "removed"));
}

TEST(SdlInput, KeysGoByTheirLettersOrElseByTheirPlaces) {
    // On a French keyboard the key in the place of Q types a, and the letter wins.
    EXPECT_EQ(keyCodeOf({SDL_SCANCODE_Q, SDLK_a}), 'A');
    // A Cyrillic letter has no key code of its own, so the place decides and gives S.
    EXPECT_EQ(keyCodeOf({SDL_SCANCODE_S, U'\u044B'}), 'S');
    EXPECT_EQ(keyCodeOf({SDL_SCANCODE_LEFT, SDLK_LEFT}), key::LEFT);
    EXPECT_EQ(keyCodeOf({SDL_SCANCODE_F5, SDLK_F5}), 0);
}

TEST_F(SdlHostTest, DrawsWithEachProfileAndEndsCleanlyOnSigterm) {
    for (const auto profile :
         {GpuProfile::ExtendedBaseline, GpuProfile::Baseline, GpuProfile::ConstrainedBaseline}) {
        int resizes = 0, frames = 0;
        // The connections are held here because the function that starts the game returns long
        // before the frames run.
        Connection resized, frame;
        const int status = runOnSdlHost(HostOptions::desktop(), [&] {
            Host& host = Host::current();
            resized = host.resize.add([&] { ++resizes; });
            host.startGraphics({profile}, [&] {
                frame = host.frame.add([&] {
                    if (++frames == 3)
                        std::raise(SIGTERM);
                });
            });
            return nullptr;
        });
        EXPECT_EQ(status, 0);
        EXPECT_EQ(resizes, 1);
        // The signal is raised in frame 3, but further frames may pass before the host acts on it.
        EXPECT_GE(frames, 3);
    }
}

TEST_F(SdlHostTest, RunsSilentlyWithoutAnAudioDevice) {
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    SdlHost host(HostOptions::desktop());
    // audio() returns a reference, so some output object has to exist even when no device opens.
    EXPECT_NE(dynamic_cast<SilentOutput*>(&host.audio()), nullptr);
    runSteps(host, {});
}

TEST_F(SdlHostTest, AFaultInBackgroundWorkIsThrownOnTheGamesThread) {
    SdlHost host(HostOptions::desktop());
    int result = 0, seen = 0;
    host.runInBackground([&] { result = 7; }, [&] { seen = result; });
    // The completion of a job that failed must not run.
    host.runInBackground([] { throw Error("damaged"); }, [] { ADD_FAILURE(); });
    EXPECT_THROW(host.run(), Error);
    // seen is set by the first job's completion on the game's thread, so that completion has to
    // run before the second job's fault leaves run.
    EXPECT_EQ(seen, 7);
}

/// Runs a game that starts graphics and then fails. No message box can open: the display is taken away first.
[[noreturn]] void runFailingGame() {
    // The error is thrown in the callback of startGraphics, so its message also proves that a
    // profile was accepted.
    std::exit(runOnSdlHost(HostOptions::desktop(), [] {
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        Host::current().startGraphics({GpuProfile::ExtendedBaseline, GpuProfile::Baseline},
                                      [] { throw Error("title.amf: cut short"); });
        return nullptr;
    }));
}

// GoogleTest runs suites whose names end in DeathTest ahead of the others, which is what the alias
// is for.
TEST_F(SdlHostDeathTest, AnUncaughtErrorEndsTheProgramWithItsMessage) {
    // The pattern wants the message at the start of a line and nothing after it.
    EXPECT_EXIT(runFailingGame(), ExitedWithCode(1), "(^|\n)Qel: title.amf: cut short\n$");
}

TEST_F(SdlHostDeathTest, ProfilesAreTriedInOrderAndNoneIsAClearError) {
    setenv("MESA_GL_VERSION_OVERRIDE", "2.1", 1);
    // Mesa now reports OpenGL 2.1. The game still gets as far as its own error, so one of the two
    // profiles must have started.
    EXPECT_EXIT(runFailingGame(), ExitedWithCode(1), "cut short");
    setenv("MESA_GL_VERSION_OVERRIDE", "1.4", 1);
    EXPECT_EXIT(runFailingGame(), ExitedWithCode(1), "Qel: The graphics driver offers no usable OpenGL");
}

TEST_F(SdlHostDeathTest, NoDisplayIsAClearError) {
    unsetenv("DISPLAY");
    // Neither an X nor a Wayland display can be reached now.
    setenv("WAYLAND_DISPLAY", "none-such", 1);
    EXPECT_EXIT(runFailingGame(), ExitedWithCode(1), "Qel: Cannot open a window");
}

} // namespace
} // namespace qel
