/*
 * Checks how a text field reads markup, fits text to its box and draws it. The fitting tests
 * measure the text first and derive box sizes from that width, so they don't depend on exact font
 * metrics. The drawing tests rasterize the field and find each part, such as letter, outline or
 * shadow, by its own pure colour.
 */
#include "platform/vector/TextField.h"

#include "Pixels.h"

namespace platform::vec {
namespace {

TEST(TextFieldTest, MarkupReadsBackAsPlainText)
{
    // Tags are read in either case and stray closing ones vanish. Entities are decoded once, so an
    // escaped ampersand followed by "amp;" stays an entity in the text. What is no valid tag or
    // entity stays as written.
    const std::pair<const char*, const char*> cases[] = {
        {"a<br>b<BR/>c<br />d", "a\nb\nc\nd"},
        {"<b>x</b></font><font color='#f00'>y", "xy"},
        {"&lt;br&gt; &amp;amp; &#233;&#xE9;", "<br> &amp; éé"},
        {"1 < 2 > 0 & &nope; &#0; <", "1 < 2 > 0 & &nope; &#0; <"},
        {"bad \xFF byte", "bad \uFFFD byte"},
    };
    const auto field = TextField::create(100, 100);
    for (const auto& [markup, text] : cases) {
        field->setHtmlText(markup);
        EXPECT_EQ(field->text(), text);
    }
    // Plain text is not parsed, so the tag survives.
    field->setText("a<br>b");
    EXPECT_EQ(field->text(), "a<br>b");
}

TEST(TextFieldTest, WrapsThenShrinksThenOverflowsButStaysInItsBox)
{
    const auto field = TextField::create(1000, 30);
    field->setText("Three little words");
    const double natural = field->textWidth();

    // Two lines need a height of 48 and the box has 30, so the text shrinks on one line until it
    // nearly fills the width.
    field->setBoxWidth(natural * 0.75);
    EXPECT_EQ(field->numLines(), 1);
    EXPECT_NEAR(field->textWidth(), natural * 0.745, natural * 0.006);
    EXPECT_FALSE(field->overflows());

    field->setBoxHeight(50);
    EXPECT_EQ(field->numLines(), 2);
    EXPECT_DOUBLE_EQ(field->textHeight(), 48) << "at full size";

    // One line would now have to shrink to 0.65 of its natural width, which is further than the
    // field goes, though about 0.745 was still allowed. The ink must end at the box all the same.
    field->setWraps(false);
    field->setBoxWidth(natural * 0.65);
    EXPECT_TRUE(field->overflows());
    EXPECT_LE(inkOf(*rasterize(*field, 300, 50)).right(), std::ceil(field->width()));
}

TEST(TextFieldTest, CapitalsAreCentredInsideTheirOutlineAndAboveTheirShadow)
{
    for (const Font font : {Font::heading, Font::body}) {
        const auto field = TextField::create(100, 80, {.font = font, .size = 50, .fill = {0xFF0000}});
        field->setText("H");
        const Rect letter = inkOf(*rasterize(*field, 100, 80));
        EXPECT_LE((letter.center() - Point{50, 40}).length(), 1.2);

        field->setOutline(Outline{0x0000FF, 4});
        EXPECT_THAT(inkOf(*rasterize(*field, 100, 80), RED), EdgesNear(letter, 1));
        EXPECT_THAT(inkOf(*rasterize(*field, 100, 80)), EdgesNear(letter.inflated(4), 1));

        field->setShadow(Shadow{{0, 6}, 0x00FF00, 1});
        // The shadow falls from the outlined letter: 4 for the outline and 6 for the offset make
        // 10.
        EXPECT_NEAR(inkOf(*rasterize(*field, 100, 80), GREEN).bottom(), letter.bottom() + 10, 1);
    }
}

TEST(TextFieldTest, MarkupColoursItsStretchAndAGradientRunsDown)
{
    const auto field = TextField::create(200, 80, {.size = 50});
    field->setGradient({{0.3, 0xFF0000}, {0.7, 0x0000FF}});
    field->setHtmlText("É<font color=\"#00FF00\">H</font>");
    const auto bitmap = rasterize(*field, 200, 80);
    // Above the first stop the gradient is pure red and below the last pure blue, and inkOf
    // matches exact colours.
    EXPECT_LT(inkOf(*bitmap, RED).bottom(), inkOf(*bitmap, BLUE).y);
    EXPECT_GT(inkOf(*bitmap, GREEN).x, inkOf(*bitmap, RED).right());
}

TEST(TextFieldTest, AutoSizeKeepsItsAnchor)
{
    const auto field = TextField::create(100, 30);
    field->setAutoSize(Align::right);
    for (const char* text : {"1", "far more than a hundred units"}) {
        field->setText(text);
        EXPECT_NEAR(field->width(), field->textWidth(), 1);
        // The field began at 0 with width 100, so it grows and shrinks leftwards from 100.
        EXPECT_DOUBLE_EQ(field->bounds().right(), 100);
        EXPECT_EQ(field->numLines(), 1);
    }
}

TEST(TextFieldTest, JapaneseFallsBackAndMissingGlyphsDoNoHarm)
{
    const auto draw = [](Font font, const char* text) {
        const auto field = TextField::create(100, 40, {.font = font});
        field->setText(text);
        return rasterize(*field, 100, 40);
    };
    EXPECT_TRUE(std::ranges::equal(pixelsOf(*draw(Font::body, "言葉")), pixelsOf(*draw(Font::heading, "言葉"))));
    // Different ink shows that these are real glyphs and not one shared placeholder box.
    EXPECT_FALSE(std::ranges::equal(pixelsOf(*draw(Font::body, "言")), pixelsOf(*draw(Font::body, "葉"))));
    EXPECT_FALSE(inkOf(*draw(Font::body, "😀 שלום\t\x01 a")).isEmpty());
}

} // namespace
} // namespace platform::vec
