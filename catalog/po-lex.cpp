/* The PO lexer.  The file is held in one buffer; tokens are cut from it
   line by line.  A "#~" prefix marks the rest of its line as obsolete, a
   "#|" (or "#~|") prefix as a previous id; any other '#' starts a comment
   that runs to the end of the line.  */
#include "catalog/po-lex.h"
#include "catalog/byte-scan.h"
#include "catalog/po-charset.h"
#include "catalog/read-catalog-abstract.h"
#include "catalog/xerror.h"
#include "support/c-ctype.h"
#include "support/c-strcase.h"
#include "support/error.h"
#include "support/nls.h"
#include "support/xalloc.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

bool pass_obsolete_entries;

/* The bytes of the file, with a NUL after them.  The block is mapped
   directly from the system, so that the lexer can give back the pages it
   has passed (release_before): a catalog read into messages then never
   occupies memory twice over.  */
class input_buffer
{
public:
  input_buffer () = default;
  input_buffer (const input_buffer &) = delete;
  input_buffer &operator= (const input_buffer &) = delete;
  ~input_buffer () { clear (); }

  char *data () const { return base_; }
  size_t capacity () const { return capacity_; }

  /* Room for at least N bytes; the first KEEP bytes are kept.  */
  void reserve (size_t n, size_t keep)
  {
    if (n <= capacity_)
      return;
    size_t page = page_size ();
    if (n > SIZE_MAX - page)
      xalloc_die ();
    size_t size = (n + page - 1) / page * page;
    void *block = mmap (nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED)
      xalloc_die ();
    if (keep > 0)
      memcpy (block, base_, keep);
    clear ();
    base_ = static_cast<char *> (block);
    mapped_ = base_;
    capacity_ = size;
  }

  /* Gives back the whole pages before P.  */
  void release_before (const char *p)
  {
    size_t page = page_size ();
    size_t upto = (size_t) (p - base_) / page * page;
    size_t done = (size_t) (mapped_ - base_);
    if (upto > done)
      {
        munmap (mapped_, upto - done);
        mapped_ = base_ + upto;
      }
  }

  void clear ()
  {
    if (base_ != nullptr)
      munmap (mapped_, capacity_ - (size_t) (mapped_ - base_));
    base_ = mapped_ = nullptr;
    capacity_ = 0;
  }

private:
  static size_t page_size ()
  {
    static const size_t size = (size_t) sysconf (_SC_PAGESIZE);
    return size;
  }

  char *base_ = nullptr;
  char *mapped_ = nullptr;      /* the first page still mapped */
  size_t capacity_ = 0;
};

/* How far the lexer gets before it gives back what lies behind it.  */
const size_t release_step = (size_t) 2 << 20;

struct lexer_state
{
  input_buffer buffer;          /* the file, NUL-terminated */
  const char *p;                /* next byte */
  const char *end;              /* the terminating NUL */
  const char *released;         /* the buffer before it is given back */
  size_t line;
  const char *line_start;       /* the first byte of the current line */
  bool line_obsolete;           /* the current line started with "#~" */
  bool line_previous;           /* ... with "#|" or "#~|" */
  char *file_name;              /* gram_pos.file_name */
  /* Decoding of strings.  */
  const char *charset;          /* canonical, or none: bytes */
  character_scanner_t scanner;  /* none: single bytes */
  bool utf8;                    /* the charset is UTF-8 */
  bool weird;                   /* bytes below 0x80 inside characters */
  bool nonascii_undeclared;
  size_t nonascii_line;
  /* The header declared ASCII (or, in a template, the placeholder
     CHARSET): its name, and the first line with a non-ASCII byte.  */
  bool ascii_declared;
  std::string ascii_name;
  bool nonascii_in_ascii;
  size_t nonascii_in_ascii_line;
};

lexer_state lex;

/* Reads the whole stream; returns its size.  A regular file is read into
   a block of its size with one read.  */
