/* Format strings: one parser per format-string language, and the
   comparison of a msgid's directives with those of a translation.

   A parser takes any byte string.  It either returns a descriptor of the
   string's directives, or none together with a reason (a translated
   sentence the caller frees) telling why the string is not a valid format
   string of its language.  Parsers never read past the terminating NUL and
   bound their nesting.  */
#ifndef VOX_CATALOG_FORMAT_H
#define VOX_CATALOG_FORMAT_H

#include "catalog/message.h"

#include <cstddef>

/* Bits of the directive-position output: one byte per byte of the parsed
   string, marking where each directive starts and ends and where the
   parser found an error.  */
enum
{
  FMTDIR_START = 1,
  FMTDIR_END = 2,
  FMTDIR_ERROR = 4
};

/* Receives one diagnostic of a comparison, printf-style.  */
typedef void formatstring_error_logger_t (void *data, const char *format, ...)
  __attribute__ ((format (printf, 2, 3)));

struct formatstring_parser
{
  /* Parses STRING; TRANSLATED tells that it is a translation (some
     languages accept more there).  FDI, when not none, has strlen (STRING)
     bytes, zero on entry, that receive FMTDIR_* bits.  Returns the
     descriptor, or none with *INVALID_REASON set.  */
  void *(*parse) (const char *string, bool translated, char *fdi, char **invalid_reason);
  void (*free) (void *descr);
  /* Directives of the string, not counting escapes such as %%.  */
  int (*get_number_of_directives) (void *descr);
  /* Whether directives found in an untranslated string were probably not
     meant as such (for instance "50% of"); none when the language has no
     such test.  */
  bool (*is_unlikely_intentional) (void *descr);
  /* Compares the directives of a msgid and of its translation.  With
     EQUALITY the translation must use exactly the msgid's arguments;
     without it, it may leave some out.  Reports the first mismatch through
     ERROR_LOGGER (when not none) and returns true when there was one.  */
  bool (*check) (void *msgid_descr, void *msgstr_descr, bool equality,
                 formatstring_error_logger_t *error_logger, void *error_logger_data,
                 const char *pretty_msgid, const char *pretty_msgstr);
};

/* The parsers, indexed by format_type.  */
extern formatstring_parser *const formatstring_parsers[NFORMATS];

extern formatstring_parser formatstring_c;
extern formatstring_parser formatstring_objc;
extern formatstring_parser formatstring_sh;
extern formatstring_parser formatstring_python;
extern formatstring_parser formatstring_python_brace;
extern formatstring_parser formatstring_lisp;
extern formatstring_parser formatstring_quillisp;
extern formatstring_parser formatstring_librep;
extern formatstring_parser formatstring_scheme;
extern formatstring_parser formatstring_smalltalk;
extern formatstring_parser formatstring_java;
extern formatstring_parser formatstring_csharp;
extern formatstring_parser formatstring_awk;
extern formatstring_parser formatstring_pascal;
extern formatstring_parser formatstring_ycp;
extern formatstring_parser formatstring_tcl;
extern formatstring_parser formatstring_perl;
extern formatstring_parser formatstring_perl_brace;
extern formatstring_parser formatstring_php;
extern formatstring_parser formatstring_korv_internal;
extern formatstring_parser formatstring_plom_internal;
extern formatstring_parser formatstring_qt;
extern formatstring_parser formatstring_qt_plural;
extern formatstring_parser formatstring_kde;
extern formatstring_parser formatstring_boost;
extern formatstring_parser formatstring_lua;
extern formatstring_parser formatstring_javascript;

/* A byte range [startpos, endpos) of a string.  */
struct interval
{
  size_t startpos;
  size_t endpos;
};

/* The system-dependent parts of STRING as a C (or Objective C) format
   string: the <PRI...> macro segments and, in translations, the I flag.
   On success *INTERVALSP is a new array (free with free; none when there
   is no such part) of *LENGTHP intervals in increasing order.  A string
   that is not a valid C format string gives no intervals.  */
void get_sysdep_c_format_directives (const char *string, bool translated,
                                     interval **intervalsp, size_t *lengthp);

/* The number of unnamed arguments of STRING as a Python format string
   (0 when it is not one, or uses named arguments).  */
unsigned int get_python_format_unnamed_arg_count (const char *string);

#endif
