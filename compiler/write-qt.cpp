/* The Qt message file writer.  The hashes and messages sections are built
   in memory first (the hashes refer to offsets inside the messages
   section), then written behind the magic; the contexts section follows
   when every message has a non-empty context of at most 255 bytes.  */
#include "compiler/write-qt.h"

#include "catalog/catalog-iconv.h"
#include "catalog/po-charset.h"
#include "catalog/xerror.h"
#include "compiler/write-mo.h"
#include "intl/hash-string.h"
#include "support/error.h"
#include "support/hash.h"
#include "support/nls.h"
#include "support/safe-output.h"
#include "support/unistr.h"
#include "support/xalloc.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

/* A growable byte arena.  */
typedef std::vector<uint8_t> arena;

/* Section tags.  */
enum
{
  qm_contexts_section = 0x2F,
  qm_hashes_section = 0x42,
  qm_messages_section = 0x69
};

/* Field tags of a message record.  */
enum
{
  qm_tag_end = 1,
  qm_tag_translation = 3,
  qm_tag_hash = 5,
  qm_tag_source_text = 6,
  qm_tag_context = 7,
  qm_tag_comment = 8
};

const uint8_t qm_magic[16] = {
  0x3C, 0xB8, 0x64, 0x18, 0xCA, 0xEF, 0x9C, 0x95,
  0xCD, 0x21, 0x1C, 0xBF, 0x60, 0xA1, 0xBD, 0xDD
};

void
write_u8 (FILE *stream, uint8_t value)
{
  putc (value, stream);
}

void
write_u16 (FILE *stream, uint16_t value)
{
  putc (value >> 8, stream);
  putc (value & 0xFF, stream);
}

void
write_u32 (FILE *stream, uint32_t value)
{
  write_u16 (stream, uint16_t (value >> 16));
  write_u16 (stream, uint16_t (value & 0xFFFF));
}

void
append_u8 (arena &a, uint8_t value)
{
  a.push_back (value);
}

void
append_u16 (arena &a, uint16_t value)
{
  a.push_back (value >> 8);
  a.push_back (value & 0xFF);
}

void
append_u32 (arena &a, uint32_t value)
{
  append_u16 (a, uint16_t (value >> 16));
  append_u16 (a, uint16_t (value & 0xFFFF));
}

/* The 32-bit length counting the terminating NUL, the bytes, the NUL.  */
void
append_base_string (arena &a, const std::string &s)
{
  append_u32 (a, uint32_t (s.size () + 1));
  a.insert (a.end (), s.begin (), s.end ());
  a.push_back (0);
}

/* The 32-bit length in bytes, then the 16-bit units.  */
void
append_unicode_string (arena &a, const std::vector<uint16_t> &units)
{
  append_u32 (a, uint32_t (2 * units.size ()));
  for (uint16_t u : units)
    append_u16 (a, u);
}

uint32_t
peek_u32 (const uint8_t *p)
{
  return (uint32_t (p[0]) << 24) | (uint32_t (p[1]) << 16) | (uint32_t (p[2]) << 8) | p[3];
}

/* A UTF-8 string whose characters are all below U+0100, one byte each.  */
std::string
conv_to_iso_8859_1 (const char *s)
{
  std::string out;
  const uint8_t *p = reinterpret_cast<const uint8_t *> (s);
  size_t n = strlen (s);
  while (n > 0)
    {
      ucs4_t uc;
      int count = u8_mbtouc (&uc, p, n);
      if (uc >= 0x100)
        abort ();
      out += char (uc);
      p += count;
      n -= count;
    }
  return out;
}

/* A UTF-8 string as UTF-16 code units.  */
std::vector<uint16_t>
conv_to_utf16 (const char *s)
{
  std::vector<uint16_t> out;
  const uint8_t *p = reinterpret_cast<const uint8_t *> (s);
  size_t n = strlen (s);
  while (n > 0)
    {
      ucs4_t uc;
      int count = u8_mbtouc (&uc, p, n);
      if (uc >= 0x10000)
        {
          out.push_back (uint16_t (0xD800 + ((uc - 0x10000) >> 10)));
          out.push_back (uint16_t (0xDC00 + ((uc - 0x10000) & 0x3FF)));
        }
      else
        out.push_back (uint16_t (uc));
      p += count;
      n -= count;
    }
  return out;
}

