/* The fixed-string matcher.  Compiling puts every newline-separated pattern
   into one keyword set; executing finds the leftmost-longest keyword
   occurrence that starts on a character boundary and reports its line.  In
   a multibyte locale the boundaries are found by walking the characters
   only as far as the candidate matches, and a rejected match restarts the
   search one byte after its own start, so a buffer is searched in linear
   time.  */
#include "tools/libgrep/m-fgrep.h"
#include "support/error.h"
#include "support/nls.h"
#include "support/xalloc.h"

#include <cctype>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <cwchar>

void
kwsinit (fixed_string_patterns *compiled, bool ignore_case, bool whole_words,
         bool whole_lines, char line_end_byte)
{
  if (ignore_case)
    {
      compiled->fold_table = static_cast<unsigned char *> (xmalloc (256));
      for (int c = 0; c < 256; c++)
        compiled->fold_table[c] = static_cast<unsigned char> (isupper (c) ? tolower (c) : c);
    }
  else
    compiled->fold_table = nullptr;
  compiled->keyword_set = kwsalloc (compiled->fold_table);
  if (compiled->keyword_set == nullptr)
    error (exit_failure, 0, "%s", _("memory exhausted"));
  compiled->whole_words = whole_words;
  compiled->whole_lines = whole_lines;
  compiled->line_end_byte = line_end_byte;
}

void *
Fcompile (const char *patterns, size_t size, bool ignore_case, bool whole_words,
          bool whole_lines, char line_end_byte)
{
  fixed_string_patterns *compiled
    = static_cast<fixed_string_patterns *> (xzalloc (sizeof (fixed_string_patterns)));
  kwsinit (compiled, ignore_case, whole_words, whole_lines, line_end_byte);

  /* Every piece up to a newline or the end is a keyword; zero bytes are one
     empty keyword, and nothing follows a final newline.  */
  const char *p = patterns;
  const char *end = patterns + size;
  do
    {
      const char *nl = size > 0 ? static_cast<const char *> (memchr (p, '\n', end - p)) : nullptr;
      size_t len = nl ? nl - p : end - p;
      const char *err = kwsincr (compiled->keyword_set, p, len);
      if (err != nullptr)
        error (exit_failure, 0, "%s", err);
      p += len + 1;
    }
  while (p < end);

  const char *err = kwsprep (compiled->keyword_set);
  if (err != nullptr)
    error (exit_failure, 0, "%s", err);
  return compiled;
}

namespace {

/* A walk over the characters of a buffer in the locale's encoding.  */
struct char_walk
{
  const char *buffer;
  size_t size;
  size_t pos;         /* a character start */
  mbstate_t state;
};

void
char_walk_init (char_walk *w, const char *buffer, size_t size)
{
  w->buffer = buffer;
  w->size = size;
  w->pos = 0;
  memset (&w->state, 0, sizeof w->state);
}

/* The length of the character at the walk's position; an invalid or
   incomplete sequence counts as one byte.  A byte below 0x80 at a character
   start is a character by itself in every encoding a locale can use, which
   spares the call for text that is mostly ASCII.  */
size_t
char_walk_length (char_walk *w)
{
  unsigned char c = w->buffer[w->pos];
  if (c < 0x80 && mbsinit (&w->state))
    return 1;
  size_t n = mbrlen (w->buffer + w->pos, w->size - w->pos, &w->state);
  if (n == 0 || n == static_cast<size_t> (-1) || n == static_cast<size_t> (-2))
    {
      /* Start afresh after a bad sequence.  */
      if (n != 0)
        memset (&w->state, 0, sizeof w->state);
      n = 1;
    }
  return n;
}

/* True when POS, at or after the walk's position, starts a character.  */
bool
char_walk_is_start (char_walk *w, size_t pos)
{
  while (w->pos < pos)
    w->pos += char_walk_length (w);
  return w->pos == pos;
}

} // namespace

