/* The catalog model: messages, message lists, text domains and whole
   catalogs.  Strings of a message are owned by it (allocated with
   xmalloc), but for the file name of its own position, which messages
   share; lists own their messages unless freed with keep_messages.  */
#ifndef VOX_CATALOG_MESSAGE_H
#define VOX_CATALOG_MESSAGE_H

#include "catalog/str-list.h"

#include <cstddef>
#include <cstdint>

/* A file name and a line number.  Line numbers are 1-based; (size_t)-1
   means the line is unknown.  */
struct filepos
{
  const char *file_name;
  size_t line_number;
};

/* The format-string languages, in index order (this order is part of the
   binary catalog's sysdep handling and of the extractor's tables).  */
enum format_type
{
  format_c,
  format_objc,
  format_sh,
  format_python,
  format_python_brace,
  format_lisp,
  format_quillisp,
  format_librep,
  format_scheme,
  format_smalltalk,
  format_java,
  format_csharp,
  format_awk,
  format_pascal,
  format_ycp,
  format_tcl,
  format_perl,
  format_perl_brace,
  format_php,
  format_korv_internal,
  format_plom_internal,
  format_qt,
  format_qt_plural,
  format_kde,
  format_boost,
  format_lua,
  format_javascript
};
enum { NFORMATS = 27 };

/* Names as in the "T-format" flag words, and the names shown to users.  */
extern const char *const format_language[NFORMATS];
extern const char *const format_language_pretty[NFORMATS];

/* One byte each: every message carries NFORMATS of them.  */
enum format_status : unsigned char
{
  undecided = 0,
  yes = 1,
  no = 2,
  yes_according_to_context = 3,
  possible = 4,
  impossible = 5
};

/* Whether a flag value says the string is a format string.  */
bool possible_format_p (format_status status);

/* The numeric range of a plural message's argument; min < 0 means unset.  */
struct argument_range
{
  int min;
  int max;
};
inline bool has_range_p (argument_range r) { return r.min >= 0 && r.max >= 0; }

enum wrap_status : unsigned char
{
  wrap_undecided = 0,
  wrap_yes = 1,
  wrap_no = 2
};

/* How the message's strings were broken into lines when it was read
   (catalog/layout.h).  */
struct message_layout;

struct message
{
  const char *msgctxt;          /* none: no context */
  const char *msgid;
  const char *msgid_plural;     /* none: singular */
  const char *msgstr;           /* plural forms separated by NUL bytes */
  size_t msgstr_len;            /* all bytes, the NULs included */
  filepos position;             /* where the entry was defined */
  string_list *translator_comments;
  string_list *comment_dot;     /* extracted comments */
  size_t filepos_count;
  filepos *filepos_list;
  bool fuzzy;
  format_status format_flags[NFORMATS];
  argument_range range;
  wrap_status wrap;
  bool obsolete;
  int mark;
  /* The bytes of the block that the record begins, with the strings
     stored in it (message_alloc_packed); 0 for a record of its own.  */
  uint32_t block_size;
  const char *previous_msgctxt;
  const char *previous_msgid;
  const char *previous_msgid_plural;
  message_layout *layout;       /* none: nothing to keep */
};

/* The header: no context and an empty msgid.  */
inline bool
is_header (const message *mp)
{
  return mp->msgctxt == nullptr && mp->msgid[0] == '\0';
}

/* Keeps the given strings (which must come from xmalloc).  The
   position's file name is not the message's own: messages share one copy
   of each name, which lives until the program ends.  */
message *message_alloc (const char *msgctxt, const char *msgid,
                        const char *msgid_plural, const char *msgstr,
                        size_t msgstr_len, const filepos *pp);

/* Which strings message_alloc_packed stores in the message's own block.  */
enum : unsigned
{
  pack_ids = 1,                 /* context, msgid and plural msgid */
  pack_translation = 2,         /* msgstr */
  pack_previous = 4             /* the previous ids */
};

/* A message as message_alloc makes it, also taking the previous ids,
   laid out for a catalog being read: the record is cut from large
   blocks shared with the other messages made so, and the strings that
   PACK names are copied behind it (their own blocks freed) unless they
   are long, so that an entry costs one block instead of one per string.
   The other strings are kept as given.  Code that replaces a string of a
   message frees the old one with message_free_string, which knows; the
   ids are packed by every reader, the translation and the previous ids
   only for a tool that says so (others free them directly).  */