size_t
read_all (FILE *fp, const char *real_filename)
{
  /* The first block: room for the file, the NUL and one byte more, so
     that the end of the file is seen by the first read.  */
  size_t first = 65536;
  struct stat st;
  if (fstat (fileno (fp), &st) == 0 && S_ISREG (st.st_mode) && st.st_size >= 0
      && (uintmax_t) st.st_size < SIZE_MAX / 4)
    {
      /* Reading goes on from the stream's position, buffered bytes
         included.  */
      off_t at = ftello (fp);
      size_t left = (size_t) st.st_size - (at > 0 && at <= st.st_size ? (size_t) at : 0);
      first = left + 2;
    }
  size_t size = 0;
  for (;;)
    {
      if (lex.buffer.capacity () - size < 2)
        lex.buffer.reserve (size == 0 ? first : xsum3 (size, size / 2, 65536), size);
      size_t room = lex.buffer.capacity () - 1 - size;
      size_t n = fread (lex.buffer.data () + size, 1, room, fp);
      size += n;
      if (n < room)
        {
          if (ferror (fp))
            error (EXIT_FAILURE, errno, _("error while reading \"%s\""), real_filename);
          break;
        }
    }
  lex.buffer.data ()[size] = '\0';
  return size;
}

/* NUL bytes cannot be held in the C strings of the model: each line with
   one is reported, and the bytes are dropped.  Returns the new size.  */
size_t
drop_nul_bytes (size_t size)
{
  char *data = lex.buffer.data ();
  if (memchr (data, '\0', size) == nullptr)
    return size;
  size_t out = 0;
  size_t line = 1;
  size_t reported_line = 0;
  for (size_t i = 0; i < size; i++)
    {
      char c = data[i];
      if (c == '\0')
        {
          if (line != reported_line)
            {
              filepos pos = { lex.file_name, line };
              po_gram_error_at_line (&pos, "%s", _("invalid NUL byte in input"));
              reported_line = line;
            }
          continue;
        }
      if (c == '\n')
        line++;
      data[out++] = c;
    }
  data[out] = '\0';
  return out;
}

void
error_here (const char *text)
{
  gram_pos.line_number = lex.line;
  po_gram_error ("%s", text);
}

bool
is_word_char (unsigned char c)
{
  return c_isalnum (c) || c == '_' || c == '-' || c == '.' || c >= 0x80;
}

/* Notes a non-ASCII byte of a string, raw or escaped, under a header
   that declared ASCII.  */
void
note_nonascii_in_ascii ()
{
  if (lex.ascii_declared && !lex.nonascii_in_ascii)
    {
      lex.nonascii_in_ascii = true;
      lex.nonascii_in_ascii_line = lex.line;
    }
}

/* Notes the non-ASCII bytes of the run [P, Q) of a string and checks that
   they are characters of the charset, for charsets whose characters hold
   no ASCII bytes (so no character reaches past the run).  The first
   invalid one is reported (once per string: OK is cleared).  */
void
check_nonascii_run (const char *p, const char *q, po_token *tok, bool &ok)
{
  tok->raw_nonascii = true;
  if (lex.charset == nullptr)
    {
      if (!lex.nonascii_undeclared)
        {
          lex.nonascii_undeclared = true;
          lex.nonascii_line = lex.line;
        }
      return;
    }
  if (lex.scanner == nullptr)
    {
      note_nonascii_in_ascii ();
      return;
    }
  const unsigned char *u = reinterpret_cast<const unsigned char *> (p);
  const unsigned char *stop = reinterpret_cast<const unsigned char *> (q);
  const unsigned char *end = reinterpret_cast<const unsigned char *> (lex.end);
  while (u < stop)
    {
      if (*u < 0x80)
        {
          u++;
          continue;
        }
      size_t n = lex.utf8 ? po_charset_scan_utf8 (u, end - u) : lex.scanner (u, end - u);
      if (n == 0 || n == (size_t) -2)
        {
          if (ok)
            error_here (n == 0 ? _("invalid multibyte sequence")
                               : _("incomplete multibyte sequence at end of file"));
          ok = false;
          u++;
          continue;
        }
      u += n;
    }
}

/* Lexes a string whose opening quote was just consumed.  The runs between
   quotes, backslashes and newlines are found a block at a time and taken
   over whole; only their non-ASCII bytes go through the charset's
   decoder, character by character.  */
