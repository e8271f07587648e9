/* Reading binary catalogs back into messages.  Every offset and length
   read from the file is checked in 64-bit arithmetic before it is used,
   and every length before anything is allocated for it.  Besides, the
   copies the messages get are charged to a budget proportional to the
   file's size, so that a hostile file whose entries all point at the same
   large string or record cannot make the reader allocate without bound.  */
#include "compiler/read-mo.h"
#include "catalog/format.h"
#include "compiler/write-mo.h"
#include "support/error.h"
#include "support/nls.h"
#include "support/xalloc.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace {

const uint32_t mo_magic = 0x950412DEu;
const uint32_t segment_end = 0xFFFFFFFFu;

/* The position every message read here gets.  */
const filepos read_mo_position = { "read-mo", 240 };

/* A format fault: the diagnostic, already formatted.  */
struct mo_format_error
{
  char *text;
};

[[noreturn]] void
fail (const catalog_image *image, const char *format)
{
  throw mo_format_error { xasprintf (format, image->file_name) };
}

[[noreturn]] void
fail_truncated (const catalog_image *image)
{
  fail (image, _("file \"%s\" is truncated"));
}

[[noreturn]] void
fail_format (const catalog_image *image)
{
  fail (image, _("file \"%s\" is not in BRENX .mo format"));
}

/* What the copies of the strings may still take.  A file written by a
   compiler stores each string once and each segment piece once, so its
   strings come to less than the file's size and its pieces to less than
   an eighth of it; the budget allows several times that.  */
struct read_budget
{
  uint64_t bytes;
  uint64_t pieces;
};

void
charge_bytes (const catalog_image *image, read_budget *budget, uint64_t n)
{
  if (n > budget->bytes)
    fail_format (image);
  budget->bytes -= n;
}

/* The header words of the system-dependent part.  */
struct sysdep_header
{
  uint32_t nsegments;
  uint32_t segments_offset;
};

uint32_t
get_uint32 (const catalog_image *image, uint64_t offset)
{
  if (offset + 4 > image->size)
    fail_truncated (image);
  const unsigned char *p = image->data + offset;
  if (image->big_endian)
    return (uint32_t (p[0]) << 24) | (uint32_t (p[1]) << 16) | (uint32_t (p[2]) << 8) | p[3];
  return (uint32_t (p[3]) << 24) | (uint32_t (p[2]) << 16) | (uint32_t (p[1]) << 8) | p[0];
}

/* The string of the locator at OFFSET, inside the image; *LENGTH gets its
   length with the final NUL.  */
const char *
get_string (const catalog_image *image, uint64_t offset, size_t *length)
{
  uint64_t len = get_uint32 (image, offset);
  uint64_t pos = get_uint32 (image, offset + 4);
  if (pos + len + 1 > image->size)
    fail_truncated (image);
  if (image->data[pos + len] != '\0')
    fail (image, _("file \"%s\" contains a not NUL terminated string"));
  *length = size_t (len + 1);
  return reinterpret_cast<const char *> (image->data + pos);
}

/* The name of segment INDEX, validated: *LENGTH gets strlen of it.  */
const char *
get_segment_name (const catalog_image *image, const sysdep_header *header, uint32_t index,
                  size_t *length)
{
  if (index >= header->nsegments)
    fail_format (image);
  uint64_t loc = header->segments_offset + 8 * uint64_t (index);
  uint64_t len = get_uint32 (image, loc);
  uint64_t pos = get_uint32 (image, loc + 4);
  if (pos + len > image->size)
    fail_truncated (image);
  if (len == 0 || image->data[pos + len - 1] != '\0')
    {
      char *where = xasprintf ("sysdep_segment[%u]", unsigned (index));
      char *text = xasprintf (_("file \"%s\" contains a not NUL terminated string, at %s"),
                              image->file_name, where);
      free (where);
      throw mo_format_error { text };
    }
  const char *name = reinterpret_cast<const char *> (image->data + pos);
  *length = strlen (name);
  return name;
}

/* Builds the system-dependent string whose record is at OFFSET, with the
   segment names put back: between '<' and '>' when they have two
   characters or more, bare otherwise.  *LENGTH gets its size, the final
   NUL included.  */
