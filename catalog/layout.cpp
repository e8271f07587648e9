/* Line layouts of messages.  A block is a varint byte count followed by
   the records, each: varint field, flags byte, 4-byte hash (little
   endian), varint count, count varints; with layout_has_pieces then a
   varint number of pieces, each a varint first segment, a varint count
   and a 4-byte hash.  Varints are 7 bits per byte,
   low first, the high bit set on all bytes but the last; segment lengths
   below 128 bytes, the common case, take one byte.  */
#include "catalog/layout.h"
#include "support/xalloc.h"

#include <cstdlib>
#include <cstring>

layout_builder entry_layout;

namespace {

void
put_varint (std::vector<unsigned char> &out, uint64_t v)
{
  while (v >= 0x80)
    {
      out.push_back ((unsigned char) (v | 0x80));
      v >>= 7;
    }
  out.push_back ((unsigned char) v);
}

/* Reads a varint at P (before END); false at a truncated one, which a
   block made here never has.  */
bool
get_varint (const unsigned char *&p, const unsigned char *end, uint64_t &v)
{
  v = 0;
  for (int shift = 0; p < end && shift < 64; shift += 7)
    {
      unsigned char b = *p++;
      v |= (uint64_t) (b & 0x7F) << shift;
      if (!(b & 0x80))
        return true;
    }
  return false;
}

/* The records of a block, one after the other.  */
struct record_cursor
{
  const unsigned char *p = nullptr;
  const unsigned char *end = nullptr;

  explicit record_cursor (const message_layout *layout)
  {
    if (layout == nullptr)
      return;
    const unsigned char *q = reinterpret_cast<const unsigned char *> (layout);
    uint64_t size;
    get_varint (q, q + 10, size);
    p = q;
    end = q + size;
  }

  /* The next record: its field, where it starts and where it ends.  */
  bool next (uint32_t &field, const unsigned char *&start, const unsigned char *&stop)
  {
    if (p == nullptr || p >= end)
      return false;
    start = p;
    uint64_t f, n, len;
    if (!get_varint (p, end, f) || end - p < 5)
      return false;
    unsigned flags = p[0];
    p += 5;
    if (!get_varint (p, end, n))
      return false;
    for (uint64_t i = 0; i < n; i++)
      if (!get_varint (p, end, len))
        return false;
    if (flags & layout_has_pieces)
      {
        if (!get_varint (p, end, n))
          return false;
        for (uint64_t i = 0; i < n; i++)
          {
            if (!get_varint (p, end, len) || !get_varint (p, end, len) || end - p < 4)
              return false;
            p += 4;
          }
      }
    field = (uint32_t) f;
    stop = p;
    return true;
  }
};

/* Decodes the record at P into VIEW; returns its hash.  */
uint32_t
decode_record (const unsigned char *p, const unsigned char *end, layout_view &view)
{
  uint64_t v;
  get_varint (p, end, v);
  view.flags = p[0];
  uint32_t hash = p[1] | (p[2] << 8) | (p[3] << 16) | ((uint32_t) p[4] << 24);
  p += 5;
  get_varint (p, end, v);
  view.lengths.clear ();
  for (uint64_t i = 0; i < v; i++)
    {
      uint64_t len;
      get_varint (p, end, len);
      view.lengths.push_back ((uint32_t) len);
    }
  view.pieces.clear ();
  if (view.flags & layout_has_pieces)
    {
      get_varint (p, end, v);
      for (uint64_t i = 0; i < v; i++)
        {
          uint64_t first, count;
          get_varint (p, end, first);
          get_varint (p, end, count);
          uint32_t h = p[0] | (p[1] << 8) | (p[2] << 16) | ((uint32_t) p[3] << 24);
          p += 4;
          view.pieces.push_back ({ (uint32_t) first, (uint32_t) count, h });
        }
    }
  return hash;
}

bool
find_record (const message_layout *layout, uint32_t field, layout_view &view, uint32_t &hash)
{
  record_cursor c (layout);
  uint32_t f;
  const unsigned char *start, *stop;
  while (c.next (f, start, stop))
    if (f == field)
      {
        hash = decode_record (start, stop, view);
        return true;
      }
  return false;
}

/* FNV-1a.  */
const uint32_t fnv_basis = 2166136261u;

inline uint32_t
fnv_add (uint32_t h, unsigned char byte)
{
  return (h ^ byte) * 16777619u;
}

} // namespace

uint32_t
layout_hash (const char *s, size_t n)
{
  uint32_t h = fnv_basis;
  for (size_t i = 0; i < n; i++)
    h = fnv_add (h, (unsigned char) s[i]);
  return h;
}

uint32_t
layout_filepos_hash (const filepos *list, size_t n)
{
  uint32_t h = fnv_basis;
  for (size_t j = 0; j < n; j++)
    {
      for (const char *p = list[j].file_name; *p; p++)
        h = fnv_add (h, (unsigned char) *p);
      uint64_t line = list[j].line_number;
      for (int i = 0; i < 9; i++, line >>= 8)
        h = fnv_add (h, (unsigned char) line);
    }
  return h;
}

