/*
 * Shapes text with Pango at one fixed size, breaks it into lines and searches for the largest
 * scale at which it fits the room. TextLayout::of looks in a cache and otherwise builds a layout,
 * whose constructor has the Typesetter shape the text once and then calls arrange for one share of
 * the size after another. Glyph positions are kept as multiples of the size, and trace scales them
 * and the cached outlines when drawing. The Typesetter keeps the fonts alive that glyphs point to.
 */
#include "platform/vector/text/TextLayout.h"

#include "platform/core/Numbers.h"
#include "platform/vector/Canvas.h"
#include "platform/vector/text/Fonts.h"
#include "platform/vector/text/PangoLibrary.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace platform::vec {

namespace {

constexpr double SHAPING_SIZE = 128;
// Pango units in one multiple of the size: 128 * 1024 = 131072.
constexpr double PANGO_UNITS_PER_SIZE = SHAPING_SIZE * PANGO_SCALE;
constexpr double SMALLEST_GOOD_SHARE = 0.7;
constexpr double SMALLEST_SHARE = 0.2;
constexpr double SHARE_PRECISION = 0.01;
constexpr size_t CACHED_LAYOUTS = 4096;

// Holds Pango's fonts and their outlines for the life of the program.
class Typesetter {
public:
    using Layout = std::unique_ptr<PangoLayout, decltype(&g_object_unref)>;

    static Typesetter& instance()
    {
        // Never deleted, so glyphs may hold bare font pointers. If the constructor throws, the
        // next call tries again.
        static auto* const typesetter = new Typesetter;
        return *typesetter;
    }

    Layout shape(const TextLayout::Request& request) const
    {
        Layout layout(pango_.layoutNew(context_), g_object_unref);
        PangoFontDescription* font = pango_.fontDescriptionNew();
        // Characters that Quicksand lacks are taken from the second family in the list.
        pango_.fontDescriptionSetFamily(font, request.font == Font::body ? "Quicksand,M PLUS 2" : "M PLUS 2");
        pango_.fontDescriptionSetWeight(font, PANGO_WEIGHT_BOLD);
        pango_.fontDescriptionSetAbsoluteSize(font, PANGO_UNITS_PER_SIZE);
        pango_.layoutSetFontDescription(layout.get(), font);
        pango_.fontDescriptionFree(font);

        // Converted to the shaping size: a spacing of 2 at size 32 is 8 at size 128, or 8192
        // units. The constructor of TextLayout has ruled out a size of 0.
        if (const int spacing = toInt(request.letterSpacing / request.size * PANGO_UNITS_PER_SIZE)) {
            PangoAttrList* attributes = pango_.attrListNew();
            pango_.attrListInsert(attributes, pango_.attrLetterSpacingNew(spacing));
            pango_.layoutSetAttributes(layout.get(), attributes);
            pango_.attrListUnref(attributes);
        }
        pango_.layoutSetText(layout.get(), request.text.c_str(), -1);
        return layout;
    }

    PangoFont* keep(PangoFont* font)
    {
        // One reference per font is enough and is never given back. It also keeps an address from
        // being reused, which the keys of outlines_ depend on.
        if (fonts_.insert(font).second) {
            g_object_ref(font);
        }
        return font;
    }

    const cairo_path_t* outlineOf(const TextLayout::Glyph& glyph)
    {
        // A reference into the map, so the assignment below fills the cache. The outline is at the
        // shaping size with its origin at 0, 0.
        cairo_path_t*& outline = outlines_[{glyph.font, glyph.index}];
        if (!outline) {
            const Canvas::Surface scratch(cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1), cairo_surface_destroy);
            const cairo_glyph_t placed{glyph.index, 0, 0};
            cairo_t* cairo = cairo_create(scratch.get());
            // Pango's fonts on cairo are all cairo's fonts.
            cairo_set_scaled_font(cairo, pango_.cairoFontGetScaledFont(reinterpret_cast<PangoCairoFont*>(glyph.font)));
            cairo_glyph_path(cairo, &placed, 1);
            outline = cairo_copy_path(cairo);
            cairo_destroy(cairo);
        }
        return outline;
    }

private:
    Typesetter() : pango_(PangoLibrary::get())
    {
        useShippedFonts();
        context_ = pango_.fontMapCreateContext(pango_.cairoFontMapGetDefault());
        cairo_font_options_t* options = cairo_font_options_create();
        // Hinting would fit shapes and advances to the pixels of the shaping size, and they would
        // be wrong once scaled.
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_.cairoContextSetFontOptions(context_, options);
        cairo_font_options_destroy(options);
        pango_.contextSetRoundGlyphPositions(context_, FALSE);
        // Else the user's locale would have a say in the choice of glyphs.
        pango_.contextSetLanguage(context_, pango_.languageFromString("en"));
    }

    const PangoLibrary& pango_;
    PangoContext* context_ = nullptr;
    std::set<PangoFont*> fonts_;
    std::map<std::pair<PangoFont*, PangoGlyph>, cairo_path_t*> outlines_;
};

