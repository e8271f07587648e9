/* Test helper: lays out small binary catalogs word by word, so that the
   runtime's tests do not depend on the compiler's writer.  */
#ifndef VOX_TESTS_MO_BUILDER_H
#define VOX_TESTS_MO_BUILDER_H

#include "intl/hash-string.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>
#include <sys/stat.h>

namespace mo_test {

/* Bytes of the 32-bit words, in either order.  */
inline std::string
words (std::initializer_list<uint32_t> ws, bool big)
{
  std::string out;
  /* The word 28 becomes 1C 00 00 00 in little-endian order and 00 00 00 1C in big-endian order,
     whatever the host's own order is. */
  for (uint32_t w : ws)
    for (int i = 0; i < 4; i++)
      out += char (big ? (w >> (24 - 8 * i)) & 0xFF : (w >> (8 * i)) & 0xFF);
  return out;
}

/* Both strings may contain NULs, so they must be made with an explicit length. The final NUL is
   left out; build() appends it. */
struct entry
{
  std::string key;          /* msgid, or context 0x04 msgid; then NUL plural when plural */
  std::string translation;  /* forms separated by NUL */
};

/* A system-dependent string: pieces of (static text, segment name), then
   the static tail (without the final NUL, which the builder adds).  */
struct sysdep_string
{
  /* Each segment name belongs after the static text it is paired with. */
  std::vector<std::pair<std::string, std::string>> pieces;
  std::string tail;
};

struct sysdep_entry
{
  sysdep_string key, translation;
};

struct options
{
  bool big = false;
  /* Ignored when there are system-dependent strings, since build() then writes a table anyway. */
  bool hash = true;
  /* Must not be 0, because offsets are divided by it. */
  uint32_t alignment = 1;
};

inline bool
is_prime (uint32_t n)
{
  if (n < 2)
    return false;
  for (uint32_t d = 2; d * d <= n; d++)
    if (n % d == 0)
      return false;
  return true;
}

/* Works in two passes: first it fixes the offset of every table and string, then it writes them in
   that same order. The two must be changed together, or the stored offsets no longer point at
   their data. Keys are not checked for duplicates. */
inline std::string
build (std::vector<entry> entries, const options &opt = {},
       const std::vector<sysdep_entry> &sysdep = {})
{
  /* Orders keys by unsigned bytes. The NUL before a plural is the smallest byte, so "file" with a
     plural still sorts before "file1". */
  std::sort (entries.begin (), entries.end (),
             [] (const entry &a, const entry &b) { return a.key < b.key; });
  uint32_t n = entries.size (), k = sysdep.size ();
  bool minor = k > 0;
  /* Seven words, or twelve with the five that describe the system-dependent tables. */
  uint32_t header = minor ? 48 : 28;
  uint32_t total = n + k;
  uint32_t s = 0;
  if (opt.hash || minor)
    {
      /* 304 entries give 405, and the next prime is 409. A prime size lets any probe step reach
         every slot. */
      s = total * 4 / 3;
      while (!is_prime (s))
        s++;
      /* The probe step is taken modulo s - 2, so a size of 2 would divide by zero. */
      if (s <= 2)
        s = 3;
    }
  std::vector<std::string> segments;
  auto segment_index = [&segments] (const std::string &name) {
    auto it = std::find (segments.begin (), segments.end (), name);
    if (it != segments.end ())
      return uint32_t (it - segments.begin ());
    segments.push_back (name);
    return uint32_t (segments.size () - 1);
  };
  /* Registers all names now, so that m is final before the offsets that depend on it are computed;
     record() later only finds them again. */
  for (const sysdep_entry &e : sysdep)
    {
      for (auto &p : e.key.pieces) segment_index (p.second);
      for (auto &p : e.translation.pieces) segment_index (p.second);
    }
  uint32_t m = segments.size ();

  uint32_t off = header + 16 * n + 4 * s;
  uint32_t segtab = off;
  off += 8 * m;
  uint32_t sd_keys = off;
  off += 4 * k;
  uint32_t sd_trans = off;
  off += 4 * k;
  /* A record is one word for the position, two for each piece and two for the tail: 12 + 8 *
     pieces bytes. */
  uint32_t records = off;
  for (const sysdep_entry &e : sysdep)
    off += 12 + 8 * e.key.pieces.size ();
  for (const sysdep_entry &e : sysdep)
    off += 12 + 8 * e.translation.pieces.size ();

  /* Rounds up: with alignment 8, offset 61 becomes 68 / 8 * 8 = 64. */
  auto align = [&opt] (uint32_t o) { return (o + opt.alignment - 1) / opt.alignment * opt.alignment; };
  std::vector<uint32_t> key_pos, trans_pos, seg_pos, sdk_pos, sdt_pos;
  for (const entry &e : entries) { off = align (off); key_pos.push_back (off); off += e.key.size () + 1; }
  for (const entry &e : entries) { off = align (off); trans_pos.push_back (off); off += e.translation.size () + 1; }
  for (const std::string &g : segments) { off = align (off); seg_pos.push_back (off); off += g.size () + 1; }
  auto static_size = [] (const sysdep_string &ss) {
    size_t t = ss.tail.size () + 1;
    for (auto &p : ss.pieces) t += p.first.size ();
    return uint32_t (t);
  };
  for (const sysdep_entry &e : sysdep) { off = align (off); sdk_pos.push_back (off); off += static_size (e.key); }
  for (const sysdep_entry &e : sysdep) { off = align (off); sdt_pos.push_back (off); off += static_size (e.translation); }

  const bool b = opt.big;
  /* Without a hash table its offset is still written; two entries give 28 + 32 = 60, as in
     hand_file_a. */
  std::string out = words ({ 0x950412DEu, minor ? 1u : 0u, n, header, header + 8 * n, s, header + 16 * n }, b);
  if (minor)
    out += words ({ m, segtab, k, sd_keys, sd_trans }, b);
  for (uint32_t i = 0; i < n; i++)
    out += words ({ uint32_t (entries[i].key.size ()), key_pos[i] }, b);
  for (uint32_t i = 0; i < n; i++)
    out += words ({ uint32_t (entries[i].translation.size ()), trans_pos[i] }, b);
  if (s > 0)
    {
      std::vector<uint32_t> table (s, 0);
      for (uint32_t i = 0; i < n; i++)
        {
          /* c_str() ends the key at its first NUL, so a plural entry is hashed by its msgid alone,
             which is all a lookup has. */
          uint32_t h = hash_string (entries[i].key.c_str ());
          uint32_t idx = h % s, incr = 1 + h % (s - 2);
          /* Ends because the table has more slots than entries, and the step is smaller than the
             prime size. */
          while (table[idx] != 0)
            idx = idx + incr >= s ? idx + incr - s : idx + incr;
          /* Counted from 1, as 0 marks an empty slot. */
          table[idx] = i + 1;
        }
      for (uint32_t w : table)
        out += words ({ w }, b);
    }
  /* Segment lengths include the NUL, unlike those of the entries above. */
  for (uint32_t j = 0; j < m; j++)
    out += words ({ uint32_t (segments[j].size () + 1), seg_pos[j] }, b);
  uint32_t rec = records;
  std::vector<uint32_t> key_records, trans_records;
  for (const sysdep_entry &e : sysdep) { key_records.push_back (rec); rec += 12 + 8 * e.key.pieces.size (); }
  for (const sysdep_entry &e : sysdep) { trans_records.push_back (rec); rec += 12 + 8 * e.translation.pieces.size (); }
  for (uint32_t r : key_records) out += words ({ r }, b);
  for (uint32_t r : trans_records) out += words ({ r }, b);
  auto record = [&] (const sysdep_string &ss, uint32_t pos) {
    std::string r = words ({ pos }, b);
    for (auto &p : ss.pieces)
      r += words ({ uint32_t (p.first.size ()), segment_index (p.second) }, b);
    /* The tail's length includes the NUL, and 0xFFFFFFFF in place of a segment number ends the
       record. */
    r += words ({ uint32_t (ss.tail.size () + 1), 0xFFFFFFFFu }, b);
    return r;
  };
  for (uint32_t i = 0; i < k; i++) out += record (sysdep[i].key, sdk_pos[i]);
  for (uint32_t i = 0; i < k; i++) out += record (sysdep[i].translation, sdt_pos[i]);

  /* Pads with NULs up to pos. Calls must come in rising order of position, since resize to a
     smaller size would cut off bytes already written. */
  auto put = [&] (uint32_t pos, const std::string &bytes) {
    out.resize (pos, '\0');
    out += bytes;
  };
  for (uint32_t i = 0; i < n; i++) put (key_pos[i], entries[i].key + '\0');
  for (uint32_t i = 0; i < n; i++) put (trans_pos[i], entries[i].translation + '\0');
  for (uint32_t j = 0; j < m; j++) put (seg_pos[j], segments[j] + '\0');
  /* Joins the static parts with nothing between them; the lengths in the record tell where each
     segment goes. */
  auto text = [] (const sysdep_string &ss) {
    std::string t;
    for (auto &p : ss.pieces) t += p.first;
    return t + ss.tail + '\0';
  };
  for (uint32_t i = 0; i < k; i++) put (sdk_pos[i], text (sysdep[i].key));
  for (uint32_t i = 0; i < k; i++) put (sdt_pos[i], text (sysdep[i].translation));
  return out;
}

/* A fresh directory under the system's temporary directory.  */
inline std::string
make_temp_dir ()
{
  const char *tmp = getenv ("TMPDIR");
  std::string templ = std::string (tmp != nullptr && *tmp ? tmp : "/tmp") + "/voxintl-XXXXXX";
  /* mkdtemp replaces the X's in place, so it needs the string's own writable buffer. */
  char *d = mkdtemp (templ.data ());
  return d != nullptr ? std::string (d) : std::string ();
}

/* Writes BYTES to DIR/LANG/CATEGORY/DOMAIN.mo, creating the directories.  */
inline void
install (const std::string &dir, const std::string &lang, const std::string &domain,
         const std::string &bytes, const std::string &category = "LC_MESSAGES")
{
  std::string d = dir + "/" + lang;
  /* The result is ignored because the directory may exist already, as when a second domain or
     category is installed for a language. */
  mkdir (d.c_str (), 0755);
  d += "/" + category;
  mkdir (d.c_str (), 0755);
  FILE *f = fopen ((d + "/" + domain + ".mo").c_str (), "wb");
  if (f != nullptr)
    {
      fwrite (bytes.data (), 1, bytes.size (), f);
      fclose (f);
    }
}

}

#endif
