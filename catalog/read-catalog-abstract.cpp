/* The reader framework: allocation of readers, the dispatch from parsers
   to methods, the error counting of a parse, and the words of "#," lines.  */
#include "catalog/read-catalog-abstract.h"
#include "catalog/xerror.h"
#include "support/error.h"
#include "support/nls.h"
#include "support/xalloc.h"

#include <cstdarg>
#include <cstdint>
#include <cstdlib>
#include <cstring>

// Readers are objects driven by a method table: a parse runs the syntax's parser, which reports
// each item through the seen functions, and these forward it to the reader's method or dispose of
// it when there is none. Comment lines are first sorted by their leading character, and position
// comments are split into single file positions. Syntax errors are counted in one static counter,
// reset at the start of a parse and checked at its end, so parses cannot be nested or run in
// parallel. The words of a special comment are interpreted separately, on request.
filepos gram_pos;
// Not used by the error functions below, which report the line of a position but pass (size_t) -1
// as its column.
int gram_pos_column;
// Reaching this number is already fatal: with 20, the twentieth error of a parse triggers the
// abort message.
unsigned int gram_max_allowed_errors = 20;

// methods->size must cover the whole derived reader, whose memory starts with the catalog_reader
// part. The memory is zeroed, so a constructor need only set members whose initial value is not
// zero or null.
catalog_reader *
catalog_reader_alloc (const catalog_reader_class *methods)
{
  catalog_reader *reader = static_cast<catalog_reader *> (xzalloc (methods->size));
  reader->methods = methods;
  if (methods->constructor)
    methods->constructor (reader);
  return reader;
}

// The destructor releases what the members own but not the reader itself, which is freed here
// afterwards.
void
catalog_reader_free (catalog_reader *reader)
{
  if (reader->methods->destructor)
    reader->methods->destructor (reader);
  free (reader);
}

void
catalog_reader_parse (catalog_reader *reader, FILE *fp,
                      const char *real_filename, const char *logical_filename,
                      catalog_input_format_ty syntax)
{
  // The reset comes before parse_brief so that errors reported there count as well; the total is
  // read only after parse_debrief, which may add errors found once all the input was seen.
  po_gram_error_count_reset ();
  if (reader->methods->parse_brief)
    reader->methods->parse_brief (reader);
  syntax->parse (reader, fp, real_filename, logical_filename);
  if (reader->methods->parse_debrief)
    reader->methods->parse_debrief (reader);

  /* Only the errors of the catalog itself (syntax, duplicates) make the
     catalog unusable; what a tool reports about the entries it sees is
     the tool's business.  */
  unsigned int errors = po_gram_error_count ();
  if (errors > 0)
    {
      const char *fmt = errors == 1 ? _("found %d fatal error") : _("found %d fatal errors");
      char *text = xasprintf (fmt, (int) errors);
      po_xerror (PO_SEVERITY_FATAL_ERROR, nullptr, nullptr, (size_t) -1, (size_t) -1,
                 false, text);
      free (text);
    }
}

// Takes ownership of NAME: it passes to the method, or is freed here when the reader has none.
void
catalog_reader_seen_domain (catalog_reader *reader, char *name)
{
  if (reader->methods->directive_domain)
    reader->methods->directive_domain (reader, name);
  else
    free (name);
}

// Ownership of all the strings passes to the method, so a reader without one must free them here
// or they would leak. The two positions remain the caller's. Absent parts may be null, since free
// accepts that.
void
catalog_reader_seen_message (catalog_reader *reader, char *msgctxt,
                             char *msgid, filepos *msgid_pos, char *msgid_plural,
                             char *msgstr, size_t msgstr_len, filepos *msgstr_pos,
                             char *prev_msgctxt, char *prev_msgid,
                             char *prev_msgid_plural,
                             bool force_fuzzy, bool obsolete)
{
  if (reader->methods->directive_message)
    reader->methods->directive_message (reader, msgctxt, msgid, msgid_pos, msgid_plural,
                                        msgstr, msgstr_len, msgstr_pos, prev_msgctxt,
                                        prev_msgid, prev_msgid_plural, force_fuzzy,
                                        obsolete);
  else
    {
      free (msgctxt);
      free (msgid);
      free (msgid_plural);
      free (msgstr);
      free (prev_msgctxt);
      free (prev_msgid);
      free (prev_msgid_plural);
    }
}

