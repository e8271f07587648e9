/* Speed of the C-family extraction as xvoxlate runs it: a generated tree
   of C sources (50 MB by default, about 200 KB per file) with the density
   of a real C program (about two marked strings per kilobyte): block and line comments, preprocessor lines,
   keyword calls inside printf-like calls, plural and context calls, and
   plain strings that are not extracted.  Prints the extraction speed in
   MB/s (the goal is 50 MB/s or more on one core), then the time to sort
   and write the template for half and for all of the messages, whose
   ratio should stay near 2 (n log n at worst).
   Usage: bench_xvoxlate [MEGABYTES [DIR]]
   With DIR, the tree is written there and kept, with a list of its files
   in DIR/files, so that the program itself can be timed on it:
     time xvoxlate -c -o /dev/null -f DIR/files  */
#include "catalog/catalog-sort.h"
#include "catalog/po-charset.h"
#include "catalog/write-catalog.h"
#include "catalog/write-po.h"
#include "extractor/x-c.h"
#include "extractor/xv-encoding.h"
#include "extractor/xvoxlate.h"

#include "bench-common.h"

#include <cstdio>
#include <cstdlib>
#include <random>
#include <span>
#include <string>
#include <vector>

namespace {

/* One function of a C source file, about 1 KB.  */
void
append_function (std::string &out, size_t index, std::mt19937 &rng,
                 const std::vector<std::string> &messages)
{
  const std::string &m1 = pick_message (rng, messages);
  const std::string &m2 = pick_message (rng, messages);
  const std::string &m3 = pick_message (rng, messages);
  char head[128];
  snprintf (head, sizeof head, "func_%zu", index);
  out += "/* " + random_sentence (rng, 8) + "\n * " + random_sentence (rng, 9) + ".  */\n";
  out += "static int\n";
  out += std::string (head) + " (struct pkginfo *pkg, const char *name, int n)\n{\n";
  out += "  int i = 0;  // " + random_sentence (rng, 5) + "\n";
  out += "  char buf[256];\n";
  out += "#ifdef HAVE_" + random_word (rng) + "\n";
  out += "  if (pkg->status == STAT_INSTALLED && name[0] != '\\0')\n";
  out += "    ohshit (voxlate (\"unable to open '%.255s': " + m1 + "\"), name);\n";
  out += "#endif\n";
  out += "  /* TRANSLATORS: " + random_sentence (rng, 6) + " */\n";
  out += "  printf (voxlate (\"" + m2 + " %d\\n\"), n);\n";
  out += "  fprintf (stderr, \"%s: debug " + random_word (rng) + " %d\\n\", name, i);\n";
  out += "  for (i = 0; i < (int) sizeof (buf); i++)\n    buf[i] = 'x';\n";
  /* Plain code: most lines of a C program hold no marked string.  */
  for (int k = 0; k < 12; k++)
    {
      std::string a = random_word (rng), b = random_word (rng), c = random_word (rng);
      switch (rng () % 4)
        {
        case 0:
          out += "  " + a + " = " + b + "->" + c + " + (n << 2) - 0x" + std::to_string (k) + "f;\n";
          break;
        case 1:
          out += "  if (" + a + " != NULL && " + b + "[i] == '" + c[0] + "')\n    " + c + " (" + a
                 + ", " + b + ", &" + c + "_info);\n";
          break;
        case 2:
          out += "  " + a + "_" + b + " (pkg, " + c + ", sizeof (struct " + a + "));  /* " + b + " */\n";
          break;
        default:
          out += "  while (" + a + "-- > 0)\n    { " + b + " += " + c + "[" + a + "]; }\n";
          break;
        }
    }
  out += "  snprintf (buf, sizeof buf, nvoxlate (\"%d " + m3 + "\", \"%d " + m3
         + "s\", n), n);\n";
  out += "  puts (pvoxlate (\"menu\", \"" + m1 + "\"));\n";
  out += "  return strcmp (buf, \"" + random_word (rng) + "\") == 0 ? 0x1F : -1;\n}\n\n";
}

} // namespace

int
main (int argc, char **argv)
{
  size_t megabytes = argc > 1 ? strtoul (argv[1], nullptr, 10) : 50;
  std::mt19937 rng (20240801);
  std::vector<std::string> messages = random_messages (rng, 20000, 2, 11);

  bench_dir dir (argc > 2 ? argv[2] : nullptr, "bench_xvoxlate");
  if (dir.path.empty ())
    return 1;

  bench_tree tree;
  size_t index = 0;
  if (!write_tree (tree, dir.path + "/src", ".c", megabytes, [&] {
        std::string text = "#include <stdio.h>\n#include \"dpkg/i18n.h\"\n\n";
        while (text.size () < 200000)
          append_function (text, index++, rng, messages);
        return text;
      }))
    return 1;
  const std::vector<std::string> &files = tree.files;
  double mb = tree.bytes / 1e6;
  printf ("%zu files, %.1f MB of C\n", files.size (), mb);

  xvoxlate_global_source_encoding = po_charset_ascii;
  init_flag_table_c ();
  init_flag_table_objc ();
  init_flag_table_korv_internal ();
  add_all_comments = true;

  msgdomain_list *halves[2];
  for (int pass = 0; pass < 2; pass++)
    {
      size_t nfiles = pass == 0 ? files.size () / 2 : files.size ();
      extraction_run run = time_extraction (std::span (files).first (nfiles), "C");
      double part = mb * nfiles / files.size ();
      printf ("extraction of %5.1f MB: %6.2f s  %8.1f MB/s  %zu messages\n", part, run.seconds,
              part / run.seconds, run.messages);
      halves[pass] = run.mdlp;
    }

  double output_secs[2];
  for (int pass = 0; pass < 2; pass++)
    {
      auto t0 = bench_clock::now ();
      msgdomain_list_sort_by_msgid (halves[pass]);
      msgdomain_list_print (halves[pass], "/dev/null", &output_format_po, false, false);
      output_secs[pass] = seconds_since (t0);
      printf ("sort and write %zu messages: %6.3f s\n", halves[pass]->item[0]->messages->nitems,
              output_secs[pass]);
    }

  if (dir.keep && !write_file_list (dir.path + "/files", files))
    return 1;
  return 0;
}
