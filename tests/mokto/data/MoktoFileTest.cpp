/*
 * Writes a small clip to AMF and reads it back, then damages it in many ways and checks that
 * reading refuses it. A damaged clip goes through the same write and read as a sound one, so the
 * checks under test are those a real file would meet. The last test covers nesting, which is
 * refused while the clip is being built.
 */
#include "mokto/data/MoktoValidation.h"
#include "mokto/export/MoktoFormatter.h"
#include "platform/serial/Amf.h"
#include "support/ClipBuilder.h"
#include "support/FailsWith.h"

namespace qel::test {
namespace {

/// Timelines: 0 the root, 1 "a", 2 "a.b", 3 and 4 nameless. Paths: "", "a", "a.b", "a.b.dot".
MoktoClip sample() {
    // The second root frame is the fullest: "b" can show two images there, and the nameless
    // timelines add one and two, which gives the root a maxImages of 5.
    return *makeClip(
        labelled("", {"one", "two"},
                 {timeline("a", 1, {timeline("b", 3, {image("dot", 4), image().during(2, 2)})}).at(1.5, -2),
                  timeline("", 1, {image()}), timeline("", 1, {image(), image()}).during(2, 2)}));
}

// Frames count from 1 and layers from 0: the last frame of "b" is frames[3].
MoktoLayer& layer(MoktoClip& clip, int timelineID, int frame, int index) {
    return clip.timelineLibrary[timelineID].frames[frame].layers[index];
}

TEST(MoktoFile, AClipComesBackAsItWasWritten) {
    MoktoClip clip = sample();
    // Image 6 in this button is the highest ID in use, so the clip needs seven textures and a list
    // of six is refused.
    clip.buttonLibrary.push_back({{1}, {6}, {3}});
    const Bytes bytes = MoktoFormatter::getAmfFile(clip);
    // The alias is part of the written data, so renaming it changes the file format.
    EXPECT_EQ(amf::decode(bytes).get<amf::Object>()->alias, "com.vostrel.mokto.data.MoktoClip");

    const auto read = MoktoFormatter::getFromAmfBytes(bytes);
    EXPECT_EQ(read->timelineLibrary, clip.timelineLibrary);
    EXPECT_EQ(read->buttonLibrary, clip.buttonLibrary);
    EXPECT_EQ(read->pathLibrary, clip.pathLibrary);
    EXPECT_EQ(read->timelineLibrary[0].maxImages, 5);
    EXPECT_EQ(read->texturesNeeded, 7);
    EXPECT_NO_THROW(validateImageIDs(*read, 7));
    EXPECT_THAT([&] { validateImageIDs(*read, 6); }, failsWith("needs 7 images"));
}

TEST(MoktoFile, ABrokenClipIsRefusedByName) {
    // Each entry pairs one damage with words the error must contain. For example, the four paths
    // have IDs 0 to 3, so path ID 4 is out of range, and library ID 0 is the root, so placing it
    // inside "a" makes a loop.
    const std::pair<void (*)(MoktoClip&), const char*> cases[] = {
        {[](MoktoClip& c) { c.root.libraryID = 9; }, "root timeline"},
        {[](MoktoClip& c) { c.root.pathID = 1; }, "root's path"},
        {[](MoktoClip& c) { c.timelineLibrary[2].framesNum = 4; }, "framesNum"},
        {[](MoktoClip& c) { c.timelineLibrary[2].frames[1].layersNum = 2; }, "layersNum"},
        {[](MoktoClip& c) { c.timelineLibrary[0].frameLabels["far"] = 3; }, "\"far\" names no frame"},
        {[](MoktoClip& c) { c.timelineLibrary[0].maxImages = 4; }, "maxImages"},
        {[](MoktoClip& c) { c.timelineLibrary[0].maxImages = 1 << 30; }, "maxImages"},
        {[](MoktoClip& c) { layer(c, 1, 1, 0).libraryID = 5; }, "timeline ID"},
        {[](MoktoClip& c) { layer(c, 1, 1, 0).libraryID = 0; }, "contains itself"},
        {[](MoktoClip& c) { layer(c, 1, 1, 0).type = MoktoLayer::BUTTON; }, "button ID"},
        {[](MoktoClip& c) { layer(c, 1, 1, 0).type = 4; }, "no known type"},
        {[](MoktoClip& c) { layer(c, 2, 1, 0).libraryID = -1; }, "image ID"},
        {[](MoktoClip& c) { layer(c, 2, 1, 0).pathID = 4; }, "path ID is out of range"},
        {[](MoktoClip& c) { layer(c, 2, 1, 0).matrix.a = std::nan(""); }, "not finite"},
        {[](MoktoClip& c) { layer(c, 2, 3, 0).pathID = 2; }, "share the path ID 2"},
        {[](MoktoClip& c) { layer(c, 3, 1, 0) = layer(c, 2, 1, 0); }, "share the path ID 3"},
        {[](MoktoClip& c) {
             // Path ID 0 belongs to the root, so a named image may not use it as well.
             layer(c, 3, 1, 0) = {0, MoktoLayer::IMAGE, 0};
         },
         "share the path ID 0"},
        {[](MoktoClip& c) { layer(c, 0, 2, 2).pathID = layer(c, 0, 2, 1).pathID; }, "(not referencable)"},
        {[](MoktoClip& c) { c.pathLibrary[3] = "a.dot"; }, "a child of \"a.b\""},
    };
    for (const auto& [damage, fault] : cases) {
        // A fresh clip each time, so that only one fault is present and the message can be tied to
        // it.
        MoktoClip clip = sample();
        damage(clip);
        // The file name is given only to the reader, so finding it in the message shows that the
        // refusal came from there.
        EXPECT_THAT([&] { MoktoFormatter::getFromAmfBytes(MoktoFormatter::getAmfFile(clip), "x/y.amf"); },
                    testing::AllOf(failsWith("x/y.amf"), failsWith(fault)));
    }
}

TEST(MoktoFile, NestingHasALimit) {
    ClipPart part = image();
    // Built from the inside out: each pass wraps the part so far in one more timeline.
    for (int level = 0; level < 150; ++level)
        part = timeline("", 1, {part});
    EXPECT_THAT([&] { makeClip(part); }, failsWith("too deeply"));
}

} // namespace
} // namespace qel::test
