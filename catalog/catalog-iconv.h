/* Converting catalogs from one charset to another.  Every text of every
   entry is converted (contexts, msgids, translations form by form,
   comments, previous ids), and the charset named in the header entries is
   rewritten to the target.  Charset names are the canonical ones of
   po_charset_canonicalize.  */
#ifndef VOX_CATALOG_CATALOG_ICONV_H
#define VOX_CATALOG_CATALOG_ICONV_H

#include "catalog/message.h"

#include <iconv.h>

/* What a conversion is about, for its diagnostics.  */
struct conversion_info
{
  const char *source_encoding;
  const char *target_encoding;
  const char *file_name;        /* or none */
  const message *mp;            /* the entry being converted, or none */
};

/* Converts STRING with CD; a new string.  A text that cannot be
   converted ends the program with a diagnostic naming the place (the
   entry's position when CONTEXT->mp is set, else the file name).  */
char *convert_string_directly (iconv_t cd, const char *string, const conversion_info *context);

/* Converts MLP in place from CANON_FROM_CODE (none: the charset that its
   header names) to CANON_TO_CODE; FROM_FILENAME (or none) serves the
   diagnostics.  The headers name CANON_TO_CODE afterwards.  Unknown
   charsets, a non-ASCII list without a charset, and texts that cannot be
   converted end the program.  Returns true when msgids or contexts
   changed (the list's index is then rebuilt).  */
bool iconv_message_list (message_list *mlp, const char *canon_from_code,
                         const char *canon_to_code, const char *from_filename);

/* Converts every domain of MDLP to TO_CODE (any spelling; an unknown
   charset ends the program).  UPDATE_HEADER: the headers are rewritten
   to name the target charset.  Returns MDLP.  */
msgdomain_list *iconv_msgdomain_list (msgdomain_list *mdlp, const char *to_code,
                                      bool update_header, const char *from_filename);

/* Whether iconv_message_list would succeed on MLP, without changing it
   and without a diagnostic.  */
bool is_message_list_iconvable (message_list *mlp, const char *canon_from_code,
                                const char *canon_to_code);

/* Warns when a charset named by the headers of MDLP differs from the
   charset of the current locale, whose texts the caller is going to
   compare with or hand to programs running in that locale.  No warning in
   a locale without a specific charset (ASCII), or for ASCII catalogs.
   Returns true when there was nothing to warn about.  */
bool compare_po_locale_charsets (const msgdomain_list *mdlp);

#endif