message *message_alloc_packed (char *msgctxt, char *msgid, char *msgid_plural,
                               char *msgstr, size_t msgstr_len, const filepos *pp,
                               char *prev_msgctxt, char *prev_msgid,
                               char *prev_msgid_plural, unsigned pack);
/* Frees S, a string of MP that is being replaced or dropped, unless it is
   stored in MP's own block.  */
void message_free_string (const message *mp, const char *s);
void message_free (message *mp);
void message_comment_append (message *mp, const char *comment);
void message_comment_dot_append (message *mp, const char *comment);
/* Adds a file position unless it is already there.  */
void message_comment_filepos (message *mp, const char *name, size_t line);
/* Adds each of the N positions of LIST that MP does not have yet, in
   order; linear in the number of positions, however many there are.  */
void message_comment_filepos_list (message *mp, const filepos *list, size_t n);
/* The same, taking over the names of LIST (xmalloc'd) instead of copying
   them: those not kept are freed, and LIST is left without names.  */
void message_comment_filepos_list_take (message *mp, filepos *list, size_t n);
/* Puts the positions of MP in order: by file name (byte-wise), then by
   line, equal ones keeping their order.  */
void message_sort_filepos (message *mp);
/* A deep copy, the line layout included.  */
message *message_copy (const message *mp);

typedef bool message_predicate (const message *mp);

struct message_list_index;

struct message_list
{
  message **item;
  size_t nitems;
  size_t nitems_max;
  bool use_hashtable;
  message_list_index *index;    /* (context, msgid) -> message */
};

message_list *message_list_alloc (bool use_hashtable);
/* KEEP_MESSAGES 0 frees the messages too, 1 only the list.  */
void message_list_free (message_list *mlp, int keep_messages);
void message_list_append (message_list *mlp, message *mp);
/* Appends MP unless the list has a message with its context and msgid:
   returns that one (MP is then not appended), or none.  One search of the
   index where a search and an append would take two.  */
message *message_list_add_unique (message_list *mlp, message *mp);
void message_list_prepend (message_list *mlp, message *mp);
void message_list_insert_at (message_list *mlp, size_t n, message *mp);
void message_list_delete_nth (message_list *mlp, size_t n);
/* Keeps, in order, the messages for which PREDICATE holds; the others are
   removed from the list (not freed).  */
void message_list_remove_if_not (message_list *mlp, message_predicate *predicate);
/* Frees the search index of a list that is only walked from now on (the
   input of a writer); a search then goes through the list.  */
void message_list_drop_index (message_list *mlp);
/* Rebuilds the index after msgids or contexts were changed in place;
   returns true when that made two messages collide.  */
bool message_list_msgids_changed (message_list *mlp);
/* Exact match of context (none: no context) and msgid, or none.  */
message *message_list_search (message_list *mlp, const char *msgctxt, const char *msgid);

struct message_list_list
{
  message_list **item;
  size_t nitems;
  size_t nitems_max;
};

message_list_list *message_list_list_alloc ();
void message_list_list_free (message_list_list *mllp, int keep_level);
void message_list_list_append (message_list_list *mllp, message_list *mlp);
void message_list_list_append_list (message_list_list *mllp, message_list_list *mllp2);
/* The first exact match in list order, preferring a translated one.  */
message *message_list_list_search (message_list_list *mllp, const char *msgctxt, const char *msgid);

struct msgdomain
{
  const char *domain;           /* its own copy */
  message_list *messages;
};

/* A domain with a copy of the name DOMAIN and an empty list.  */
msgdomain *msgdomain_alloc (const char *domain, bool use_hashtable);
void msgdomain_free (msgdomain *mdp);

#define MESSAGE_DOMAIN_DEFAULT "messages"

struct msgdomain_list
{
  msgdomain **item;
  size_t nitems;
  size_t nitems_max;
  bool use_hashtable;
  const char *encoding;         /* canonical charset name, or none */
};

msgdomain_list *msgdomain_list_alloc (bool use_hashtable);
void msgdomain_list_append (msgdomain_list *mdlp, msgdomain *mdp);
void msgdomain_list_append_list (msgdomain_list *mdlp, msgdomain_list *mdlp2);
/* The message list of DOMAIN; created (appended, with a copy of the
   name) when CREATE is set, else none when absent.  */
message_list *msgdomain_list_sublist (msgdomain_list *mdlp, const char *domain, bool create);

/* The header message of a list, or none.  */
message *message_list_header (message_list *mlp);

#endif
