/*
 * Fills a table of function pointers from the Pango library at run time, so that callers reach
 * Pango through PangoLibrary::get() instead of linking to it. The header takes each pointer's type
 * from Pango's own declarations, which needs no symbol at link time. All look-ups happen together
 * in open, before the table is handed out.
 */
#include "platform/vector/text/PangoLibrary.h"

#include "platform/core/SharedLibrary.h"

namespace platform::vec {

namespace {

// It brings Pango itself and its FreeType font map, whose functions are found through it.
constexpr const char* FILE_NAME = "libpangocairo-1.0.so.0";

// A new function needs both a field in the struct and a line here. The compiler cannot compare the
// name in the string with the field, so a wrong pair would build and then call the wrong function.
PangoLibrary open()
{
    const SharedLibrary library(FILE_NAME, "the text library");
    // The braces set every pointer to null, so a field that has no line below stays null rather
    // than indeterminate.
    PangoLibrary pango{};
    library.find("pango_layout_new", pango.layoutNew);
    library.find("pango_layout_set_font_description", pango.layoutSetFontDescription);
    library.find("pango_layout_set_attributes", pango.layoutSetAttributes);
    library.find("pango_layout_set_text", pango.layoutSetText);
    library.find("pango_layout_set_width", pango.layoutSetWidth);
    library.find("pango_layout_get_lines_readonly", pango.layoutGetLinesReadonly);
    library.find("pango_font_description_new", pango.fontDescriptionNew);
    library.find("pango_font_description_set_family", pango.fontDescriptionSetFamily);
    library.find("pango_font_description_set_weight", pango.fontDescriptionSetWeight);
    library.find("pango_font_description_set_absolute_size", pango.fontDescriptionSetAbsoluteSize);
    library.find("pango_font_description_free", pango.fontDescriptionFree);
    library.find("pango_attr_list_new", pango.attrListNew);
    library.find("pango_attr_list_insert", pango.attrListInsert);
    library.find("pango_attr_list_unref", pango.attrListUnref);
    library.find("pango_attr_letter_spacing_new", pango.attrLetterSpacingNew);
    library.find("pango_font_map_create_context", pango.fontMapCreateContext);
    library.find("pango_context_set_round_glyph_positions", pango.contextSetRoundGlyphPositions);
    library.find("pango_context_set_language", pango.contextSetLanguage);
    library.find("pango_language_from_string", pango.languageFromString);
    library.find("pango_color_parse", pango.colorParse);
    library.find("pango_cairo_font_map_get_default", pango.cairoFontMapGetDefault);
    library.find("pango_cairo_context_set_font_options", pango.cairoContextSetFontOptions);
    library.find("pango_cairo_font_get_scaled_font", pango.cairoFontGetScaledFont);
    return pango;
}

} // namespace

const PangoLibrary& PangoLibrary::get()
{
    return openedOnce(open);
}

} // namespace platform::vec
