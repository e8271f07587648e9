/* Canonical charset names and the character structure of each charset.
   Only the structure matters here (where a character ends); conversion
   is done with iconv elsewhere.  */
#include "catalog/po-charset.h"
#include "support/c-strcase.h"
#include "support/xalloc.h"

#include <cstdint>
#include <cstring>

namespace {

/* The multibyte structures.  */
enum charset_kind
{
  kind_single,                  /* one byte per character */
  kind_utf8,
  kind_euc,                     /* EUC-KR, GB2312: A1-FE A1-FE */
  kind_euc_jp,
  kind_euc_tw,
  kind_big5,
  // Same trail bytes as kind_big5, but a wider range of lead bytes.
  kind_big5hkscs,
  kind_gbk,
  kind_gb18030,
  kind_sjis,
  kind_johab
};

// One known charset. The address held in name is its identity: lookups after canonicalization
// compare pointers, not text.
struct charset_entry
{
  const char *name;             /* canonical */
  charset_kind kind;
  bool weird;                   /* bytes below 0x80 inside characters */
};

// The first row must stay ASCII and the last UTF-8, because po_charset_ascii and po_charset_utf8
// are taken from those positions. New rows go in between.
const charset_entry charsets[] = {
  { "ASCII", kind_single, false },
  { "ISO-8859-1", kind_single, false },
  { "ISO-8859-2", kind_single, false },
  { "ISO-8859-3", kind_single, false },
  { "ISO-8859-4", kind_single, false },
  { "ISO-8859-5", kind_single, false },
  { "ISO-8859-6", kind_single, false },
  { "ISO-8859-7", kind_single, false },
  { "ISO-8859-8", kind_single, false },
  { "ISO-8859-9", kind_single, false },
  { "ISO-8859-13", kind_single, false },
  { "ISO-8859-14", kind_single, false },
  { "ISO-8859-15", kind_single, false },
  { "KOI8-R", kind_single, false },
  { "KOI8-U", kind_single, false },
  { "KOI8-T", kind_single, false },
  { "CP850", kind_single, false },
  { "CP866", kind_single, false },
  { "CP874", kind_single, false },
  { "CP932", kind_sjis, true },
  { "CP949", kind_gbk, true },
  { "CP950", kind_big5, true },
  { "CP1250", kind_single, false },
  { "CP1251", kind_single, false },
  { "CP1252", kind_single, false },
  { "CP1253", kind_single, false },
  { "CP1254", kind_single, false },
  { "CP1255", kind_single, false },
  { "CP1256", kind_single, false },
  { "CP1257", kind_single, false },
  { "GB2312", kind_euc, false },
  { "EUC-JP", kind_euc_jp, false },
  { "EUC-KR", kind_euc, false },
  { "EUC-TW", kind_euc_tw, false },
  { "BIG5", kind_big5, true },
  { "BIG5-HKSCS", kind_big5hkscs, true },
  { "GBK", kind_gbk, true },
  { "GB18030", kind_gb18030, true },
  { "SHIFT_JIS", kind_sjis, true },
  { "JOHAB", kind_johab, true },
  { "TIS-620", kind_single, false },
  { "VISCII", kind_single, false },
  { "GEORGIAN-PS", kind_single, false },
  { "UTF-8", kind_utf8, false },
};

// The name must be spelled exactly as in a row of charsets, since it is matched with strcmp;
// otherwise the alias resolves to nothing.
struct alias_entry
{
  const char *alias;
  const char *name;
};

/* Other spellings in use.  */
const alias_entry aliases[] = {
  { "ANSI_X3.4-1968", "ASCII" }, { "US-ASCII", "ASCII" },
  { "ISO_8859-1", "ISO-8859-1" }, { "ISO8859-1", "ISO-8859-1" }, { "LATIN1", "ISO-8859-1" },
  { "LATIN-1", "ISO-8859-1" },
  { "ISO_8859-2", "ISO-8859-2" }, { "ISO8859-2", "ISO-8859-2" }, { "LATIN2", "ISO-8859-2" },
  { "ISO_8859-3", "ISO-8859-3" }, { "ISO8859-3", "ISO-8859-3" },
  { "ISO_8859-4", "ISO-8859-4" }, { "ISO8859-4", "ISO-8859-4" },
  { "ISO_8859-5", "ISO-8859-5" }, { "ISO8859-5", "ISO-8859-5" },
  { "ISO_8859-6", "ISO-8859-6" }, { "ISO8859-6", "ISO-8859-6" },
  { "ISO_8859-7", "ISO-8859-7" }, { "ISO8859-7", "ISO-8859-7" },
  { "ISO_8859-8", "ISO-8859-8" }, { "ISO8859-8", "ISO-8859-8" },
  { "ISO_8859-9", "ISO-8859-9" }, { "ISO8859-9", "ISO-8859-9" }, { "LATIN5", "ISO-8859-9" },
  { "ISO_8859-13", "ISO-8859-13" }, { "ISO8859-13", "ISO-8859-13" },
  { "ISO_8859-14", "ISO-8859-14" }, { "ISO8859-14", "ISO-8859-14" },
  { "ISO_8859-15", "ISO-8859-15" }, { "ISO8859-15", "ISO-8859-15" }, { "LATIN-9", "ISO-8859-15" },
  { "EUCJP", "EUC-JP" }, { "EUCKR", "EUC-KR" }, { "EUCTW", "EUC-TW" },
  { "EUC-CN", "GB2312" }, { "EUCCN", "GB2312" }, { "CP936", "GBK" },
  { "BIG-5", "BIG5" }, { "BIG5HKSCS", "BIG5-HKSCS" },
  { "SJIS", "SHIFT_JIS" }, { "SHIFT-JIS", "SHIFT_JIS" },
  { "TIS620", "TIS-620" }, { "UTF8", "UTF-8" },
};

// Compares addresses, so CANON must come from po_charset_canonicalize or the two exported
// constants; an equal string stored elsewhere is not found. A null CANON matches no row and gives
// null.
const charset_entry *
find_canonical (const char *canon)
{
  for (const charset_entry &e : charsets)
    if (e.name == canon)
      return &e;
  return nullptr;
}

// Accepts any byte, so single-byte charsets never report an invalid character.
size_t
scan_single (const unsigned char *, size_t)
{
  return 1;
}

size_t
scan_utf8 (const unsigned char *s, size_t n)
{
  return po_charset_scan_utf8 (s, n);
}

/* A two-byte character with a lead byte already accepted: the trail byte
   must satisfy OK.  */
template <typename Pred>
size_t
two_bytes (const unsigned char *s, size_t n, Pred ok)
{
  // The length is tested before s[1] is read. A missing trail byte is "incomplete" (-2), a wrong
  // one is "invalid" (0), and the lexer words its error by that difference.
  if (n < 2)
    return (size_t) -2;
  return ok (s[1]) ? 2 : 0;
}

bool in (unsigned char c, unsigned char lo, unsigned char hi) { return c >= lo && c <= hi; }

// Also the last step of the EUC-JP and EUC-TW scanners, once they have dealt with their own lead
// bytes.
size_t
scan_euc (const unsigned char *s, size_t n)
{
  if (s[0] < 0x80)
    return 1;
  if (!in (s[0], 0xA1, 0xFE))
    return 0;
  return two_bytes (s, n, [] (unsigned char c) { return in (c, 0xA1, 0xFE); });
}

// 0x8E introduces a two-byte character and 0x8F a three-byte one. Both lie outside A1-FE, so they
// must be handled before scan_euc, which would reject them.
size_t
scan_euc_jp (const unsigned char *s, size_t n)
{
  if (s[0] < 0x80)
    return 1;
  if (s[0] == 0x8E)
    return two_bytes (s, n, [] (unsigned char c) { return in (c, 0xA1, 0xDF); });
  if (s[0] == 0x8F)
    {
      // Each byte is checked before the next is read. With N as SIZE_MAX, 8F followed by NUL
      // returns 0 at the second byte and never reads past the terminator.
      if (n < 2)
        return (size_t) -2;
      if (!in (s[1], 0xA1, 0xFE))
        return 0;
      if (n < 3)
        return (size_t) -2;
      return in (s[2], 0xA1, 0xFE) ? 3 : 0;
    }
  return scan_euc (s, n);
}

// 0x8E starts a four-byte character whose second byte is A1-B0: 8E A2 A1 A1 gives 4, and its first
// three bytes alone give -2.
size_t
scan_euc_tw (const unsigned char *s, size_t n)
{
  if (s[0] == 0x8E)
    {
      if (n < 2)
        return (size_t) -2;
      if (!in (s[1], 0xA1, 0xB0))
        return 0;
      for (size_t i = 2; i < 4; i++)
        {
          if (i >= n)
            return (size_t) -2;
          if (!in (s[i], 0xA1, 0xFE))
            return 0;
        }
      return 4;
    }
  return scan_euc (s, n);
}

// The range 40-7E includes the backslash (5C), which is why charsets with these trail bytes are
// marked weird.
bool big5_trail (unsigned char c) { return in (c, 0x40, 0x7E) || in (c, 0xA1, 0xFE); }

size_t
scan_big5 (const unsigned char *s, size_t n)
{
  if (s[0] < 0x80)
    return 1;
  if (!in (s[0], 0xA1, 0xF9))
    return 0;
  return two_bytes (s, n, big5_trail);
}

size_t
scan_big5hkscs (const unsigned char *s, size_t n)
{
  if (s[0] < 0x80)
    return 1;
  if (!in (s[0], 0x81, 0xFE))
    return 0;
  return two_bytes (s, n, big5_trail);
}

// Unlike big5_trail, this also accepts 80-A0; between 40 and FE only 7F is refused.
bool gbk_trail (unsigned char c) { return in (c, 0x40, 0x7E) || in (c, 0x80, 0xFE); }

size_t
scan_gbk (const unsigned char *s, size_t n)
{
  if (s[0] < 0x80)
    return 1;
  if (!in (s[0], 0x81, 0xFE))
    return 0;
  return two_bytes (s, n, gbk_trail);
}

// The second byte decides the length: a digit (30-39) means four bytes, anything else must be a
// GBK trail byte. The two ranges do not overlap, so 81 30 81 30 gives 4 and 81 40 gives 2.
size_t
scan_gb18030 (const unsigned char *s, size_t n)
{
  if (s[0] < 0x80)
    return 1;
  if (!in (s[0], 0x81, 0xFE))
    return 0;
  if (n < 2)
    return (size_t) -2;
  if (in (s[1], 0x30, 0x39))
    {
      if (n < 3)
        return (size_t) -2;
      if (!in (s[2], 0x81, 0xFE))
        return 0;
      if (n < 4)
        return (size_t) -2;
      return in (s[3], 0x30, 0x39) ? 4 : 0;
    }
  return gbk_trail (s[1]) ? 2 : 0;
}

// Bytes A1-DF are characters by themselves, so the lead bytes fall into two ranges around them.
// 80, A0 and FD-FF start nothing and give 0.
size_t
scan_sjis (const unsigned char *s, size_t n)
{
  if (s[0] < 0x80 || in (s[0], 0xA1, 0xDF))
    return 1;
  if (!(in (s[0], 0x81, 0x9F) || in (s[0], 0xE0, 0xFC)))
    return 0;
  return two_bytes (s, n, [] (unsigned char c) { return in (c, 0x40, 0x7E) || in (c, 0x80, 0xFC); });
}

// The lead byte selects the set of trail bytes: D8 31 is a character, 84 31 is not. Leads outside
// the three ranges, such as D4-D7 and DF, give 0.
size_t
scan_johab (const unsigned char *s, size_t n)
{
  if (s[0] < 0x80)
    return 1;
  if (in (s[0], 0x84, 0xD3))
    return two_bytes (s, n, [] (unsigned char c) { return in (c, 0x41, 0x7E) || in (c, 0x81, 0xFE); });
  if (in (s[0], 0xD8, 0xDE) || in (s[0], 0xE0, 0xF9))
    return two_bytes (s, n, [] (unsigned char c) { return in (c, 0x31, 0x7E) || in (c, 0x91, 0xFE); });
  return 0;
}

// The lexer compares the returned pointer with the scanner of ASCII to recognise single-byte
// charsets, so every kind_single charset must get the same function.
character_scanner_t
scanner_of_kind (charset_kind kind)
{
  switch (kind)
    {
    case kind_single: return scan_single;
    case kind_utf8: return scan_utf8;
    case kind_euc: return scan_euc;
    case kind_euc_jp: return scan_euc_jp;
    case kind_euc_tw: return scan_euc_tw;
    case kind_big5: return scan_big5;
    case kind_big5hkscs: return scan_big5hkscs;
    case kind_gbk: return scan_gbk;
    case kind_gb18030: return scan_gb18030;
    case kind_sjis: return scan_sjis;
    case kind_johab: return scan_johab;
    }
  return scan_single;
}

// Turns a scanner into an iterator. The scanner is a template argument because the iterator type
// is a plain function pointer with nowhere to carry it. SIZE_MAX works because no trail range
// contains 0, so the NUL ends the scan. Failures become 1, so a caller that moves by the result
// always advances: in SHIFT_JIS, 81 before the NUL scans as 0 and counts as 1.
template <character_scanner_t scan>
size_t
iterate (const char *s)
{
  size_t n = scan (reinterpret_cast<const unsigned char *> (s), SIZE_MAX);
  return n == 0 || n == (size_t) -2 ? 1 : n;
}

// Must pair each kind with the same scanner as scanner_of_kind, or the iterator and the scanner of
// a charset would disagree on where characters end.
character_iterator_t
iterator_of_kind (charset_kind kind)
{
  switch (kind)
    {
    case kind_single: return iterate<scan_single>;
    case kind_utf8: return iterate<scan_utf8>;
    case kind_euc: return iterate<scan_euc>;
    case kind_euc_jp: return iterate<scan_euc_jp>;
    case kind_euc_tw: return iterate<scan_euc_tw>;
    case kind_big5: return iterate<scan_big5>;
    case kind_big5hkscs: return iterate<scan_big5hkscs>;
    case kind_gbk: return iterate<scan_gbk>;
    case kind_gb18030: return iterate<scan_gb18030>;
    case kind_sjis: return iterate<scan_sjis>;
    case kind_johab: return iterate<scan_johab>;
    }
  return iterate<scan_single>;
}

} // namespace

