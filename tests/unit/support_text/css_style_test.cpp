/* The style-sheet reader: colours, the refusal of broken sheets with the
   place of the fault, what is dropped, and the cascade over nested
   elements.  */
#include "support/css-style.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Checks the style-sheet reader with tables of small sheets and their expected results. The helper
// sheet_of parses a text against the class names below, and style_of goes on to compute the style
// of one element. That element is the last entry of a stack listed from the outermost element
// inwards, each entry being a bit mask of classes. The position of a name in this array decides
// its bit, so "b" at index 1 is B = 2. Names, masks and the count 4 passed to css_parse must
// therefore change together.
const char *const names[] = { "a", "b", "c", "long-name_2" };
// An element carrying several classes is the union of their bits: class="a b" is A | B = 3, while
// { A, B } is an element with b inside an element with a.
constexpr uint64_t A = 1, B = 2, C = 4, L = 8;

css_style_sheet
sheet_of (const char *text)
{
  css_style_sheet sheet;
  css_syntax_error error;
  // An EXPECT is used because the fatal ASSERT forms cannot stand in a function that returns a
  // value. After a failed parse the test goes on with whatever the sheet holds, and the message
  // shows the text and, if there is one, the reason.
  EXPECT_TRUE (css_parse (text, names, 4, sheet, error))
    << text << ": " << (error.reason ? error.reason : "");
  return sheet;
}

text_style
style_of (const char *css, std::vector<uint64_t> stack)
{
  css_style_sheet sheet = sheet_of (css);
  return css_compute_style (sheet, stack.data (), stack.size ());
}

} // namespace

TEST (CssStyle, Colours)
{
  struct row
  {
    const char *text;
    bool ok;
    int32_t color;
  };
  // Names match whatever their case, but only as a whole: "redd" and "re" are both refused. A
  // three-digit colour doubles each digit, so #abc becomes 0xAABBCC. Highlight yields a marker
  // constant instead of a fixed colour. The word transparent is no colour here, though the
  // background-color property accepts it.
  const row rows[] = {
    { "red", true, 0xFF0000 },
    { "ReD", true, 0xFF0000 },
    { "rebeccapurple", true, 0x663399 },
    { "aliceblue", true, 0xF0F8FF },
    { "yellowgreen", true, 0x9ACD32 },
    { "grey", true, 0x808080 },
    { "#abc", true, 0xAABBCC },
    { "#A0b1C2", true, 0xA0B1C2 },
    { "#000", true, 0 },
    { "Highlight", true, css_color_highlight },
    { "highlighttext", true, css_color_highlight },
    { "#ab", false, 0 },
    { "#abcd", false, 0 },
    { "#abcdefg", false, 0 },
    { "#ggg", false, 0 },
    { "", false, 0 },
    { "redd", false, 0 },
    { "re", false, 0 },
    { "transparent", false, 0 },
    { "rgb(1,2,3)", false, 0 },
  };
  for (const row &r : rows)
    {
      // No row expects 12345, so a parser that reports success without storing a colour fails the
      // comparison, even for black, whose value is 0.
      int32_t color = 12345;
      EXPECT_EQ (css_parse_color (r.text, &color), r.ok) << r.text;
      if (r.ok)
        {
          EXPECT_EQ (color, r.color) << r.text;
        }
    }
}

TEST (CssStyle, BrokenSheetsAreRefusedWithThePlace)
{
  struct row
  {
    const char *text;
    size_t line, column;
    const char *reason;
  };
  // Lines and columns count from 1 and point at the start of the fault, not at where the reader
  // gave up. In the first row the text ends after column 15, yet the place is column 4, the brace
  // left open. With nested blocks the outer brace is reported if the inner one was closed, as in
  // the @media row. A string must end on its own line, so the newline after 'x makes it
  // unterminated at column 15, its opening quote.
  const row rows[] = {
    { ".a { color: red", 1, 4, "missing '}'" },
    { ".a { color: red } }", 1, 19, "unmatched '}'" },
    { "}", 1, 1, "unmatched '}'" },
    { ".a }", 1, 4, "unmatched '}'" },
    { ".a {}\n/* open", 2, 1, "unterminated comment" },
    { ".a { content: \"x }", 1, 15, "unterminated string" },
    { ".a { content: 'x\n' }", 1, 15, "unterminated string" },
    { ".a {}\n\n  .b", 3, 3, "expected '{' after the selector" },
    { "@media print { .a { color: red }", 1, 14, "missing '}'" },
    { ".a { b { }", 1, 4, "missing '}'" },
  };
  for (const row &r : rows)
    {
      css_style_sheet sheet;
      // The sheet starts with a rule in it so that the last check proves something: css_parse has
      // to empty the sheet when it refuses the text.
      sheet.rules.push_back ({});
      css_syntax_error error;
      EXPECT_FALSE (css_parse (r.text, names, 4, sheet, error)) << r.text;
      EXPECT_EQ (error.line, r.line) << r.text;
      EXPECT_EQ (error.column, r.column) << r.text;
      EXPECT_STREQ (error.reason, r.reason) << r.text;
      EXPECT_TRUE (sheet.rules.empty ()) << r.text;
    }
}

