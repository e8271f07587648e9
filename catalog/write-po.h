/* Pieces of the PO writer shared with the other syntaxes' writers.  */
#ifndef VOX_CATALOG_WRITE_PO_H
#define VOX_CATALOG_WRITE_PO_H

#include "catalog/message.h"

#include <cstdint>
#include <cstdio>
#include <string>

enum { PAGE_WIDTH_DEFAULT = 79 };

/* Buffered output onto a stream: put appends, flush writes what is
   pending, flush_if_full does so once much is pending (between entries,
   so that a writer may still take back what it appended to buf).  */
struct po_out
{
  FILE *fp = nullptr;
  std::string buf;
  void put (const char *s);
  void put (const char *s, size_t n);
  void flush ();
  void flush_if_full ();
};

/* Writes LINE_PREFIX NAME "VALUE" (VALUE_LEN bytes in CHARSET, a
   canonical name or none), wrapped unless WRAP is wrap_no or wrapping is
   off.  C_FORMAT keeps C format directives on one line.  When LAYOUT
   (none allowed) holds how VALUE was read in FIELD, and OBSOLETE is the
   state it was read in, VALUE keeps those lines if they fit.  */
void po_wrap (po_out &out, const char *line_prefix, const char *name,
              const char *value, size_t value_len, wrap_status wrap,
              const char *charset, bool c_format,
              const message_layout *layout, uint32_t field, bool obsolete);

void po_print_comment (po_out &out, const message *mp);
void po_print_comment_dot (po_out &out, const message *mp);
void po_print_comment_filepos (po_out &out, const message *mp, bool uniforum, size_t width);
void po_print_comment_flags (po_out &out, const message *mp, bool debug);

#endif
