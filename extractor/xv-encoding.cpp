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
#include "support/xalloc.h"

#include <cstdlib>

/* None counts as ASCII: the driver sets the names at start-up.  */
const char *xvoxlate_global_source_encoding;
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
from_current_source_encoding (const char *text, lexical_context_kind lcontext,
                              const char *file_name, size_t line_number)
{
  const char *encoding = xvoxlate_current_source_encoding;
  if (encoding == nullptr || encoding == po_charset_ascii)
    {
      if (!is_ascii_string (text))
        {
          char *what = non_ascii_error_message (lcontext, file_name, line_number);
          char *full = xasprintf ("%s\n%s\n", what,
                                  _("Please specify the source encoding through --from-code."));
          free (what);
          error_with_progname = false;
          multiline_error (xstrdup (""), full);
          error_with_progname = true;
          exit (EXIT_FAILURE);
        }
      return const_cast<char *> (text);
    }
  if (encoding == po_charset_utf8)
    return const_cast<char *> (text);
  conversion_info context;
  context.source_encoding = encoding;
  context.target_encoding = po_charset_utf8;
  context.file_name = file_name;
  context.mp = nullptr;
  return convert_string_directly (xvoxlate_current_source_iconv, text, &context);
}

utf8_source_encoding_scope::utf8_source_encoding_scope ()
  : saved_encoding (xvoxlate_current_source_encoding),
    saved_iconv (xvoxlate_current_source_iconv)
{
  xvoxlate_current_source_encoding = po_charset_utf8;
  xvoxlate_current_source_iconv = (iconv_t) -1;
}

utf8_source_encoding_scope::~utf8_source_encoding_scope ()
{
  xvoxlate_current_source_encoding = saved_encoding;
  xvoxlate_current_source_iconv = saved_iconv;
}
