/* The regular-expression matchers.  Each newline-separated pattern is
   compiled by itself into a C library pattern buffer; a buffer is searched
   line by line, every pattern in turn, so anchors apply to each line and no
   match crosses an end-of-line byte.  Case folding goes through the pattern
   buffer's translation table, built by the same rule as the fixed-string
   matcher's.  Patterns that are only alternations of plain words get a
   keyword-set filter that turns away buffers holding none of the words
   before the patterns run.  */
#include "tools/libgrep/m-regex.h"
#include "tools/libgrep/kwset.h"
#include "support/error.h"
#include "support/nls.h"
#include "support/xalloc.h"

#include <cctype>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

namespace {

struct regex_pattern
{
  re_pattern_buffer buffer;
  re_registers registers;
};

struct regex_patterns
{
  bool whole_words;
  bool whole_lines;
  char line_end_byte;
  regex_pattern *regex_patterns;
  size_t regex_count;
  /* When every pattern is an alternation of plain words, the set of those
     words: a buffer that holds none of them cannot match, and the set
     tells so much faster than the patterns.  */
  kwset *word_filter;
  unsigned char *filter_fold_table;
};

/* Our syntax bits and the C library's bits of the same meaning.  */
const struct
{
  unsigned long ours;
  reg_syntax_t libc;
} syntax_bit_map[] = {
  { SYNTAX_BK_PLUS_QM, RE_BK_PLUS_QM },
  { SYNTAX_CHAR_CLASSES, RE_CHAR_CLASSES },
  { SYNTAX_CONTEXT_INDEP_ANCHORS, RE_CONTEXT_INDEP_ANCHORS },
  { SYNTAX_CONTEXT_INDEP_OPS, RE_CONTEXT_INDEP_OPS },
  { SYNTAX_HAT_LISTS_NOT_NEWLINE, RE_HAT_LISTS_NOT_NEWLINE },
  { SYNTAX_INTERVALS, RE_INTERVALS },
  { SYNTAX_NEWLINE_ALT, RE_NEWLINE_ALT },
  { SYNTAX_NO_BK_BRACES, RE_NO_BK_BRACES },
  { SYNTAX_NO_BK_PARENS, RE_NO_BK_PARENS },
  { SYNTAX_NO_BK_VBAR, RE_NO_BK_VBAR },
  { SYNTAX_INVALID_INTERVAL_ORD, RE_INVALID_INTERVAL_ORD },
};

reg_syntax_t
libc_syntax (unsigned long bits)
{
  reg_syntax_t result = 0;
  for (const auto &b : syntax_bit_map)
    if (bits & b.ours)
      result |= b.libc;
  return result;
}

/* Bytes that stand for themselves in both syntaxes.  Bytes above 0x7f
   belong to characters that match only their own bytes (folded as the
   filter folds them).  */
bool
is_plain_byte (unsigned char c)
{
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c >= 0x80
         || (c != 0 && strchr (" _-,:;'\"!@#%&=<>/~`", c) != nullptr);
}

/* Adds to WORDS the alternatives of the pattern P (LEN bytes) when it is
   nothing but non-empty plain words separated by the alternation operator,
   possibly inside one group; false otherwise.  */
bool
plain_alternatives (const char *p, size_t len, unsigned long syntax_bits,
                    std::vector<std::string_view> *words)
{
  std::string_view s (p, len);
  std::string_view open = syntax_bits & SYNTAX_NO_BK_PARENS ? "(" : "\\(";
  std::string_view close = syntax_bits & SYNTAX_NO_BK_PARENS ? ")" : "\\)";
  std::string_view bar = syntax_bits & SYNTAX_NO_BK_VBAR ? "|" : "\\|";
  if (s.size () >= open.size () + close.size () && s.starts_with (open) && s.ends_with (close))
    s = s.substr (open.size (), s.size () - open.size () - close.size ());
  for (;;)
    {
      size_t end = s.find (bar);
      std::string_view word = s.substr (0, end);
      if (word.empty ())
        return false;
      for (unsigned char c : word)
        if (!is_plain_byte (c))
          return false;
      words->push_back (word);
      if (end == std::string_view::npos)
        return true;
      s.remove_prefix (end + bar.size ());
    }
}

/* The C library takes int lengths.  */
[[noreturn]] void
line_too_long ()
{
  error (exit_failure, 0, "%s", _("line too long for a regular expression search"));
  abort ();
}

} // namespace