// Unlike the domain and message strings, S remains the caller's; it is not freed here when there
// is no method.
void
catalog_reader_seen_comment (catalog_reader *reader, const char *s)
{
  if (reader->methods->comment)
    reader->methods->comment (reader, s);
}

void
catalog_reader_seen_comment_dot (catalog_reader *reader, const char *s)
{
  if (reader->methods->comment_dot)
    reader->methods->comment_dot (reader, s);
}

// FILE_NAME is only lent: the position parser frees it right after this call, so a method that
// keeps it must copy it. LINE_NUMBER is (size_t) -1 when the position has none.
void
catalog_reader_seen_comment_filepos (catalog_reader *reader, const char *file_name,
                                     size_t line_number)
{
  if (reader->methods->comment_filepos)
    reader->methods->comment_filepos (reader, file_name, line_number);
}

void
catalog_reader_seen_comment_special (catalog_reader *reader, const char *s)
{
  if (reader->methods->comment_special)
    reader->methods->comment_special (reader, s);
}

// Accepts only a non-empty run of digits whose value is at most MAX; on failure *VALUE is left
// unchanged. MAX must be at least 9, or MAX - d could wrap around.
bool
parse_decimal (const char *p, const char *end, uint64_t max, uint64_t *value)
{
  if (p == end)
    return false;
  uint64_t v = 0;
  for (; p < end; p++)
    {
      if (*p < '0' || *p > '9')
        return false;
      unsigned d = (unsigned) (*p - '0');
      // Tests before multiplying, so that v * 10 + d can neither overflow nor exceed MAX. With MAX
      // 2147483647 and v 214748364, the digit 7 passes, as 2147483640 / 10 is 214748364, but 8
      // fails, as 2147483639 / 10 is 214748363.
      if (v > (max - d) / 10)
        return false;
      v = v * 10 + d;
    }
  *value = v;
  return true;
}

/* The line number of a position, the digits [P, END); reported at the
   comment's line when it does not fit (the position is then dropped).  */
static bool
position_line (const char *p, const char *end, const char *word, size_t word_len,
               size_t *line)
{
  uint64_t v;
  /* (size_t) -1 stands for an unknown line.  */
  if (parse_decimal (p, end, (uint64_t) (SIZE_MAX - 1), &v))
    {
      *line = (size_t) v;
      return true;
    }
  po_gram_error (_("line number out of range in file position \"%.*s\""), (int) word_len, word);
  return false;
}

