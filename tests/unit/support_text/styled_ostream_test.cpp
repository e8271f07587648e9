/* Styled streams: the escape sequences of each colour depth, what the
   terminal stream writes around spans and line breaks, and the HTML
   stream's markup and entities.  */
#include "support/styled-ostream.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// Checks the exact bytes that styled text turns into, as terminal escape sequences or as HTML.
// Most stream tests go through written, which stacks a styled stream on a memory stream, runs a
// callback on it, and returns the bytes after the styled stream is freed. Terminal streams take
// their rules from the shared sheet, so use_sheet has to fill it before one is created. The
// position of a class in this table also fixes its bit in the masks passed to begin_span.
const char *const names[] = { "k", "s", "two-words" };
// Each bit matches an index in names: 1 << 0, 1 << 1 and 1 << 2.
constexpr uint64_t K = 1, S = 2, W = 4;

/* Runs WRITE on a styled stream over a memory stream and returns what
   reached the memory stream once the styled one is released.  */
template <typename F>
std::string
written (ostream *(*create) (ostream *), F write)
{
  ostream *mem = memory_ostream_create ();
  ostream *styled = create (mem);
  EXPECT_TRUE (is_instance_of_styled_ostream (styled));
  write (styled);
  // The styled stream is freed before the bytes are taken, because freeing it can still write,
  // such as the reset of an open span. The memory stream below it survives and is freed
  // separately.
  ostream_free (styled);
  size_t len;
  char *bytes = memory_ostream_take (mem, &len);
  std::string result (bytes, len);
  free (bytes);
  ostream_free (mem);
  return result;
}

// The create functions are plain pointers that take only the destination, so the sheet reaches
// term as a global.
css_style_sheet sheet;

ostream *
term (ostream *dest)
{
  return term_styled_ostream_create (dest, &sheet, term_colors_8);
}

ostream *
html (ostream *dest)
{
  return html_styled_ostream_create (dest, names);
}

void
use_sheet (const char *text)
{
  css_syntax_error error;
  // The 3 is the number of entries in names. A failing ASSERT leaves only this helper and not the
  // calling test.
  ASSERT_TRUE (css_parse (text, names, 3, sheet, error));
}

} // namespace

TEST (StyledOstream, EscapeSequences)
{
  struct row
  {
    text_style style;
    term_color_depth depth;
    const char *sequence;
  };
  // Builds a default style and lets the callback change single fields, so each row states only
  // what differs.
  auto with = [] (auto f) {
    text_style s;
    f (s);
    return s;
  };
  // At 8 colours red (255) and green (128) are on and blue is off: 1 + 2 = 3, hence 33. At 256
  // colours the nearest cube levels are 5, 2 and 0: 16 + 36 * 5 + 6 * 2 = 208.
  const text_style orange = with ([] (text_style &s) { s.color = 0xFF8000; });
  // The gray ramp holds 128 exactly, at 8 + 10 * 12, which is entry 232 + 12 = 244. The nearest
  // cube level is 135, so the ramp wins.
  const text_style gray = with ([] (text_style &s) { s.color = 0x808080; });
  // Each sequence begins with 0, which clears earlier attributes, so it describes the whole style.
  // The highlight colour becomes 7 whether it is set as text or as background colour. Colour 0 is
  // real black and gives 16, so it differs from a colour that is not set.
  const row rows[] = {
    { text_style (), term_colors_8, "\033[0m" },
    { with ([] (text_style &s) { s.bold = s.italic = s.underline = true; }), term_colors_8,
      "\033[0;1;3;4m" },
    { with ([] (text_style &s) { s.background = css_color_highlight; }), term_colors_256,
      "\033[0;7m" },
    { with ([] (text_style &s) { s.color = css_color_highlight; s.bold = true; }),
      term_colors_rgb, "\033[0;1;7m" },
    /* Each channel on from 128: the corner of the colour cube.  */
    { orange, term_colors_8, "\033[0;33m" },
    { gray, term_colors_8, "\033[0;37m" },
    { with ([] (text_style &s) { s.color = 0x7F7F7F; }), term_colors_8, "\033[0;30m" },
    { with ([] (text_style &s) { s.color = 0x0000FF; s.background = 0xFF00FF; }),
      term_colors_8, "\033[0;34;45m" },
    /* The 6x6x6 cube or the gray ramp, whichever is nearer.  */
    { orange, term_colors_256, "\033[0;38;5;208m" },
    { gray, term_colors_256, "\033[0;38;5;244m" },
    { with ([] (text_style &s) { s.color = 0; }), term_colors_256, "\033[0;38;5;16m" },
    { with ([] (text_style &s) { s.color = 0xFFFFFF; }), term_colors_256, "\033[0;38;5;231m" },
    { with ([] (text_style &s) { s.background = 0x080808; }), term_colors_256,
      "\033[0;48;5;232m" },
    { orange, term_colors_rgb, "\033[0;38;2;255;128;0m" },
    { with ([] (text_style &s) { s.bold = true; s.color = 1; s.background = 0x020304; }),
      term_colors_rgb, "\033[0;1;38;2;0;0;1;48;2;2;3;4m" },
  };
  // The message skips the first character, the escape itself, so a failure does not change the
  // style of the terminal.
  for (const row &r : rows)
    EXPECT_EQ (term_escape_sequence (r.style, r.depth), r.sequence) << r.sequence + 1;
}

