/* Reading desktop entry files.  The parser reads a file line by line and
   calls the handlers of a reader object for each group header, key-value
   pair, comment and other line, in file order; the compiler merges
   translations into such a file through it and the extractor collects the
   translatable values.  Also here: the table of translatable keys and the
   escaping of values.  */
#ifndef VOX_CATALOG_READ_DESKTOP_H
#define VOX_CATALOG_READ_DESKTOP_H

#include "catalog/message.h"
#include "support/hash.h"

#include <cstddef>
#include <cstdio>

struct desktop_reader;

/* The method table of a reader.  A subclass puts its own record size
   first; the handlers may be none (the line is then ignored).  */
struct desktop_reader_class
{
  /* The size of the reader record, subclass fields included.  */
  size_t size;
  /* Two slots the readers of this suite leave empty: called (when set)
     after allocation and before release.  */
  void (*constructor) (desktop_reader *reader);
  void (*destructor) (desktop_reader *reader);
  /* A group header line "[GROUP]".  */
  void (*handle_group) (desktop_reader *reader, const char *group);
  /* A line "KEY=VALUE" or "KEY[LOCALE]=VALUE" (LOCALE none for the
     former); VALUE is as in the file, escapes and all.  KEY_POS is the
     place of the line.  */
  void (*handle_pair) (desktop_reader *reader, filepos *key_pos,
                       const char *key, const char *locale, const char *value);
  /* A line starting with '#': the text after the '#'.  */
  void (*handle_comment) (desktop_reader *reader, const char *text);
  /* Any other line (blank lines among them), without its newline.  */
  void (*handle_text) (desktop_reader *reader, const char *text);
};

/* The reader record; subclasses extend it.  */
struct desktop_reader
{
  const desktop_reader_class *methods;
};

/* Allocates a reader of the class METHODS (zero-filled, constructor run).  */
desktop_reader *desktop_reader_alloc (const desktop_reader_class *methods);
/* Runs the destructor and frees the record.  */
void desktop_reader_free (desktop_reader *reader);

/* Reads FP to its end, calling the handlers of READER line by line.
   REAL_FILENAME names the file in diagnostics, LOGICAL_FILENAME goes into
   the key positions and the message about a NUL byte, which ends the
   program.  A line ends at a newline (a carriage return before it
   belongs to the line's text).  A read error ends the program.  */
void desktop_parse (desktop_reader *reader, FILE *fp, const char *real_filename,
                    const char *logical_filename);

/* A value as it stands in the file turned into the string it means: the
   escapes \s, \n, \t, \r and \\ are decoded.  In a list (IS_LIST), \; is
   kept as it is, since it tells a semicolon inside an element from the
   separator.  A new string.  */
char *desktop_unescape_string (const char *s, bool is_list);
/* The reverse: a string made ready to stand as a value.  A backslash, a
   newline, a tab and a carriage return are escaped, and a leading blank
   becomes \s; in a list, \; stays as it is.  A new string.  */
char *desktop_escape_string (const char *s, bool is_list);

/* The table of translatable keys maps a key name to its list flag (the
   value stored is none for a single string, non-none for a list).  */
void desktop_add_keyword (hash_table *keywords, const char *keyword, bool is_list);
/* Adds the standard translatable keys: Name, GenericName and Comment
   (single strings) and Keywords (a list).  */
void desktop_add_default_keywords (hash_table *keywords);
/* Whether KEY is in KEYWORDS; *IS_LIST receives its list flag.  */
bool desktop_keyword_lookup (const hash_table *keywords, const char *key, bool *is_list);

#endif