void *
compile (const char *patterns, size_t size, bool ignore_case, bool whole_words,
         bool whole_lines, char line_end_byte, unsigned long syntax_bits)
{
  regex_patterns *compiled = static_cast<regex_patterns *> (xzalloc (sizeof (regex_patterns)));
  compiled->whole_words = whole_words;
  compiled->whole_lines = whole_lines;
  compiled->line_end_byte = line_end_byte;
  re_set_syntax (libc_syntax (syntax_bits));

  /* One piece per newline-separated pattern; nothing follows a final
     newline, and zero bytes are one empty pattern.  Counting first keeps
     compiled buffers from moving.  */
  size_t count = 1;
  for (size_t i = 0; i + 1 < size; i++)
    if (patterns[i] == '\n')
      count++;
  compiled->regex_patterns = static_cast<regex_pattern *> (xcalloc (count, sizeof (regex_pattern)));

  const char *p = patterns;
  const char *end = patterns + size;
  do
    {
      const char *nl = size > 0 ? static_cast<const char *> (memchr (p, '\n', end - p)) : nullptr;
      size_t len = nl ? nl - p : end - p;
      if (len > INT_MAX)
        line_too_long ();
      regex_pattern *rp = &compiled->regex_patterns[compiled->regex_count];
      /* The pattern buffer owns these two tables; they go with regfree.  */
      rp->buffer.fastmap = static_cast<char *> (xmalloc (256));
      if (ignore_case)
        {
          unsigned char *fold = static_cast<unsigned char *> (xmalloc (256));
          for (int c = 0; c < 256; c++)
            fold[c] = static_cast<unsigned char> (isupper (c) ? tolower (c) : c);
          rp->buffer.translate = fold;
        }
      const char *err = re_compile_pattern (p, len, &rp->buffer);
      if (err != nullptr)
        error (exit_failure, 0, "%s", err);
      compiled->regex_count++;
      p += len + 1;
    }
  while (p < end);

  /* The word filter, folded like the patterns.  */
  std::vector<std::string_view> words;
  bool plain = true;
  p = patterns;
  do
    {
      const char *nl = size > 0 ? static_cast<const char *> (memchr (p, '\n', end - p)) : nullptr;
      size_t len = nl ? nl - p : end - p;
      plain = plain_alternatives (p, len, syntax_bits, &words);
      p += len + 1;
    }
  while (plain && p < end);
  if (plain)
    {
      if (ignore_case)
        {
          compiled->filter_fold_table = static_cast<unsigned char *> (xmalloc (256));
          for (int c = 0; c < 256; c++)
            compiled->filter_fold_table[c] = static_cast<unsigned char> (isupper (c) ? tolower (c) : c);
        }
      compiled->word_filter = kwsalloc (compiled->filter_fold_table);
      if (compiled->word_filter == nullptr)
        xalloc_die ();
      for (std::string_view w : words)
        if (kwsincr (compiled->word_filter, w.data (), w.size ()) != nullptr)
          xalloc_die ();
      if (kwsprep (compiled->word_filter) != nullptr)
        xalloc_die ();
    }
  return compiled;
}

void *
Gcompile (const char *patterns, size_t size, bool ignore_case, bool whole_words,
          bool whole_lines, char line_end_byte)
{
  return compile (patterns, size, ignore_case, whole_words, whole_lines, line_end_byte,
                  RE_SYNTAX_GREP);
}

void *
Ecompile (const char *patterns, size_t size, bool ignore_case, bool whole_words,
          bool whole_lines, char line_end_byte)
{
  return compile (patterns, size, ignore_case, whole_words, whole_lines, line_end_byte,
                  RE_SYNTAX_POSIX_EGREP);
}

/* Searches LINE (LEN bytes) with RP for a match that suits the whole-word
   and whole-line settings; stores its start, and its length when
   WANT_EXTENT.  */
