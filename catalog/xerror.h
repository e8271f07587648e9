/* Diagnostics about catalog entries.  The library reports through the
   po_xerror hooks, which a caller can swap (for instance for a silent
   sink); the default hooks print on standard error.  */
#ifndef VOX_CATALOG_XERROR_H
#define VOX_CATALOG_XERROR_H

#include <cstddef>

struct message;

enum
{
  PO_SEVERITY_WARNING = 0,
  PO_SEVERITY_ERROR = 1,
  PO_SEVERITY_FATAL_ERROR = 2
};

/* A diagnostic about MESSAGE (or none) at FILENAME:LINENO:COLUMN (none and
   (size_t)-1 when unknown).  MULTILINE_P tells that MESSAGE_TEXT may hold
   several lines.  A fatal error ends the program with status 1.  */
typedef void po_xerror_fn (int severity, const message *mp,
                           const char *filename, size_t lineno, size_t column,
                           int multiline_p, const char *message_text);
/* The same for a diagnostic that involves two places.  */
typedef void po_xerror2_fn (int severity,
                            const message *mp1, const char *filename1, size_t lineno1,
                            size_t column1, int multiline_p1, const char *message_text1,
                            const message *mp2, const char *filename2, size_t lineno2,
                            size_t column2, int multiline_p2, const char *message_text2);

extern po_xerror_fn *po_xerror;
extern po_xerror2_fn *po_xerror2;

/* The default hooks.  */
po_xerror_fn textmode_xerror;
po_xerror2_fn textmode_xerror2;

/* Prints nothing.  */
po_xerror_fn silent_xerror;
po_xerror2_fn silent_xerror2;

/* Multi-line diagnostics: PREFIX (a new diagnostic; none continues the
   previous one) and a text of one or more lines, every line after the
   first indented under the first.  Both are freed.  multiline_error
   counts one error in rpl_error_message_count.  */
void multiline_warning (char *prefix, char *message);
void multiline_error (char *prefix, char *message);

#endif
