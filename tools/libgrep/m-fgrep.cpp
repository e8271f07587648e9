/* The fixed-string matcher.  Compiling puts every newline-separated pattern
   into one keyword set; executing finds the leftmost-longest keyword
   occurrence that starts on a character boundary and reports its line.  In
   a multibyte locale the boundaries are computed only once a candidate
   match needs them, and a rejected match restarts the search one byte after
   its own start, so a buffer is searched in linear time.  */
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

char *
check_multibyte_string (const char *buffer, size_t size)
{
  char *lengths = static_cast<char *> (xzalloc (size > 0 ? size : 1));
  mbstate_t state;
  memset (&state, 0, sizeof state);
  for (size_t i = 0; i < size;)
    {
      size_t n = mbrlen (buffer + i, size - i, &state);
      if (n == 0 || n == static_cast<size_t> (-1) || n == static_cast<size_t> (-2))
        {
          /* A lone byte; start afresh after an invalid sequence.  */
          if (n != 0)
            memset (&state, 0, sizeof state);
          n = 1;
        }
      lengths[i] = static_cast<char> (n);
      i += n;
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
  const bool multibyte = MB_CUR_MAX > 1;
  char *char_start_lengths = nullptr;
  size_t result = NO_MATCH;

  for (const char *beg = buffer; beg <= end;)
    {
      keyword_match m;
      size_t offset = kwsexec (compiled->keyword_set, beg, end - beg, &m);
      if (offset == NO_MATCH)
        break;
      const char *start = beg + offset;
      size_t pos = start - buffer;
      if (multibyte && pos != 0 && pos != size)
        {
          if (char_start_lengths == nullptr)
            char_start_lengths = check_multibyte_string (buffer, size);
          if (char_start_lengths[pos] == 0)
            {
              /* Inside a character: any match at this start is too.  */
              beg = start + 1;
              continue;
            }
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

  free (char_start_lengths);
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
