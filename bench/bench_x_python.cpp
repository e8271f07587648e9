/* Speed of the Python and JavaScript scanners as xvoxlate runs them: for
   each language a seeded tree of generated sources (20 MB by default,
   about 200 KB per file) with the density of a real application: doc
   strings and comments, keyword calls with plurals and format strings,
   f-strings or template literals, plain strings that are not extracted,
   and ordinary code.  Each tree is scanned in ASCII mode (the sources
   are ASCII), in UTF-8 mode and in converter mode (ISO-8859-1, which goes
   through iconv character by character); the last two trees hold some
   non-ASCII text.  Prints MB/s per scanner and mode on one core; the goal
   is 50 MB/s or more in ASCII and UTF-8 mode.
   Usage: bench_x_python [MEGABYTES [PYTHON-FILE-LIST]]
   With a list of Python files (such as a Python standard library), also
   times the Python scanner on them in UTF-8 mode.  */
#include "catalog/po-charset.h"
#include "extractor/x-javascript.h"
#include "extractor/x-python.h"
#include "extractor/xv-encoding.h"
#include "extractor/xvoxlate.h"
#include "support/progname.h"

#include "bench-common.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

/* Text in one of the three encodings of a tree.  */
enum tree_kind { tree_ascii, tree_utf8, tree_latin1 };

const char *const accented[] = { "\xc3\xa9", "\xc3\xbc", "\xc3\xa0", "\xc3\xb1" };

std::string
random_word (std::mt19937 &rng, tree_kind kind)
{
  std::string w;
  size_t n = 2 + rng () % 9;
  for (size_t i = 0; i < n; i++)
    {
      if (kind != tree_ascii && rng () % 40 == 0)
        {
          const char *a = accented[rng () % 4];
          if (kind == tree_utf8)
            w += a;
          else
            w += static_cast<char> (0x40 | (a[1] & 0x3f) | 0x80);
        }
      else
        w += static_cast<char> ('a' + rng () % 26);
    }
  return w;
}

std::string
random_name (std::mt19937 &rng)
{
  return random_word (rng, tree_ascii) + "_" + random_word (rng, tree_ascii);
}

std::string
random_sentence (std::mt19937 &rng, size_t words, tree_kind kind)
{
  return joined_words (words, [&] { return random_word (rng, kind); });
}

/* Plain statements, most of the lines of a function, four shapes per
   language: @x and @y stand for two names, @k for the number of the line
   in the function, @w for a word in the encoding of the tree and @a for
   an ASCII word.  */
using plain_shapes = const char *const[4];

plain_shapes python_plain_lines = {
  "        @x = self.@y[n + @k] * 0x@kf\n",
  "        for @x in @y.items():  # @w\n            yield @x\n",
  "        @x = {'@a': @y, 'n': [@k, 2, 3]}\n",
  "        @x = @y.get(\"@a\", r'\\d+') or @k\n",
};

plain_shapes javascript_plain_lines = {
  "    const @x = this.@y[n + @k] / 0x@kf;\n",
  "    for (const @x of @y.values()) { // @w\n        yield @x;\n    }\n",
  "    let @x = {'@a': @y, n: [@k, 2, 3]};\n",
  "    @x = @y.replace(/[^a-z]+/g, \"@a\") || @k;\n",
};

/* Ten plain statements of the shapes SHAPES.  */
void
append_plain_lines (std::string &out, std::mt19937 &rng, tree_kind kind, plain_shapes &shapes)
{
  for (int k = 0; k < 10; k++)
    {
      std::string x = random_name (rng), y = random_name (rng);
      for (const char *p = shapes[rng () % 4]; *p != '\0'; p++)
        {
          if (*p != '@')
            {
              out += *p;
              continue;
            }
          switch (*++p)
            {
            case 'x': out += x; break;
            case 'y': out += y; break;
            case 'k': out += std::to_string (k); break;
            case 'w': out += random_word (rng, kind); break;
            default: /* @a */ out += random_word (rng, tree_ascii); break;
            }
        }
    }
}

/* One method of a Python class, about 1 KB.  */
void
append_python_function (std::string &out, std::mt19937 &rng, tree_kind kind)
{
  std::string a = random_name (rng), b = random_name (rng), c = random_name (rng);
  out += "    def " + a + "(self, " + b + ", n=0):\n";
  out += "        \"\"\"" + random_sentence (rng, 8, kind) + ".\n\n        "
         + random_sentence (rng, 10, kind) + ".\n        \"\"\"\n";
  out += "        # " + random_sentence (rng, 7, kind) + "\n";
  out += "        if " + b + " is None or not self." + c + ":\n";
  out += "            raise ValueError(_(\"" + random_sentence (rng, 5, kind) + ": %s\") % " + b
         + ")\n";
  out += "        # I18N: " + random_sentence (rng, 4, kind) + "\n";
  out += "        self.label.set_text(_(\"" + random_sentence (rng, 3, kind) + "\"))\n";
  out += "        text = nvoxlate(\"%(count)d " + random_word (rng, kind) + "\", \"%(count)d "
         + random_word (rng, kind) + "s\", n) % {\"count\": n}\n";
  out += "        log.debug(f\"{self." + c + "!r} " + random_word (rng, tree_ascii) + " {n:>4}\")\n";
  append_plain_lines (out, rng, kind, python_plain_lines);
  out += "        return " + c + "\n\n";
}