TEST (CssStyle, WellFormedSheetsOfAnyContentAreRead)
{
  /* Things this reader does not use are valid CSS and dropped.  */
  const char *const texts[] = {
    "",
    "  /* only a comment */  ",
    "@import \"x.css\";\n@charset \"utf-8\";",
    "@media screen { .a { color: red } .b { x: y } }",
    "@font-face { font-family: x; src: url(\"}\") }",
    ".a { content: \"} { ;\"; color: red }",
    ".a { color: red; ; ; }",
    "{ color: red }",
    "@import \"at the end\"",
  };
  // Only acceptance is checked, not what the sheet then holds. The rows with a brace inside quotes
  // would fail as unmatched if strings were not skipped as a unit.
  for (const char *text : texts)
    {
      css_style_sheet sheet;
      css_syntax_error error;
      EXPECT_TRUE (css_parse (text, names, 4, sheet, error)) << text;
    }
}

TEST (CssStyle, UnusableSelectorsAndDeclarationsAreDropped)
{
  struct row
  {
    const char *css;
    size_t rules;
  };
  // Each usable selector of a list gives a rule of its own, hence 4 in the second row. A block
  // mixing normal and !important declarations is split in two, as the two kinds rank differently
  // in the cascade. A block left without a usable declaration gives no rule at all. The weights 0
  // and 1001 are refused as out of range, and 5x because the whole value must be a number.
  const row rows[] = {
    { ".a { color: red }", 1 },
    { ".a, .b, .a.b, .a .b { color: red }", 4 },
    { "div { color: red }", 0 },
    { "* { color: red }", 0 },
    { ".a > .b, .a + .b, .a ~ .b { color: red }", 0 },
    { ".a:hover, .a::before, #id, [x], .a[x] { color: red }", 0 },
    { ".nope, .a .nope { color: red }", 0 },
    { ".A { color: red }", 0 },            /* classes are case-sensitive */
    { ".long-name_2 { color: red }", 1 },
    { ".a, div { color: red }", 1 },       /* only the unusable selector goes */
    { ".a { colour: red; font-size: 3em; background: red }", 0 },
    { ".a { color: reddish; font-weight: heavy; font-style: slanted }", 0 },
    { ".a { font-weight: 0 } .b { font-weight: 1001 } .c { font-weight: 5x }", 0 },
    { ".a { text-decoration: wavy }", 0 },
    { ".a { color: red; font-weight: bold !important }", 2 },
    { ".a {}", 0 },
  };
  for (const row &r : rows)
    EXPECT_EQ (sheet_of (r.css).rules.size (), r.rules) << r.css;
}

TEST (CssStyle, Cascade)
{
  struct row
  {
    const char *css;
    std::vector<uint64_t> stack;
    // The sheets use tiny colours such as #000001, so this number tells which declaration won. A
    // value of -1 means that no colour is set.
    int32_t color;
  };
  // A descendant selector needs a separate outer element, which is why .a .b does not match the
  // single element A | B. The selectors .a.b and .a .b both count two classes and so tie, and the
  // later one wins: on { A, A | B } the result is 2, then 1 when the rules are swapped. Against
  // plain .b, the selector .a .b wins in either order. An outer element's colour is inherited only
  // while no rule for the inner one sets it, and initial cuts that off, giving -1.
  const row rows[] = {
    /* A class selector, on the element or not.  */
    { ".a { color: #000001 }", { A }, 1 },
    { ".a { color: #000001 }", { B }, -1 },
    { ".a { color: #000001 }", { A | B }, 1 },
    /* Compound: both classes on one element.  */
    { ".a.b { color: #000001 }", { A | B }, 1 },
    { ".a.b { color: #000001 }", { A, B }, -1 },
    { ".a.b { color: #000001 }", { A | B | C }, 1 },
    /* Descendant: at any depth, in order.  */
    { ".a .b { color: #000001 }", { A, B }, 1 },
    { ".a .b { color: #000001 }", { A, C, B }, 1 },
    { ".a .b { color: #000001 }", { B, A }, -1 },
    { ".a .b { color: #000001 }", { A | B }, -1 },
    { ".a .b .c { color: #000001 }", { A, B, C }, 1 },
    { ".a .b .c { color: #000001 }", { B, A, C }, -1 },
    { ".a .a { color: #000001 }", { A }, -1 },
    { ".a .a { color: #000001 }", { A, A }, 1 },
    { ".a.b .c { color: #000001 }", { A | B, L, C }, 1 },
    /* Inherited from the parent when no rule sets it.  */
    { ".a { color: #000001 }", { A, C }, 1 },
    { ".a { color: #000001 } .c { color: #000002 }", { A, C }, 2 },
    { ".a { color: #000001 } .c { color: initial }", { A, C }, -1 },
    { ".a { color: #000001 } .c { color: inherit }", { A, C }, 1 },
    /* Specificity first, then order.  */
    { ".a .b { color: #000001 } .b { color: #000002 }", { A, B }, 1 },
    { ".b { color: #000002 } .a .b { color: #000001 }", { A, B }, 1 },
    { ".a.b { color: #000001 } .a .b { color: #000002 }", { A, A | B }, 2 },
    { ".a .b { color: #000002 } .a.b { color: #000001 }", { A, A | B }, 1 },
    { ".b { color: #000001 } .b { color: #000002 }", { B }, 2 },
    /* !important before all normal declarations.  */
    { ".b { color: #000001 ! important } .a .b { color: #000002 }", { A, B }, 1 },
    { ".b { color: #000001 !IMPORTANT } .b { color: #000002 !important }", { B }, 2 },
    /* One rule for each selector of a list.  */
    { ".c, .b { color: #000001 }", { B }, 1 },
    /* Comments anywhere.  */
    { "/* x */ .a /* y */ { /* z */ color /**/ : #000001 /* w */ }", { A }, 1 },
  };
  for (const row &r : rows)
    {
      std::string where = std::string (r.css) + " on " + std::to_string (r.stack.size ());
      EXPECT_EQ (style_of (r.css, r.stack).color, r.color) << where;
    }
}