/* The hash of a string, never 0.  */
uint32_t
string_hashcode (const char *s)
{
  uint32_t h = hash_string (s);
  return h != 0 ? h : 1;
}

/* Orders (hash, offset) pairs stored as two big-endian words.  */
int
cmp_hashes (const void *va, const void *vb)
{
  const uint8_t *a = static_cast<const uint8_t *> (va);
  const uint8_t *b = static_cast<const uint8_t *> (vb);
  uint32_t ha = peek_u32 (a), hb = peek_u32 (b);
  if (ha != hb)
    return ha < hb ? -1 : 1;
  uint32_t oa = peek_u32 (a + 4), ob = peek_u32 (b + 4);
  return oa < ob ? -1 : oa > ob ? 1 : 0;
}

/* A section; one of length 0 is not written.  */
void
write_section (FILE *stream, uint8_t tag, const uint8_t *bytes, size_t length)
{
  if (length == 0)
    return;
  write_u8 (stream, tag);
  write_u32 (stream, uint32_t (length));
  fwrite (bytes, 1, length, stream);
}

/* Whether a UTF-8 string has a character of U+0100 or more (a byte of
   0xC4 or more starts one) or a sequence that is not UTF-8 at all, which
   could not be stored as ISO-8859-1 either.  */
bool
beyond_latin1 (const char *s)
{
  const uint8_t *p = reinterpret_cast<const uint8_t *> (s);
  size_t n = strlen (s);
  while (n > 0)
    {
      if (*p >= 0xC4)
        return true;
      ucs4_t uc;
      int count = u8_mbtoucr (&uc, p, n);
      if (count < 0)
        return true;
      p += count;
      n -= count;
    }
  return false;
}

/* Builds the contexts section of MLP into SECTION, or leaves it empty
   when some message has no context, an empty one or one longer than 255
   bytes, or when the string pool would exceed 0x20000 bytes.  */
void
build_contexts (arena &section, message_list *mlp)
{
  size_t nmessages = 0;
  for (size_t j = 0; j < mlp->nitems; j++)
    {
      const message *mp = mlp->item[j];
      if (is_header (mp))
        continue;
      if (mp->msgctxt == nullptr || mp->msgctxt[0] == '\0' || strlen (mp->msgctxt) > 255)
        return;
      nmessages++;
    }
  if (nmessages == 0)
    return;

  hash_table contexts;
  hash_init (&contexts, 10);
  for (size_t j = 0; j < mlp->nitems; j++)
    {
      const message *mp = mlp->item[j];
      if (!is_header (mp))
        hash_insert_entry (&contexts, mp->msgctxt, strlen (mp->msgctxt), nullptr);
    }

  unsigned long n = contexts.filled;
  unsigned long table_size = next_prime ((unsigned long) (n * 1.7));
  if (table_size >= 65536)
    table_size = 65521;
  std::vector<std::vector<std::string>> buckets (table_size);
  {
    void *iter = nullptr;
    const void *key;
    size_t keylen;
    void *data;
    while (hash_iterate (&contexts, &iter, &key, &keylen, &data) == 0)
      {
        std::string context (static_cast<const char *> (key), keylen);
        buckets[string_hashcode (context.c_str ()) % table_size].push_back (context);
      }
  }
  hash_destroy (&contexts);

  size_t pool_length = 2;
  for (const auto &bucket : buckets)
    if (!bucket.empty ())
      {
        for (const std::string &c : bucket)
          pool_length += c.size () + 1;
        pool_length++;
        if (pool_length % 2 != 0)
          pool_length++;
      }
  if (pool_length > 0x20000)
    return;

  append_u16 (section, uint16_t (table_size));
  size_t offset = 2;
  for (const auto &bucket : buckets)
    if (bucket.empty ())
      append_u16 (section, 0);
    else
      {
        append_u16 (section, uint16_t (offset / 2));
        for (const std::string &c : bucket)
          offset += c.size () + 1;
        offset++;
        if (offset % 2 != 0)
          offset++;
      }
  if (offset != pool_length)
    abort ();
  append_u16 (section, 0);
  for (const auto &bucket : buckets)
    if (!bucket.empty ())
      {
        for (const std::string &c : bucket)
          {
            append_u8 (section, uint8_t (c.size ()));
            section.insert (section.end (), c.begin (), c.end ());
          }
        append_u8 (section, 0);
        if ((section.size () - 2 - 2 * table_size) % 2 != 0)
          append_u8 (section, 0);
      }
  if (section.size () != 2 + 2 * table_size + pool_length)
    abort ();
}

}

