/*
 * Gives a job its files and keeps a stamp of what it read, listed and wrote. An entry of the stamp
 * pairs a question, such as "source" with a path, with the answer it had. `commit` saves the stamp
 * once the job has run; in a later bake `isFresh` asks the questions again and compares. The stamp
 * also serves `filesOf` and `forget` as the list of the job's results.
 */
#include "bake/core/Workspace.h"

#include "platform/core/Error.h"
#include "platform/core/Text.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

namespace qel::bake {
namespace fs = std::filesystem;
namespace {

const std::string WROTE = "wrote\t";

// Answers nothing for a missing file or a folder, but an empty text for an empty file.
std::optional<std::string> readWhole(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file || !fs::is_regular_file(path))
        return std::nullopt;
    std::ostringstream contents;
    contents << file.rdbuf();
    return std::move(contents).str();
}

// The result holds no space, which `readStamp` relies on to find its end.
std::string hashOf(std::string_view bytes) {
    return concat(bytes.size(), ":", std::hash<std::string_view>{}(bytes));
}

std::string stampPath(const Job& job) {
    return PRIVATE_FOLDER + "stamps/" + job.name + ".stamp";
}

} // namespace

// A missing folder gives an empty list. Paths are relative to `root`, not to `folder`, and are
// sorted because the order of a directory walk is unspecified.
std::vector<std::string> listFiles(const fs::path& root, const std::string& folder,
                                   const std::string& suffix) {
    std::vector<std::string> paths;
    std::error_code missing;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder, missing)) {
        if (entry.is_regular_file(missing) && entry.path().native().ends_with(suffix))
            paths.push_back(entry.path().lexically_relative(root).generic_string());
    }
    std::ranges::sort(paths);
    return paths;
}

void writeWhole(const fs::path& path, ByteView bytes) {
    if (path.has_parent_path())
        fs::create_directories(path.parent_path());
    // Named after the thread, so that two jobs which are given one file by mistake do not mix their bytes.
    const fs::path unfinished = fs::path(path) +=
        concat(".part", std::hash<std::thread::id>{}(std::this_thread::get_id()));
    std::ofstream file(unfinished, std::ios::binary);
    file << asText(bytes);
    // Closing flushes the last bytes, so a failure to write them shows in the test that follows.
    file.close();
    if (!file)
        throw Error("cannot be written").inFile(path.string());
    // The name changes only once the content is complete, so a failed write leaves the earlier
    // file as it was.
    fs::rename(unfinished, path);
}

// Splits a question at its tabs into kind, path and suffix; parts that are not there stay empty.
// Missing files get an answer too, so that their coming or going counts as a change.
std::string Workspace::answer(const std::string& question) const {
    std::istringstream words(question);
    std::string kind, path, suffix;
    std::getline(words, kind, '\t');
    std::getline(words, path, '\t');
    std::getline(words, suffix, '\t');

    const fs::path& root = kind.starts_with("source") ? _folders.content : _folders.assets;
    std::error_code missing;
    // Compares the size alone, without reading the result again. For a missing file `file_size`
    // gives the largest value of its type, which does not match the recorded size.
    if (kind == "wrote")
        return concat(fs::file_size(root / path, missing));
    if (kind == "source-exists")
        return concat(fs::is_regular_file(root / path));
    if (kind.ends_with("-list")) {
        std::string names;
        for (const std::string& name : listFiles(root, path, suffix))
            names += name + '\n';
        // Covers the names only: a new, removed or renamed file changes the answer, an edited one
        // does not.
        return hashOf(names);
    }
    const auto contents = readWhole(root / path);
    return contents ? hashOf(*contents) : "missing";
}

std::string Workspace::readSource(const std::string& path) {
    auto contents = readWhole(_folders.content / path);
    if (!contents)
        throw Error("there is no such source").inFile(path);
    // The first reading counts, so that a source saved while the job runs makes it run again.
    _stamp.try_emplace("source\t" + path, hashOf(*contents));
    return std::move(*contents);
}

bool Workspace::hasSource(const std::string& path) {
    note("source-exists\t" + path);
    return fs::is_regular_file(_folders.content / path);
}

std::vector<std::string> Workspace::listSources(const std::string& folder, const std::string& suffix) {
    note("source-list\t" + folder + "\t" + suffix);
    return listFiles(_folders.content, folder, suffix);
}

Bytes Workspace::readAsset(const std::string& path) {
    const auto contents = readWhole(_folders.assets / path);
    if (!contents)
        throw Error("has not been baked").inFile(path);
    _stamp["asset\t" + path] = hashOf(*contents);
    return {contents->begin(), contents->end()};
}

std::vector<std::string> Workspace::listAssets(const std::string& folder, const std::string& suffix) {
    note("asset-list\t" + folder + "\t" + suffix);
    return listFiles(_folders.assets, folder, suffix);
}

void Workspace::writeAsset(const std::string& path, ByteView bytes) {
    // The file must exist before the note, because the answer to this question is its size on
    // disk.
    writeWhole(_folders.assets / path, bytes);
    note(WROTE + path);
}

Workspace::Stamp Workspace::readStamp(const Job& job) const {
    Stamp stamp;
    std::istringstream lines(readWhole(_folders.assets / stampPath(job)).value_or(""));
    // Each line is an answer, a space and a question. Only the first space separates, so paths may
    // contain spaces.
    for (std::string result, question; std::getline(lines, result, ' ') && std::getline(lines, question);)
        stamp[question] = result;
    return stamp;
}

bool Workspace::isFresh(const Job& job) {
    Stamp stamp = readStamp(job);
    // Takes the tool entry out, as it is no question for `answer`. A job without a stamp has no
    // such entry and must run, which also holds for one that threw before `commit`.
    const auto tool = stamp.extract("tool");
    if (!tool || tool.mapped() != hashOf(job.toolVersion))
        return false;
    return std::ranges::all_of(stamp, [&](const auto& entry) { return answer(entry.first) == entry.second; });
}

std::vector<std::string> Workspace::filesOf(const Job& job) const {
    // The stamp counts as a file of the job, so `forget` deletes it and `removeStrays` keeps it.
    std::vector<std::string> files{stampPath(job)};
    for (const auto& [question, result] : readStamp(job)) {
        if (question.starts_with(WROTE))
            files.push_back(question.substr(WROTE.size()));
    }
    return files;
}

void Workspace::forget(const Job& job) {
    // The list is complete before the first removal, so deleting the stamp does not cut it short.
    // Files already gone are passed over.
    for (const std::string& file : filesOf(job))
        fs::remove(_folders.assets / file);
}

// Must come after the job has run, since a stamp marks its results as complete.
void Workspace::commit(const Job& job) {
    _stamp["tool"] = hashOf(job.toolVersion);
    std::string text;
    for (const auto& [question, result] : _stamp)
        text += result + ' ' + question + '\n';
    writeWhole(_folders.assets / stampPath(job), asBytes(text));
}

} // namespace qel::bake