TEST (CssStyle, Properties)
{
  struct row
  {
    const char *decl;
    text_style style;
  };
  text_style none;
  // Builds an expected style from the defaults with one field changed. As whole styles are
  // compared, a declaration that also disturbs another property fails too.
  auto with = [] (auto f) {
    text_style s;
    f (s);
    return s;
  };
  // Bold starts at 600, with 599 as the nearest value below. Further words after oblique or
  // underline are tolerated, but the keyword has to be complete, so obliquex sets nothing.
  const row rows[] = {
    { "color: #102030", with ([] (text_style &s) { s.color = 0x102030; }) },
    { "background-color: navy", with ([] (text_style &s) { s.background = 0x000080; }) },
    { "background-color: Highlight",
      with ([] (text_style &s) { s.background = css_color_highlight; }) },
    { "background-color: transparent", none },
    { "font-weight: bold", with ([] (text_style &s) { s.bold = true; }) },
    { "font-weight: bolder", with ([] (text_style &s) { s.bold = true; }) },
    { "font-weight: 600", with ([] (text_style &s) { s.bold = true; }) },
    { "font-weight: 599", none },
    { "font-weight: normal", none },
    { "font-style: italic", with ([] (text_style &s) { s.italic = true; }) },
    { "font-style: oblique 10deg", with ([] (text_style &s) { s.italic = true; }) },
    { "font-style: obliquex", none },
    { "text-decoration: underline", with ([] (text_style &s) { s.underline = true; }) },
    { "text-decoration: underline wavy red",
      with ([] (text_style &s) { s.underline = true; }) },
    { "text-decoration: overline", none },
    { "TEXT-DECORATION: UNDERLINE", with ([] (text_style &s) { s.underline = true; }) },
  };
  for (const row &r : rows)
    {
      std::string css = std::string (".a { ") + r.decl + " }";
      EXPECT_EQ (style_of (css.c_str (), { A }), r.style) << r.decl;
    }
  /* Switching off what an outer element switched on.  */
  text_style off = style_of (".a { font-weight: bold; font-style: italic;"
                             "     text-decoration: underline }"
                             ".b { font-weight: normal; font-style: normal;"
                             "     text-decoration: none }",
                             { A, B });
  // Equality with the default style shows that normal and none count as values that override the
  // inherited ones. Were they treated as nothing set, the three switches of .a would still be on.
  EXPECT_EQ (off, none);
}

TEST (CssStyle, ClassesNamedBySelectors)
{
  // The result is a mask in the same bits as the elements. In the next check .a .b adds 1 and 2,
  // and .c.a adds 4 and 1 again, which makes 7.
  EXPECT_EQ (css_style_sheet_classes (sheet_of ("")), 0u);
  EXPECT_EQ (css_style_sheet_classes (sheet_of (".a .b { color: red } .c.a { color: red }")),
             A | B | C);
  /* A rule that sets nothing is not kept, nor are its classes.  */
  EXPECT_EQ (css_style_sheet_classes (sheet_of (".a { color: red } .c { }")), A);
}
