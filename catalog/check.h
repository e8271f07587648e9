/* Checks of a translated catalog: format strings of every language, plural
   forms against the header's Plural-Forms, leading and trailing newlines,
   the header's fields, X/Open compatibility and keyboard accelerators.
   Every diagnostic goes through po_xerror at the position of its entry.  */
#ifndef VOX_CATALOG_CHECK_H
#define VOX_CATALOG_CHECK_H

#include "catalog/format.h"
#include "catalog/message.h"

struct expression;

/* Counts of n from 0 to PLURAL_DISTRIBUTION_LIMIT examined.  */
enum { PLURAL_DISTRIBUTION_LIMIT = 1000 };

/* Which plural forms the plural expression reaches.  A form that only one
   count reaches (as "n == 1") may omit the count's directive.  A record
   cleared to zeros knows nothing, and every form is then checked
   strictly.  */
struct plural_distribution
{
  const expression *expr;       /* not owned; none when unknown */
  /* often[j] != 0: form j is reached for more than one n in
     0..PLURAL_DISTRIBUTION_LIMIT.  Allocated with xmalloc; may be freed
     with free.  */
  unsigned char *often;
  unsigned long often_length;
  /* How many n in [min, max] reach form j, counting no further than 2
     (and looking at PLURAL_DISTRIBUTION_LIMIT + 1 values at most).  */
  unsigned int (*histogram) (const plural_distribution *self, int min, int max,
                             unsigned long j);
};

/* Evaluates PLURAL_EXPR for n in 0..PLURAL_DISTRIBUTION_LIMIT; reports at
   HEADER (or none) a division by zero or a value not below NPLURALS.
   Returns the number of errors; when 0, *DISTRIBUTION is filled, else it
   is left alone.  */
int check_plural_eval (const expression *plural_expr, unsigned long nplurals,
                       const message *header, plural_distribution *distribution);

/* Compares the format directives of MSGID (or MSGID_PLURAL, when there is
   one) with every form of the translation, for format language I.  A
   msgid that is not a valid format string of the language is not checked.
   Returns the number of forms with a mismatch, each reported once
   through ERROR_LOGGER.  */
int check_msgid_msgstr_format_i (const char *msgid, const char *msgid_plural,
                                 const char *msgstr, size_t msgstr_len, size_t i,
                                 argument_range range, const plural_distribution *distribution,
                                 formatstring_error_logger_t *error_logger,
                                 void *error_logger_data = nullptr);

/* The same for each language whose flag in IS_FORMAT is possible.  */
int check_msgid_msgstr_format (const char *msgid, const char *msgid_plural,
                               const char *msgstr, size_t msgstr_len,
                               const format_status is_format[NFORMATS],
                               argument_range range, const plural_distribution *distribution,
                               formatstring_error_logger_t *error_logger,
                               void *error_logger_data = nullptr);

/* All checks of one message, reported at MSGID_POS; returns the number of
   errors.  The header is only subject to CHECK_HEADER.  */
int check_message (const message *mp, const filepos *msgid_pos,
                   int check_newlines, int check_format_strings,
                   const plural_distribution *distribution,
                   int check_header, int check_compatibility,
                   int check_accelerators, char accelerator_char);

/* The checks of a whole list (obsolete entries are skipped, and
   untranslated or fuzzy ones on request); with CHECK_FORMAT_STRINGS also
   the plural forms.  Returns the number of errors.  */
int check_message_list (message_list *mlp,
                        int ignore_untranslated_messages, int ignore_fuzzy_messages,
                        int check_newlines, int check_format_strings, int check_header,
                        int check_compatibility, int check_accelerators,
                        char accelerator_char);

#endif