// Taken from the table rather than written as a literal, so that comparing it with a canonicalized
// name by pointer works.
const char *const po_charset_ascii = charsets[0].name;
// A row added after UTF-8 would silently change this constant, and with it the lexer's choice of
// the UTF-8 decoder.
const char *const po_charset_utf8 = charsets[sizeof charsets / sizeof charsets[0] - 1].name;

// Tries the canonical names first, then the aliases. Null or an unknown name, such as the template
// placeholder "CHARSET", gives null.
const char *
po_charset_canonicalize (const char *charset)
{
  if (charset == nullptr)
    return nullptr;
  for (const charset_entry &e : charsets)
    if (c_strcasecmp (charset, e.name) == 0)
      return e.name;
  // An alias is followed back to its row so that the row's own pointer is returned, not the alias
  // table's copy of the text: "utf8" matches "UTF8", which leads to the "UTF-8" row.
  for (const alias_entry &a : aliases)
    if (c_strcasecmp (charset, a.alias) == 0)
      for (const charset_entry &e : charsets)
        if (strcmp (e.name, a.name) == 0)
          return e.name;
  return nullptr;
}

// Null and names not found in the table count as not weird.
bool
po_is_charset_weird (const char *canon_charset)
{
  const charset_entry *e = find_canonical (canon_charset);
  return e != nullptr && e->weird;
}