char *
get_sysdep_string (const catalog_image *image, read_budget *budget, uint64_t offset,
                   const sysdep_header *header, size_t *length)
{
  uint64_t text = get_uint32 (image, offset);

  /* First pass: the size, every segment validated.  */
  uint64_t static_total = 0;
  uint64_t names_total = 0;
  for (uint64_t pair = offset + 4;; pair += 8)
    {
      uint64_t static_length = get_uint32 (image, pair);
      uint32_t index = get_uint32 (image, pair + 4);
      if (budget->pieces == 0)
        fail_format (image);
      budget->pieces--;
      /* Beyond the file's size either sum fails below; it stops growing
         there, so that it cannot wrap whatever the number of pairs.  */
      if (static_total <= image->size)
        static_total += static_length;
      if (index == segment_end)
        break;
      size_t n;
      get_segment_name (image, header, index, &n);
      if (names_total <= image->size)
        names_total += n + (n >= 2 ? 2 : 0);
    }
  /* The static text is contiguous: checked as a whole before anything is
     allocated.  */
  if (text + static_total > image->size)
    fail_truncated (image);
  uint64_t size = static_total + names_total;
  /* A string longer than the whole file cannot come from a compiler.  */
  if (size > image->size)
    fail_format (image);
  charge_bytes (image, budget, size);
  if (size == 0)
    fail (image, _("file \"%s\" contains a not NUL terminated string"));

  /* Second pass: the string.  */
  char *buf = static_cast<char *> (xmalloc (size));
  uint64_t built = 0;
  uint64_t pos = text;
  for (uint64_t pair = offset + 4;; pair += 8)
    {
      uint64_t static_length = get_uint32 (image, pair);
      uint32_t index = get_uint32 (image, pair + 4);
      if (pos + static_length > image->size || built + static_length > size)
        {
          free (buf);
          fail_truncated (image);
        }
      memcpy (buf + built, image->data + pos, static_length);
      built += static_length;
      pos += static_length;
      if (index == segment_end)
        break;
      size_t n;
      const char *name = get_segment_name (image, header, index, &n);
      bool brackets = n >= 2;
      if (built + n + (brackets ? 2 : 0) > size)
        abort ();
      if (brackets)
        buf[built++] = '<';
      memcpy (buf + built, name, n);
      built += n;
      if (brackets)
        buf[built++] = '>';
    }
  if (built != size)
    abort ();
  if (buf[size - 1] != '\0')
    {
      free (buf);
      fail (image, _("file \"%s\" contains a not NUL terminated string"));
    }
  *length = size_t (size);
  return buf;
}

char *
copy_bytes (const char *s, size_t n)
{
  char *copy = static_cast<char *> (xmalloc (n + 1));
  memcpy (copy, s, n);
  copy[n] = '\0';
  return copy;
}

/* A message from KEY (KEY_LENGTH bytes with the final NUL: context, 0x04,
   msgid, NUL, plural msgid, NUL) and its translation, all copied.  */
message *
make_message (const char *key, size_t key_length, const char *translation,
              size_t translation_length)
{
  const char *msgctxt = nullptr;
  size_t msgctxt_length = 0;
  const char *msgid = key;
  const char *eot = static_cast<const char *> (memchr (key, 0x04, strlen (key)));
  if (eot != nullptr)
    {
      msgctxt = key;
      msgctxt_length = size_t (eot - key);
      msgid = eot + 1;
      key_length -= msgctxt_length + 1;
    }
  size_t msgid_length = strlen (msgid);
  const char *msgid_plural = nullptr;
  if (msgid_length + 1 < key_length)
    msgid_plural = msgid + msgid_length + 1;
  return message_alloc (msgctxt != nullptr ? copy_bytes (msgctxt, msgctxt_length) : nullptr,
                        copy_bytes (msgid, msgid_length),
                        msgid_plural != nullptr ? xstrdup (msgid_plural) : nullptr,
                        static_cast<char *> (xmemdup (translation, translation_length)),
                        translation_length, &read_mo_position);
}

/* Whether every string of MP parses as a format string of PARSER: the
   msgid and plural msgid as written by the programmer, every plural form
   of the translation as a translation.  */
bool
all_strings_parse (const formatstring_parser *parser, const message *mp)
{
  const char *untranslated[2] = { mp->msgid, mp->msgid_plural };
  for (const char *s : untranslated)
    if (s != nullptr)
      {
        char *invalid_reason = nullptr;
        void *descr = parser->parse (s, false, nullptr, &invalid_reason);
        if (descr == nullptr)
          {
            free (invalid_reason);
            return false;
          }
        parser->free (descr);
      }
  for (const char *p = mp->msgstr, *end = mp->msgstr + mp->msgstr_len; p < end; p += strlen (p) + 1)
    {
      char *invalid_reason = nullptr;
      void *descr = parser->parse (p, true, nullptr, &invalid_reason);
      if (descr == nullptr)
        {
          free (invalid_reason);
          return false;
        }
      parser->free (descr);
    }
  return true;
}

