#pragma once

#include "platform/core/Bytes.h"
#include "platform/image/Bitmap.h"
#include "platform/serial/AmfValue.h"
#include "platform/xml/Xml.h"

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qel {

struct MoktoImage;

/// Tests, reads and writes whole files of several kinds, within the call. Each operation names its file in
/// three ways: by a path or "file:" URL, by a folder and a name without extension, or by the file itself.
///
/// A missing file loads as an empty value; one that is malformed or cannot be written throws an `Error` that
/// names it. A save makes the folder if need be and answers the file it wrote.
class FileManager {
public:
    FileManager() = delete;

    using File = std::filesystem::path;
    using Text = std::string_view;

    /// Rows of cells. In a file, CR LF parts the rows and a comma the cells; nothing is quoted.
    using Table = std::vector<std::vector<std::string>>;

    static bool existsPath(Text path) { return existsFile(at(path)); }
    static bool existsFolder(const File& folder, Text name) { return existsFile(folder / name); }
    static bool existsFile(const File& file);

    static XmlElement loadXMLPath(Text path) { return loadXMLFile(at(path)); }
    static XmlElement loadXMLFolder(const File& folder, Text name) {
        return loadXMLFile(in(folder, name, "xml"));
    }
    static XmlElement loadXMLFile(const File& file);

    static File saveXMLPath(Text path, const XmlElement& xml) { return saveXMLFile(at(path), xml); }
    static File saveXMLFolder(const File& folder, Text name, const XmlElement& xml, Text extension = "xml") {
        return saveXMLFile(in(folder, name, extension), xml);
    }
    static File saveXMLFile(const File& file, const XmlElement& xml);

    /// `stripHeader` is the number of rows to drop from the top.
    static Table loadCSVPath(Text path, unsigned stripHeader = 1) {
        return loadCSVFile(at(path), stripHeader);
    }
    static Table loadCSVFolder(const File& folder, Text name, unsigned stripHeader = 1) {
        return loadCSVFile(in(folder, name, "csv"), stripHeader);
    }
    static Table loadCSVFile(const File& file, unsigned stripHeader = 1);

    static File saveCSVPath(Text path, const Table& table) { return saveCSVFile(at(path), table); }
    static File saveCSVFolder(const File& folder, Text name, const Table& table) {
        return saveCSVFile(in(folder, name, "csv"), table);
    }
    static File saveCSVFile(const File& file, const Table& table);

    static std::string loadTextPath(Text path) { return loadTextFile(at(path)); }
    static std::string loadTextFolder(const File& folder, Text name, Text extension = "txt") {
        return loadTextFile(in(folder, name, extension));
    }
    static std::string loadTextFile(const File& file);

    static File saveTextPath(Text path, Text text) { return saveTextFile(at(path), text); }
    static File saveTextFolder(const File& folder, Text name, Text text, Text extension = "txt") {
        return saveTextFile(in(folder, name, extension), text);
    }
    static File saveTextFile(const File& file, Text text) { return saveBytesFile(file, asBytes(text)); }

    /// These alone log a missing file.
    static SharedBytes loadBytesPath(Text path) { return loadBytesFile(at(path)); }
    static SharedBytes loadBytesFolder(const File& folder, Text name, Text extension) {
        return loadBytesFile(in(folder, name, extension));
    }
    static SharedBytes loadBytesFile(const File& file);

    static File saveBytesPath(Text path, ByteView bytes) { return saveBytesFile(at(path), bytes); }
    static File saveBytesFolder(const File& folder, Text name, ByteView bytes, Text extension) {
        return saveBytesFile(in(folder, name, extension), bytes);
    }
    static File saveBytesFile(const File& file, ByteView bytes);

    static amf::Value loadAMFPath(Text path) { return loadAMFFile(at(path)); }
    static amf::Value loadAMFFolder(const File& folder, Text name, Text extension = "amf") {
        return loadAMFFile(in(folder, name, extension));
    }
    static amf::Value loadAMFFile(const File& file);

    static File saveAMFPath(Text path, const amf::Value& object) { return saveAMFFile(at(path), object); }
    static File saveAMFFolder(const File& folder, Text name, const amf::Value& object,
                              Text extension = "amf") {
        return saveAMFFile(in(folder, name, extension), object);
    }
    static File saveAMFFile(const File& file, const amf::Value& object);

    static File savePNGPath(Text path, const Bitmap& picture) { return savePNGFile(at(path), picture); }
    static File savePNGFolder(const File& folder, Text name, const Bitmap& picture) {
        return savePNGFile(in(folder, name, "png"), picture);
    }
    static File savePNGFile(const File& file, const Bitmap& picture);

    /// These write picture k, counted from 0, as name + k + ".png".
    static void saveMoktoLibrary(const File& libraryFolder, std::span<const MoktoImage> library,
                                 Text name = "i", bool clearFirst = false);
    static void saveBmdLibrary(const File& libraryFolder, std::span<const Bitmap> library, Text name = "i",
                               bool clearFirst = false);

    /// Deletes the files directly inside the folder, except those with one of the extensions ("png").
    static void clearFolder(const File& folder, const std::vector<std::string>& leaveTypes = {});

private:
    static File at(Text path);
    static File in(const File& folder, Text name, Text extension);
    static void prepareLibraryFolder(const File& folder, bool clearFirst);
};

} // namespace qel
