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
    flattened->setScaleX(0);
    for (const auto& child : {hidden, flattened, moved}) {
        group->addChild(child);
    }
    group->setPosition(7, 7);
    group->setScale(3);
    group->setVisible(false);

    const auto bitmap = rasterize(*group, 50, 50, Matrix::scaling(2));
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
    EXPECT_EQ(rasterize(*root, 10, 10)->pixel(5, 5), 0x80000080);
}

TEST(RasterizeTest, MasksAndEffects)
{
    const auto group = Container::create();
    const auto mask = Shape::create();
    mask->addPolygon({{10, 10}, {30, 10}, {10, 30}}, {});
    group->addChild(block({0, 0, 40, 40}, RED));
    group->setMask(mask);
    EXPECT_EQ(inkOf(*rasterize(*group, 50, 50)), (Rect{10, 10, 20, 20}));
    EXPECT_EQ(group->localBounds(), (Rect{0, 0, 40, 40}));
    EXPECT_NE(group->objectAt({12, 12}), nullptr);
    EXPECT_EQ(group->objectAt({28, 28}), nullptr);

    mask->clear();
    EXPECT_TRUE(inkOf(*rasterize(*group, 50, 50)).isEmpty());

    mask->addRect({10, 10, 20, 20}, {});
    group->setTint(Tint{0x00FF00});
    group->setOutline(Outline{0x0000FF, 2});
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

    const auto bitmap = rasterize(*Picture::create(rasterize(*group, 40, 20)), 80, 40, Matrix::scaling(2));
    ASSERT_EQ(bitmap->texts.size(), 1U);
    EXPECT_EQ(bitmap->texts[0].text, "Unbelievable");
    EXPECT_TRUE(bitmap->texts[0].overflows);
    EXPECT_NEAR(bitmap->texts[0].bounds.center().x, 40, 1e-6);
}

} // namespace
} // namespace platform::vec