// Every weird row now has one of the listed kinds, so this agrees with po_is_charset_weird; the
// two would differ only after a weird row of another kind was added.
bool
po_is_charset_weird_cjk (const char *canon_charset)
{
  const charset_entry *e = find_canonical (canon_charset);
  return e != nullptr && e->weird
         && (e->kind == kind_big5 || e->kind == kind_big5hkscs || e->kind == kind_gbk
             || e->kind == kind_gb18030 || e->kind == kind_sjis || e->kind == kind_johab);
}

character_iterator_t
po_charset_character_iterator (const char *canon_charset)
{
  // Null is allowed here and falls back to stepping byte by byte.
  const charset_entry *e = find_canonical (canon_charset);
  return iterator_of_kind (e ? e->kind : kind_single);
}

character_scanner_t
po_charset_character_scanner (const char *canon_charset)
{
  const charset_entry *e = find_canonical (canon_charset);
  return scanner_of_kind (e ? e->kind : kind_single);
}

// The caller owns the result and releases it with free. The name is returned as written;
// po_charset_canonicalize is a separate step.
char *
po_header_charset (const char *header)
{
  if (header == nullptr)
    return nullptr;
  const char *p = strstr (header, "charset=");
  if (p == nullptr)
    return nullptr;
  p += strlen ("charset=");
  // strcspn also stops at the terminating NUL. "charset=UTF-8\n" gives n = 5; nothing after the
  // "=" gives an empty string, not null.
  size_t n = strcspn (p, " \t\n");
  return xstrndup (p, n);
}
