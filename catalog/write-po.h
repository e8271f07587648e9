/* Pieces of the PO writer shared with the other syntaxes' writers.  */
#ifndef VOX_CATALOG_WRITE_PO_H
#define VOX_CATALOG_WRITE_PO_H

#include "catalog/message.h"
#include "support/ostream.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum { PAGE_WIDTH_DEFAULT = 79 };

/* Buffered output onto a stream: put appends, flush writes what is
   pending, flush_if_full does so once much is pending (between entries,
   so that a writer may still take back what it appended to buf).

   On a styled stream the spans of buf are recorded too, as class sets
   (catalog/catalog-style.h) starting and ending at offsets into buf, and
   handed to the stream with the text; spans whose classes the stream
   does not show are left out.  Marks are made once the text they cover is
   written for good (the mark functions find the parts in it), so taking
   back text never has to take back marks.  On any other stream nothing
   is marked.  */
struct po_out
{
  /* A span start (CLASSES) or end (CLASSES 0) before buf[OFFSET].  */
  struct span_event
  {
    size_t offset;
    uint64_t classes;
  };

  ostream *stream = nullptr;
  /* The classes whose spans the stream shows (0: none, nothing marked).  */
  uint64_t shown = 0;
  bool styled = false;          /* shown != 0 */
  std::string buf;
  std::vector<span_event> spans;        /* in the order of the text */

  po_out () = default;
  explicit po_out (ostream *s);
  void put (const char *s);
  void put (const char *s, size_t n);
  void flush ();
  void flush_if_full ();

  /* Whether spans of CLASSES are marked.  */
  bool shows (uint64_t classes) const { return (classes & shown) != 0; }
  /* Starts a span of CLASSES (which shows) at the end of buf.  */
  void begin_span (uint64_t classes) { spans.push_back ({ buf.size (), classes }); }
  /* Ends the innermost span before buf[OFFSET].  */
  void end_span_at (size_t offset) { spans.push_back ({ offset, 0 }); }
  /* Marks each line written since FROM (its newline left out) as a span
     of CLASSES; returns the offset after them.  */
  size_t mark_lines (size_t from, uint64_t classes)
  {
    if (from < buf.size () && shows (classes))
      mark_each_line (from, classes);
    return buf.size ();
  }

private:
  void mark_each_line (size_t from, uint64_t classes);
};

/* The marks inside one string as a writer writes it, character by
   character: escape sequences, and format directives after the marks
   FDI (FMTDIR_* bits per byte of the string, none when empty) that
   catalog_format_marks gives.  Only for a styled po_out.  */
class po_string_marks
{
public:
  po_string_marks (po_out &out, const std::vector<char> &fdi);
  /* The bytes [VFROM, VTO) of the string were written as buf[FROM, TO),
     as an escape sequence when ESCAPE.  */
  void character (size_t from, size_t to, size_t vfrom, size_t vto, bool escape);
  /* The written text of the string breaks before buf[AT] (its line ends
     there); a directive running on is marked again on the next line.  */
  void pause (size_t at);
  /* How many of the bytes from VFROM on (at most N) of the string, when
     written as themselves, need no mark: none while a directive runs on,
     else those before the next directive.  */
  size_t plain_run (size_t vfrom, size_t n) const
  {
    if (in_directive)
      return 0;
    size_t k = vfrom, stop = vfrom + n < fdi.size () ? vfrom + n : fdi.size ();
    while (k < stop && fdi[k] == 0)
      k++;
    return k < stop ? k - vfrom : n;
  }

private:
  po_out &out;
  const std::vector<char> &fdi;
  bool escapes_shown;
  bool directives_shown;
  bool in_directive = false;
  bool directive_open = false;
  uint64_t directive_class = 0;
  /* The span starts of the directive, one per line it runs over.  */
  std::vector<size_t> directive_starts;
};

/* The spans around one string S that a writer of another syntax writes
   itself: one of FIELD and one of the string, both opened here at the end
   of buf, and the marks inside it (the directives of S as a format string
   of FORMAT, none: of no language; a translation when TRANSLATED).  close
   ends both spans at the end of buf.  */
struct po_string_spans
{
  po_out &out;
  std::vector<char> fdi;
  po_string_marks marks;
  bool field_shown;
  bool string_shown;

  po_string_spans (po_out &out, std::string_view s, uint64_t field,
                   const struct formatstring_parser *format, bool translated);
  void close ();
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

/* Marks the lines of one string written by po_wrap since FROM: a span
   of CLASSES (none when 0) over them, the keyword, each quoted string,
   the escape sequences in it and, when FORMAT (catalog_format_parser) is
   given, the format directives (valid or not) of VALUE (VALUE_LEN bytes,
   a translation when TRANSLATED).  Only for a styled po_out.  */
void po_mark_string (po_out &out, size_t from, const char *line_prefix, const char *name,
                     uint64_t classes, const char *charset,
                     const struct formatstring_parser *format, const char *value,
                     size_t value_len, bool translated);

void po_print_comment (po_out &out, const message *mp);
void po_print_comment_dot (po_out &out, const message *mp);
void po_print_comment_filepos (po_out &out, const message *mp, bool uniforum, size_t width);
void po_print_comment_flags (po_out &out, const message *mp, bool debug);

#endif