bool
layout_find (const message_layout *layout, uint32_t field, const char *text, size_t n,
             layout_view &view)
{
  uint32_t hash;
  if (layout == nullptr || !find_record (layout, field, view, hash))
    return false;
  size_t total = 0;
  for (uint32_t len : view.lengths)
    total += len;
  return total == n && hash == layout_hash (text, n);
}

bool
layout_find_any (const message_layout *layout, uint32_t field, layout_view &view)
{
  uint32_t hash;
  return layout != nullptr && find_record (layout, field, view, hash);
}

bool
layout_find_filepos (const message_layout *layout, const filepos *list, size_t n,
                     layout_view &view)
{
  uint32_t hash;
  if (layout == nullptr || !find_record (layout, layout_filepos, view, hash))
    return false;
  size_t total = 0;
  for (uint32_t count : view.lengths)
    total += count;
  return total == n && hash == layout_filepos_hash (list, n);
}

void
layout_builder::add (uint32_t field, unsigned flags, uint32_t hash, const uint32_t *lengths,
                     size_t n)
{
  put_varint (bytes, field);
  bytes.push_back ((unsigned char) flags);
  for (int i = 0; i < 4; i++)
    bytes.push_back ((unsigned char) (hash >> (8 * i)));
  put_varint (bytes, n);
  for (size_t i = 0; i < n; i++)
    put_varint (bytes, lengths[i]);
}

void
layout_builder::add_string (uint32_t field, unsigned flags, const char *text, size_t n,
                            const uint32_t *lengths, size_t count)
{
  /* The lines that begin and end at segment boundaries and span more
     than one segment; not the first line when it began on the keyword's
     line (an empty first segment stands for the keyword's line).  */
  std::vector<layout_piece> pieces;
  size_t pos = 0, first = 0, piece_start = 0;
  bool lines = n > 1 && memchr (text, '\n', n - 1) != nullptr;
  bool keyword_line = count > 0 && lengths[0] > 0;
  if (count > 0 && lengths[0] == 0)
    first = 1;
  for (size_t k = first; lines && k < count; k++)
    {
      const char *seg = text + pos;
      size_t len = lengths[k];
      pos += len;
      const char *nl = len > 0 ? static_cast<const char *> (memchr (seg, '\n', len)) : nullptr;
      bool ends_line = pos == n || (len > 0 && text[pos - 1] == '\n');
      if (nl != nullptr && nl != text + pos - 1)
        {
          /* A line ends inside the segment: no line around it is kept.  */
          first = k + 1;
          piece_start = pos;
          keyword_line = false;
          continue;
        }
      if (!ends_line)
        continue;
      if (k > first && !keyword_line)
        pieces.push_back ({ (uint32_t) first, (uint32_t) (k + 1 - first),
                            layout_hash (text + piece_start, pos - piece_start) });
      first = k + 1;
      piece_start = pos;
      keyword_line = false;
    }
  add (field, pieces.empty () ? flags : flags | layout_has_pieces, layout_hash (text, n),
       lengths, count);
  if (!pieces.empty ())
    {
      put_varint (bytes, pieces.size ());
      for (const layout_piece &p : pieces)
        {
          put_varint (bytes, p.first);
          put_varint (bytes, p.count);
          for (int i = 0; i < 4; i++)
            bytes.push_back ((unsigned char) (p.hash >> (8 * i)));
        }
    }
}

void
layout_builder::take (const message_layout *layout, uint32_t from_field, uint32_t to_field)
{
  record_cursor c (layout);
  uint32_t f;
  const unsigned char *start, *stop;
  while (c.next (f, start, stop))
    if (f == from_field)
      {
        /* The record with its field number replaced.  */
        const unsigned char *p = start;
        uint64_t old;
        get_varint (p, stop, old);
        put_varint (bytes, to_field);
        bytes.insert (bytes.end (), p, stop);
        return;
      }
}

message_layout *
layout_builder::finish ()
{
  if (bytes.empty ())
    return nullptr;
  std::vector<unsigned char> head;
  put_varint (head, bytes.size ());
  unsigned char *block = static_cast<unsigned char *> (xmalloc (head.size () + bytes.size ()));
  memcpy (block, head.data (), head.size ());
  memcpy (block + head.size (), bytes.data (), bytes.size ());
  bytes.clear ();
  return reinterpret_cast<message_layout *> (block);
}

message_layout *
layout_copy (const message_layout *layout)
{
  if (layout == nullptr)
    return nullptr;
  const unsigned char *q = reinterpret_cast<const unsigned char *> (layout);
  const unsigned char *p = q;
  uint64_t size;
  get_varint (p, q + 10, size);
  return static_cast<message_layout *> (xmemdup (q, (p - q) + size));
}

void
layout_free (message_layout *layout)
{
  free (layout);
}