static bool
is_position_blank (char c)
{
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

/* "#: a.c:12 b.c c.c:7": blank-separated positions; a trailing ":DIGITS"
   is the line number.  Names may contain blanks when written in the
   isolating form U+2068 NAME U+2069.  */
static void
parse_comment_filepos (catalog_reader *reader, const char *s)
{
  for (;;)
    {
      while (is_position_blank (*s))
        s++;
      if (*s == '\0')
        break;
      const char *start = s;
      const char *end;
      // Without the closing mark the test fails and the text is treated as an ordinary word,
      // ending at the first blank.
      if (strncmp (s, "\xE2\x81\xA8", 3) == 0
          && (end = strstr (s + 3, "\xE2\x81\xA9")) != nullptr)
        {
          /* An isolated name: it may contain blanks.  */
          s = end + 3;
          size_t line = (size_t) -1;
          if (*s == ':' && s[1] >= '0' && s[1] <= '9')
            {
              const char *d = s + 1;
              while (*d >= '0' && *d <= '9')
                d++;
              // The digits count as a line number only when they end the word; otherwise the name
              // is reported without a line and scanning resumes at the colon.
              if (*d == '\0' || is_position_blank (*d))
                {
                  bool ok = position_line (s + 1, d, start, d - start, &line);
                  // Advance before looking at the result, so that a dropped position is not
                  // scanned again.
                  s = d;
                  if (!ok)
                    continue;
                }
            }
          char *name = xstrndup (start + 3, end - (start + 3));
          catalog_reader_seen_comment_filepos (reader, name, line);
          free (name);
          continue;
        }
      while (*s != '\0' && !is_position_blank (*s))
        s++;
      end = s;
      /* Split off ":LINE" when the word ends in a colon and digits.  */
      const char *p = end;
      // Walks back over the trailing digits: in "a.c:12", p ends at the '1' and the name ends
      // before the colon.
      while (p > start && p[-1] >= '0' && p[-1] <= '9')
        p--;
      size_t line = (size_t) -1;
      const char *name_end = end;
      // There must be at least one digit, a colon, and a non-empty name before it. Thus "a.c:",
      // "12" and ":12" are each taken whole as a file name without a line.
      if (p < end && p > start + 1 && p[-1] == ':')
        {
          if (!position_line (p, end, start, end - start, &line))
            continue;
          name_end = p - 1;
        }
      char *name = xstrndup (start, name_end - start);
      catalog_reader_seen_comment_filepos (reader, name, line);
      free (name);
    }
}

// S is the text after the '#'. One blank after the marker is dropped for plain and dot comments,
// while special comments are passed on with theirs, which the flag parser skips. An empty comment
// reaches the last branch and is passed on as an empty string.
void
catalog_reader_seen_generic_comment (catalog_reader *reader, const char *s)
{
  if (s[0] == '.')
    catalog_reader_seen_comment_dot (reader, s[1] == ' ' ? s + 2 : s + 1);
  else if (s[0] == ':')
    parse_comment_filepos (reader, s + 1);
  else if (s[0] == ',' || s[0] == '!')
    catalog_reader_seen_comment_special (reader, s + 1);
  else
    catalog_reader_seen_comment (reader, s[0] == ' ' ? s + 1 : s);
}

/* Errors reported since the current parse started.  */
static unsigned int gram_error_count;

void
po_gram_error_count_reset ()
{
  gram_error_count = 0;
}

unsigned int
po_gram_error_count ()
{
  return gram_error_count;
}

void
po_gram_error_count_add ()
{
  ++gram_error_count;
}

// Shared by both error functions. POS may be null, in which case the error is reported without
// file name and line. The count is raised after reporting, so the error that reaches the limit is
// still shown before the fatal one.
static void
vgram_error_at (const filepos *pos, const char *format, va_list args)
{
  char *text = xvasprintf (format, args);
  po_xerror (PO_SEVERITY_ERROR, nullptr, pos ? pos->file_name : nullptr,
             pos ? pos->line_number : (size_t) -1, (size_t) -1, false, text);
  free (text);
  if (++gram_error_count >= gram_max_allowed_errors)
    po_xerror (PO_SEVERITY_FATAL_ERROR, nullptr, nullptr, (size_t) -1, (size_t) -1,
               false, _("too many errors, aborting"));
}

// Reports at gram_pos as it stands at the call; when the problem lies at an earlier place, use
// po_gram_error_at_line with a saved position.
void
po_gram_error (const char *format, ...)
{
  va_list args;
  va_start (args, format);
  vgram_error_at (&gram_pos, format, args);
  va_end (args);
}

void
po_gram_error_at_line (const filepos *pos, const char *format, ...)
{
  va_list args;
  va_start (args, format);
  vgram_error_at (pos, format, args);
  va_end (args);
}

/* Finds the format type named by the N bytes at S, or -1.  */
static int
format_type_by_name (const char *s, size_t n)
{
  // The lengths are compared first, so a mere prefix of a format name does not match, and S need
  // not be null-terminated.
  for (int i = 0; i < NFORMATS; i++)
    if (strlen (format_language[i]) == n && memcmp (format_language[i], s, n) == 0)
      return i;
  return -1;
}

/* Interprets one flag word (N bytes at S).  */
static void
parse_flag_word (const char *s, size_t n, bool *fuzzyp,
                 format_status formatp[NFORMATS], wrap_status *wrapp)
{
  // Compares the whole word, because S points into a longer string and is not terminated after N
  // bytes.
  auto is = [&] (const char *w) { return strlen (w) == n && memcmp (s, w, n) == 0; };
  if (is ("fuzzy"))
    {
      *fuzzyp = true;
      return;
    }
  if (is ("wrap"))
    {
      *wrapp = wrap_yes;
      return;
    }
  if (is ("no-wrap"))
    {
      *wrapp = wrap_no;
      return;
    }
  static const char suffix[] = "-format";
  const size_t suflen = sizeof suffix - 1;
  // "no-c-format" has 11 bytes; without the suffix, "no-c" remains, and removing "no-" leaves the
  // name "c" with the value no. The strict length comparisons keep the name from becoming empty.
  if (n > suflen && memcmp (s + n - suflen, suffix, suflen) == 0)
    {
      const char *lang = s;
      size_t len = n - suflen;
      format_status value = yes;
      if (len > 3 && memcmp (lang, "no-", 3) == 0)
        lang += 3, len -= 3, value = no;
      else if (len > 9 && memcmp (lang, "possible-", 9) == 0)
        lang += 9, len -= 9, value = possible;
      else if (len > 11 && memcmp (lang, "impossible-", 11) == 0)
        lang += 11, len -= 11, value = impossible;
      int type = format_type_by_name (lang, len);
      // Unknown format names are ignored without an error, as are words that match no flag at all.
      if (type >= 0)
        formatp[type] = value;
    }
}

/* "range: MIN..MAX" with MIN <= MAX, both decimal.  */
static bool
parse_range (const char *s, size_t n, argument_range *rangep)
{
  const char *end = s + n;
  const char *p = s;
  // Consumes the digits at p and leaves p at the first other character, so the calls must follow
  // the order of the text. The limit 0x7fffffff makes the conversion to int lossless.
  auto number = [&] (int *out) {
    const char *digits = p;
    while (p < end && *p >= '0' && *p <= '9')
      p++;
    uint64_t v;
    if (!parse_decimal (digits, p, 0x7fffffff, &v))
      return false;
    *out = (int) v;
    return true;
  };
  int min, max;
  if (!number (&min))
    return false;
  if (end - p < 2 || p[0] != '.' || p[1] != '.')
    return false;
  p += 2;
  // The whole word must be used up: "1..5" gives 1 and 5, while "1..5x" and "5..1" are rejected.
  // *RANGEP is written only after every check, so a bad range leaves it as it was.
  if (!number (&max) || p != end || min > max)
    return false;
  rangep->min = min;
  rangep->max = max;
  return true;
}

// Only the results that S mentions are written, so the caller must initialize all of them first.
// When flags contradict each other, the last one wins.
void
po_parse_comment_special (const char *s, bool *fuzzyp, format_status formatp[NFORMATS],
                          argument_range *rangep, wrap_status *wrapp)
{
  const char *p = s;
  for (;;)
    {
      while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == ',')
        p++;
      if (*p == '\0')
        break;
      const char *word = p;
      while (*p != '\0' && *p != ' ' && *p != '\t' && *p != '\n' && *p != '\r' && *p != ',')
        p++;
      size_t n = p - word;
      // The range needs two words, so it is handled here rather than in parse_flag_word. If
      // nothing follows, the second word is empty and parse_range rejects it; a rejected range is
      // skipped silently.
      if (n == 6 && memcmp (word, "range:", 6) == 0)
        {
          /* The bounds follow as the next word.  */
          while (*p == ' ' || *p == '\t')
            p++;
          const char *r = p;
          while (*p != '\0' && *p != ' ' && *p != '\t' && *p != '\n' && *p != '\r' && *p != ',')
            p++;
          parse_range (r, p - r, rangep);
          continue;
        }
      parse_flag_word (word, n, fuzzyp, formatp, wrapp);
    }
}