TextLayout::Line readLine(const PangoLayoutLine& source, double size)
{
    TextLayout::Line line;
    double pen = 0;
    for (const GSList* link = source.runs; link; link = link->next) {
        const auto& run = *static_cast<const PangoGlyphItem*>(link->data);
        for (int i = 0; i < run.glyphs->num_glyphs; ++i) {
            const PangoGlyphInfo& info = run.glyphs->glyphs[i];
            if (run.item->analysis.font && info.glyph != PANGO_GLYPH_EMPTY) {
                // Glyph 0 is a font's sign for a character that it lacks.
                const PangoGlyph index = (info.glyph & PANGO_GLYPH_UNKNOWN_FLAG) != 0 ? 0 : info.glyph;
                const Point position{pen + info.geometry.x_offset, double(info.geometry.y_offset)};
                line.glyphs.push_back({Typesetter::instance().keep(run.item->analysis.font), index,
                                       position * (1 / PANGO_UNITS_PER_SIZE),
                                       size_t(run.item->offset + run.glyphs->log_clusters[i])});
            }
            // Outside the condition, since a glyph that is not drawn still takes up its width.
            pen += info.geometry.width;
        }
    }
    // A pen at 262144 units is 2 sizes, which at size 20 is a width of 40.
    line.width = pen / PANGO_UNITS_PER_SIZE * size;
    return line;
}

} // namespace

std::shared_ptr<const TextLayout> TextLayout::of(const Request& request)
{
    static std::map<Request, std::shared_ptr<const TextLayout>> cache;
    if (const auto entry = cache.find(request); entry != cache.end()) {
        return entry->second;
    }
    if (cache.size() >= CACHED_LAYOUTS) {
        // Layouts already handed out live on through their shared pointers.
        cache.clear();
    }
    return cache.emplace(request, std::make_shared<const TextLayout>(request)).first->second;
}

TextLayout::TextLayout(const Request& request)
{
    // Written as a negation so that a size of NaN is refused too. The layout then has no lines and
    // a size of 0.
    if (request.text.empty() || !(request.size > 0)) {
        return;
    }
    const auto layout = Typesetter::instance().shape(request);
    if (arrange(layout.get(), request, 1)) {
        return;
    }
    // Tells that the text did not fit at 0.7 of its size, even if a smaller share does fit.
    overflows_ = !arrange(layout.get(), request, SMALLEST_GOOD_SHARE);
    double fitting = overflows_ ? SMALLEST_SHARE : SMALLEST_GOOD_SHARE;
    double tooLarge = overflows_ ? SMALLEST_GOOD_SHARE : 1;
    // Halves the gap between a share that fits and one that does not: from 0.7 and 1 that takes
    // five rounds. When overflowing, the lower bound of 0.2 is taken untried.
    while (tooLarge - fitting > SHARE_PRECISION) {
        const double share = (fitting + tooLarge) / 2;
        (arrange(layout.get(), request, share) ? fitting : tooLarge) = share;
    }
    // The last round may have tried a share that was too large, so the lines are broken again at
    // the chosen one.
    arrange(layout.get(), request, fitting);
}

// Overwrites the results of the previous try. For the height, the first line counts with its size
// and the others with their advance: three lines of size 10 and line height 1.5 need 45 - 15 + 10
// = 40.
bool TextLayout::arrange(PangoLayout* layout, const Request& request, double share)
{
    size_ = request.size * share;
    lineAdvance_ = size_ * request.lineHeight;
    if (request.wraps && std::isfinite(request.width)) {
        // Instead of shrinking the text it widens the room: a width of 200 is 10 sizes at size 20,
        // but 20 at size 10. At least 1, because Pango takes a negative width as no wrapping.
        PangoLibrary::get().layoutSetWidth(layout, std::max(toInt(request.width / size_ * PANGO_UNITS_PER_SIZE), 1));
    }
    lines_.clear();
    width_ = 0;
    for (const GSList* link = PangoLibrary::get().layoutGetLinesReadonly(layout); link; link = link->next) {
        lines_.push_back(readLine(*static_cast<const PangoLayoutLine*>(link->data), size_));
        width_ = std::max(width_, lines_.back().width);
    }
    // The space above the first line and below the last may stick out.
    return width_ <= request.width && (lines_.size() == 1 || height() - lineAdvance_ + size_ <= request.height);
}

void TextLayout::trace(Canvas& canvas, const Glyph& glyph, Point lineStart) const
{
    const Point origin = lineStart + glyph.position * size_;
    // Scales first and then moves, so the origin itself is not scaled. At size 32 the outline
    // shrinks to a quarter.
    canvas.within(Matrix::scaling(size_ / SHAPING_SIZE).then(Matrix::translation(origin.x, origin.y)),
                  [&] { cairo_append_path(canvas.cairo(), Typesetter::instance().outlineOf(glyph)); });
}

} // namespace platform::vec
