/* Lookup speed of the message-catalog runtime over a loaded catalog of
   10,000 messages: the table lookup alone (key to translation) and the
   whole dcvoxlate path with its locale resolution and caches.  The keys
   run from 10 to 73 bytes (43 on average), like the messages of a
   command-line program; lookup time grows with the key's length, since
   the key is hashed byte by byte.  */
#include "intl/libvoxintl.h"
#include "intl/mo-file.h"
#include "tests/unit/intl/mo_builder.h"

#include <benchmark/benchmark.h>
#include <clocale>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const int message_count = 10000;

std::vector<std::string> &
keys ()
{
  static std::vector<std::string> k = [] {
    std::vector<std::string> v;
    for (int i = 0; i < message_count; i++)
      {
        static const std::string filler =
          "while reading the input file %s at line %d, column %d, of the catalog";
        std::string key = "message " + std::to_string (i) + " ";
        key += filler.substr (0, size_t (i * 7 % 61));
        v.push_back (key);
      }
    return v;
  } ();
  return k;
}

std::string
catalog_bytes (bool hash, const char *charset)
{
  std::vector<mo_test::entry> entries = {
    { "", std::string ("Content-Type: text/plain; charset=") + charset + "\n" }
  };
  for (int i = 0; i < message_count; i++)
    entries.push_back ({ keys ()[i], "Impossible d'ouvrir le fichier %s, message " + std::to_string (i) });
  return mo_test::build (entries, { false, hash, 1 });
}

void
table_lookup (benchmark::State &state, bool hash)
{
  std::string bytes = catalog_bytes (hash, "UTF-8");
  mo_catalog *cat = mo_catalog_from_bytes (bytes.data (), bytes.size ());
  if (cat == nullptr)
    {
      state.SkipWithError ("catalog refused");
      return;
    }
  const std::vector<std::string> &k = keys ();
  size_t i = 0;
  for (auto _ : state)
    {
      long idx = mo_catalog_find (cat, k[i].c_str ());
      size_t len;
      benchmark::DoNotOptimize (mo_catalog_translation (cat, uint32_t (idx), &len));
      if (++i == k.size ())
        i = 0;
    }
  state.SetItemsProcessed (state.iterations ());
  mo_catalog_free (cat);
}

void BM_TableLookupHash (benchmark::State &state) { table_lookup (state, true); }
void BM_TableLookupBisection (benchmark::State &state) { table_lookup (state, false); }

void
full_path (benchmark::State &state, const char *charset)
{
  std::string dir = mo_test::make_temp_dir ();
  std::string domain = std::string ("bench-") + charset;
  mo_test::install (dir, "xx", domain, catalog_bytes (true, charset));
  voxintl::bindtextdomain (domain.c_str (), dir.c_str ());
  setlocale (LC_ALL, "C.UTF-8");
  setenv ("LANGUAGE", "xx", 1);
  const std::vector<std::string> &k = keys ();
  if (dcvoxlate (domain.c_str (), k[0].c_str (), LC_MESSAGES) == k[0].c_str ())
    {
      state.SkipWithError ("catalog not found");
      return;
    }
  size_t i = 0;
  for (auto _ : state)
    {
      benchmark::DoNotOptimize (dcvoxlate (domain.c_str (), k[i].c_str (), LC_MESSAGES));
      if (++i == k.size ())
        i = 0;
    }
  state.SetItemsProcessed (state.iterations ());
}

void BM_DcvoxlateUtf8 (benchmark::State &state) { full_path (state, "UTF-8"); }
/* Converted once per message, then served from the cache.  */
void BM_DcvoxlateConverted (benchmark::State &state) { full_path (state, "ISO-8859-1"); }

}

BENCHMARK (BM_TableLookupHash);
BENCHMARK (BM_TableLookupBisection);
BENCHMARK (BM_DcvoxlateUtf8);
BENCHMARK (BM_DcvoxlateConverted);
BENCHMARK_MAIN ();
