/* The line layout of a message as it was read: where each of its strings
   was broken into quoted segments, and how its file positions were
   spread over "#:" lines.  The writer writes a string (or the positions)
   that is still the same in the same field the way it was found, as long
   as its lines fit the page, so that a file comes back as it was whatever
   rules broke its lines.

   A layout is one compact block of bytes per message, none when every
   string was a single segment without an inner newline and all
   positions were on one line (the writer's own result then).  It holds,
   for each field laid out, a record: the field, flags, a hash of the
   text and the lengths of the segments (or the number of positions per
   line); never the text itself.  The hash and the lengths tell whether
   the field's text is still the one read, so a field that a tool changed
   is wrapped anew (but for those of its lines, broken when read, that
   are still the same: their hashes are kept too), and a message assembled from the fields of
   others (a merge) can take their records as they are.  */
#ifndef VOX_CATALOG_LAYOUT_H
#define VOX_CATALOG_LAYOUT_H

#include "catalog/message.h"

#include <cstddef>
#include <cstdint>
#include <vector>

/* The fields a record describes; the forms of a translation follow
   layout_msgstr (form N is layout_msgstr + N).  */
enum : uint32_t
{
  layout_msgctxt,
  layout_msgid,
  layout_msgid_plural,
  layout_prev_msgctxt,
  layout_prev_msgid,
  layout_prev_msgid_plural,
  layout_filepos,
  layout_msgstr
};

/* What a record says about the lines beyond their breaks: the writing
   style they were made in, which must still hold for them to be kept.  */
enum : unsigned
{
  layout_was_obsolete = 1,      /* "#~ " lines */
  layout_was_indented = 2,      /* continuation lines indented */
  layout_had_escaped = 4,       /* non-ASCII bytes written as escapes */
  layout_had_raw = 8,           /* non-ASCII bytes written as they are */
  layout_has_pieces = 16        /* the record lists its broken lines' hashes */
};

/* A line of a string (its text up to and with a "\n", or up to its end)
   that was broken over several segments: the first of them, how many,
   and the hash of the line's text.  A string that changed elsewhere
   keeps the breaks of such a line while the line is the same.  */
struct layout_piece
{
  uint32_t first;
  uint32_t count;
  uint32_t hash;
};

/* A record as found: its flags and the segment lengths (positions per
   line for layout_filepos).  */
struct layout_view
{
  unsigned flags = 0;
  std::vector<uint32_t> lengths;
  std::vector<layout_piece> pieces;
};

/* The hash that records keep of a string, and of a list of positions.  */
uint32_t layout_hash (const char *s, size_t n);
uint32_t layout_filepos_hash (const filepos *list, size_t n);

/* The record of FIELD in LAYOUT (none allowed) that describes the N bytes
   at TEXT, into VIEW; false when there is none or the text is not the
   one it was made for.  */
bool layout_find (const message_layout *layout, uint32_t field, const char *text, size_t n,
                  layout_view &view);
/* The record of FIELD in LAYOUT (none allowed) whatever text it was made
   for, into VIEW; false when there is none.  */
bool layout_find_any (const message_layout *layout, uint32_t field, layout_view &view);
/* The same for the positions of a message.  */
bool layout_find_filepos (const message_layout *layout, const filepos *list, size_t n,
                          layout_view &view);

/* Collects the records of one message.  */
struct layout_builder
{
  std::vector<unsigned char> bytes;

  void clear () { bytes.clear (); }
  bool empty () const { return bytes.empty (); }
  /* A record of FIELD: FLAGS, the text's HASH and N lengths.  */
  void add (uint32_t field, unsigned flags, uint32_t hash, const uint32_t *lengths, size_t n);
  /* A record of the string FIELD, the N bytes at TEXT broken into COUNT
     segments of LENGTHS: with the hashes of those of its lines that
     were broken, when it has several lines.  */
  void add_string (uint32_t field, unsigned flags, const char *text, size_t n,
                   const uint32_t *lengths, size_t count);
  /* Takes over the record of FROM_FIELD in LAYOUT (if any) as TO_FIELD.  */
  void take (const message_layout *layout, uint32_t from_field, uint32_t to_field);
  /* The block of the records added (xmalloc'd), or none when there are
     none; the builder is empty afterwards.  */
  message_layout *finish ();
};

message_layout *layout_copy (const message_layout *layout);
void layout_free (message_layout *layout);

/* The layout the reader gathers for the entry it is parsing: the string
   records made by the PO parser; a reader that files the entry adds the
   positions' record and takes the block with finish.  */
extern layout_builder entry_layout;

#endif