/* One JavaScript function, about 1 KB.  */
void
append_javascript_function (std::string &out, std::mt19937 &rng, tree_kind kind)
{
  std::string a = random_name (rng), b = random_name (rng), c = random_name (rng);
  out += "/**\n * " + random_sentence (rng, 8, kind) + ".\n * " + random_sentence (rng, 9, kind)
         + ".\n */\n";
  out += "function " + a + "(" + b + ", n) {\n";
  out += "    // " + random_sentence (rng, 6, kind) + "\n";
  out += "    if (!" + b + " || " + b + ".length === 0)\n";
  out += "        throw new Error(_(\"" + random_sentence (rng, 5, kind) + ": %s\").format(" + b
         + "));\n";
  out += "    // Translators: " + random_sentence (rng, 4, kind) + "\n";
  out += "    this.label.set_text(_(\"" + random_sentence (rng, 3, kind) + "\"));\n";
  out += "    let text = nvoxlate(\"%d " + random_word (rng, kind) + "\", \"%d "
         + random_word (rng, kind) + "s\", n).format(n);\n";
  out += "    log(`${this." + c + "} " + random_word (rng, tree_ascii) + " ${n}`);\n";
  append_plain_lines (out, rng, kind, javascript_plain_lines);
  out += "    return " + c + ";\n}\n\n";
}

/* Writes a tree of about MEGABYTES of one language into DIR.  */
bool
write_source_tree (bench_tree &tree, const std::string &dir, bool python, tree_kind kind,
                   size_t megabytes)
{
  std::mt19937 rng (20240801);
  return write_tree (tree, dir + "/src", python ? ".py" : ".js", megabytes, [&] {
    std::string text;
    if (python)
      {
        if (kind == tree_latin1)
          text += "# -*- coding: latin-1 -*-\n";
        text += "import os\nfrom .i18n import _, nvoxlate\n\n\nclass Widget(Base):\n";
      }
    else
      text += "'use strict';\nconst { _, nvoxlate } = imports.i18n;\n\n";
    while (text.size () < 200000)
      {
        if (python)
          append_python_function (text, rng, kind);
        else
          append_javascript_function (text, rng, kind);
      }
    return text;
  });
}

/* Scans FILES with the scanner of LANGUAGE in ENCODING.  */
extraction_run
time_scan (const std::vector<std::string> &files, const char *language, const char *encoding)
{
  xvoxlate_global_source_encoding = po_charset_canonicalize (encoding);
  xvoxlate_global_source_iconv = (iconv_t) -1;
  if (xvoxlate_global_source_encoding != po_charset_ascii
      && xvoxlate_global_source_encoding != po_charset_utf8)
    xvoxlate_global_source_iconv = iconv_open ("UTF-8", encoding);
  extraction_run run = time_extraction (files, language);
  if (xvoxlate_global_source_iconv != (iconv_t) -1)
    iconv_close (xvoxlate_global_source_iconv);
  return run;
}

} // namespace

int
main (int argc, char **argv)
{
  set_program_name (argv[0]);
  size_t megabytes = argc > 1 ? strtoul (argv[1], nullptr, 10) : 20;
  bench_dir dir (nullptr, "bench_x_python");
  if (dir.path.empty ())
    return 1;

  init_flag_table_python ();
  init_flag_table_javascript ();
  add_all_comments = true;

  struct
  {
    tree_kind kind;
    const char *encoding;
  } modes[] = {
    { tree_ascii, "ASCII" }, { tree_utf8, "UTF-8" }, { tree_latin1, "ISO-8859-1" },
  };
  for (bool python : { true, false })
    for (const auto &mode : modes)
      {
        bench_tree tree;
        if (!write_source_tree (tree, dir.path, python, mode.kind, megabytes))
          return 1;
        /* JavaScript has no coding comment: the converter mode is the
           --from-code one.  */
        extraction_run run
            = time_scan (tree.files, python ? "Python" : "JavaScript", mode.encoding);
        double mb = tree.bytes / 1e6;
        printf ("%-10s %-10s %6.1f MB in %3zu files: %6.3f s  %7.1f MB/s  %zu messages\n",
                python ? "Python" : "JavaScript", mode.encoding, mb, tree.files.size (),
                run.seconds, mb / run.seconds, run.messages);
        remove_files (tree.files);
      }

  if (argc > 2)
    {
      std::vector<std::string> files;
      size_t total = 0;
      FILE *list = fopen (argv[2], "r");
      if (list == nullptr)
        {
          perror (argv[2]);
          return 1;
        }
      char line[4096];
      while (fgets (line, sizeof line, list) != nullptr)
        {
          line[strcspn (line, "\n")] = '\0';
          struct stat st;
          if (line[0] != '\0' && stat (line, &st) == 0)
            {
              files.push_back (line);
              total += st.st_size;
            }
        }
      fclose (list);
      extraction_run run = time_scan (files, "Python", "UTF-8");
      printf ("Python     UTF-8      %6.1f MB in %zu listed files: %6.3f s  %7.1f MB/s  %zu messages\n",
              total / 1e6, files.size (), run.seconds, total / 1e6 / run.seconds, run.messages);
    }
  return 0;
}