TEST (StyledOstream, DepthFromTheEnvironment)
{
  struct row
  {
    const char *colorterm, *term;
    term_color_depth depth;
  };
  // COLORTERM decides when it is "truecolor" or "24bit", even without TERM. Another value such as
  // "yes" is passed over, and TERM is examined for 256 colours.
  const row rows[] = {
    { nullptr, nullptr, term_colors_8 },
    { nullptr, "xterm", term_colors_8 },
    { nullptr, "xterm-256color", term_colors_256 },
    { "truecolor", "xterm", term_colors_rgb },
    { "24bit", nullptr, term_colors_rgb },
    { "yes", "screen-256color", term_colors_256 },
  };
  for (const row &r : rows)
    {
      // A null entry means the variable is absent, which is not the same as set to an empty
      // string.
      r.colorterm ? setenv ("COLORTERM", r.colorterm, 1) : unsetenv ("COLORTERM");
      r.term ? setenv ("TERM", r.term, 1) : unsetenv ("TERM");
      EXPECT_EQ (term_color_depth_from_environment (), r.depth)
        << (r.colorterm ? r.colorterm : "-") << " " << (r.term ? r.term : "-");
    }
  unsetenv ("COLORTERM");
  unsetenv ("TERM");
}

TEST (StyledOstream, TerminalSpans)
{
  // The sheet has to be ready here, because the rows below run their streams while the array is
  // being initialised.
  use_sheet (".k { font-weight: bold } .s { color: red } .k .s { color: blue }"
             ".two-words { background-color: #00ff00 }");
  struct row
  {
    const char *what;
    std::string out;
    const char *expected;
  };
  const row rows[] = {
    { "plain text", written (term, [] (ostream *s) { ostream_write_str (s, "a\nb"); }), "a\nb" },
    { "a span", written (term, [] (ostream *s) {
        ostream_write_str (s, "x ");
        styled_ostream_begin_span (s, K);
        ostream_write_str (s, "key");
        styled_ostream_end_span (s);
        ostream_write_str (s, " y");
      }), "x \033[1mkey\033[0m y" },
    { "nested: the inner style in full, then the outer again", written (term, [] (ostream *s) {
        // The inner span is blue through the ".k .s" rule and keeps the bold of the outer one,
        // hence 0;1;34. Ending it writes the outer style again as 0;1.
        styled_ostream_begin_span (s, K);
        ostream_write_str (s, "a");
        styled_ostream_begin_span (s, S);
        ostream_write_str (s, "b");
        styled_ostream_end_span (s);
        ostream_write_str (s, "c");
        styled_ostream_end_span (s);
      }), "\033[1ma\033[0;1;34mb\033[0;1mc\033[0m" },
    { "empty spans and unstyled classes write nothing", written (term, [] (ostream *s) {
        // Style changes are held back until text arrives, so a span without text leaves no trace.
        styled_ostream_begin_span (s, K);
        styled_ostream_end_span (s);
        // No rule matches this bit, so the text comes out bare.
        styled_ostream_begin_span (s, uint64_t (1) << 40);
        ostream_write_str (s, "z");
        styled_ostream_end_span (s);
      }), "z" },
    { "line breaks in the default style", written (term, [] (ostream *s) {
        // The background is reset before a line break and set again only when more text follows.
        // The two breaks in a row therefore need a single reset.
        styled_ostream_begin_span (s, W);
        ostream_write_str (s, "a\n\nb\n");
        styled_ostream_end_span (s);
        ostream_write_str (s, "\nc");
      }), "\033[42ma\033[0m\n\n\033[42mb\033[0m\n\nc" },
    { "a span open at the end is closed", written (term, [] (ostream *s) {
        // The callback leaves the span open; the final reset comes from freeing the stream in
        // written.
        styled_ostream_begin_span (s, S);
        ostream_write_str (s, "r");
      }), "\033[31mr\033[0m" },
    { "an end without a span is ignored", written (term, [] (ostream *s) {
        styled_ostream_end_span (s);
        ostream_write_str (s, "q");
      }), "q" },
  };
  for (const row &r : rows)
    EXPECT_EQ (r.out, r.expected) << r.what;

  ostream *mem = memory_ostream_create ();
  ostream *t = term (mem);
  // A terminal stream reports just the classes its sheet has rules for, here all three.
  EXPECT_EQ (styled_ostream_classes_shown (t), K | S | W);
  EXPECT_FALSE (is_instance_of_styled_ostream (mem));
  ostream_free (t);
  ostream_free (mem);
}

