#include "ormelin/display/loading/LoadingBackdrop.h"

#include <gtest/gtest.h>

using namespace ormelin;

namespace {

// As painted: 880x640 units at 3 pixels a unit. One row is enough, and each pixel holds its column.
std::shared_ptr<const Bitmap> painted()
{
    auto picture = std::make_shared<Bitmap>(2640, 2);
    for (int x = 0; x < picture->width(); ++x) {
        picture->pixels()[x] = picture->pixels()[picture->width() + x] = uint32_t(x);
    }
    return picture;
}

// What a stage shows of the jungle: its middle 480 units at 768x1024, less on a taller screen, all of it when wide.
TEST(LoadingBackdropTest, KeepsTheColumnsThatTheStageShows)
{
    const struct {
        int width, height;
        int pixels;
        double x, pixelsPerUnit;
    } cases[] = {
        {1080, 1920, 1080, 60, 3}, // 360 units from 60, sharp
        {540, 960, 540, 60, 1.5},  // halved once, so it keeps less memory
        {768, 1024, 1440, 0, 3},     {1080, 2340, 888, 92, 3},
        {2400, 1080, 2640, -200, 3}, // wider than the painting: all of it
    };
    for (const auto& stage : cases) {
        SCOPED_TRACE(fmt::format("{}x{}", stage.width, stage.height));
        const auto fitted = LoadingBackdrop::fit(painted(), stage.width, stage.height);
        ASSERT_TRUE(fitted.picture);
        EXPECT_EQ(fitted.picture->width(), stage.pixels);
        EXPECT_DOUBLE_EQ(fitted.x, stage.x);
        EXPECT_DOUBLE_EQ(fitted.pixelsPerUnit, stage.pixelsPerUnit);
        // The picture still ends within the painting.
        EXPECT_LE(fitted.x + fitted.picture->width() / fitted.pixelsPerUnit, LoadingBackdrop::AREA.right() + 1e-9);
    }
}

TEST(LoadingBackdropTest, CropsThePixelsOfItsColumns)
{
    const auto fitted = LoadingBackdrop::fit(painted(), 1080, 1920);
    ASSERT_TRUE(fitted.picture->hasPixels());
    EXPECT_EQ(fitted.picture->pixel(0, 0), 780u);
    EXPECT_EQ(fitted.picture->pixel(1079, 1), 1859u);
}

} // namespace
