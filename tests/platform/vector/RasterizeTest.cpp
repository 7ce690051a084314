/*
 * Draws small trees of display objects and checks the ink boxes, single pixels and recorded texts
 * against values worked out by hand. Coordinates are mostly whole, so that edges fall between
 * pixels and boxes can be compared exactly. The last test draws one tree both at once and in
 * steps, and compares the two results pixel by pixel.
 */
#include "Pixels.h"
#include "platform/vector/Container.h"
#include "platform/vector/Picture.h"
#include "platform/vector/TextField.h"

namespace platform::vec {
namespace {

TEST(RasterizeTest, IgnoresTheObjectsPlacementButObeysItsChildrens)
{
    const auto group = Container::create();
    const auto moved = block({0, 0, 10, 10}, RED);
    const auto hidden = block({0, 0, 50, 50}, BLUE);
    const auto flattened = block({0, 0, 50, 50}, BLUE);
    moved->setPosition(5, 10);
    hidden->setVisible(false);
    // Zero width leaves nothing to draw, although the child itself is visible.
    flattened->setScaleX(0);
    for (const auto& child : {hidden, flattened, moved}) {
        group->addChild(child);
    }
    group->setPosition(7, 7);
    group->setScale(3);
    group->setVisible(false);

    const auto bitmap = rasterize(*group, 50, 50, Matrix::scaling(2));
    // The moved child covers 5,10 to 15,20 within the group, which the matrix doubles to 10,20 to
    // 30,40. The group's own position, scale or hidden state would change this box if it were
    // applied.
    EXPECT_EQ(inkOf(*bitmap), (Rect{10, 20, 20, 20}));
    EXPECT_EQ(bitmap->pixel(15, 25), RED);
}

TEST(RasterizeTest, AGroupFadesAsAWhole)
{
    const auto root = Container::create();
    const auto group = Container::create();
    group->addChild(block({0, 0, 10, 10}, RED));
    group->addChild(block({0, 0, 10, 10}, BLUE));
    group->setAlpha(0.5);
    root->addChild(group);
    // Blue covers red inside the group before the alpha halves the result, which leaves
    // premultiplied half blue. Fading each child by itself would let some red through.
    EXPECT_EQ(rasterize(*root, 10, 10)->pixel(5, 5), 0x80000080);
}

TEST(RasterizeTest, MasksAndEffects)
{
    const auto group = Container::create();
    const auto mask = Shape::create();
    // The slanted side runs where x + y = 40, so 12,12 lies inside the mask and 28,28 outside,
    // though both lie in the ink's box. The bounds still take in the whole unmasked child.
    mask->addPolygon({{10, 10}, {30, 10}, {10, 30}}, {});
    group->addChild(block({0, 0, 40, 40}, RED));
    group->setMask(mask);
    EXPECT_EQ(inkOf(*rasterize(*group, 50, 50)), (Rect{10, 10, 20, 20}));
    EXPECT_EQ(group->localBounds(), (Rect{0, 0, 40, 40}));
    EXPECT_NE(group->objectAt({12, 12}), nullptr);
    EXPECT_EQ(group->objectAt({28, 28}), nullptr);

    // A mask with nothing in it hides everything; it does not count as having no mask.
    mask->clear();
    EXPECT_TRUE(inkOf(*rasterize(*group, 50, 50)).isEmpty());

    mask->addRect({10, 10, 20, 20}, {});
    group->setTint(Tint{0x00FF00});
    group->setOutline(Outline{0x0000FF, 2});
    // The outline widens the square of 10 to 30 by 2 on each side, to 8 to 32. The shadow is cast
    // by the outlined shape, so its bottom is 32 + 5 = 37.
    group->setShadow(Shadow{{0, 5}, 0xFF0000, 1});
    const auto bitmap = rasterize(*group, 50, 50);
    EXPECT_EQ(inkOf(*bitmap, GREEN), (Rect{10, 10, 20, 20}));
    EXPECT_EQ(inkOf(*bitmap, BLUE), (Rect{8, 8, 24, 24}));
    EXPECT_EQ(inkOf(*bitmap, RED).bottom(), 37);
}

TEST(RasterizeTest, RecordsShownTextsThroughPicturesEvenWithoutPixels)
{
    Bitmap::setDrawsPixels(false);
    const auto group = Container::create();
    const auto addText = [&](const char* text) {
        auto field = TextField::create(40, 20);
        field->setText(text);
        group->addChild(field);
        return field;
    };
    addText("Unbelievable");
    addText("hidden")->setVisible(false);
    addText("outside")->setX(100);

    // The inner bitmap records the text, and drawing a picture of that bitmap passes the record on
    // through the matrix: the field's centre at 20 comes out at 40.
    const auto bitmap = rasterize(*Picture::create(rasterize(*group, 40, 20)), 80, 40, Matrix::scaling(2));
    ASSERT_EQ(bitmap->texts.size(), 1U);
    EXPECT_EQ(bitmap->texts[0].text, "Unbelievable");
    EXPECT_TRUE(bitmap->texts[0].overflows);
    EXPECT_NEAR(bitmap->texts[0].bounds.center().x, 40, 1e-6);
}

// Translucent children overlap, so that their order shows; groups that fade, are tinted or masked are drawn whole, and
// plain ones are looked into. Whatever the budget of a step, the parts add up to the same pixels and texts.
TEST(RasterizeTest, ArtDrawnAPartAtATimeComesOutAsIfDrawnAtOnce)
{
    const auto root = Container::create();
    const auto plain = Container::create();
    plain->setPosition(3.5, 2.25);
    plain->setScale(1.5);
    plain->addChild(block({0, 0, 30, 20}, RED, 0.6));
    plain->addChild(block({10, 5, 30, 20}, BLUE, 0.5));
    const auto inner = Container::create();
    inner->setRotation(0.3);
    inner->addChild(block({5, 5, 20, 20}, GREEN, 0.7));
    plain->addChild(inner);
    const auto faded = Container::create();
    faded->addChild(block({0, 30, 40, 20}, RED));
    faded->addChild(block({20, 35, 40, 20}, GREEN));
    faded->setAlpha(0.5);
    const auto tinted = Container::create();
    tinted->addChild(block({40, 0, 20, 60}, BLUE));
    tinted->setTint(Tint{0x00FF00, 0.5});
    const auto label = TextField::create(60, 20);
    label->setText("Parts");
    label->setPosition(5, 45);
    for (const auto& child : std::initializer_list<std::shared_ptr<DisplayObject>>{plain, faded, tinted, label}) {
        root->addChild(child);
    }

    // Fractional scale and offset put edges inside pixels, so partly covered pixels are compared
    // as well.
    const Matrix placement = Matrix::scaling(1.75).then(Matrix::translation(0.4, 0.3));
    const auto whole = rasterize(*root, 120, 110, placement);
    for (const double budget : {1.0, 600.0, 1e9}) {
        PartwiseRaster raster(*root, std::make_shared<Bitmap>(120, 110), placement);
        int steps = 0;
        for (; !raster.isDone(); ++steps) {
            raster.step(budget);
        }
        // With the smallest budget each step draws one part: the two blocks in plain, the one in
        // inner, then faded, tinted and label, which makes 6. The largest budget takes them all in
        // one step. For 600 the count is compared with itself, so any number of steps passes.
        EXPECT_EQ(steps, budget == 1 ? 6 : budget > 1e6 ? 1 : steps) << budget;
        EXPECT_TRUE(std::ranges::equal(pixelsOf(*raster.bitmap()), pixelsOf(*whole))) << budget;
        ASSERT_EQ(raster.bitmap()->texts.size(), 1U);
        EXPECT_EQ(raster.bitmap()->texts[0].bounds, whole->texts[0].bounds);
    }
}

} // namespace
} // namespace platform::vec