static bool
search_line (const regex_patterns *compiled, regex_pattern *rp, const char *line,
             int len, bool want_extent, int *match_start, int *match_length)
{
  re_pattern_buffer *buf = &rp->buffer;
  re_registers *regs = &rp->registers;
  buf->not_eol = 0;

  if (compiled->whole_lines)
    {
      int n = re_match (buf, line, len, 0, regs);
      if (n == -2)
        xalloc_die ();
      if (n != len)
        return false;
      *match_start = 0;
      *match_length = len;
      return true;
    }

  for (int from = 0; from <= len;)
    {
      /* The registers are filled only when the match's extent is needed.  */
      int start = re_search (buf, line, len, from, len - from, want_extent ? regs : nullptr);
      if (start == -2)
        xalloc_die ();
      if (start < 0)
        return false;
      if (!want_extent)
        {
          *match_start = start;
          *match_length = 0;
          return true;
        }
      int mlen = regs->end[0] - start;
      if (!compiled->whole_words)
        {
          *match_start = start;
          *match_length = mlen;
          return true;
        }
      /* Shorter matches at the same start, longest first, until one is
         bounded by non-word bytes.  */
      bool left_ok = start == 0 || !is_word_byte (line[start - 1]);
      while (left_ok)
        {
          if (start + mlen == len || !is_word_byte (line[start + mlen]))
            {
              buf->not_eol = 0;
              *match_start = start;
              *match_length = mlen;
              return true;
            }
          if (mlen == 0)
            break;
          buf->not_eol = 1;
          mlen = re_match (buf, line, start + mlen - 1, start, regs);
          if (mlen == -2)
            xalloc_die ();
          if (mlen < 0)
            break;
        }
      buf->not_eol = 0;
      from = start + 1;
    }
  return false;
}

size_t
EGexecute (void *compiled_, const char *buffer, size_t size, size_t *line_length, bool exact)
{
  regex_patterns *compiled = static_cast<regex_patterns *> (compiled_);
  const char eol = compiled->line_end_byte;
  const char *end = buffer + size;

  if (compiled->word_filter != nullptr
      && kwsexec (compiled->word_filter, buffer, size, nullptr) == NO_MATCH)
    return NO_MATCH;

  for (const char *line = buffer; line < end;)
    {
      const char *line_end = static_cast<const char *> (memchr (line, eol, end - line));
      if (line_end == nullptr)
        line_end = end;
      if (line_end - line > INT_MAX)
        line_too_long ();
      int len = static_cast<int> (line_end - line);

      /* The first pattern that matches decides; for an exact report the
         leftmost match of all patterns, the longest there.  */
      bool found = false;
      int best_start = 0, best_length = 0;
      for (size_t i = 0; i < compiled->regex_count; i++)
        {
          int start, mlen;
          if (!search_line (compiled, &compiled->regex_patterns[i], line, len,
                            exact || compiled->whole_words, &start, &mlen))
            continue;
          if (!found || start < best_start || (start == best_start && mlen > best_length))
            {
              best_start = start;
              best_length = mlen;
            }
          found = true;
          if (!exact)
            break;
        }
      if (found)
        {
          if (exact)
            {
              *line_length = best_length;
              return (line - buffer) + best_start;
            }
          *line_length = len;
          return line - buffer;
        }
      line = line_end < end ? line_end + 1 : end;
    }
  return NO_MATCH;
}

void
EGfree (void *compiled_)
{
  regex_patterns *compiled = static_cast<regex_patterns *> (compiled_);
  if (compiled == nullptr)
    return;
  for (size_t i = 0; i < compiled->regex_count; i++)
    {
      regex_pattern *rp = &compiled->regex_patterns[i];
      regfree (&rp->buffer);
      free (rp->registers.start);
      free (rp->registers.end);
    }
  free (compiled->regex_patterns);
  kwsfree (compiled->word_filter);
  free (compiled->filter_fold_table);
  free (compiled);
}

const matcher matcher_grep = { Gcompile, EGexecute, EGfree };
const matcher matcher_egrep = { Ecompile, EGexecute, EGfree };
