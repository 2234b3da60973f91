#pragma once

#include "platform/core/Bytes.h"
#include "platform/core/Geometry.h"
#include "support/ChildProcess.h"
#include "support/Folders.h"

#include <chrono>
#include <string>
#include <vector>

namespace qel::test {

/// An X display of its own with a window manager, and one of the real programs running on it.
///
/// Nothing here counts on the machine's speed: a test says what it waits for, and input that the program
/// can miss is repeated, more slowly each time, until that has happened.
class Desktop {
public:
    using Condition = std::function<bool()>;

    Desktop(int width, int height);
    ~Desktop();

    /// Starts a program of the build folder and waits until it has the keyboard and shows a picture. The
    /// `wrapper` is a command that runs it, such as a tracer.
    void launch(const std::string& program, const std::vector<std::string>& wrapper = {});
    /// Asks the program to end, and answers its exit status.
    int close();

    /// Empty at first.
    std::filesystem::path storage() const { return _folder.path() / "qel"; }
    Rect window() const;

    /// Both throw `Error`, naming what was `awaited`, if the program ends or the wait seems endless.
    void waitUntil(const Condition& done, std::string_view awaited);
    void repeatUntil(const std::function<void()>& act, const Condition& done, std::string_view awaited);

    /// Presses the keys together and lets them go. Their names are X's, with spaces between.
    void tap(const std::string& keys) const;
    /// The same, held while the game draws two frames, so that it cannot miss them.
    void press(const std::string& keys) const;
    /// At a point of the game's designed picture, whose origin is its middle.
    void click(Point designed) const;
    /// Moves the pointer there, then presses and lets go at once, as a tap on a touchpad does.
    void quickClick(Point designed) const;
    /// Returns once the game has drawn that many new pictures.
    void awaitFrames(int count) const;
    void resizeWindow(int width, int height) const;

private:
    void start(std::optional<ChildProcess>& process, const std::vector<std::string>& command) const;
    void hold(const std::string& press, const std::string& release) const;
    /// The pointer's place on the screen for a point of the designed picture.
    std::string placeOf(Point designed) const;
    std::string xdotool(const std::string& arguments) const;
    void awaitNewPicture() const;
    Bytes screen() const;
    bool showsAPicture() const;

    TempFolder _folder;
    std::string _display;
    std::string _window;
    std::chrono::milliseconds _patience{};
    std::optional<ChildProcess> _server;
    std::optional<ChildProcess> _windowManager;
    std::optional<ChildProcess> _program;
};

} // namespace qel::test