bool
lex_string (po_token *tok)
{
  std::string &out = tok->text;
  out.clear ();
  tok->newline = false;
  tok->escaped_nonascii = false;
  tok->raw_nonascii = false;
  const char *p = lex.p;
  bool ok = true;
  for (;;)
    {
      const char *q;
      if (lex.weird)
        {
          /* A character of these charsets may hold a backslash: each one
             is decoded where it starts.  */
          q = p;
          while (q < lex.end && (unsigned char) *q < 0x80 && !byte_scan::is_string_stop (*q))
            q++;
          if (q < lex.end && (unsigned char) *q >= 0x80)
            {
              out.append (p, q - p);
              p = q;
              tok->raw_nonascii = true;
              size_t n = lex.scanner (reinterpret_cast<const unsigned char *> (p), lex.end - p);
              if (n == 0 || n == (size_t) -2)
                {
                  /* Once per string: the bytes that follow are
                     resynchronised one by one.  */
                  lex.p = p;
                  if (ok)
                    error_here (n == 0 ? _("invalid multibyte sequence")
                                       : _("incomplete multibyte sequence at end of file"));
                  ok = false;
                  n = 1;
                }
              out.append (p, n);
              p += n;
              continue;
            }
        }
      else
        {
          bool high = false;
          q = byte_scan::find_string_stop (p, lex.end, &high);
          if (high)
            {
              lex.p = p;
              check_nonascii_run (p, q, tok, ok);
            }
        }
      out.append (p, q - p);
      p = q;
      if (p == lex.end)
        {
          lex.p = p;
          error_here (_("end-of-file within string"));
          return ok;
        }
      unsigned char c = *p;
      if (c == '"')
        {
          p++;
          break;
        }
      if (c == '\n')
        {
          lex.p = p;
          error_here (_("end-of-line within string"));
          return ok;
        }
      /* A backslash.  */
      p++;
      c = *p;
      switch (c)
        {
        case 'n': out.push_back ('\n'); p++; tok->newline = true; continue;
        case 't': out.push_back ('\t'); p++; continue;
        case 'b': out.push_back ('\b'); p++; continue;
        case 'r': out.push_back ('\r'); p++; continue;
        case 'f': out.push_back ('\f'); p++; continue;
        case 'v': out.push_back ('\v'); p++; continue;
        case 'a': out.push_back ('\a'); p++; continue;
        case '\\': case '"': case '\'': case '?':
          out.push_back ((char) c); p++; continue;
        case 'x':
          if (c_isxdigit ((unsigned char) p[1]))
            {
              p++;
              unsigned int v = 0;
              while (c_isxdigit ((unsigned char) *p))
                {
                  int d = c_isdigit ((unsigned char) *p) ? *p - '0'
                                                         : c_tolower ((unsigned char) *p) - 'a' + 10;
                  v = ((v << 4) | d) & 0xFF;
                  p++;
                }
              out.push_back ((char) v);
              if (v >= 0x80)
                {
                  tok->escaped_nonascii = true;
                  note_nonascii_in_ascii ();
                }
              continue;
            }
          break;
        default:
          if (c >= '0' && c <= '7')
            {
              unsigned int v = 0;
              for (int i = 0; i < 3 && *p >= '0' && *p <= '7'; i++)
                v = v * 8 + (*p++ - '0');
              out.push_back ((char) (v & 0xFF));
              if ((v & 0xFF) >= 0x80)
                {
                  tok->escaped_nonascii = true;
                  note_nonascii_in_ascii ();
                }
              continue;
            }
          break;
        }
      lex.p = p;
      if (c == '\n' || (c == '\0' && p == lex.end))
        {
          error_here (c == '\n' ? _("end-of-line within string")
                                : _("end-of-file within string"));
          return ok;
        }
      error_here (_("invalid control sequence"));
      /* Go on with the rest of the string.  */
      p++;
    }
  lex.p = p;
  return ok;
}

/* Skips to the end of the line (not past the newline).  */
void
skip_line ()
{
  const char *nl = static_cast<const char *> (memchr (lex.p, '\n', lex.end - lex.p));
  lex.p = nl ? nl : lex.end;
}

} // namespace

void
po_lex_pass_obsolete_entries (bool flag)
{
  pass_obsolete_entries = flag;
}

bool
po_lex_obsolete_entries_passed ()
{
  return pass_obsolete_entries;
}

