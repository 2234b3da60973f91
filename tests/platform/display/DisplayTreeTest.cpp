/*
 * Checks the display tree mainly by drawing objects into small bitmaps and comparing one letter
 * per pixel, with rows parted by spaces. Small pictures given as letters become textures, and a
 * dot marks an empty pixel. Transforms, texture regions, parent links, flattening, clips, lines
 * and text are each judged by the look or the geometry they end up with.
 */
#include "platform/core/Error.h"
#include "platform/display/FrameClip.h"
#include "platform/display/Image.h"
#include "platform/display/LineDrawing.h"
#include "platform/display/TextField.h"
#include "platform/display/TextureAtlas.h"
#include "support/Pictures.h"

#include <gtest/gtest.h>

#include <numbers>

namespace qel::test {
namespace {

constexpr double QUARTER_TURN = std::numbers::pi / 2;

std::shared_ptr<Image> imageOf(std::initializer_list<std::string_view> rows) {
    return std::make_shared<Image>(Texture::fromBitmap(picture(rows)));
}

std::string look(const DisplayObject& object, int width, int height = 1) {
    return letters(object.drawToBitmap(width, height));
}

TEST(DisplayObject, TurnsAndMirrorsAboutItsPivot) {
    const auto image = imageOf({"RG", "BW"});
    image->setPivot(1, 1);
    image->setPosition(2, 1);
    EXPECT_EQ(look(*image, 3, 2), ".RG .BW");
    image->setRotation(QUARTER_TURN);
    EXPECT_EQ(look(*image, 3, 2), ".BR .WG");
    // The matrix acts on points measured from the pivot, so (1, 1) is where the pivot lands: x
    // stays as it was and y becomes 2 - y, which swaps the rows.
    image->setTransform({1, 0, 0, -1, 1, 1});
    EXPECT_EQ(look(*image, 3, 2), "BW. RG.");
}

TEST(DisplayObject, SettingOnePartOfAMatrixKeepsTheOthers) {
    Image image(Texture::fromColour(100, 10, {}));
    const Matrix skewed{2, 1, -3, 4, 5, 6};
    // Besides the skew there is a mirror on each axis and a matrix whose a is 0, where the scale
    // cannot be read from a alone.
    for (const Matrix& matrix :
         {skewed, Matrix::scaling(-2, 3), Matrix::scaling(2, -3), Matrix{0, 2, 3, 0, 0, 0}}) {
        image.setTransform(matrix);
        image.setScaleX(image.scaleX() / 2);
        // Halving x before the matrix applies leaves the y axis and the translation as they were.
        const Matrix expected = Matrix::scaling(0.5, 1).then(matrix);
        for (const auto part : {&Matrix::a, &Matrix::b, &Matrix::c, &Matrix::d, &Matrix::tx, &Matrix::ty})
            EXPECT_NEAR(image.transform().*part, expected.*part, 1e-12);
    }

    image.setTransform({0.5, 0, 0, -2, 7, 8});
    // A width of 0 must not be a dead end: the next width still finds the 100 pixels of the
    // texture, and 25 / 100 gives 0.25. The y scale and the position survive both calls.
    image.setWidth(0);
    image.setWidth(25);
    EXPECT_EQ(image.transform(), (Matrix{0.25, 0, 0, -2, 7, 8}));
    EXPECT_EQ(image.height(), 20);

    image.setRotation(1);
    // At scale 0 the matrix is all zeros and no longer tells the angle, yet the rotation has to
    // come back.
    image.setScale(0);
    image.setScale(1);
    EXPECT_EQ(image.rotation(), 1);
}

TEST(DisplayObject, ConvertsPointsAndBoundsThroughItsAncestors) {
    Sprite root;
    const auto group = std::make_shared<Sprite>();
    const auto image = imageOf({"RRRR", "RRRR"});
    root.addChild(group);
    group->addChild(image);
    root.setPosition(100, 50);
    group->setScale(2, -3);
    image->setPosition(1, 1);

    // Going up the tree, (1, 1) becomes (2, 2) by the image's position, (4, -6) by the group's
    // scale and (104, 44) by the root's position.
    EXPECT_EQ(image->localToGlobal({1, 1}), (Point{104, 44}));
    EXPECT_NEAR(image->globalToLocal({104, 44}).y, 1, 1e-12);
    // Bounds in the root leave out the root's own position. The image covers x 1 to 5 and y 1 to
    // 3; the scale makes that 2 to 10 and -9 to -3, with the mirrored edges put back in order.
    EXPECT_EQ(image->boundsIn(root), (Rect{2, -9, 8, 6}));
    group->addChild(imageOf({"R"}));
    // The new child starts at 0, so the group spans 0 to 5, doubled by its own scale.
    EXPECT_EQ(group->width(), 10);
}

TEST(Image, SwappedTextureIsStretchedUntilResized) {
    const auto image = imageOf({"RRRR"});
    image->setTexture(Texture::fromBitmap(picture({"GG"})));
    EXPECT_EQ(look(*image, 4), "GGGG");
    image->resizeToTexture();
    EXPECT_EQ(look(*image, 4), "GG..");
}

TEST(Image, TextureCoordinatesCountTheTrimmedMargins) {
    // The region takes RGB out of the page. The frame begins 2 pixels to its left and is 8 wide,
    // which leaves 2 empty pixels before it and 3 after.
    TextureAtlas atlas({{"bar", {1, 0, 3, 1}, Rect{-2, 0, 8, 1}}});
    atlas.attach(std::make_shared<TexturePage>(picture({"WRGBW"})));
    Image bar(atlas.texture("bar"));
    EXPECT_EQ(look(bar, 8), "..RGB...");

    // Half of the framed 8 pixels, not of the 3 stored ones: two empty, then R and G. The width of
    // 4 then shows them unstretched.
    bar.setTextureCoordinates({0, 0, 0.5, 1});
    bar.setWidth(4);
    EXPECT_EQ(look(bar, 8), "..RG....");
    bar.setTextureCoordinates({0, 0, 0, 1});
    EXPECT_EQ(look(bar, 8), "........");
}

TEST(TextureAtlas, HalfSizePageCoversTheSameArea) {
    const std::vector<TextureAtlas::Entry> entries = {{"a", {4, 0, 4, 2}, Rect{-1, 0, 6, 2}},
                                                      {"b", {0, 0, 2, 2}}};
    TextureAtlas atlas(TextureAtlas::parseDescription(TextureAtlas::writeDescription("x.png", entries)));
    EXPECT_EQ(atlas.entries(), entries);

    const auto page = std::make_shared<TexturePage>(picture({"RGGG"}));
    // At full scale, entry a would end at x 8 on a page 4 pixels wide. The refusal must leave the
    // atlas fit for the next attach, where 0.5 maps a to the page's last two pixels.
    EXPECT_THROW(atlas.attach(page), Error);
    atlas.attach(page, 0.5);
    EXPECT_EQ(look(Image(atlas.texture("a")), 6, 2), ".GGGG. .GGGG.");
}

TEST(TextureAtlas, RefusesDamagedDescriptions) {
    EXPECT_THROW(TextureAtlas::parseDescription("<Other/>"), Error);
    for (const std::string attributes :
         {"x='0' y='0' width='1' height='1'", "name='a' x='0' y='0' width='1'",
          "name='a' x='nan' y='0' width='1' height='1'", "name='a' x='0' y='0' width='1e30' height='1'",
          "name='a' x='0' y='0' width='-1' height='1'", "name='a' x='0' y='0' width='1px' height='1'"})
        EXPECT_THROW(
            TextureAtlas::parseDescription("<TextureAtlas><SubTexture " + attributes + "/></TextureAtlas>"),
            Error)
            << attributes;
}

TEST(Sprite, AnObjectHasOneParentAndAddingAgainBringsItToTheFront) {
    const auto first = std::make_shared<Sprite>();
    auto second = std::make_shared<Sprite>();
    const auto red = imageOf({"RR"}), green = imageOf({"G"});
    first->addChild(red);
    first->addChild(green);
    EXPECT_EQ(look(*first, 2), "GR");
    // Adding a child again moves it to the end of the drawing order, so red now covers green.
    first->addChild(red);
    EXPECT_EQ(look(*first, 2), "RR");

    second->addChild(red);
    EXPECT_EQ(look(*first, 2), "G.");
    second->addChild(first);
    // second already holds first, so this would close a loop.
    EXPECT_THROW(first->addChild(second), Error);
    // This drops the last owner of second. The test still holds red, whose link to its parent must
    // be cleared and not left dangling.
    second.reset();
    EXPECT_EQ(red->parent(), nullptr);
}

TEST(Sprite, FlattenedLookIsFrozenButStillMoves) {
    Sprite sprite;
    sprite.addChild(imageOf({"RG"}));
    sprite.flatten();
    sprite.removeChildren();
    sprite.addChild(imageOf({"B"}));
    sprite.setX(1);
    EXPECT_EQ(look(sprite, 3), ".RG");
    sprite.unflatten();
    EXPECT_EQ(look(sprite, 3), ".B.");
}

TEST(FrameClip, ShowsOneFrameByNumberOrLabel) {
    FrameClip clip;
    clip.addFrame(imageOf({"RR"}), "red");
    clip.addFrame(imageOf({"G"}), "green");
    EXPECT_EQ(look(clip, 2), "RR");
    clip.gotoAndStop("green");
    EXPECT_EQ(look(clip, 2), "G.");
    clip.gotoAndStop(0);
    EXPECT_EQ(clip.currentLabel(), "red");
    EXPECT_THROW(clip.gotoAndStop("blue"), Error);
}

TEST(LineDrawing, AHairlineIsAPixelWide) {
    LineDrawing drawing;
    drawing.lineStyle(0.01, 0x00FF00);
    // A line one pixel thick, centred on y 1.5, covers exactly row 1.
    drawing.moveTo(1, 1.5);
    drawing.lineTo(4, 1.5);
    EXPECT_EQ(look(drawing, 5, 3), "..... .GGG. .....");
}

TEST(TextField, ScrollsToItsLastLine) {
    TextField field(8, 12), expected(8, 12);
    field.appendText("first\nL\n");
    // l and L are expected to look alike here. The line break after L must not count as one more
    // line to scroll to.
    expected.setText("l");
    EXPECT_NE(look(field, 8, 12), look(expected, 8, 12));
    field.scrollToEnd();
    // 24 rows are twice the field's height, so text that spilled out below it would show up.
    EXPECT_EQ(look(field, 8, 24), look(expected, 8, 24));
    // A row takes 8 letters and a space, so 9 * 10 is where row 10 begins, counted from 0.
    EXPECT_EQ(look(field, 8, 12).substr(9 * 10, 8), "KWWWWWWK");
}

} // namespace
} // namespace qel::test
