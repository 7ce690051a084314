#include "ormelin/map/section/SectionPictures.h"
#include "platform/core/Bitmap.h"
#include "support/HostTest.h"

using namespace ormelin;
using platform::Bitmap;

namespace {

struct SectionPicturesTest : support::HostTest {
    SectionPicturesTest() : HostTest(withPixels()) {}

    static uint32_t meanOfFour(const Bitmap& whole, int x, int y)
    {
        uint32_t mean = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            uint32_t sum = 2;
            for (const auto& [dx, dy] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
                sum += whole.pixel(2 * x + dx, 2 * y + dy) >> shift & 0xFF;
            }
            mean |= (sum / 4) << shift;
        }
        return mean;
    }

    // The pixel of the rows taken together.
    static uint32_t pixelOf(const SectionPictures::Rows& rows, int x, int y)
    {
        for (const auto& row : rows) {
            if (y < row->height()) {
                return row->bitmap()->pixel(x, y);
            }
            y -= int(row->height());
        }
        throw std::out_of_range("below the picture");
    }

    static std::vector<uint32_t> pixelsOf(const platform::gpu::Texture& row)
    {
        const Bitmap& bitmap = *row.bitmap();
        return {bitmap.pixels(), bitmap.pixels() + ptrdiff_t{bitmap.width()} * bitmap.height()};
    }

    static size_t bytesOf(const platform::gpu::Texture& row)
    {
        return size_t(row.width() * row.height()) * sizeof(uint32_t);
    }
};

// Rows that fall a pixel short, or overlap, show as a seam across the whole map.
TEST_F(SectionPicturesTest, CutsThePictureIntoRowsThatAddUpToItAndHalvesItOnlyForASmallScreen)
{
    const auto whole = platform::loadPicture("assets/scenery/bSection07.jpg");
    for (const int half : {0, 1}) {
        const int width = half ? whole->width() / 2 : whole->width() * 3 / 4;
        SectionPictures pictures(width);
        const SectionPictures::Rows rows = pictures.take(7);
        ASSERT_GT(rows.size(), 1u);

        int height = 0;
        for (const auto& row : rows) {
            EXPECT_EQ(row->width(), whole->width() >> half);
            height += int(row->height());
        }
        EXPECT_EQ(height, whole->height() >> half);
        const int shown = whole->width() >> half;
        for (int y = 0; y < height; ++y) {
            for (const int x : {0, shown / 3, shown - 1}) {
                const uint32_t expected = half ? meanOfFour(*whole, x, y) : whole->pixel(x, y);
                ASSERT_EQ(pixelOf(rows, x, y), expected) << x << ", " << y << (half ? ", halved" : "");
            }
        }
    }
}

// The rows of the sections around the view wait there to be shown, packed: byte for byte the picture once the GPU asks
// for them, and then held only as they are.
TEST_F(SectionPicturesTest, HoldsTheRowsPackedUntilTheirPixelsAreAskedFor)
{
    const auto whole = platform::halvePicture(*platform::loadPicture("assets/scenery/bSection07.jpg"));
    const SectionPictures::Rows rows = SectionPictures(600).take(7);
    std::vector<uint32_t> pixels;
    for (const auto& row : rows) {
        EXPECT_LT(row->heldBytes(), bytesOf(*row) / 2);
        std::ranges::copy(pixelsOf(*row), std::back_inserter(pixels));
        EXPECT_EQ(row->heldBytes(), bytesOf(*row));
    }
    ASSERT_EQ(pixels.size(), size_t(whole->width()) * whole->height());
    EXPECT_TRUE(std::equal(pixels.begin(), pixels.end(), whole->pixels()));
}

// During a drag the neighbours come from the other thread, and must be the same as those decoded on the spot. A map
// that comes to rest while they are being decoded still has its pictures.
TEST_F(SectionPicturesTest, GivesTheNeighboursPreparedAsTheyWouldBeMadeOnTheSpot)
{
    SectionPictures pictures(600);
    pictures.setDragged(true);
    pictures.take(20);
    const SectionPictures::Rows prepared = pictures.take(21);
    pictures.setDragged(false);
    pictures.setDragged(true);
    pictures.setDragged(false);
    EXPECT_EQ(pictures.take(22).at(0)->width(), 1026);
    const SectionPictures::Rows fresh = SectionPictures(600).take(21);
    ASSERT_EQ(prepared.size(), fresh.size());
    for (size_t row = 0; row < fresh.size(); ++row) {
        ASSERT_EQ(prepared[row]->width(), fresh[row]->width());
        ASSERT_EQ(prepared[row]->height(), fresh[row]->height());
        EXPECT_TRUE(pixelsOf(*fresh[row]) == pixelsOf(*prepared[row])) << row;
    }
    EXPECT_EQ(fresh[0]->width(), 1026);
}

// Pictures begun for the next visit are taken over only by pictures of their width, and are the same as those decoded
// on the spot. At 1100 pixels the file is not halved, and at 600 it is.
TEST_F(SectionPicturesTest, TakesOverThePicturesPreparedAheadOnlyAtTheirWidth)
{
    SectionPictures::prepareAhead({20, 21}, 600);
    EXPECT_EQ(SectionPictures(1100).take(20).at(0)->width(), 2052);

    const SectionPictures::Rows ahead = SectionPictures(600).take(20);
    const SectionPictures::Rows fresh = SectionPictures(600).take(20);
    ASSERT_EQ(ahead.size(), fresh.size());
    for (size_t row = 0; row < fresh.size(); ++row) {
        ASSERT_EQ(ahead[row]->width(), 1026);
        ASSERT_EQ(ahead[row]->height(), fresh[row]->height());
        EXPECT_TRUE(pixelsOf(*fresh[row]) == pixelsOf(*ahead[row])) << row;
    }
}

} // namespace
