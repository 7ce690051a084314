#include "ormelin/map/section/SectionPictures.h"
#include "platform/core/Bitmap.h"
#include "platform/gpu/Texture.h"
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
            if (y < row.pixels->height()) {
                return row.pixels->pixel(x, y);
            }
            y -= row.pixels->height();
        }
        throw std::out_of_range("below the picture");
    }

    static std::vector<uint32_t> pixelsOf(const Bitmap& bitmap)
    {
        return {bitmap.pixels(), bitmap.pixels() + ptrdiff_t{bitmap.width()} * bitmap.height()};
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
            EXPECT_EQ(row.pixels->width(), whole->width() >> half);
            height += row.pixels->height();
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

// The rows come packed too, for those that wait beyond the view: byte for byte the picture once the GPU asks for
// them, and then held only as they are.
TEST_F(SectionPicturesTest, PacksTheRowsForThoseThatWaitToBeShown)
{
    const SectionPictures::Rows rows = SectionPictures(600).take(7);
    for (const auto& row : rows) {
        const size_t bytes = size_t(row.pixels->width()) * row.pixels->height() * sizeof(uint32_t);
        ASSERT_TRUE(row.packed);
        EXPECT_LT(row.packed->heldBytes(), bytes / 2);
        EXPECT_EQ(pixelsOf(*row.packed->bitmap()), pixelsOf(*row.pixels));
        EXPECT_EQ(row.packed->heldBytes(), bytes);
    }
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
    EXPECT_EQ(pictures.take(22).at(0).pixels->width(), 1026);
    const SectionPictures::Rows fresh = SectionPictures(600).take(21);
    ASSERT_EQ(prepared.size(), fresh.size());
    for (size_t row = 0; row < fresh.size(); ++row) {
        ASSERT_EQ(prepared[row].pixels->width(), fresh[row].pixels->width());
        ASSERT_EQ(prepared[row].pixels->height(), fresh[row].pixels->height());
        EXPECT_TRUE(pixelsOf(*fresh[row].pixels) == pixelsOf(*prepared[row].pixels)) << row;
    }
    EXPECT_EQ(fresh[0].pixels->width(), 1026);
}

// Pictures begun for the next visit are taken over only by pictures of their width, and are the same as those decoded
// on the spot. At 1100 pixels the file is not halved, and at 600 it is.
TEST_F(SectionPicturesTest, TakesOverThePicturesPreparedAheadOnlyAtTheirWidth)
{
    SectionPictures::prepareAhead({20, 21}, 600);
    EXPECT_EQ(SectionPictures(1100).take(20).at(0).pixels->width(), 2052);

    const SectionPictures::Rows ahead = SectionPictures(600).take(20);
    const SectionPictures::Rows fresh = SectionPictures(600).take(20);
    ASSERT_EQ(ahead.size(), fresh.size());
    for (size_t row = 0; row < fresh.size(); ++row) {
        ASSERT_EQ(ahead[row].pixels->width(), 1026);
        ASSERT_EQ(ahead[row].pixels->height(), fresh[row].pixels->height());
        EXPECT_TRUE(pixelsOf(*fresh[row].pixels) == pixelsOf(*ahead[row].pixels)) << row;
    }
}

} // namespace
