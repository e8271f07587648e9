/* The Tcl message file writer.  The file is UTF-8 and every string is a
   double-quoted Tcl literal in which the characters Tcl would substitute
   are escaped, so that evaluating the file only registers strings.  */
#include "compiler/write-tcl.h"

#include "catalog/catalog-iconv.h"
#include "catalog/po-charset.h"
#include "catalog/xerror.h"
#include "support/error.h"
#include "support/nls.h"
#include "support/safe-output.h"
#include "support/unistr.h"
#include "support/xalloc.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

// Turns a catalog into a Tcl script of one command per message. The entry point refuses contexts
// and plural forms, folds and checks the locale name, converts the texts to UTF-8, then opens the
// output, writes it and commits it. The folded name serves twice, in the file name and unquoted in
// each mcset command, so its check protects both uses. The message texts need no such check
// because write_tcl_string escapes them.
char *
tcl_folded_locale_name (const char *locale_name)
{
  // Without a dot the whole name is kept. "de_AT.UTF-8" gives length 5 and ends up as "de_at".
  size_t len = strcspn (locale_name, ".");
  char *folded = static_cast<char *> (xmalloc (len + 1));
  for (size_t i = 0; i < len; i++)
    {
      char c = locale_name[i];
      folded[i] = c >= 'A' && c <= 'Z' ? char (c - 'A' + 'a') : c;
    }
  folded[len] = '\0';

  bool ok = len > 0 && strstr (folded, "..") == nullptr;
  for (size_t i = 0; ok && i < len; i++)
    {
      unsigned char c = folded[i];
      // The unsigned type matters: bytes from 0x80 up would be negative as plain signed char and
      // fail the blank test. As it is, they pass. A NUL cannot reach strchr, since len stops
      // before the terminator.
      if (c <= ' ' || c == 0x7F || strchr ("/\"'[]{}$\\;", c) != nullptr)
        ok = false;
    }
  if (!ok)
    {
      error (0, 0, _("locale name \"%s\" is not suitable for a Tcl message file"),
             locale_name);
      free (folded);
      return nullptr;
    }
  return folded;
}

char *
tcl_msg_file_name (const char *directory, const char *folded)
{
  return xconcatenated_filename (directory, folded, ".msg");
}

void
write_tcl_string (FILE *stream, const char *s)
{
  const uint8_t *p = reinterpret_cast<const uint8_t *> (s);
  size_t n = strlen (s);
  putc ('"', stream);
  while (n > 0)
    {
      ucs4_t uc;
      int count = u8_mbtouc (&uc, p, n);
      // Tested first because the four-digit escape below reaches only U+FFFF; larger characters
      // are copied as their UTF-8 bytes.
      if (uc >= 0x10000)
        fwrite (p, 1, count, stream);
      else if (uc == '\n')
        fputs ("\\n", stream);
      else if (uc == '\r')
        fputs ("\\r", stream);
      else if (uc == '"' || uc == '$' || uc == '[' || uc == '\\' || uc == ']')
        {
          // An escaped dollar sign or bracket stays text; bare, it would start a variable or
          // command substitution when the script is evaluated.
          putc ('\\', stream);
          putc (int (uc), stream);
        }
      else if (uc < 0x20 || uc > 0x7E)
        fprintf (stream, "\\u%04x", unsigned (uc));
      else
        putc (int (uc), stream);
      p += count;
      n -= count;
    }
  putc ('"', stream);
}

void
write_msg (FILE *stream, message_list *mlp, const char *folded)
{
  for (size_t j = 0; j < mlp->nitems; j++)
    {
      const message *mp = mlp->item[j];
      // The header entry is stored in a variable and its msgid is not written; other entries are
      // registered under the locale.
      if (is_header (mp))
        fputs ("set ::msgcat::header ", stream);
      else
        {
          fprintf (stream, "::msgcat::mcset %s ", folded);
          write_tcl_string (stream, mp->msgid);
          putc (' ', stream);
        }
      write_tcl_string (stream, mp->msgstr);
      putc ('\n', stream);
    }
}

int
msgdomain_write_tcl (message_list *mlp, const char *canon_encoding,
                     const char *locale_name, const char *directory)
{
  // An empty catalog succeeds before the locale name is looked at, so even an unsuitable name goes
  // unreported.
  if (mlp->nitems == 0)
    return 0;

  for (size_t j = 0; j < mlp->nitems; j++)
    if (mlp->item[j]->msgctxt != nullptr)
      {
        multiline_error (xstrdup (""),
                         xstrdup (_("message catalog has context dependent translations\n"
                                    "but the Tcl message catalog format doesn't support contexts\n")));
        return 1;
      }
  for (size_t j = 0; j < mlp->nitems; j++)
    if (mlp->item[j]->msgid_plural != nullptr)
      {
        multiline_error (xstrdup (""),
                         xstrdup (_("message catalog has plural form translations\n"
                                    "but the Tcl message catalog format doesn't support plural handling\n")));
        return 1;
      }

  // Checked before the conversion and the opening, so a bad name returns with nothing to release.
  char *folded = tcl_folded_locale_name (locale_name);
  if (folded == nullptr)
    return 1;

  iconv_message_list (mlp, canon_encoding, po_charset_utf8, nullptr);

  char *file_name = tcl_msg_file_name (directory, folded);
  safe_output *out = safe_output_open (file_name);
  if (out == nullptr)
    {
      error (0, errno, _("error while opening \"%s\" for writing"), file_name);
      free (file_name);
      free (folded);
      return 1;
    }
  write_msg (out->fp, mlp, folded);
  // The script replaces the output only at this commit; a failure ends the program, so the strings
  // are freed only on success.
  if (safe_output_commit (out) != 0)
    error (EXIT_FAILURE, errno, _("error while writing \"%s\" file"), file_name);
  free (file_name);
  free (folded);
  return 0;
}
