#pragma once

#include <pango/pangocairo.h>

namespace platform::vec {

// Pango, opened when text is first laid out or a colour first read by its name rather than with the program: with its
// shaper, its bidirectional and Thai breakers and GIO, it is some dozen libraries that the start of the process would
// otherwise load and bind before anything could be shown. In a window that happens on the thread that draws the first
// picture, beside the GL driver's start.
struct PangoLibrary {
    // Opens it on the first call, from any thread. Throws std::runtime_error when it cannot be opened, on this call and
    // every later one.
    static const PangoLibrary& get();

    decltype(&pango_layout_new) layoutNew;
    decltype(&pango_layout_set_font_description) layoutSetFontDescription;
    decltype(&pango_layout_set_attributes) layoutSetAttributes;
    decltype(&pango_layout_set_text) layoutSetText;
    decltype(&pango_layout_set_width) layoutSetWidth;
    decltype(&pango_layout_get_lines_readonly) layoutGetLinesReadonly;
    decltype(&pango_font_description_new) fontDescriptionNew;
    decltype(&pango_font_description_set_family) fontDescriptionSetFamily;
    decltype(&pango_font_description_set_weight) fontDescriptionSetWeight;
    decltype(&pango_font_description_set_absolute_size) fontDescriptionSetAbsoluteSize;
    decltype(&pango_font_description_free) fontDescriptionFree;
    decltype(&pango_attr_list_new) attrListNew;
    decltype(&pango_attr_list_insert) attrListInsert;
    decltype(&pango_attr_list_unref) attrListUnref;
    decltype(&pango_attr_letter_spacing_new) attrLetterSpacingNew;
    decltype(&pango_font_map_create_context) fontMapCreateContext;
    decltype(&pango_context_set_round_glyph_positions) contextSetRoundGlyphPositions;
    decltype(&pango_context_set_language) contextSetLanguage;
    decltype(&pango_language_from_string) languageFromString;
    decltype(&pango_color_parse) colorParse;
    decltype(&pango_cairo_font_map_get_default) cairoFontMapGetDefault;
    decltype(&pango_cairo_context_set_font_options) cairoContextSetFontOptions;
    decltype(&pango_cairo_font_get_scaled_font) cairoFontGetScaledFont;
};

} // namespace platform::vec