TEST (StyledOstream, TerminalStreamWritesLargeOutputWhole)
{
  use_sheet (".s { color: red }");
  // One write of 200000 bytes is followed by the same amount in 20000 small pieces. Both have to
  // arrive complete and in order.
  std::string big (200000, 'x');
  std::string out = written (term, [&] (ostream *s) {
    styled_ostream_begin_span (s, S);
    ostream_write_mem (s, big.data (), big.size ());
    styled_ostream_end_span (s);
    for (int i = 0; i < 20000; i++)
      ostream_write_str (s, "0123456789");
  });
  std::string digits;
  for (int i = 0; i < 20000; i++)
    digits += "0123456789";
  EXPECT_EQ (out, "\033[31m" + big + "\033[0m" + digits);
}

TEST (StyledOstream, Html)
{
  std::string out = written (html, [] (ostream *s) {
    ostream_write_str (s, "<a & \"b\">\n");
    styled_ostream_begin_span (s, K | W);
    // Single quotes pass through unchanged, while the double quotes above become entities.
    ostream_write_str (s, "'x'");
    // Unlike the terminal stream, the HTML stream writes a span even when it holds no text.
    styled_ostream_begin_span (s, S);
    styled_ostream_end_span (s);
    styled_ostream_end_span (s);
  });
  EXPECT_EQ (out, "&lt;a &amp; &quot;b&quot;&gt;\n<span class=\"k two-words\">'x'"
                  "<span class=\"s\"></span></span>");
  ostream *mem = memory_ostream_create ();
  ostream *h = html (mem);
  // The HTML stream has no sheet to consult and reports every class as shown.
  EXPECT_EQ (styled_ostream_classes_shown (h), ~uint64_t (0));
  ostream_free (h);
  ostream_free (mem);
}
