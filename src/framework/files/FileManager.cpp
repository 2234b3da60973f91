/*
 * Converts between whole files and in-memory values. Loads of XML, CSV, text and AMF pass through
 * `loadWith`, which reads the bytes, hands them to a parser and adds the file's name to a parse
 * error; raw bytes are loaded apart from it. Every save ends in `saveBytesFile`, once its data has
 * been encoded. Picture libraries prepare their folder first and then save one PNG for each entry.
 */
#include "framework/files/FileManager.h"

#include "mokto/data/MoktoImage.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/image/Png.h"
#include "platform/serial/Amf.h"
#include "platform/storage/Files.h"

#include <algorithm>
#include <charconv>

namespace qel {

namespace {

constexpr std::string_view XML_HEADER = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
constexpr std::string_view FILE_URL = "file://";
constexpr std::string_view ROW_END = "\r\n";
constexpr std::string_view CELL_END = ",";

/// What `parse` makes of the file's bytes, or an empty value if there is no such file.
template <class Parse>
auto loadWith(const files::Path& file, Parse parse) -> decltype(parse(ByteView())) {
    const auto bytes = files::read(file);
    // A missing file is not an error here: the result is the parser's return type,
    // value-initialized, such as an empty string or table.
    if (!bytes)
        return {};
    try {
        return parse(*bytes);
    } catch (const Error& fault) {
        throw fault.inFile(file.string());
    }
}

// Drops a leading byte order mark, which would otherwise become part of the first cell or word.
// The result points into `bytes`, so a parser must copy what it returns, as `loadTextFile` does.
std::string_view textOf(ByteView bytes) {
    const std::string_view text = asText(bytes);
    return text.starts_with(BYTE_ORDER_MARK) ? text.substr(BYTE_ORDER_MARK.size()) : text;
}

// Empty pieces are kept: "a,,b" gives "a", "" and "b", a text ending in a separator gives a last
// empty piece, and an empty text gives one empty piece. The separator must not be empty, or the
// loop would never end.
std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    for (std::size_t end; (end = text.find(separator)) != text.npos;
         text.remove_prefix(end + separator.size()))
        pieces.emplace_back(text.substr(0, end));
    pieces.emplace_back(text);
    return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    // The separator goes before each piece but the first, so none trails at the end.
    for (std::size_t i = 0; i < pieces.size(); ++i)
        text.append(i > 0 ? separator : "").append(pieces[i]);
    return text;
}

// Turns "%20" into a space. A "%" without two hex digits after it stays as it is, so "100%" and
// "%2G" come through unchanged.
std::string percentDecoded(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // At the last character the start equals the size, which `substr` allows; it gives an
        // empty view.
        const std::string_view digits = text.substr(i + 1, 2);
        unsigned char byte = 0;
        const bool isEscape =
            text[i] == '%' && digits.size() == 2 &&
            std::from_chars(digits.data(), digits.data() + 2, byte, 16).ptr == digits.data() + 2;
        decoded += isEscape ? static_cast<char>(byte) : text[i];
        // Steps over the digits so that decoded text is not decoded again: "%2541" becomes "%41".
        if (isEscape)
            i += digits.size();
    }
    return decoded;
}

} // namespace

bool FileManager::existsFile(const File& file) {
    return files::exists(file);
}

XmlElement FileManager::loadXMLFile(const File& file) {
    return loadWith(file, [](ByteView bytes) { return parseXml(textOf(bytes)); });
}

FileManager::File FileManager::saveXMLFile(const File& file, const XmlElement& xml) {
    return saveTextFile(file, concat(XML_HEADER, writeXml(xml)));
}

FileManager::Table FileManager::loadCSVFile(const File& file, unsigned stripHeader) {
    return loadWith(file, [stripHeader](ByteView bytes) {
        const std::vector<std::string> rows = split(textOf(bytes), ROW_END);
        Table table;
        // A `stripHeader` beyond the number of rows gives an empty table.
        for (std::size_t i = stripHeader; i < rows.size(); ++i)
            table.push_back(split(rows[i], CELL_END));
        return table;
    });
}

// No heading row is added. The loaders drop one row by default, so a table without a heading has
// to be loaded with `stripHeader` 0.
FileManager::File FileManager::saveCSVFile(const File& file, const Table& table) {
    std::vector<std::string> rows;
    for (const auto& cells : table)
        rows.push_back(join(cells, CELL_END));
    return saveTextFile(file, join(rows, ROW_END));
}

std::string FileManager::loadTextFile(const File& file) {
    return loadWith(file, [](ByteView bytes) { return std::string(textOf(bytes)); });
}

SharedBytes FileManager::loadBytesFile(const File& file) {
    // The buffer is moved into shared, constant storage, so its holders share one copy.
    if (auto bytes = files::read(file))
        return std::make_shared<const Bytes>(std::move(*bytes));
    logLine("[FileManager.loadBytesFile] Failed to load file:", file.string());
    return nullptr;
}

FileManager::File FileManager::saveBytesFile(const File& file, ByteView bytes) {
    files::write(file, bytes);
    return file;
}

amf::Value FileManager::loadAMFFile(const File& file) {
    return loadWith(file, [](ByteView bytes) { return amf::decode(bytes); });
}

FileManager::File FileManager::saveAMFFile(const File& file, const amf::Value& object) {
    return saveBytesFile(file, amf::encode(object));
}

FileManager::File FileManager::savePNGFile(const File& file, const Bitmap& picture) {
    return saveBytesFile(file, encodePng(picture));
}

void FileManager::saveMoktoLibrary(const File& libraryFolder, std::span<const MoktoImage> library, Text name,
                                   bool clearFirst) {
    prepareLibraryFolder(libraryFolder, clearFirst);
    for (std::size_t k = 0; k < library.size(); ++k) {
        // Tested entry by entry, so the pictures before the empty one have already been written
        // when this throws.
        if (!library[k].image)
            throw Error(concat("[FileManager.saveMoktoLibrary] Entry ", k, " has no image"));
        savePNGFolder(libraryFolder, concat(name, k), *library[k].image);
    }
}

void FileManager::saveBmdLibrary(const File& libraryFolder, std::span<const Bitmap> library, Text name,
                                 bool clearFirst) {
    prepareLibraryFolder(libraryFolder, clearFirst);
    for (std::size_t k = 0; k < library.size(); ++k)
        savePNGFolder(libraryFolder, concat(name, k), library[k]);
}

void FileManager::clearFolder(const File& folder, const std::vector<std::string>& leaveTypes) {
    for (const File& entry : files::list(folder)) {
        // `extension()` includes the dot, so the types are given without it. The comparison is
        // case-sensitive: "png" does not spare "A.PNG".
        const auto isOfType = [&](const std::string& type) { return entry.extension() == concat('.', type); };
        if (!files::isFolder(entry) && std::ranges::none_of(leaveTypes, isOfType))
            files::remove(entry);
    }
}

FileManager::File FileManager::at(Text path) {
    return path.starts_with(FILE_URL) ? File(percentDecoded(path.substr(FILE_URL.size()))) : File(path);
}

// The extension is appended and replaces nothing: "a.b" with "png" gives "a.b.png".
FileManager::File FileManager::in(const File& folder, Text name, Text extension) {
    return folder / concat(name, '.', extension);
}

void FileManager::prepareLibraryFolder(const File& folder, bool clearFirst) {
    files::createFolder(folder);
    // This deletes files of every type directly in the folder, not only pictures. Without it,
    // saving three pictures over an earlier five leaves numbers 3 and 4 behind.
    if (clearFirst)
        clearFolder(folder);
}

} // namespace qel
