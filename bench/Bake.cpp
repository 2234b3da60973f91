// The real qel-bake, on a scratch copy of content/.

#include "harness/Bench.h"
#include "platform/core/Require.h"
#include "platform/storage/Files.h"
#include "support/Folders.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qel::bench {
namespace {

namespace fs = std::filesystem;

/// The tutorial shows it too, so no other object is in as many atlases.
constexpr const char* CHANGED_DRAWING = "content/town/buildings/hospital/objects/bell.svg";

/// The program bakes into the folder that it is in.
double secondsToBake(const fs::path& folder) {
    // The strings are not const because posix_spawn takes its arguments as char* const[], and the
    // list must end in a null pointer.
    std::string program = folder / "qel-bake", option = "--from", content = folder / "content";
    char* const arguments[] = {program.data(), option.data(), content.data(), nullptr};
    posix_spawn_file_actions_t quietly;
    posix_spawn_file_actions_init(&quietly);
    posix_spawn_file_actions_addopen(&quietly, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);

    // Stays at -1 if the program cannot be spawned, so that the check below fails then as well as
    // on a non-zero exit.
    int status = -1;
    const double time = millisecondsOf([&] {
        if (pid_t child = 0; posix_spawn(&child, program.c_str(), &quietly, nullptr, arguments, environ) == 0)
            waitpid(child, &status, 0);
    });
    // Comes before the check, so that the file actions are released even when the bake has failed.
    posix_spawn_file_actions_destroy(&quietly);
    require(status == 0, "The bake failed");
    return time / 1000;
}

void measure(Report& report) {
    const test::TempFolder scratch;
    fs::copy(QEL_CONTENT_DIR, scratch.path() / "content", fs::copy_options::recursive);
    fs::copy(test::buildFolder() / "qel-bake", scratch.path());

    // The order of the three bakes matters: each finds the folder as the one before left it, first
    // without results, then unchanged, then with a single drawing edited.
    report.atMost("everything, from nothing", secondsToBake(scratch.path()), 90, "s");
    report.atMost("nothing changed", secondsToBake(scratch.path()), 1, "s");

    const Bytes old = files::read(scratch.path() / CHANGED_DRAWING).value();
    std::string drawing(asText(old));
    // Inserting before the last closing tag keeps the circle inside the root element. Without such
    // a tag, rfind gives npos and insert throws std::out_of_range.
    scratch.write(CHANGED_DRAWING,
                  drawing.insert(drawing.rfind("</svg>"), R"(<circle cy="-20" r="6" fill="mint"/>)"));
    report.atMost("one object changed", secondsToBake(scratch.path()), 5, "s");
}

const Benchmark benchmark("bake", measure);

} // namespace
} // namespace qel::bench
