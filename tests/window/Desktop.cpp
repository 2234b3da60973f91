/*
 * Runs an X server, a window manager and a game program as child processes, sends input through
 * xdotool and reads the picture from the server's framebuffer file. The order is fixed: the server
 * reports its display number, which the other commands need, and launch() finds the window that
 * clicks and sizes refer to. Waiting goes through repeatUntil(), which also sets `_patience`, the
 * longest time that hold() waits for a new picture after each change. Once such a wait has
 * succeeded it is zero again, so a lone tap or click is released without waiting.
 */
#include "window/Desktop.h"

#include "platform/core/Require.h"
#include "platform/storage/Files.h"

#include <chrono>
#include <csignal>
#include <fstream>
#include <set>
#include <thread>
#include <unistd.h>

namespace qel::test {
namespace {

using namespace std::chrono_literals;

constexpr auto ENDLESS = 10min;
constexpr auto POLL_INTERVAL = 50ms;
constexpr auto FRAME_POLL_INTERVAL = 10ms;
/// Longer than any frame takes, so that a game that draws nothing more has surely stopped.
constexpr auto FRAME_PATIENCE = 20s;

/// How long input is held when the picture stands still and so tells nothing. It grows with each try.
constexpr auto FIRST_PATIENCE = 100ms;
constexpr auto PATIENCE_GROWTH = 50ms;

constexpr double DESIGNED_WIDTH = 1280;
/// More than an empty window and its frame have.
constexpr std::size_t COLOURS_OF_A_PICTURE = 200;
// In pixels. It shares no factor with widths such as 400 or 1320, so the samples shift to other
// columns from row to row.
constexpr std::size_t SAMPLE_SPACING = 37;

std::string firstLine(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    // A line counts only with its newline, so a half-written display number reads as empty.
    return std::getline(in, line) && !in.eof() ? line : "";
}

} // namespace

Desktop::Desktop(int width, int height) {
    const std::string folder = _folder.path();
    // The server writes its number to descriptor 3, which the shell points at a file. `exec` puts
    // the server in the shell's place, so a signal to the child reaches it directly.
    start(_server,
          {"sh", "-c",
           R"(exec Xvfb -displayfd 3 -screen 0 "$1" -fbdir "$2" -noreset -nolisten tcp 3>"$2/display")", "sh",
           concat(width, 'x', height, "x24"), folder});
    waitUntil([&] { return !firstLine(folder + "/display").empty(); }, "the display");
    _display = ":" + firstLine(folder + "/display");

    // The window manager runs the startup command once it is up, so the file it creates is the
    // sign to go on.
    start(_windowManager, {"openbox", "--sm-disable", "--startup", concat("touch '", folder, "/managed'")});
    waitUntil([&] { return files::exists(folder + "/managed"); }, "the window manager");
}

Desktop::~Desktop() {
    // The clients go before the server whose display they use.
    _program.reset();
    _windowManager.reset();
    // Asked, so that it takes its socket away.
    _server->stop(SIGTERM);
}

void Desktop::start(std::optional<ChildProcess>& process, const std::vector<std::string>& command) const {
    process.emplace([&] {
        setenv("DISPLAY", _display.c_str(), 1);
        // Saves and settings thus land in the temporary folder, where storage() looks for them.
        for (const char* home : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
            setenv(home, _folder.path().c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The graphics driver's own memory looks like a leak once it is unloaded.
        setenv("LSAN_OPTIONS", "detect_leaks=0", 1);

        std::vector<char*> arguments;
        for (const std::string& argument : command)
            arguments.push_back(const_cast<char*>(argument.c_str()));
        // execvp needs a null pointer at the end, and returns only if it fails.
        arguments.push_back(nullptr);
        execvp(arguments[0], arguments.data());
        throw Error(concat("Cannot run ", command[0]));
    });
}

void Desktop::launch(const std::string& program, const std::vector<std::string>& wrapper) {
    // Otherwise the picture of a program just closed could pass for the new one's.
    waitUntil([this] { return !showsAPicture(); }, "an empty screen");
    std::vector<std::string> command = wrapper;
    command.push_back(buildFolder() / program);
    start(_program, command);
    waitUntil([this] { return showsAPicture() && xdotool("getwindowfocus getwindowname") == "Qel\n"; },
              "a picture");
    // Going through a number drops the newline, which would break the commands built from it, and
    // throws if there is no window.
    _window = concat(std::stol(xdotool("getwindowfocus")));
}

int Desktop::close() {
    const int status = _program->stop(SIGTERM);
    // An empty process is skipped by the check in repeatUntil(), so waits still work between two
    // runs.
    _program.reset();
    return status;
}

Bytes Desktop::screen() const {
    return files::read(_folder.path() / "Xvfb_screen0").value();
}

// Counts different colours in a sample of pixels, leaving out each one's fourth byte. Stopping at
// an eighth of the file avoids the header and keeps the unsigned `end` from wrapping: at 400 by
// 300 that is some 60000 bytes, against a step of 148.
bool Desktop::showsAPicture() const {
    const Bytes dump = screen();
    std::set<int> colours;
    // The pixels come last, in four bytes each.
    for (std::size_t end = dump.size(); end > dump.size() / 8; end -= 4 * SAMPLE_SPACING)
        colours.insert(dump[end - 2] << 16 | dump[end - 3] << 8 | dump[end - 4]);
    return colours.size() > COLOURS_OF_A_PICTURE;
}

Rect Desktop::window() const {
    Rect bounds;
    const std::string report = xdotool("getwindowgeometry --shell " + _window);
    // The window's number is skipped and not counted, so four values are expected. A lost window
    // gives no output and fails here.
    require(std::sscanf(report.c_str(), "WINDOW=%*d X=%lf Y=%lf WIDTH=%lf HEIGHT=%lf", &bounds.x, &bounds.y,
                        &bounds.width, &bounds.height) == 4,
            "The window has gone");
    return bounds;
}

void Desktop::waitUntil(const Condition& done, std::string_view awaited) {
    repeatUntil([] { std::this_thread::sleep_for(POLL_INTERVAL); }, done, awaited);
}

void Desktop::repeatUntil(const std::function<void()>& act, const Condition& done, std::string_view awaited) {
    const auto deadline = std::chrono::steady_clock::now() + ENDLESS;
    // The condition comes first, so nothing is done if it already holds, and a program that has
    // ended is no error then. The first try has 100 ms, the second 150, the third 200.
    for (_patience = FIRST_PATIENCE; !done(); _patience += PATIENCE_GROWTH) {
        for (auto* process : {&_server, &_windowManager, &_program})
            require(!*process || (*process)->isRunning(), "A program ended during the wait for ", awaited);
        require(std::chrono::steady_clock::now() < deadline, "Waited in vain for ", awaited);
        act();
    }
    _patience = {};
}

void Desktop::tap(const std::string& keys) const {
    hold("keydown --delay 0 " + keys, "keyup --delay 0 " + keys);
}

void Desktop::press(const std::string& keys) const {
    xdotool("keydown --delay 0 " + keys);
    // Waits for real changes of the picture whatever `_patience` is, so it suits only a screen
    // that keeps moving.
    awaitFrames(2);
    xdotool("keyup --delay 0 " + keys);
    awaitFrames(2);
}

std::string Desktop::placeOf(Point designed) const {
    const Rect bounds = window();
    // The width alone sets the scale. In a window of 640 by 360 it is 0.5, so (40, -36) lands at
    // 320 + 20 and 180 - 18, that is (340, 162).
    const double scale = bounds.width / DESIGNED_WIDTH;
    return concat("mousemove --window ", _window, ' ', std::lround(bounds.width / 2 + designed.x * scale),
                  ' ', std::lround(bounds.height / 2 + designed.y * scale));
}

void Desktop::click(Point designed) const {
    hold(placeOf(designed) + " mousedown 1", "mouseup 1");
}

void Desktop::quickClick(Point designed) const {
    xdotool(placeOf(designed));
    awaitFrames(2);
    // One xdotool run sends both, so that they can fall between two frames. The pointer has moved
    // two frames earlier.
    xdotool("mousedown 1 mouseup 1");
    awaitFrames(2);
}

void Desktop::awaitFrames(int count) const {
    for (int frame = 0; frame < count; ++frame) {
        const auto deadline = std::chrono::steady_clock::now() + FRAME_PATIENCE;
        // A frame is noticed only by its difference from the one before.
        for (const Bytes before = screen(); screen() == before;) {
            require(std::chrono::steady_clock::now() < deadline, "The game has stopped drawing");
            std::this_thread::sleep_for(FRAME_POLL_INTERVAL);
        }
    }
}

void Desktop::hold(const std::string& press, const std::string& release) const {
    // The game sees a key or a button only if it is down during a frame.
    for (const std::string& change : {press, release}) {
        xdotool(change);
        awaitNewPicture();
    }
}

void Desktop::awaitNewPicture() const {
    // Running out of time is no error here, unlike in awaitFrames(), since the picture may rightly
    // stand still.
    const auto deadline = std::chrono::steady_clock::now() + _patience;
    for (const Bytes before = screen(); screen() == before && std::chrono::steady_clock::now() < deadline;)
        std::this_thread::sleep_for(FRAME_POLL_INTERVAL);
}

void Desktop::resizeWindow(int width, int height) const {
    xdotool(concat("windowsize ", _window, ' ', width, ' ', height));
}

std::string Desktop::xdotool(const std::string& arguments) const {
    // Errors are discarded, so a failed command shows only as missing output.
    const std::string command = concat("DISPLAY=", _display, " xdotool ", arguments, " 2>/dev/null");
    FILE* pipe = popen(command.c_str(), "r");
    require(pipe != nullptr, "Cannot run xdotool");
    std::string output;
    // An int, so that EOF stays distinct from every byte.
    for (int letter; (letter = std::fgetc(pipe)) != EOF;)
        output += static_cast<char>(letter);
    pclose(pipe);
    return output;
}

} // namespace qel::test