char *
check_multibyte_string (const char *buffer, size_t size)
{
  char *lengths = static_cast<char *> (xzalloc (size > 0 ? size : 1));
  char_walk w;
  char_walk_init (&w, buffer, size);
  while (w.pos < size)
    {
      size_t n = char_walk_length (&w);
      lengths[w.pos] = static_cast<char> (n);
      w.pos += n;
    }
  return lengths;
}

/* True when a keyword of the set is exactly the LENGTH bytes at TEXT: the
   reversed bytes lead from the root to an accepting node.  */
static bool
is_keyword (const fixed_string_patterns *compiled, const char *text, size_t length)
{
  keyword_match m;
  /* The leftmost-longest match within exactly these bytes covers them all
     only when they form a keyword.  */
  return kwsexec (compiled->keyword_set, text, length, &m) == 0 && m.match_length == length;
}

/* True when the LENGTH bytes at START fit the whole-word and whole-line
   settings within the buffer BEGIN..END.  */
static bool
fits_context (const fixed_string_patterns *compiled, const char *begin,
              const char *end, const char *start, size_t length)
{
  const char *stop = start + length;
  if (compiled->whole_lines)
    return (start == begin || start[-1] == compiled->line_end_byte)
           && (stop == end || *stop == compiled->line_end_byte);
  if (compiled->whole_words)
    return (start == begin || !is_word_byte (start[-1]))
           && (stop == end || !is_word_byte (*stop));
  return true;
}

size_t
Fexecute (void *compiled_, const char *buffer, size_t size, size_t *line_length, bool exact)
{
  fixed_string_patterns *compiled = static_cast<fixed_string_patterns *> (compiled_);
  const char eol = compiled->line_end_byte;
  const char *end = buffer + size;
  /* In a multibyte locale a match must start a character.  Matches are
     met in increasing order, so one walk over the characters, taken only as
     far as the last match met, answers every test.  */
  const bool multibyte = MB_CUR_MAX > 1;
  char_walk chars;
  char_walk_init (&chars, buffer, size);
  size_t result = NO_MATCH;

  for (const char *beg = buffer; beg <= end;)
    {
      keyword_match m;
      size_t offset = kwsexec (compiled->keyword_set, beg, end - beg, &m);
      if (offset == NO_MATCH)
        break;
      const char *start = beg + offset;
      size_t pos = start - buffer;
      if (multibyte && pos != size && !char_walk_is_start (&chars, pos))
        {
          /* Inside a character: any match at this start is too.  */
          beg = start + 1;
          continue;
        }

      size_t len = m.match_length;
      if (compiled->whole_words || compiled->whole_lines)
        {
          /* Try the keywords that start here, longest first.  */
          bool found = false;
          for (size_t l = len;; l--)
            {
              if ((l == len || is_keyword (compiled, start, l))
                  && fits_context (compiled, buffer, end, start, l))
                {
                  len = l;
                  found = true;
                  break;
                }
              if (l == 0)
                break;
            }
          if (!found)
            {
              beg = start + 1;
              continue;
            }
        }

      if (exact)
        {
          *line_length = len;
          result = pos;
          break;
        }
      const char *stop = start + len;
      const char *line_end = static_cast<const char *> (memchr (stop, eol, end - stop));
      line_end = line_end ? line_end + 1 : end;
      const char *line_start = start;
      while (line_start > buffer && line_start[-1] != eol)
        line_start--;
      *line_length = line_end - line_start;
      result = line_start - buffer;
      break;
    }

  return result;
}

void
Ffree (void *compiled_)
{
  fixed_string_patterns *compiled = static_cast<fixed_string_patterns *> (compiled_);
  if (compiled == nullptr)
    return;
  kwsfree (compiled->keyword_set);
  free (compiled->fold_table);
  free (compiled);
}

const matcher matcher_fgrep = { Fcompile, Fexecute, Ffree };