void
po_lex_start (FILE *fp, const char *real_filename, const char *logical_filename)
{
  free (lex.file_name);
  lex.file_name = xstrdup (logical_filename);
  gram_pos.file_name = lex.file_name;
  gram_pos.line_number = 1;
  gram_pos_column = 0;
  size_t size = drop_nul_bytes (read_all (fp, real_filename));
  lex.p = lex.buffer.data ();
  lex.end = lex.p + size;
  lex.released = lex.p;
  lex.line = 1;
  lex.line_start = lex.p;
  lex.line_obsolete = false;
  lex.line_previous = false;
  lex.charset = nullptr;
  lex.scanner = nullptr;
  lex.utf8 = false;
  lex.weird = false;
  lex.nonascii_undeclared = false;
  lex.nonascii_line = 0;
  lex.ascii_declared = false;
  lex.nonascii_in_ascii = false;
  lex.nonascii_in_ascii_line = 0;
  /* A UTF-8 byte-order mark is not part of the text.  */
  if (lex.end - lex.p >= 3 && memcmp (lex.p, "\xEF\xBB\xBF", 3) == 0)
    lex.p += 3;
  lex.line_start = lex.p;
}

void
po_lex_end ()
{
  lex.buffer.clear ();
  lex.p = lex.end = nullptr;
}

