/* The terminal and HTML styled streams.

   The terminal stream resolves the style of each span once per distinct
   nesting: the open spans form a path in a tree whose nodes are the
   nestings met so far, each holding its computed style, so that a span
   costs a short search among its parent's children.  Styles are interned
   (equal styles share one id and one escape sequence), and a sequence is
   written only when text is written in a style other than the one in
   force, so empty spans and spans in the style around them cost
   nothing.  */
#include "support/styled-ostream.h"
#include "support/xalloc.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>
#include <vector>

namespace {

const char reset_sequence[] = "\033[0m";

/* Index of the nearest of the 256 colours (the 6x6x6 cube and the gray
   ramp; the first 16, which terminals let users redefine, are left
   out).  */
int
nearest_256 (int32_t rgb)
{
  static const int levels[6] = { 0, 95, 135, 175, 215, 255 };
  int c[3] = { (rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF };
  int idx[3];
  long cube_dist = 0;
  for (int i = 0; i < 3; i++)
    {
      int best = 0;
      for (int k = 1; k < 6; k++)
        if (abs (levels[k] - c[i]) < abs (levels[best] - c[i]))
          best = k;
      idx[i] = best;
      long d = levels[best] - c[i];
      cube_dist += d * d;
    }
  int avg = (c[0] + c[1] + c[2]) / 3;
  int g = avg < 8 ? 0 : (avg - 8 + 5) / 10;
  if (g > 23)
    g = 23;
  int gray = 8 + 10 * g;
  long gray_dist = 0;
  for (int i = 0; i < 3; i++)
    gray_dist += (long) (gray - c[i]) * (gray - c[i]);
  if (gray_dist < cube_dist)
    return 232 + g;
  return 16 + 36 * idx[0] + 6 * idx[1] + idx[2];
}

/* The nearest of the 8 basic colours: black, red, green, yellow, blue,
   magenta, cyan, white, at the corners of the colour cube.  */
int
nearest_8 (int32_t rgb)
{
  return (((rgb >> 16) & 0xFF) >= 128) | ((((rgb >> 8) & 0xFF) >= 128) << 1)
         | (((rgb & 0xFF) >= 128) << 2);
}

void
append_color (std::string &seq, int32_t rgb, bool background, term_color_depth depth)
{
  char buf[32];
  switch (depth)
    {
    case term_colors_8:
      snprintf (buf, sizeof buf, ";%d", (background ? 40 : 30) + nearest_8 (rgb));
      break;
    case term_colors_256:
      snprintf (buf, sizeof buf, ";%d;5;%d", background ? 48 : 38, nearest_256 (rgb));
      break;
    case term_colors_rgb:
      snprintf (buf, sizeof buf, ";%d;2;%d;%d;%d", background ? 48 : 38, (rgb >> 16) & 0xFF,
                (rgb >> 8) & 0xFF, rgb & 0xFF);
      break;
    }
  seq.append (buf);
}

/* A styled stream's pending output, and its destination.  */
class out_buffer
{
public:
  explicit out_buffer (ostream *dest)
    : dest (dest), data (static_cast<char *> (xmalloc (CAPACITY)))
  {
  }
  ~out_buffer () { free (data); }
  out_buffer (const out_buffer &) = delete;
  out_buffer &operator= (const out_buffer &) = delete;

  void append (const char *p, size_t n)
  {
    if (n > CAPACITY - used)
      {
        hand_over ();
        if (n > CAPACITY)
          {
            ostream_write_mem (dest, p, n);
            return;
          }
      }
    memcpy (data + used, p, n);
    used += n;
  }
  void append (const std::string &s) { append (s.data (), s.size ()); }
  void append (const char *s) { append (s, strlen (s)); }
  void push_back (char c) { append (&c, 1); }

  void hand_over ()
  {
    if (used > 0)
      ostream_write_mem (dest, data, used);
    used = 0;
  }
  void flush (ostream_flush_scope scope)
  {
    hand_over ();
    ostream_flush (dest, scope);
  }

private:
  static constexpr size_t CAPACITY = 1 << 16;
  ostream *dest;
  char *data;
  size_t used = 0;
};

/* ---- Terminal stream.  */

struct term_node
{
  /* The children met so far: class set of the span, node index.  */
  std::vector<std::pair<uint64_t, uint32_t>> children;
  uint32_t style_id;
};

struct term_state
{
  explicit term_state (ostream *dest) : out (dest) {}

  out_buffer out;
  const css_style_sheet *sheet;
  term_color_depth depth;
  std::vector<term_node> nodes;         /* nodes[0]: no span open */
  std::vector<text_style> styles;       /* styles[0]: the default */
  /* For each style, the sequence that switches to it from any style, and
     the shorter one from the default style.  */
  std::vector<std::string> sequences;
  std::vector<std::string> from_default;
  std::vector<uint32_t> path;           /* open spans' nodes, the root first */
  std::vector<uint64_t> open_classes;
  uint64_t classes_shown;               /* those the sheet names */
  uint32_t wanted = 0;                  /* style of the text now */
  uint32_t shown = 0;                   /* style in force on the terminal */

  uint32_t intern (const text_style &style)
  {
    for (size_t i = 0; i < styles.size (); i++)
      if (styles[i] == style)
        return (uint32_t) i;
    styles.push_back (style);
    std::string seq = term_escape_sequence (style, depth);
    sequences.push_back (seq);
    if (seq.compare (0, 4, "\033[0;") == 0)
      seq.erase (2, 2);
    from_default.push_back (seq);
    return (uint32_t) (styles.size () - 1);
  }

  void show (uint32_t id)
  {
    out.append (shown == 0 ? from_default[id] : sequences[id]);
    shown = id;
  }
};

struct term_ostream
{
  ostream base;
  term_state *state;
};

term_state *
term_of (ostream *stream)
{
  return reinterpret_cast<term_ostream *> (stream)->state;
}

void
term_write_mem (ostream *stream, const void *data, size_t len)
{
  term_state *t = term_of (stream);
  const char *p = static_cast<const char *> (data);
  const char *end = p + len;
  while (p < end)
    {
      if (t->shown != t->wanted)
        {
          if (*p == '\n')
            {
              /* Line breaks in the default style.  */
              if (t->shown != 0)
                t->show (0);
              const char *q = p + 1;
              while (q < end && *q == '\n')
                q++;
              t->out.append (p, q - p);
              p = q;
              continue;
            }
          t->show (t->wanted);
        }
      if (t->shown == 0)
        {
          t->out.append (p, end - p);
          return;
        }
      const char *nl = static_cast<const char *> (memchr (p, '\n', end - p));
      if (nl == nullptr)
        {
          t->out.append (p, end - p);
          return;
        }
      t->out.append (p, nl - p);
      t->show (0);
      p = nl;
    }
}

void
term_flush (ostream *stream, ostream_flush_scope scope)
{
  term_of (stream)->out.flush (scope);
}

void
term_free (ostream *stream)
{
  term_state *t = term_of (stream);
  if (t->shown != 0)
    t->show (0);
  t->out.hand_over ();
  delete t;
  free (stream);
}

void
term_begin_span (ostream *stream, uint64_t classes)
{
  term_state *t = term_of (stream);
  uint32_t parent = t->path.back ();
  t->open_classes.push_back (classes);
  uint32_t child = 0;
  bool found = false;
  for (const auto &c : t->nodes[parent].children)
    if (c.first == classes)
      {
        child = c.second;
        found = true;
        break;
      }
  if (!found)
    {
      text_style style = css_compute_style (*t->sheet, t->open_classes.data (),
                                            t->open_classes.size ());
      child = (uint32_t) t->nodes.size ();
      t->nodes.push_back ({ {}, t->intern (style) });
      t->nodes[parent].children.push_back ({ classes, child });
    }
  t->path.push_back (child);
  t->wanted = t->nodes[child].style_id;
}

void
term_end_span (ostream *stream)
{
  term_state *t = term_of (stream);
  if (t->path.size () > 1)
    {
      t->path.pop_back ();
      t->open_classes.pop_back ();
    }
  t->wanted = t->nodes[t->path.back ()].style_id;
}

uint64_t
term_classes_shown (const ostream *stream)
{
  return reinterpret_cast<const term_ostream *> (stream)->state->classes_shown;
}

const styled_ostream_vtable term_vtable = {
  { term_write_mem, term_flush, term_free }, term_begin_span, term_end_span, term_classes_shown
};

/* ---- HTML stream.  */

struct html_state
{
  html_state (ostream *dest, const char *const *names) : out (dest), class_names (names) {}

  out_buffer out;
  const char *const *class_names;
};

struct html_ostream
{
  ostream base;
  html_state *state;
};

html_state *
html_of (ostream *stream)
{
  return reinterpret_cast<html_ostream *> (stream)->state;
}

/* The characters written as entities.  */
inline bool
needs_entity (unsigned char c)
{
  return c == '&' || c == '<' || c == '>' || c == '"';
}

const char *
html_entity (unsigned char c)
{
  switch (c)
    {
    case '&': return "&amp;";
    case '<': return "&lt;";
    case '>': return "&gt;";
    default: return "&quot;";
    }
}

void
html_write_mem (ostream *stream, const void *data, size_t len)
{
  out_buffer &out = html_of (stream)->out;
  const char *p = static_cast<const char *> (data);
  const char *end = p + len;
  while (p < end)
    {
      const char *q = p;
      while (q < end && !needs_entity ((unsigned char) *q))
        q++;
      out.append (p, q - p);
      if (q < end)
        out.append (html_entity ((unsigned char) *q++));
      p = q;
    }
}

void
html_flush (ostream *stream, ostream_flush_scope scope)
{
  html_of (stream)->out.flush (scope);
}

void
html_free (ostream *stream)
{
  html_state *h = html_of (stream);
  h->out.hand_over ();
  delete h;
  free (stream);
}

void
html_begin_span (ostream *stream, uint64_t classes)
{
  html_state *h = html_of (stream);
  out_buffer &out = h->out;
  out.append ("<span class=\"", 13);
  for (uint64_t rest = classes; rest != 0; rest &= rest - 1)
    {
      if (rest != classes)
        out.push_back (' ');
      out.append (h->class_names[__builtin_ctzll (rest)]);
    }
  out.append ("\">", 2);
}

void
html_end_span (ostream *stream)
{
  html_of (stream)->out.append ("</span>", 7);
}

/* Every class: a browser applies all of CSS.  */
uint64_t
html_classes_shown (const ostream *)
{
  return ~uint64_t (0);
}

const styled_ostream_vtable html_vtable = {
  { html_write_mem, html_flush, html_free }, html_begin_span, html_end_span, html_classes_shown
};

} // namespace

bool
is_instance_of_styled_ostream (const ostream *stream)
{
  return stream->vtable == &term_vtable.base || stream->vtable == &html_vtable.base;
}

term_color_depth
term_color_depth_from_environment ()
{
  const char *colorterm = getenv ("COLORTERM");
  if (colorterm != nullptr
      && (strcmp (colorterm, "truecolor") == 0 || strcmp (colorterm, "24bit") == 0))
    return term_colors_rgb;
  const char *term = getenv ("TERM");
  if (term != nullptr && strstr (term, "256color") != nullptr)
    return term_colors_256;
  return term_colors_8;
}

std::string
term_escape_sequence (const text_style &style, term_color_depth depth)
{
  if (style == text_style ())
    return reset_sequence;
  std::string seq = "\033[0";
  if (style.bold)
    seq.append (";1");
  if (style.italic)
    seq.append (";3");
  if (style.underline)
    seq.append (";4");
  if (style.color == css_color_highlight || style.background == css_color_highlight)
    seq.append (";7");
  if (style.color >= 0)
    append_color (seq, style.color, false, depth);
  if (style.background >= 0)
    append_color (seq, style.background, true, depth);
  seq.push_back ('m');
  return seq;
}

ostream *
term_styled_ostream_create (ostream *dest, const css_style_sheet *sheet, term_color_depth depth)
{
  term_ostream *s = static_cast<term_ostream *> (xmalloc (sizeof *s));
  s->base.vtable = &term_vtable.base;
  s->state = new term_state (dest);
  term_state *t = s->state;
  t->sheet = sheet;
  t->depth = depth;
  t->classes_shown = css_style_sheet_classes (*sheet);
  t->intern (text_style ());
  t->nodes.push_back ({ {}, 0 });
  t->path.push_back (0);
  return &s->base;
}

ostream *
html_styled_ostream_create (ostream *dest, const char *const *class_names)
{
  html_ostream *s = static_cast<html_ostream *> (xmalloc (sizeof *s));
  s->base.vtable = &html_vtable.base;
  s->state = new html_state (dest, class_names);
  return &s->base;
}
