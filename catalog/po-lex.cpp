/* The PO lexer.  The file is held in one buffer; tokens are cut from it
   line by line.  A "#~" prefix marks the rest of its line as obsolete, a
   "#|" (or "#~|") prefix as a previous id; any other '#' starts a comment
   that runs to the end of the line.  */
#include "catalog/po-lex.h"
#include "catalog/po-charset.h"
#include "catalog/read-catalog-abstract.h"
#include "catalog/xerror.h"
#include "support/c-ctype.h"
#include "support/c-strcase.h"
#include "support/error.h"
#include "support/nls.h"
#include "support/xalloc.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

bool pass_obsolete_entries;

struct lexer_state
{
  std::vector<char> buffer;     /* the file, NUL-terminated */
  const char *p;                /* next byte */
  const char *end;              /* the terminating NUL */
  size_t line;
  const char *line_start;       /* the first byte of the current line */
  bool line_obsolete;           /* the current line started with "#~" */
  bool line_previous;           /* ... with "#|" or "#~|" */
  char *file_name;              /* gram_pos.file_name */
  /* Decoding of strings.  */
  const char *charset;          /* canonical, or none: bytes */
  character_scanner_t scanner;  /* none: single bytes */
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

/* Reads the whole stream.  */
void
read_all (FILE *fp, const char *real_filename)
{
  lex.buffer.clear ();
  size_t size = 0;
  size_t cap = 65536;
  lex.buffer.resize (cap);
  for (;;)
    {
      if (size == cap)
        {
          cap *= 2;
          lex.buffer.resize (cap);
        }
      size_t n = fread (lex.buffer.data () + size, 1, cap - size, fp);
      size += n;
      if (n == 0)
        {
          if (ferror (fp))
            error (EXIT_FAILURE, errno, _("error while reading \"%s\""), real_filename);
          break;
        }
    }
  lex.buffer.resize (size + 1);
  lex.buffer[size] = '\0';
  lex.buffer.shrink_to_fit ();
}

/* NUL bytes cannot be held in the C strings of the model: each line with
   one is reported, and the bytes are dropped.  */
void
drop_nul_bytes ()
{
  char *data = lex.buffer.data ();
  size_t size = lex.buffer.size () - 1;
  if (memchr (data, '\0', size) == nullptr)
    return;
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
  lex.buffer.resize (out + 1);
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

/* Lexes a string whose opening quote was just consumed.  */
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
      unsigned char c = *p;
      if (c == '"')
        {
          p++;
          break;
        }
      if (c == '\0' && p == lex.end)
        {
          lex.p = p;
          error_here (_("end-of-file within string"));
          return ok;
        }
      if (c == '\n')
        {
          lex.p = p;
          error_here (_("end-of-line within string"));
          return ok;
        }
      if (c == '\\')
        {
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
          continue;
        }
      if (c < 0x80)
        {
          /* A run of plain ASCII bytes.  */
          const char *q = p + 1;
          while ((unsigned char) *q >= 0x20 && (unsigned char) *q < 0x80 && *q != '"' && *q != '\\')
            q++;
          out.append (p, q - p);
          p = q;
          continue;
        }
      /* A byte of a non-ASCII character.  */
      tok->raw_nonascii = true;
      if (lex.charset == nullptr)
        {
          if (!lex.nonascii_undeclared)
            {
              lex.nonascii_undeclared = true;
              lex.nonascii_line = lex.line;
            }
          out.push_back ((char) c);
          p++;
          continue;
        }
      if (lex.scanner == nullptr)
        {
          note_nonascii_in_ascii ();
          out.push_back ((char) c);
          p++;
          continue;
        }
      size_t n = lex.scanner (reinterpret_cast<const unsigned char *> (p), lex.end - p);
      if (n == 0 || n == (size_t) -2)
        {
          /* Once per string: the bytes that follow are resynchronised
             one by one.  */
          lex.p = p;
          if (ok)
            error_here (n == 0 ? _("invalid multibyte sequence")
                               : _("incomplete multibyte sequence at end of file"));
          ok = false;
          out.push_back ((char) c);
          p++;
          continue;
        }
      out.append (p, n);
      p += n;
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
  read_all (fp, real_filename);
  drop_nul_bytes ();
  lex.p = lex.buffer.data ();
  lex.end = lex.p + lex.buffer.size () - 1;
  lex.line = 1;
  lex.line_start = lex.p;
  lex.line_obsolete = false;
  lex.line_previous = false;
  lex.charset = nullptr;
  lex.scanner = nullptr;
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
  std::vector<char> ().swap (lex.buffer);
  lex.p = lex.end = nullptr;
}

void
po_lex (po_token *tok)
{
  for (;;)
    {
      tok->obsolete = lex.line_obsolete;
      tok->previous = lex.line_previous;
      tok->line = lex.line;
      const char *p = lex.p;
      unsigned char c = *p;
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
          continue;
        }
      if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v')
        {
          lex.p = p + 1;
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
          auto is = [&] (const char *w) { return strlen (w) == n && memcmp (p, w, n) == 0; };
          if (is ("msgid"))
            tok->kind = po_tok_msgid;
          else if (is ("msgid_plural"))
            tok->kind = po_tok_msgid_plural;
          else if (is ("msgctxt"))
            tok->kind = po_tok_msgctxt;
          else if (is ("domain"))
            tok->kind = po_tok_domain;
          else if (is ("msgstr"))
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
      /* Bytes, as for ASCII.  */
      lex.charset = po_charset_ascii;
      lex.scanner = nullptr;
      free (name);
      return;
    }
  if (canon == po_charset_ascii)
    declare_ascii (name);
  free (name);
  lex.charset = canon;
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
