/* The printf directive grammar shared by the C family and the scripting
   languages that copied it: "%" [N "$"] flags [width] ["." precision]
   then a language-specific tail (length modifiers and conversion).  Each
   language describes its variant in a printf_dialect.  Internal to the
   catalog library.  */
#ifndef VOX_CATALOG_FORMAT_PRINTF_H
#define VOX_CATALOG_FORMAT_PRINTF_H

#include "catalog/format-common.h"

/* Argument type codes of the printf languages: a base kind, a signedness
   bit and a size code.  */
enum
{
  FAT_INTEGER = 1,
  FAT_DOUBLE = 2,
  FAT_CHAR = 3,
  FAT_STRING = 4,
  FAT_POINTER = 5,
  FAT_COUNT_POINTER = 6,
  FAT_OBJC_OBJECT = 7,
  FAT_ANY = 8,
  FAT_BASE_MASK = 15,
  FAT_UNSIGNED = 16,
  FAT_SIZE_SHIFT = 5
};

inline unsigned int fat_size (unsigned int code) { return code << FAT_SIZE_SHIFT; }

/* State of one parse, visible to the dialect's tail reader.  */
struct printf_state
{
  bool translated;
  unsigned int directive_number;   /* 1-based, of the directive being read */
  const char *format_start;
  const char *directive_start;     /* its '%' */
  std::vector<interval> *sysdep;   /* none unless system-dependent parts are wanted */
};

struct printf_dialect
{
  const char *flags;            /* flag characters */
  const char *translated_flags; /* further flags accepted in translations, or none */
  bool numbered;                /* "N$" argument numbers */
  bool star;                    /* "*" width and precision */
  bool star_numbered;           /* "*N$" */
  bool quote_pad;               /* "'c": padding character c (PHP) */
  unsigned int max_digits;      /* of a width or precision; 0: any */
  /* Reads the rest of the directive from P (length modifiers and the
     conversion), leaving P after it.  Sets *TYPE (0: the directive takes
     no argument).  On error returns false with *REASON set and P at the
     offending byte.  */
  bool (*tail) (const char *&p, printf_state &st, unsigned int *type, char **reason);
};

/* Parses STRING in DIALECT.  SYSDEP (or none) receives the intervals of
   system-dependent parts (for C).  */
numbered_descr *printf_parse (const printf_dialect &dialect, const char *string,
                              bool translated, char *fdi, char **invalid_reason,
                              std::vector<interval> *sysdep);

/* A tail reader for languages whose directives end in optional length
   modifiers (any of MODIFIERS, repeated, which change nothing about the
   type) and one conversion: CONVERSIONS lists the conversion characters,
   TYPES the type code of each (0 for one that takes no argument).  */
bool printf_table_tail (const char *&p, printf_state &st, unsigned int *type, char **reason,
                        const char *modifiers, const char *conversions, const unsigned char *types);

#endif
