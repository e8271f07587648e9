/* The source encodings of the extractor and the conversion of scanned
   text to UTF-8, with the fatal diagnostic for non-ASCII text when no
   encoding was given.  */
#include "extractor/xv-encoding.h"

#include "catalog/catalog-ascii.h"
#include "catalog/catalog-iconv.h"
#include "catalog/po-charset.h"
#include "catalog/xerror.h"
#include "support/error.h"
#include "support/nls.h"
#include "support/unistr.h"
#include "support/xalloc.h"

#include <cstdlib>
#include <cstring>

namespace {

// Checks or converts scanned text so that what is handed on is valid UTF-8, and ends the program
// with a message when that is impossible. from_current_source_encoding chooses by the current
// encoding: ASCII and UTF-8 text is tested and returned as it is, other text goes through the
// current converter. The current encoding and converter are globals that belong together;
// utf8_source_encoding_scope replaces both for a while and puts them back in its destructor. The
// two message builders only compose text, and fatal_text_error prints it and exits.
bool
is_valid_utf8 (const char *text)
{
  const uint8_t *s = (const uint8_t *) text;
  size_t n = strlen (text);
  while (n > 0)
    {
      if (*s < 0x80)
        {
          s++;
          n--;
          continue;
        }
      ucs4_t uc;
      // Passing the remaining length N keeps the decoder inside the string, so a sequence cut off
      // by the terminating NUL gives a negative result and counts as invalid.
      int len = u8_mbtoucr (&uc, s, n);
      if (len < 0)
        return false;
      s += len;
      n -= len;
    }
  return true;
}

/* Set while a utf8_source_encoding_scope for a file that is UTF-8
   whatever --from-code says is active.  */
bool utf8_whatever_from_code = false;

} // namespace

/* None counts as ASCII: the driver sets the names at start-up.  */
const char *xvoxlate_global_source_encoding;
// The value (iconv_t) -1, which iconv_open also returns on failure, marks that no converter is
// open.
iconv_t xvoxlate_global_source_iconv = (iconv_t) -1;
const char *xvoxlate_current_source_encoding;
iconv_t xvoxlate_current_source_iconv = (iconv_t) -1;

char *
non_ascii_error_message (lexical_context_kind lcontext, const char *file_name,
                         size_t line_number)
{
  char *suffix = line_number == (size_t) -1 ? xstrdup ("") : xasprintf (":%zu", line_number);
  char *result;
  switch (lcontext)
    {
    case lexctx_code:
      result = xasprintf (_("Non-ASCII character at %s%s."), file_name, suffix);
      break;
    case lexctx_comment:
      result = xasprintf (_("Non-ASCII comment at or before %s%s."), file_name, suffix);
      break;
    case lexctx_string:
      result = xasprintf (_("Non-ASCII string at %s%s."), file_name, suffix);
      break;
    default:
      abort ();
    }
  free (suffix);
  return result;
}

char *
invalid_utf8_error_message (lexical_context_kind lcontext, const char *file_name,
                            size_t line_number)
{
  char *suffix = line_number == (size_t) -1 ? xstrdup ("") : xasprintf (":%zu", line_number);
  char *result;
  switch (lcontext)
    {
    case lexctx_code:
      result = xasprintf (_("Invalid UTF-8 character at %s%s."), file_name, suffix);
      break;
    case lexctx_comment:
      result = xasprintf (_("Invalid UTF-8 comment at or before %s%s."), file_name, suffix);
      break;
    case lexctx_string:
      result = xasprintf (_("Invalid UTF-8 string at %s%s."), file_name, suffix);
      break;
    default:
      abort ();
    }
  free (suffix);
  return result;
}

namespace {

// Takes ownership of WHAT and frees it once it is copied into the full message; HINT is only read
// and may be null.
[[noreturn]] void
fatal_text_error (char *what, const char *hint)
{
  char *full = hint != nullptr ? xasprintf ("%s\n%s\n", what, hint) : xasprintf ("%s\n", what);
  free (what);
  error_with_progname = false;
  multiline_error (xstrdup (""), full);
  error_with_progname = true;
  exit (EXIT_FAILURE);
}

} // namespace

// The result may be TEXT itself, so a caller must compare the pointers before freeing it, as
// savable_comment_convert_encoding does.
char *
from_current_source_encoding (const char *text, lexical_context_kind lcontext,
                              const char *file_name, size_t line_number)
{
  const char *encoding = xvoxlate_current_source_encoding;
  // Encoding names are compared by address, which works only for the canonical name pointers; an
  // equal string stored elsewhere would fall through to the converter.
  if (encoding == nullptr || encoding == po_charset_ascii)
    {
      if (!is_ascii_string (text))
        fatal_text_error (non_ascii_error_message (lcontext, file_name, line_number),
                          _("Please specify the source encoding through --from-code."));
      return const_cast<char *> (text);
    }
  // The hint at --from-code appears only if that option named UTF-8 and no active scope declares
  // the file to be UTF-8 regardless, because otherwise changing the option would not help.
  if (encoding == po_charset_utf8)
    {
      /* Scanners hand over UTF-8 that they decoded themselves, or source
         bytes declared to be UTF-8; the catalog must never receive an
         invalid sequence.  */
      if (!is_valid_utf8 (text))
        fatal_text_error (invalid_utf8_error_message (lcontext, file_name, line_number),
                          xvoxlate_global_source_encoding == po_charset_utf8
                          && !utf8_whatever_from_code
                          ? _("Please specify the correct source encoding through --from-code.")
                          : nullptr);
      return const_cast<char *> (text);
    }
  conversion_info context;
  context.source_encoding = encoding;
  context.target_encoding = po_charset_utf8;
  context.file_name = file_name;
  context.mp = nullptr;
  return convert_string_directly (xvoxlate_current_source_iconv, text, &context);
}

utf8_source_encoding_scope::utf8_source_encoding_scope (bool whatever_from_code)
  : saved_encoding (xvoxlate_current_source_encoding),
    saved_iconv (xvoxlate_current_source_iconv),
    saved_whatever_from_code (utf8_whatever_from_code)
{
  xvoxlate_current_source_encoding = po_charset_utf8;
  // UTF-8 text is returned before any converter is used, so none is needed while the scope is
  // active.
  xvoxlate_current_source_iconv = (iconv_t) -1;
  // The flag is combined with the outer value, so an inner scope created with false cannot switch
  // it off.
  utf8_whatever_from_code = utf8_whatever_from_code || whatever_from_code;
}

// Restores what the constructor saved. Nested scopes must therefore end in reverse order of their
// creation, which block scoping ensures.
utf8_source_encoding_scope::~utf8_source_encoding_scope ()
{
  xvoxlate_current_source_encoding = saved_encoding;
  xvoxlate_current_source_iconv = saved_iconv;
  utf8_whatever_from_code = saved_whatever_from_code;
}
