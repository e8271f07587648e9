/* libFuzzer target for the compiler's path from a PO file to a binary
   catalog: the entries read as voxcompile reads them (each one a single
   block with its strings), converted to UTF-8 where the header allows it
   (which replaces packed strings), then written as a binary catalog and
   read back.  Every entry must come back with its translation, and the
   keys must stand in ascending byte order, as the run-time lookup's
   binary search needs.  */
#include "fuzz-catalog.h"
#include "catalog/catalog-iconv.h"
#include "catalog/po-charset.h"
#include "catalog/read-catalog.h"
#include "catalog/xerror.h"
#include "compiler/read-mo.h"
#include "compiler/write-mo.h"
#include "support/xalloc.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

static bool
is_nonobsolete (const message *mp)
{
  return !mp->obsolete;
}

/* A key of the binary catalog is split at its first EOT byte into the
   context and the msgid: an entry with an EOT in either does not read
   back as it was.  */
static bool
reads_back (const message *mp)
{
  return (mp->msgctxt == nullptr || strchr (mp->msgctxt, '\004') == nullptr)
         && strchr (mp->msgid, '\004') == nullptr;
}

static uint32_t
word (const unsigned char *p)
{
  uint32_t w;
  memcpy (&w, p, 4);
  return w;
}

/* The keys of the static table of IMAGE (a catalog written in the host's
   byte order) in ascending order.  */
static bool
keys_ascending (const unsigned char *image, size_t size)
{
  if (size < 28)
    return false;
  uint32_t n = word (image + 8), keys = word (image + 12);
  const unsigned char *prev = nullptr;
  size_t prev_len = 0;
  for (uint32_t i = 0; i < n; i++)
    {
      uint32_t len = word (image + keys + 8 * i), off = word (image + keys + 8 * i + 4);
      const unsigned char *key = image + off;
      /* The key up to its first NUL, the plural msgid left out.  */
      size_t klen = strnlen (reinterpret_cast<const char *> (key), len);
      if (prev != nullptr)
        {
          int c = memcmp (prev, key, prev_len < klen ? prev_len : klen);
          if (c > 0 || (c == 0 && prev_len >= klen))
            return false;
        }
      prev = key;
      prev_len = klen;
    }
  return true;
}

extern "C" int
LLVMFuzzerTestOneInput (const uint8_t *data, size_t size)
{
  fuzz_silence_errors ();
  FILE *fp = fmemopen (const_cast<uint8_t *> (data), size, "r");
  if (fp == nullptr)
    return 0;
  default_catalog_reader *reader = default_catalog_reader_alloc (&default_methods);
  reader->keep_comments = false;
  reader->domain_directives_allowed = true;
  reader->duplicates_allowed = false;
  reader->same_translation_duplicates_allowed = false;
  reader->pack_translations = true;
  reader->file_name = "fuzz.po";
  reader->target_catalog = msgdomain_list_alloc (true);
  reader->current_domain_name = MESSAGE_DOMAIN_DEFAULT;
  reader->current_messages = msgdomain_list_sublist (reader->target_catalog,
                                                     reader->current_domain_name, true);
  po_lex_pass_obsolete_entries (true);
  catalog_reader_parse (reader, fp, "fuzz.po", "fuzz.po", &input_format_po);
  msgdomain_list *mdlp = reader->target_catalog;
  catalog_reader_free (reader);
  fclose (fp);

  for (size_t k = 0; k < mdlp->nitems; k++)
    {
      message_list *mlp = mdlp->item[k]->messages;
      std::vector<message *> dropped;
      for (size_t j = 0; j < mlp->nitems; j++)
        if (!is_nonobsolete (mlp->item[j]))
          dropped.push_back (mlp->item[j]);
      message_list_remove_if_not (mlp, is_nonobsolete);
      for (message *mp : dropped)
        message_free (mp);
      if (is_message_list_iconvable (mlp, nullptr, po_charset_utf8))
        iconv_message_list (mlp, nullptr, po_charset_utf8, "fuzz.po");
      bool comparable = true;
      for (size_t j = 0; j < mlp->nitems; j++)
        comparable &= reads_back (mlp->item[j]);

      char *image = nullptr;
      size_t image_size = 0;
      FILE *out = open_memstream (&image, &image_size);
      if (out == nullptr)
        abort ();
      bool written = write_table (out, mlp);
      fclose (out);
      if (written && comparable)
        {
          if (!keys_ascending (reinterpret_cast<unsigned char *> (image), image_size))
            abort ();
          catalog_image ci;
          ci.file_name = "fuzz.mo";
          ci.data = reinterpret_cast<unsigned char *> (image);
          ci.size = image_size;
          ci.big_endian = false;
          message_list *back = message_list_alloc (false);
          char *problem = read_mo_image (back, &ci);
          if (problem != nullptr || back->nitems != mlp->nitems)
            abort ();
          for (size_t j = 0; j < back->nitems; j++)
            {
              const message *b = back->item[j];
              const message *a = message_list_search (mlp, b->msgctxt, b->msgid);
              size_t a_len = a != nullptr && a->msgstr_len > 0 ? a->msgstr_len : 1;
              const char *a_str = a != nullptr && a->msgstr_len > 0 ? a->msgstr : "";
              if (a == nullptr || b->msgstr_len != a_len || memcmp (b->msgstr, a_str, a_len) != 0
                  || (a->msgid_plural == nullptr) != (b->msgid_plural == nullptr)
                  || (a->msgid_plural != nullptr && strcmp (a->msgid_plural, b->msgid_plural) != 0))
                abort ();
            }
          message_list_free (back, 0);
        }
      free (image);
    }
  fuzz_free_catalog (mdlp);
  return 0;
}
