/* Pieces shared by the format-string parsers: directive-position marks,
   the standard reasons, and the argument lists (numbered or named) that
   most languages reduce a string to, with their comparison.  Internal to
   the catalog library.  */
#ifndef VOX_CATALOG_FORMAT_COMMON_H
#define VOX_CATALOG_FORMAT_COMMON_H

#include "catalog/format.h"

#include <string>
#include <vector>

/* Marks FLAG at the byte P of a string starting at START (a mark at the
   terminating NUL goes on the last byte).  */
inline void
fdi_set (char *fdi, const char *start, const char *p, int flag)
{
  if (fdi == nullptr)
    return;
  if (*p == '\0' && p > start)
    p--;
  if (*p != '\0')
    fdi[p - start] |= flag;
}

/* Largest argument number a parser accepts; bigger numbers saturate to
   it (and are then refused), so that digit strings never overflow.  */
enum { FORMAT_ARG_MAX = 1000000 };

/* Reads decimal digits at P (advancing P), saturating at FORMAT_ARG_MAX + 1.  */
unsigned int format_parse_number (const char *&p);

/* Standard reasons (new strings).  */
char *invalid_unterminated_directive ();
char *invalid_conversion_specifier (unsigned int directive_number, char conv);
char *invalid_incompatible_arg_types (unsigned int arg_number);
char *invalid_argno_0 (unsigned int directive_number);
char *invalid_argno_too_large (unsigned int directive_number);
char *invalid_width_argno_0 (unsigned int directive_number);
char *invalid_precision_argno_0 (unsigned int directive_number);
char *invalid_mixes_numbered_unnumbered ();
char *invalid_ignored_argument (unsigned int referenced, unsigned int ignored);

/* An argument referenced by number (1-based) with a language-specific
   type code; 0 is no type.  */
struct numbered_arg
{
  unsigned int number;
  unsigned int type;
};

typedef std::vector<numbered_arg> numbered_args;

/* Combines two uses of one argument into *RESULT; false when they clash.
   None: the types must be equal.  */
typedef bool format_type_combine (unsigned int a, unsigned int b, unsigned int *result);

/* Sorts ARGS by number and merges repeated numbers; returns false and sets
   *CONFLICT when one number is used with clashing types.  */
bool numbered_args_merge (numbered_args &args, format_type_combine *combine, unsigned int *conflict);

/* With the arguments sorted and merged: 0 when they are 1..n without a
   gap, else the first missing number (and *REFERENCED a number beyond it).  */
unsigned int numbered_args_first_gap (const numbered_args &args, unsigned int *referenced);

/* Whether an argument of type MSGSTR_TYPE in a translation may stand for
   one of type MSGID_TYPE in the msgid.  None: equal types only.  */
typedef bool format_type_compatible (unsigned int msgid_type, unsigned int msgstr_type);

/* Compares sorted, merged lists: every argument of the translation must be
   in the msgid with a compatible type; with EQUALITY every argument of the
   msgid must be in the translation too.  Reports the first mismatch.  */
bool numbered_args_check (const numbered_args &msgid_args, const numbered_args &msgstr_args,
                          bool equality, format_type_compatible *compatible,
                          formatstring_error_logger_t *error_logger, void *error_logger_data,
                          const char *pretty_msgid, const char *pretty_msgstr);

/* An argument referenced by name.  */
struct named_arg
{
  std::string name;
  unsigned int type;
};

typedef std::vector<named_arg> named_args;

bool named_args_merge (named_args &args, format_type_combine *combine, std::string *conflict);

bool named_args_check (const named_args &msgid_args, const named_args &msgstr_args,
                       bool equality, format_type_compatible *compatible,
                       formatstring_error_logger_t *error_logger, void *error_logger_data,
                       const char *pretty_msgid, const char *pretty_msgstr);

/* A descriptor made of a directive count and numbered arguments, with the
   parser slots that work on it; used by the languages whose strings reduce
   to such a list.  */
struct numbered_descr
{
  unsigned int directives = 0;
  bool unlikely_intentional = false;
  numbered_args args;
};

void numbered_descr_free (void *descr);
int numbered_descr_get_number_of_directives (void *descr);
bool numbered_descr_is_unlikely_intentional (void *descr);
/* The check slot with equal types required.  */
bool numbered_descr_check (void *msgid_descr, void *msgstr_descr, bool equality,
                           formatstring_error_logger_t *error_logger, void *error_logger_data,
                           const char *pretty_msgid, const char *pretty_msgstr);

/* The same with names.  */
struct named_descr
{
  unsigned int directives = 0;
  named_args args;
};

void named_descr_free (void *descr);
int named_descr_get_number_of_directives (void *descr);
bool named_descr_check (void *msgid_descr, void *msgstr_descr, bool equality,
                        formatstring_error_logger_t *error_logger, void *error_logger_data,
                        const char *pretty_msgid, const char *pretty_msgstr);

#endif
