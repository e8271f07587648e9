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

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using bench_clock = std::chrono::steady_clock;

double
seconds_since (bench_clock::time_point t0)
{
  return std::chrono::duration<double> (bench_clock::now () - t0).count ();
}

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
  std::string s;
  for (size_t i = 0; i < words; i++)
    {
      if (i > 0)
        s += ' ';
      s += random_word (rng, kind);
    }
  return s;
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
  for (int k = 0; k < 10; k++)
    {
      std::string x = random_name (rng), y = random_name (rng);
      switch (rng () % 4)
        {
        case 0:
          out += "        " + x + " = self." + y + "[n + " + std::to_string (k) + "] * 0x"
                 + std::to_string (k) + "f\n";
          break;
        case 1:
          out += "        for " + x + " in " + y + ".items():  # " + random_word (rng, kind)
                 + "\n            yield " + x + "\n";
          break;
        case 2:
          out += "        " + x + " = {'" + random_word (rng, tree_ascii) + "': " + y + ", 'n': ["
                 + std::to_string (k) + ", 2, 3]}\n";
          break;
        default:
          out += "        " + x + " = " + y + ".get(\"" + random_word (rng, tree_ascii)
                 + "\", r'\\d+') or " + std::to_string (k) + "\n";
          break;
        }
    }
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
  for (int k = 0; k < 10; k++)
    {
      std::string x = random_name (rng), y = random_name (rng);
      switch (rng () % 4)
        {
        case 0:
          out += "    const " + x + " = this." + y + "[n + " + std::to_string (k) + "] / 0x"
                 + std::to_string (k) + "f;\n";
          break;
        case 1:
          out += "    for (const " + x + " of " + y + ".values()) { // " + random_word (rng, kind)
                 + "\n        yield " + x + ";\n    }\n";
          break;
        case 2:
          out += "    let " + x + " = {'" + random_word (rng, tree_ascii) + "': " + y + ", n: ["
                 + std::to_string (k) + ", 2, 3]};\n";
          break;
        default:
          out += "    " + x + " = " + y + ".replace(/[^a-z]+/g, \"" + random_word (rng, tree_ascii)
                 + "\") || " + std::to_string (k) + ";\n";
          break;
        }
    }
  out += "    return " + c + ";\n}\n\n";
}

/* Writes a tree of about MEGABYTES of one language into DIR; returns its
   files and adds their size to *TOTAL.  */
std::vector<std::string>
write_tree (const std::string &dir, bool python, tree_kind kind, size_t megabytes,
            size_t *total)
{
  std::mt19937 rng (20240801);
  std::vector<std::string> files;
  *total = 0;
  while (*total < megabytes * 1000000)
    {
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
      std::string name = dir + "/src" + std::to_string (files.size ()) + (python ? ".py" : ".js");
      FILE *fp = fopen (name.c_str (), "w");
      if (fp == nullptr || fwrite (text.data (), 1, text.size (), fp) != text.size ()
          || fclose (fp) != 0)
        {
          perror (name.c_str ());
          exit (1);
        }
      files.push_back (name);
      *total += text.size ();
    }
  return files;
}

/* Scans FILES with the extractor of LANGUAGE in ENCODING; returns the
   seconds taken and the number of messages.  */
double
time_scan (const std::vector<std::string> &files, const char *language, const char *encoding,
           size_t *messages)
{
  xvoxlate_global_source_encoding = po_charset_canonicalize (encoding);
  xvoxlate_global_source_iconv = (iconv_t) -1;
  if (xvoxlate_global_source_encoding != po_charset_ascii
      && xvoxlate_global_source_encoding != po_charset_utf8)
    xvoxlate_global_source_iconv = iconv_open ("UTF-8", encoding);
  extractor ex = language_to_extractor (language);
  msgdomain_list *mdlp = msgdomain_list_alloc (true);
  auto t0 = bench_clock::now ();
  for (const std::string &file : files)
    extract_from_file (file.c_str (), ex, mdlp);
  double secs = seconds_since (t0);
  *messages = mdlp->item[0]->messages->nitems;
  if (xvoxlate_global_source_iconv != (iconv_t) -1)
    iconv_close (xvoxlate_global_source_iconv);
  return secs;
}

void
remove_tree (const std::vector<std::string> &files)
{
  for (const std::string &name : files)
    unlink (name.c_str ());
}

} // namespace

int
main (int argc, char **argv)
{
  set_program_name (argv[0]);
  size_t megabytes = argc > 1 ? strtoul (argv[1], nullptr, 10) : 20;
  const char *tmpdir = getenv ("TMPDIR");
  std::string pattern = std::string (tmpdir ? tmpdir : "/tmp") + "/bench_x_python.XXXXXX";
  std::vector<char> dir_buf (pattern.begin (), pattern.end ());
  dir_buf.push_back ('\0');
  if (mkdtemp (dir_buf.data ()) == nullptr)
    {
      perror ("mkdtemp");
      return 1;
    }
  std::string dir = dir_buf.data ();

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
        size_t total;
        std::vector<std::string> files = write_tree (dir, python, mode.kind, megabytes, &total);
        /* JavaScript has no coding comment: the converter mode is the
           --from-code one.  */
        size_t messages;
        double secs = time_scan (files, python ? "Python" : "JavaScript", mode.encoding,
                                 &messages);
        printf ("%-10s %-10s %6.1f MB in %3zu files: %6.3f s  %7.1f MB/s  %zu messages\n",
                python ? "Python" : "JavaScript", mode.encoding, total / 1e6, files.size (),
                secs, total / 1e6 / secs, messages);
        remove_tree (files);
      }
  rmdir (dir.c_str ());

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
      size_t messages;
      double secs = time_scan (files, "Python", "UTF-8", &messages);
      printf ("Python     UTF-8      %6.1f MB in %zu listed files: %6.3f s  %7.1f MB/s  %zu messages\n",
              total / 1e6, files.size (), secs, total / 1e6 / secs, messages);
    }
  return 0;
}