/* A system-dependent string came from a C or Objective-C format string;
   the first of the two under which all its strings parse is marked.  */
void
infer_sysdep_format (message *mp)
{
  for (int type : { int (format_c), int (format_objc) })
    if (all_strings_parse (formatstring_parsers[type], mp))
      {
        mp->format_flags[type] = yes;
        return;
      }
}

void
parse_image (message_list *mlp, catalog_image *image)
{
  image->big_endian = true;
  if (get_uint32 (image, 0) != mo_magic)
    {
      image->big_endian = false;
      if (get_uint32 (image, 0) != mo_magic)
        fail_format (image);
    }
  uint32_t revision = get_uint32 (image, 4);
  if ((revision >> 16) > 1)
    fail_format (image);
  uint32_t nstrings = get_uint32 (image, 8);
  uint64_t keys_offset = get_uint32 (image, 12);
  uint64_t translations_offset = get_uint32 (image, 16);
  /* The hash table is not needed to list the entries.  */
  get_uint32 (image, 20);
  get_uint32 (image, 24);

  read_budget budget = { 4 * uint64_t (image->size) + 4096, image->size / 8 + 1 };

  for (uint64_t i = 0; i < nstrings; i++)
    {
      size_t key_length, translation_length;
      const char *key = get_string (image, keys_offset + 8 * i, &key_length);
      const char *translation = get_string (image, translations_offset + 8 * i, &translation_length);
      charge_bytes (image, &budget, uint64_t (key_length) + translation_length);
      message_list_append (mlp, make_message (key, key_length, translation, translation_length));
    }

  if ((revision & 0xFFFF) == 0)
    return;
  sysdep_header header;
  header.nsegments = get_uint32 (image, 28);
  header.segments_offset = get_uint32 (image, 32);
  uint32_t nsysdep = get_uint32 (image, 36);
  uint64_t sysdep_keys_offset = get_uint32 (image, 40);
  uint64_t sysdep_translations_offset = get_uint32 (image, 44);
  for (uint64_t i = 0; i < nsysdep; i++)
    {
      size_t key_length, translation_length;
      char *key = get_sysdep_string (image, &budget, get_uint32 (image, sysdep_keys_offset + 4 * i),
                                     &header, &key_length);
      char *translation;
      try
        {
          translation = get_sysdep_string (image, &budget,
                                           get_uint32 (image, sysdep_translations_offset + 4 * i),
                                           &header, &translation_length);
        }
      catch (...)
        {
          free (key);
          throw;
        }
      message *mp = make_message (key, key_length, translation, translation_length);
      free (key);
      free (translation);
      infer_sysdep_format (mp);
      message_list_append (mlp, mp);
    }
}

}

char *
read_mo_image (message_list *mlp, catalog_image *image)
{
  try
    {
      parse_image (mlp, image);
    }
  catch (const mo_format_error &e)
    {
      return e.text;
    }
  return nullptr;
}

void
read_binary_mo_file (catalog_image *image, FILE *fp, const char *file_name)
{
  size_t capacity = 0;
  size_t size = 0;
  char *buf = nullptr;
  for (;;)
    {
      if (capacity - size < 4096)
        {
          size_t grown = capacity + capacity / 2;
          capacity = grown > size + 4096 ? grown : size + 4096;
          buf = static_cast<char *> (xrealloc (buf, capacity));
        }
      size_t count = fread (buf + size, 1, 4096, fp);
      size += count;
      if (count < 4096)
        {
          if (ferror (fp))
            error (EXIT_FAILURE, errno, _("error while reading \"%s\""), file_name);
          if (feof (fp))
            break;
        }
    }
  image->file_name = file_name;
  image->data = static_cast<unsigned char *> (xrealloc (buf, size > 0 ? size : 1));
  image->size = size;
  image->big_endian = false;
}

message_list *
read_mo_file (message_list *mlp, const char *file_name)
{
  FILE *fp;
  if (strcmp (file_name, "-") == 0 || strcmp (file_name, "/dev/stdin") == 0)
    {
      fp = stdin;
      set_binary_mode (fileno (fp), 0);
    }
  else
    {
      fp = fopen (file_name, "rb");
      if (fp == nullptr)
        error (EXIT_FAILURE, errno, _("error while opening \"%s\" for reading"), file_name);
    }
  catalog_image image;
  read_binary_mo_file (&image, fp, file_name);
  char *diagnostic = read_mo_image (mlp, &image);
  if (diagnostic != nullptr)
    error (EXIT_FAILURE, 0, "%s", diagnostic);
  free (image.data);
  if (fp != stdin)
    fclose (fp);
  return mlp;
}