void
po_lex (po_token *tok)
{
  for (;;)
    {
      const char *p = lex.p;
      unsigned char c = *p;
      while (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v')
        c = *++p;
      lex.p = p;
      tok->obsolete = lex.line_obsolete;
      tok->previous = lex.line_previous;
      tok->line = lex.line;
      if (c == '\0' && p == lex.end)
        {
          tok->kind = po_tok_eof;
          gram_pos.line_number = lex.line;
          return;
        }
      if (c == '\n')
        {
          lex.p = p + 1;
          lex.line++;
          lex.line_start = lex.p;
          lex.line_obsolete = false;
          lex.line_previous = false;
          /* Tokens never reach back past their line.  */
          if ((size_t) (lex.p - lex.released) >= release_step)
            {
              lex.buffer.release_before (lex.p);
              lex.released = lex.p;
            }
          continue;
        }
      gram_pos.line_number = lex.line;
      if (c == '#')
        {
          if (p[1] == '~' && !lex.line_previous)
            {
              lex.line_obsolete = true;
              lex.p = p + 2;
              if (*lex.p == '|')
                {
                  lex.line_previous = true;
                  lex.p++;
                }
              continue;
            }
          if (p[1] == '|' && !lex.line_previous)
            {
              lex.line_previous = true;
              lex.p = p + 2;
              continue;
            }
          /* A comment: the rest of the line, without a final CR.  */
          lex.p = p + 1;
          const char *start = lex.p;
          skip_line ();
          const char *stop = lex.p;
          if (stop > start && stop[-1] == '\r')
            stop--;
          tok->kind = po_tok_comment;
          tok->text.assign (start, stop - start);
          return;
        }
      if (c == '"')
        {
          /* Continuation lines start right after their prefix ("#~ ",
             "#| ", "#~| ") unless they are indented.  */
          size_t prefix = lex.line_obsolete ? (lex.line_previous ? 4 : 3) : lex.line_previous ? 3 : 0;
          tok->indented = (size_t) (p - lex.line_start) > prefix;
          lex.p = p + 1;
          /* Errors inside a string are reported; what was read of it
             still serves, so that one error is not followed by others.  */
          lex_string (tok);
          tok->kind = po_tok_string;
          return;
        }
      if (c_isalpha (c) || c == '_')
        {
          const char *q = p;
          while (is_word_char ((unsigned char) *q))
            q++;
          size_t n = q - p;
          lex.p = q;
          auto is = [&] (const char *w, size_t len) { return n == len && memcmp (p, w, len) == 0; };
          if (is ("msgid", 5))
            tok->kind = po_tok_msgid;
          else if (is ("msgid_plural", 12))
            tok->kind = po_tok_msgid_plural;
          else if (is ("msgctxt", 7))
            tok->kind = po_tok_msgctxt;
          else if (is ("domain", 6))
            tok->kind = po_tok_domain;
          else if (is ("msgstr", 6))
            {
              tok->kind = po_tok_msgstr;
              /* "msgstr[N]", blanks allowed around the parts.  */
              const char *r = q;
              while (*r == ' ' || *r == '\t')
                r++;
              if (*r == '[')
                {
                  r++;
                  while (*r == ' ' || *r == '\t')
                    r++;
                  if (!c_isdigit ((unsigned char) *r))
                    {
                      lex.p = r;
                      error_here (_("invalid plural form index"));
                      skip_line ();
                      tok->kind = po_tok_error;
                      return;
                    }
                  const char *digits = r;
                  while (c_isdigit ((unsigned char) *r))
                    r++;
                  uint64_t v = 0;
                  bool in_range = parse_decimal (digits, r, 100000000, &v);
                  while (*r == ' ' || *r == '\t')
                    r++;
                  if (*r != ']' || !in_range)
                    {
                      lex.p = r;
                      error_here (_("invalid plural form index"));
                      skip_line ();
                      tok->kind = po_tok_error;
                      return;
                    }
                  lex.p = r + 1;
                  tok->kind = po_tok_msgstr_index;
                  tok->index = (unsigned long) v;
                }
            }
          else
            {
              tok->kind = po_tok_name;
              tok->text.assign (p, n);
            }
          return;
        }
      /* Anything else is a stray character.  */
      lex.p = p + 1;
      if (c >= 0x80 && lex.scanner != nullptr)
        {
          size_t n = lex.scanner (reinterpret_cast<const unsigned char *> (p), lex.end - p);
          if (n != 0 && n != (size_t) -2)
            lex.p = p + n;
        }
      error_here (_("syntax error"));
      skip_line ();
      tok->kind = po_tok_error;
      return;
    }
}

/* The header declares ASCII under NAME: the non-ASCII bytes of the
   strings read so far, the header's own among them, count too.  */
static void
declare_ascii (const char *name)
{
  lex.ascii_declared = true;
  lex.ascii_name = name;
  if (lex.nonascii_undeclared && !lex.nonascii_in_ascii)
    {
      lex.nonascii_in_ascii = true;
      lex.nonascii_in_ascii_line = lex.nonascii_line;
    }
}

void
po_lex_charset_set (const char *header_msgstr, const char *filename)
{
  char *name = po_header_charset (header_msgstr);
  if (name == nullptr)
    {
      /* A header without a Content-Type charset: a template in the
         making, or an old catalog.  */
      size_t n = strlen (filename);
      if (!(n >= 4 && memcmp (filename + n - 4, ".pot", 4) == 0))
        po_xerror (PO_SEVERITY_WARNING, nullptr, filename, (size_t) -1, (size_t) -1, true,
                   _("The header names no charset in its Content-Type field.\n"
                     "Strings are taken as bytes; converting them will not work.\n"));
      return;
    }
  const char *canon = po_charset_canonicalize (name);
  if (canon == nullptr)
    {
      /* "CHARSET" is the placeholder of templates; in a template it is
         expected.  */
      size_t n = strlen (filename);
      bool is_template = n >= 4 && memcmp (filename + n - 4, ".pot", 4) == 0;
      if (strcmp (name, "CHARSET") == 0 && is_template)
        declare_ascii (name);
      else
        {
          char *text = xasprintf (_("The charset \"%s\" is not a known encoding name.\n"
                                    "Strings are taken as bytes; converting them will not work.\n"),
                                  name);
          po_xerror (PO_SEVERITY_WARNING, nullptr, filename, (size_t) -1, (size_t) -1, true,
                     text);
          free (text);
        }
      /* Bytes, as for ASCII, whatever an earlier header declared.  */
      lex.charset = po_charset_ascii;
      lex.scanner = nullptr;
      lex.utf8 = false;
      lex.weird = false;
      free (name);
      return;
    }
  if (canon == po_charset_ascii)
    declare_ascii (name);
  free (name);
  lex.charset = canon;
  lex.utf8 = canon == po_charset_utf8;
  lex.weird = po_is_charset_weird (canon);
  lex.scanner = (canon == po_charset_ascii) ? nullptr : po_charset_character_scanner (canon);
  /* Single-byte charsets need no scanning.  */
  if (lex.scanner == po_charset_character_scanner (po_charset_ascii))
    lex.scanner = nullptr;
}

bool
po_lex_saw_undeclared_nonascii (size_t *line)
{
  *line = lex.nonascii_line;
  return lex.nonascii_undeclared;
}

bool
po_lex_saw_nonascii_in_ascii (size_t *line, const char **charset)
{
  *line = lex.nonascii_in_ascii_line;
  *charset = lex.ascii_name.c_str ();
  return lex.nonascii_in_ascii;
}
