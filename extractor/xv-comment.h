/* Comments that scanners collect for the messages that follow them.  The
   current comment lines (`comment`) are what remember_a_message attaches;
   the savable comment is the reference-counted list being collected, of
   which every string token takes a reference, so that the comment that
   stood right before a call reaches its message even after the scanner
   has read further.  */
#ifndef VOX_EXTRACTOR_XV_COMMENT_H
#define VOX_EXTRACTOR_XV_COMMENT_H

#include "catalog/message.h"
#include "catalog/str-list.h"

#include <cstddef>

/* The current comment lines.  */
void xvoxlate_comment_add (const char *line);
/* Line N, or none past the end.  */
const char *xvoxlate_comment (size_t n);
void xvoxlate_comment_reset ();

struct comment_store;

/* A string list with a count of its holders.  The lists of the savable
   comment share their lines through a store (see savable_comment_add);
   others own their contents and have none.  */
struct shared_string_list
{
  size_t refcount;
  string_list contents;
  comment_store *store;
};

/* Raises the count of LIST (none stays none) and returns it.  */
shared_string_list *add_reference (shared_string_list *list);
/* Lowers the count; the last holder releases the lines and the list.  */
void drop_reference (shared_string_list *list);

/* The list being collected, or none.  */
extern shared_string_list *savable_comment;

/* Appends a copy of LINE (copy-on-write: lists held by tokens keep the
   lines they had; the new list shares the old lines instead of copying
   them, so that a comment collected while tokens keep taking references
   costs time and memory in proportion to its lines).  */
void savable_comment_add (const char *line);
/* Drops the collector's reference; savable_comment becomes none.  */
void savable_comment_reset ();
/* Makes the lines of LIST (or none) the current comment lines.  */
void savable_comment_to_xvoxlate_comment (const shared_string_list *list);
/* A new list (count 1) with the lines of LIST converted from the current
   source encoding (as comments at POS); none for none.  */
shared_string_list *savable_comment_convert_encoding (const shared_string_list *list,
                                                      const filepos *pos);

#endif