void
write_qm (FILE *stream, message_list *mlp)
{
  arena hashes, messages, contexts;
  for (size_t j = 0; j < mlp->nitems; j++)
    {
      const message *mp = mlp->item[j];
      if (is_header (mp))
        continue;
      std::string context = conv_to_iso_8859_1 (mp->msgctxt != nullptr ? mp->msgctxt : "");
      std::string msgid = conv_to_iso_8859_1 (mp->msgid);
      /* Only the first form: the text up to the first NUL.  */
      std::vector<uint16_t> translation = conv_to_utf16 (mp->msgstr);
      uint32_t hash = string_hashcode (msgid.c_str ());

      append_u32 (hashes, hash);
      append_u32 (hashes, uint32_t (messages.size ()));

      append_u8 (messages, qm_tag_translation);
      append_unicode_string (messages, translation);
      append_u8 (messages, qm_tag_comment);
      append_base_string (messages, "");
      append_u8 (messages, qm_tag_source_text);
      append_base_string (messages, msgid);
      append_u8 (messages, qm_tag_context);
      append_base_string (messages, context);
      append_u8 (messages, qm_tag_hash);
      append_u32 (messages, hash);
      append_u8 (messages, qm_tag_end);
    }
  if (!hashes.empty ())
    qsort (hashes.data (), hashes.size () / 8, 8, cmp_hashes);

  fwrite (qm_magic, 1, sizeof qm_magic, stream);
  write_section (stream, qm_hashes_section, hashes.data (), hashes.size ());
  write_section (stream, qm_messages_section, messages.data (), messages.size ());

  build_contexts (contexts, mlp);
  write_section (stream, qm_contexts_section, contexts.data (), contexts.size ());
}

int
msgdomain_write_qt (message_list *mlp, const char *canon_encoding,
                    const char *domain_name, const char *file_name)
{
  if (mlp->nitems == 0)
    return 0;

  for (size_t j = 0; j < mlp->nitems; j++)
    if (mlp->item[j]->msgid_plural != nullptr)
      {
        multiline_error (xstrdup (""),
                         xstrdup (_("message catalog has plural form translations\n"
                                    "but the Qt message catalog format doesn't support plural handling\n")));
        return 1;
      }

  iconv_message_list (mlp, canon_encoding, po_charset_utf8, nullptr);

  for (size_t j = 0; j < mlp->nitems; j++)
    if (mlp->item[j]->msgctxt != nullptr && beyond_latin1 (mlp->item[j]->msgctxt))
      {
        multiline_error (xstrdup (""),
                         xstrdup (_("message catalog has msgctxt strings containing characters outside ISO-8859-1\n"
                                    "but the Qt message catalog format supports Unicode only in the translated\n"
                                    "strings, not in the context strings\n")));
        return 1;
      }
  for (size_t j = 0; j < mlp->nitems; j++)
    if (beyond_latin1 (mlp->item[j]->msgid))
      {
        multiline_error (xstrdup (""),
                         xstrdup (_("message catalog has msgid strings containing characters outside ISO-8859-1\n"
                                    "but the Qt message catalog format supports Unicode only in the translated\n"
                                    "strings, not in the untranslated strings\n")));
        return 1;
      }

  bool to_stdout = strcmp (domain_name, "-") == 0;
  safe_output *out = safe_output_open (to_stdout ? "-" : file_name);
  if (out == nullptr)
    {
      error (0, errno, _("error while opening \"%s\" for writing"), file_name);
      return 1;
    }
  if (to_stdout)
    set_binary_mode (fileno (out->fp), 0);
  write_qm (out->fp, mlp);
  if (safe_output_commit (out) != 0)
    error (EXIT_FAILURE, errno, _("error while writing \"%s\" file"), file_name);
  return 0;
}
