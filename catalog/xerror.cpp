/* Default diagnostic output: "FILE:LINE:COL: [warning: ]TEXT", without the
   program-name prefix when a place is known.  */
#include "catalog/xerror.h"
#include "support/error.h"
#include "support/nls.h"
#include "support/progname.h"
#include "support/xalloc.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>

// Prints diagnostics on standard error and counts the errors among them. Both hooks start out at
// the text-mode functions: textmode_xerror2 calls textmode_xerror once per place, and that one
// either prints a single line itself or hands copies to multiline_warning or multiline_error,
// which share multiline_print. Two globals carry state: multiline_indent, set by a call with a
// prefix and used by a later call without one, and error_with_progname, switched off while a
// diagnostic with a file name is printed.
po_xerror_fn *po_xerror = textmode_xerror;
po_xerror2_fn *po_xerror2 = textmode_xerror2;

/* Display width of a prefix, for the indentation of continuation lines.  */
static size_t
display_width (const char *s)
{
  size_t width = 0;
  mbstate_t state {};
  const char *end = s + strlen (s);
  while (s < end)
    {
      wchar_t wc;
      size_t n = mbrtowc (&wc, s, end - s, &state);
      // Bytes that are invalid or cut short count as one column each, and the conversion state is
      // reset, so a file name in another encoding still gives an indent.
      if (n == (size_t) -1 || n == (size_t) -2)
        {
          width++, s++;
          state = mbstate_t {};
          continue;
        }
      if (n == 0)
        break;
      int w = wcwidth (wc);
      width += w > 0 ? w : 0;
      s += n;
    }
  return width;
}

// Kept from the last call that had a prefix, so that a call without one lines up under it. The
// program name "prog" and the prefix "a.po:3: " give 6 + 8 = 14 columns.
static size_t multiline_indent;

static void
multiline_print (char *prefix, char *message)
{
  fflush (stdout);
  if (prefix != nullptr)
    {
      multiline_indent = 0;
      if (error_with_progname)
        {
          fprintf (stderr, "%s: ", program_name);
          multiline_indent = strlen (program_name) + 2;
        }
      fputs (prefix, stderr);
      multiline_indent += display_width (prefix);
      free (prefix);
    }
  else
    for (size_t i = 0; i < multiline_indent; i++)
      putc (' ', stderr);
  /* Lines after the first are indented under it.  */
  const char *p = message;
  for (;;)
    {
      const char *nl = strchr (p, '\n');
      // A newline that ends the text gets no indent after it. None is added either, so the text
      // has to bring its own.
      if (nl == nullptr || nl[1] == '\0')
        {
          fputs (p, stderr);
          break;
        }
      fwrite (p, 1, nl + 1 - p, stderr);
      p = nl + 1;
      for (size_t i = 0; i < multiline_indent; i++)
        putc (' ', stderr);
    }
  free (message);
  fflush (stderr);
}

void
multiline_warning (char *prefix, char *message)
{
  multiline_print (prefix, message);
}

void
multiline_error (char *prefix, char *message)
{
  // A null prefix continues an error that was already counted.
  if (prefix != nullptr)
    ++rpl_error_message_count;
  multiline_print (prefix, message);
}

static char *
position_prefix (const char *filename, size_t lineno, size_t column)
{
  // The caller frees the result, hence an allocated empty string here. An unknown line leaves out
  // the column as well.
  if (filename == nullptr)
    return xstrdup ("");
  if (lineno == (size_t) -1)
    return xasprintf ("%s: ", filename);
  if (column == (size_t) -1)
    return xasprintf ("%s:%zu: ", filename, lineno);
  return xasprintf ("%s:%zu:%zu: ", filename, lineno, column);
}

void
textmode_xerror (int severity, const message *, const char *filename,
                 size_t lineno, size_t column, int multiline_p,
                 const char *message_text)
{
  char *place = position_prefix (filename, lineno, column);
  const char *warning = severity == PO_SEVERITY_WARNING ? _("warning: ") : "";
  bool saved = error_with_progname;
  // The place starts the line instead of the program name. multiline_print reads this flag too, so
  // it stays off until both branches are done.
  if (filename != nullptr)
    error_with_progname = false;
  if (multiline_p)
    {
      char *prefix = xasprintf ("%s%s", place, warning);
      // The callee frees both arguments, so the text is passed as a copy.
      if (severity == PO_SEVERITY_WARNING)
        multiline_warning (prefix, xstrdup (message_text));
      else
        multiline_error (prefix, xstrdup (message_text));
    }
  else
    {
      fflush (stdout);
      if (error_with_progname)
        fprintf (stderr, "%s: ", program_name);
      fprintf (stderr, "%s%s%s\n", place, warning, message_text);
      fflush (stderr);
      if (severity != PO_SEVERITY_WARNING)
        ++rpl_error_message_count;
    }
  error_with_progname = saved;
  free (place);
  if (severity == PO_SEVERITY_FATAL_ERROR)
    exit (1);
}

void
textmode_xerror2 (int severity,
                  const message *mp1, const char *filename1, size_t lineno1,
                  size_t column1, int multiline_p1, const char *message_text1,
                  const message *mp2, const char *filename2, size_t lineno2,
                  size_t column2, int multiline_p2, const char *message_text2)
{
  // Passed on as fatal, the severity would end the program in the first call, before the second
  // place is printed.
  int first = severity == PO_SEVERITY_FATAL_ERROR ? PO_SEVERITY_ERROR : severity;
  textmode_xerror (first, mp1, filename1, lineno1, column1, multiline_p1, message_text1);
  /* The second place continues the same diagnostic: not counted again.  */
  unsigned int count = rpl_error_message_count;
  textmode_xerror (first, mp2, filename2, lineno2, column2, multiline_p2, message_text2);
  rpl_error_message_count = count;
  if (severity == PO_SEVERITY_FATAL_ERROR)
    exit (1);
}

void
silent_xerror (int, const message *, const char *, size_t, size_t, int, const char *)
{
}

void
silent_xerror2 (int, const message *, const char *, size_t, size_t, int, const char *,
                const message *, const char *, size_t, size_t, int, const char *)
{
}
