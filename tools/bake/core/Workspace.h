#pragma once

#include "bake/core/Job.h"

#include <filesystem>
#include <map>

namespace qel::bake {

/// Where the bake reads and writes.
struct Folders {
    std::filesystem::path content;
    std::filesystem::path assets;
};

/// The folder of the asset tree in which the bake keeps its own records and half-made things.
inline const std::string PRIVATE_FOLDER = ".bake/";

/// One job's view of the disk. When the job is done, `commit` writes its stamp: every question it asked
/// with a hash of the answer, and every file it wrote. The stamp is removed before the job runs and
/// written last, so a bake that is cut short never leaves a job looking finished.
class Workspace final : public JobContext {
public:
    explicit Workspace(Folders folders) : _folders(std::move(folders)) {}

    std::string readSource(const std::string& path) override;
    bool hasSource(const std::string& path) override;
    std::vector<std::string> listSources(const std::string& folder, const std::string& suffix) override;
    Bytes readAsset(const std::string& path) override;
    std::vector<std::string> listAssets(const std::string& folder, const std::string& suffix) override;
    void writeAsset(const std::string& path, ByteView bytes) override;

    /// Whether the job's stamp is whole, its questions still get the same answers and its files are there.
    bool isFresh(const Job& job);
    /// Removes the job's stamp and what it wrote last time.
    void forget(const Job& job);
    void commit(const Job& job);
    /// The job's stamp and the files that it names, relative to the asset tree.
    std::vector<std::string> filesOf(const Job& job) const;

private:
    /// Keyed by a question's kind and arguments, joined by tabs.
    using Stamp = std::map<std::string, std::string>;

    Stamp readStamp(const Job& job) const;
    std::string answer(const std::string& question) const;
    void note(const std::string& question) { _stamp[question] = answer(question); }

    Folders _folders;
    Stamp _stamp;
};

/// The files below `root`/`folder` whose names end in `suffix`, sorted, relative to `root`.
std::vector<std::string> listFiles(const std::filesystem::path& root, const std::string& folder,
                                   const std::string& suffix);

/// Writes a file whole or not at all, making its folder.
void writeWhole(const std::filesystem::path& path, ByteView bytes);

} // namespace qel::bake
