/* Style sheets: the part of CSS that styles text by class, for output
   streams that show text with colours and attributes.  A sheet is a list
   of rules; a rule's selector is a chain of compound class selectors
   (".a", ".a.b") joined by the descendant combinator (".a .b"), and its
   declarations set some of five properties: color, background-color,
   font-weight, font-style and text-decoration.  Everything else that CSS
   can say (other selectors, properties, at-rules) is valid input and is
   ignored.

   The elements being styled are nested spans, each carrying a set of
   classes: bits of a 64-bit word, numbered by the table of class names
   the sheet was read with.  The style of an element is the cascade of the
   rules that match it (the more specific selector wins; at equal
   specificity, the later rule; !important declarations before all
   others), over the style of its parent for what no rule sets.  */
#ifndef VOX_SUPPORT_CSS_STYLE_H
#define VOX_SUPPORT_CSS_STYLE_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/* A colour value: 0xRRGGBB, or one of these.  */
enum : int32_t
{
  css_color_default = -1,       /* the device's own colour */
  css_color_highlight = -2      /* the system colours Highlight and
                                   HighlightText: inverse video */
};

/* The style of one element, every property resolved.  */
struct text_style
{
  int32_t color = css_color_default;
  int32_t background = css_color_default;
  bool bold = false;
  bool italic = false;
  bool underline = false;

  bool operator== (const text_style &) const = default;
};

/* What one rule declares: a mask of the properties it sets, and their
   values.  */
enum : unsigned
{
  css_sets_color = 1,
  css_sets_background = 2,
  css_sets_bold = 4,
  css_sets_italic = 8,
  css_sets_underline = 16
};

struct css_rule
{
  /* The compound selectors, outermost first; each is a set of classes
     that one element must all carry.  */
  std::vector<uint64_t> chain;
  unsigned specificity;         /* the number of class selectors */
  bool important;
  unsigned sets;
  text_style values;
};

struct css_style_sheet
{
  /* In cascade order: a rule overrides those before it.  */
  std::vector<css_rule> rules;
};

/* Where and why a sheet could not be read: 1-based line and column.  */
struct css_syntax_error
{
  size_t line = 0;
  size_t column = 0;
  const char *reason = nullptr; /* untranslated; translate with _() */
};

/* Reads TEXT into SHEET with CLASS_NAMES (NCLASSES names, at most 64)
   naming the class bits; a selector naming another class never matches
   and is dropped.  False with *ERROR set when TEXT is not well formed (an
   unterminated comment or string, an unmatched brace, a selector without
   its block); SHEET is then empty.  */
bool css_parse (std::string_view text, const char *const *class_names, size_t nclasses,
                css_style_sheet &sheet, css_syntax_error &error);

/* The classes that the selectors of SHEET name: an element without any
   of them has the style of its parent.  */
uint64_t css_style_sheet_classes (const css_style_sheet &sheet);

/* The style of the innermost of DEPTH nested elements whose class sets
   are STACK[0] (outermost) to STACK[DEPTH - 1].  */
text_style css_compute_style (const css_style_sheet &sheet, const uint64_t *stack,
                              size_t depth);

/* The colour named NAME (a CSS colour keyword in any case, "#rgb" or
   "#rrggbb"), true on success.  */
bool css_parse_color (std::string_view name, int32_t *color);

#endif
