/* The default catalog reader: files every entry, with the comments and
   flags that preceded it, into a catalog (msgdomain_list), reporting
   duplicates.  Tools derive from it to see entries while they are read,
   overriding slots and calling the default methods from their overrides.  */
#ifndef VOX_CATALOG_READ_CATALOG_H
#define VOX_CATALOG_READ_CATALOG_H

#include "catalog/dir-list.h"
#include "catalog/message.h"
#include "catalog/open-catalog.h"
#include "catalog/read-catalog-abstract.h"

#include <cstdio>

struct default_catalog_reader;

/* The table of the default reader: the base slots, then these three.  */
struct default_catalog_reader_class : catalog_reader_class
{
  /* A domain directive that was allowed; the name belongs to the callee.  */
  void (*set_domain) (default_catalog_reader *reader, char *name);
  /* Files an entry (the directive_message arguments, owned by the callee).  */
  void (*add_message) (default_catalog_reader *reader,
                       char *msgctxt,
                       char *msgid, filepos *msgid_pos,
                       char *msgid_plural,
                       char *msgstr, size_t msgstr_len, filepos *msgstr_pos,
                       char *prev_msgctxt, char *prev_msgid,
                       char *prev_msgid_plural,
                       bool force_fuzzy, bool obsolete);
  /* Called on a newly filed message, its pending comments and flags
     already attached; may be none.  */
  void (*frob_new_message) (default_catalog_reader *reader, message *mp,
                            const filepos *msgid_pos, const filepos *msgstr_pos);
};

struct default_catalog_reader : catalog_reader
{
  /* Whether translator comments, extracted comments and file positions
     are kept (flag comments are always parsed).  */
  bool keep_comments;
  /* Whether "domain" directives are accepted; if not, each is an error.  */
  bool domain_directives_allowed;
  /* Whether a second definition of an entry is filed too, silently.  */
  bool duplicates_allowed;
  /* Whether a second definition with the same translation is silently
     dropped (other duplicates are still errors).  */
  bool same_translation_duplicates_allowed;
  /* Whether the translation and the previous ids of each entry are stored
     in its message's own block too, as the ids always are
     (message_alloc_packed): for a tool that replaces them only through
     message_free_string.  */
  bool pack_translations;
  /* The file name for diagnostics.  */
  const char *file_name;
  /* The catalog being built, or none when the tool files entries itself
     (it then sets current_messages).  */
  msgdomain_list *target_catalog;
  /* The domain new entries go to, and its message list.  */
  const char *current_domain_name;
  message_list *current_messages;
  /* What the lines before the next entry said, attached to it.  */
  string_list *pending_comments;
  string_list *pending_comment_dot;
  size_t pending_filepos_count;
  filepos *pending_filepos;
  bool pending_fuzzy;
  format_status pending_format[NFORMATS];
  argument_range pending_range;
  wrap_status pending_wrap;
};

/* The default methods, each callable from an override.  */
void default_constructor (catalog_reader *reader);
void default_destructor (catalog_reader *reader);
void default_parse_brief (catalog_reader *reader);
void default_parse_debrief (catalog_reader *reader);
void default_directive_domain (catalog_reader *reader, char *name);
void default_directive_message (catalog_reader *reader,
                                char *msgctxt,
                                char *msgid, filepos *msgid_pos,
                                char *msgid_plural,
                                char *msgstr, size_t msgstr_len, filepos *msgstr_pos,
                                char *prev_msgctxt, char *prev_msgid,
                                char *prev_msgid_plural,
                                bool force_fuzzy, bool obsolete);
void default_comment (catalog_reader *reader, const char *s);
void default_comment_dot (catalog_reader *reader, const char *s);
void default_comment_filepos (catalog_reader *reader, const char *file_name,
                              size_t line_number);
void default_comment_special (catalog_reader *reader, const char *s);
void default_set_domain (default_catalog_reader *reader, char *name);
void default_add_message (default_catalog_reader *reader,
                          char *msgctxt,
                          char *msgid, filepos *msgid_pos,
                          char *msgid_plural,
                          char *msgstr, size_t msgstr_len, filepos *msgstr_pos,
                          char *prev_msgctxt, char *prev_msgid,
                          char *prev_msgid_plural,
                          bool force_fuzzy, bool obsolete);

/* Moves the pending comments and flags onto MP / forgets them.  */
void default_copy_comment_state (default_catalog_reader *reader, message *mp);
void default_reset_comment_state (default_catalog_reader *reader);

/* The table of the default reader itself.  */
extern const default_catalog_reader_class default_methods;

/* Allocates a reader of METHODS (size, constructor...).  */
default_catalog_reader *default_catalog_reader_alloc (const default_catalog_reader_class *methods);

/* Reads a whole catalog with the default reader: comments kept, domain
   directives allowed, duplicates refused, obsolete entries passed.
   Errors end the program (see catalog_reader_parse).  */
msgdomain_list *read_catalog_stream (FILE *fp, const char *real_filename,
                                     const char *logical_filename,
                                     catalog_input_format_ty syntax);
/* Opens FILENAME ("-" is standard input; relative names are searched
   along the directory list) and reads it; never returns none.  */
msgdomain_list *read_catalog_file (const char *filename, catalog_input_format_ty syntax);

#endif
