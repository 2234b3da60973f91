/*
 * Writes and reads XML, CSV, text, AMF, bytes and images in a temporary folder through the static
 * file functions. The tests fix what an absent file loads as, how files written through one
 * function read through another, and how libraries of pictures are named. The headless host is
 * there for its log and must exist before the calls that write to it.
 */
#include "framework/files/FileManager.h"

#include "mokto/data/MoktoImage.h"
#include "platform/core/Error.h"
#include "platform/host/headless/HeadlessHost.h"
#include "platform/image/Png.h"
#include "platform/storage/Files.h"
#include "support/Folders.h"

#include <gmock/gmock.h>

namespace qel {
namespace {

using testing::ElementsAre;

class FileManagerTest : public testing::Test {
protected:
    HeadlessHost host;
    test::TempFolder folder;
    const files::Path root = folder.path();
};

TEST_F(FileManagerTest, MissingFilesLoadAsEmptyAndOnlyBytesAreLogged) {
    EXPECT_EQ(FileManager::loadXMLFolder(root, "a"), XmlElement());
    EXPECT_TRUE(FileManager::loadCSVFolder(root, "a").empty());
    EXPECT_EQ(FileManager::loadTextFolder(root, "a"), "");
    EXPECT_TRUE(FileManager::loadAMFFolder(root, "a").isNull());
    EXPECT_EQ(FileManager::loadBytesFolder(root, "a", "bin"), nullptr);
    // Five loads failed but one line was logged: the other four kinds give their empty value
    // silently.
    EXPECT_THAT(host.logLines(),
                ElementsAre("[FileManager.loadBytesFile] Failed to load file: " + (root / "a.bin").string()));
}

TEST_F(FileManagerTest, WhatIsSavedInOneFormLoadsInAnother) {
    // The ampersand has to survive escaping on the way out and back. The target folder does not
    // exist yet, so saving creates it, and the load address spells its space as %20.
    const XmlElement xml{.name = "town", .attributes = {{"name", "a & b"}}};
    const auto file = FileManager::saveXMLFolder(root / "new folder", "t", xml);
    EXPECT_THAT(FileManager::loadTextFile(file),
                testing::StartsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<town"));
    EXPECT_EQ(FileManager::loadXMLPath("file://" + root.string() + "/new%20folder/t.xml"), xml);

    FileManager::saveAMFPath((root / "n.amf").string(), 1.5);
    EXPECT_EQ(FileManager::loadAMFFolder(root, "n").number(), 1.5);
    // The file exists but holds AMF, so this is a parsing fault, which throws with the file's
    // name, unlike an absent file.
    EXPECT_THAT([&] { FileManager::loadXMLFile(root / "n.amf"); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("n.amf")));
}

TEST_F(FileManagerTest, CsvIsSplitAtEverySeparator) {
    // The first line is dropped as a heading. Quotes do not protect a comma, so the second row has
    // three cells, two of them with a stray quote. The final line break yields a last row with one
    // empty cell.
    folder.write("t.csv", "head\r\na,b\r\n,\"c,d\"\r\n");
    const FileManager::Table table = FileManager::loadCSVFolder(root, "t");
    EXPECT_EQ(table, (FileManager::Table{{"a", "b"}, {"", "\"c", "d\""}, {""}}));
    // Skipping more lines than the file has gives an empty table, not a fault.
    EXPECT_TRUE(FileManager::loadCSVFolder(root, "t", 9).empty());
    // Rows are joined by line breaks with none after the last, so loading this file adds no extra
    // row.
    EXPECT_EQ(FileManager::loadTextFile(FileManager::saveCSVFolder(root, "u", {table[0], table[1]})),
              "a,b\r\n,\"c,d\"");
}

TEST_F(FileManagerTest, LibrariesAreNumberedFromZeroInAFolderClearedOnRequest) {
    const auto picture = std::make_shared<Bitmap>(2, 2, Colour::rgb(0x123456));
    folder.write("old.txt", "");
    FileManager::saveBmdLibrary(root, std::vector{*picture}, "b");
    // The extensions name what is kept: b0.png stays and old.txt goes.
    FileManager::clearFolder(root, {"png"});
    EXPECT_THAT(files::list(root), ElementsAre(root / "b0.png"));

    // The last argument clears the folder first, which is why b0.png is gone from the next
    // listing.
    FileManager::saveMoktoLibrary(root, std::vector(2, MoktoImage{.image = picture}), "i", true);
    EXPECT_THAT(files::list(root), ElementsAre(root / "i0.png", root / "i1.png"));
    EXPECT_EQ(decodePng(*files::read(root / "i1.png")), *picture);
}

} // namespace
} // namespace qel
