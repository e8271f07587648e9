/* Speed of the Vala, PHP, Lua and YCP scanners as xvoxlate runs them: for
   each language a seeded tree of generated sources (20 MB by default,
   about 200 KB per file) with the density of a real program of the
   language (a few marked strings per kilobyte among comments, plain
   strings, operators and ordinary calls; PHP files with HTML around the
   code, Lua files with long comments, Vala files with regular
   expressions).  Prints one row per scanner with its extraction speed in
   MB/s on one core (the goal is 50 MB/s or more).
   Usage: bench_x_vala_php_lua_ycp [MEGABYTES [LANGUAGE]]  */
#include "catalog/po-charset.h"
#include "extractor/x-lua.h"
#include "extractor/x-php.h"
#include "extractor/x-vala.h"
#include "extractor/x-ycp.h"
#include "extractor/xv-encoding.h"
#include "extractor/xvoxlate.h"

#include "bench-common.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

// Passed by reference to the four append functions, so that they draw from one random sequence and
// one message pool. Both members are references to objects in main, which must outlive the
// generator.
struct generator
{
  std::mt19937 &rng;
  const std::vector<std::string> &messages;

  const std::string &message () { return pick_message (rng, messages); }
  std::string word () { return random_word (rng); }
  std::string sentence (size_t n) { return random_sentence (rng, n); }
};

/* One method of a Vala class, about 1 KB.  */
void
append_vala (std::string &out, size_t index, generator &g)
{
  out += "    /* " + g.sentence (8) + "\n     * " + g.sentence (9) + ".  */\n";
  out += "    public void method_" + std::to_string (index) + " (string name, int n) {\n";
  out += "        // " + g.sentence (5) + "\n";
  out += "        var label = new Gtk.Label (_(\"" + g.message () + "\"));\n";
  // The singular and the plural draw separate words, so the two forms differ in more than the
  // final "s". The call sits inside printf, which makes the scanner follow a nested argument list.
  out += "        stdout.printf (nvoxlate (\"%d " + g.word () + "\", \"%d " + g.word ()
         + "s\", n), n);\n";
  // Eight filler statements, each one of four kinds with equal chance. They hold no marked string
  // and set how thinly the messages are spread.
  for (int k = 0; k < 8; k++)
    {
      // The three words are drawn before the switch, in the order a, b, c, whether or not the
      // chosen case uses them all.
      std::string a = g.word (), b = g.word (), c = g.word ();
      switch (g.rng () % 4)
        {
        case 0:
          // The loop counter becomes a hexadecimal digit: k = 3 gives 0x3f. It stays a single
          // digit, as k ends at 7.
          out += "        " + a + " = " + b + "." + c + " + (n << 2) - 0x" + std::to_string (k) + "f;\n";
          break;
        case 1:
          // Only the first letter of c goes between the quotes, to make a character literal. This
          // relies on a word that is not empty; an empty one would put a NUL byte into the source.
          out += "        if (" + a + " != null && " + b + "[i] == '" + c[0] + "') {\n            "
                 + c + " (" + a + ", " + b + ", out " + c + "_info);\n        }\n";
          break;
        case 2:
          // With b = "ab" and c = "cd" this writes /ab+\/cd/i. The escaped slash must not end the
          // literal, and the scanner has to tell the opening slash from a division, or it would
          // misread the text that follows.
          out += "        var " + a + " = /" + b + "+\\/" + c + "/i.match (name);  // " + b + "\n";
          break;
        default:
          out += "        string " + a + " = \"plain " + b + " \" + name + \" " + c + "\";\n";
          break;
        }
    }
  out += "        warning (_(\"" + g.message () + "\") + \": %s\", name);\n";
  out += "        return;\n    }\n\n";
}

/* One PHP function with some HTML around it, about 1 KB.  */
void
append_php (std::string &out, size_t index, generator &g)
{
  // The function opens its own <?php block and closes it at the end, so a file switches between
  // HTML and code once per function.
  out += "<div class=\"" + g.word () + "\"><p>" + g.sentence (10) + "</p></div>\n<?php\n";
  out += "/**\n * " + g.sentence (8) + "\n * @param string $name " + g.sentence (4) + "\n */\n";
  out += "function f_" + std::to_string (index) + "($name, $n) {\n";
  out += "    // " + g.sentence (5) + "\n";
  out += "    echo _('" + g.message () + "');\n";
  out += "    printf(nvoxlate(\"%d " + g.word () + "\", \"%d " + g.word () + "s\", $n), $n);\n";
  for (int k = 0; k < 8; k++)
    {
      std::string a = g.word (), b = g.word (), c = g.word ();
      switch (g.rng () % 4)
        {
        case 0:
          out += "    $" + a + " = $" + b + "->" + c + " + ($n << 2) - 0x" + std::to_string (k) + "f;\n";
          break;
        case 1:
          out += "    if ($" + a + " !== null && $" + b + "['" + c + "'] == 'x') {\n        $" + c
                 + "[] = \"interpolated $" + a + " text\";\n    }\n";
          break;
        case 2:
          // The heredoc body is free text up to the closing EOT, which is indented like the body.
          // A scanner that missed the end would swallow the code after it.
          out += "    $" + a + " = <<<EOT\n    " + g.sentence (6) + "\n    EOT;\n";
          break;
        default:
          // Mixes both quote styles with the concatenation dot and ends in a # comment, the second
          // line comment form of PHP beside //.
          out += "    $" + a + " = 'plain " + b + " ' . $name . \" " + c + "\";  # " + b + "\n";
          break;
        }
    }
  out += "    return sprintf(_(\"" + g.message () + " %s\"), $name);\n}\n?>\n";
}

/* One Lua function, about 1 KB.  */
void
append_lua (std::string &out, size_t index, generator &g)
{
  out += "--[[ " + g.sentence (8) + "\n  " + g.sentence (9) + ". ]]\n";
  out += "local function f_" + std::to_string (index) + "(name, n)\n";
  out += "  -- " + g.sentence (5) + "\n";
  out += "  print(_(\"" + g.message () + "\"))\n";
  // The keyword is reached through a table here, voxlate.nvoxlate, unlike the bare _ used for the
  // other messages of the function.
  out += "  local s = string.format(voxlate.nvoxlate(\"%d " + g.word () + "\", \"%d "
         + g.word () + "s\", n), n)\n";
  for (int k = 0; k < 8; k++)
    {
      std::string a = g.word (), b = g.word (), c = g.word ();
      switch (g.rng () % 4)
        {
        case 0:
          out += "  local " + a + " = " + b + "." + c + " + (n * 2) - 0x" + std::to_string (k) + "f\n";
          break;
        case 1:
          // Takes the whole word c, not c[0] as in Vala, because Lua has no character literals and
          // single quotes enclose ordinary strings.
          out += "  if " + a + " ~= nil and " + b + "[i] == '" + c + "' then\n    " + c + "(" + a
                 + ", " + b + ":" + c + "())\n  end\n";
          break;
        case 2:
          // Puts the index [1] next to a [[...]] long string, so the scanner must look at the
          // second bracket to tell them apart.
          out += "  local " + a + " = { " + b + " = \"" + c + "\", [1] = [[" + g.sentence (3) + "]] }\n";
          break;
        default:
          out += "  local " + a + " = 'plain " + b + " ' .. name .. \" " + c + "\"  -- " + b + "\n";
          break;
        }
    }
  out += "  return _(\"" + g.message () + "\") .. name\nend\n\n";
}

/* One YCP function, about 1 KB.  */
void
append_ycp (std::string &out, size_t index, generator &g)
{
  out += "    /* " + g.sentence (8) + "\n     * " + g.sentence (9) + ".  */\n";
  out += "    define void f_" + std::to_string (index) + " (string name, integer n) {\n";
  out += "        # " + g.sentence (5) + "\n";
  out += "        string s = _(\"" + g.message () + "\");\n";
  // In YCP the same _ serves for plurals: one argument is a plain message, while two strings and a
  // number are a singular, a plural and a count.
  out += "        s = sformat (_(\"%1 " + g.word () + "\", \"%1 " + g.word () + "s\", n), n);\n";
  for (int k = 0; k < 8; k++)
    {
      std::string a = g.word (), b = g.word (), c = g.word ();
      switch (g.rng () % 4)
        {
        case 0:
          out += "        integer " + a + " = " + b + " + (n * 2) - " + std::to_string (k) + ";\n";
          break;
        case 1:
          // The part after the closing bracket, ":nil", is the YCP default for a failed lookup and
          // belongs to the expression.
          out += "        if (" + a + " != nil && " + b + "[\"" + c + "\"]:nil == \"x\") {\n            "
                 + c + " = add (" + a + ", " + b + ");\n        }\n";
          break;
        case 2:
          out += "        y2milestone (\"" + g.sentence (3) + " %1\", " + a + ");  // " + b + "\n";
          break;
        default:
          out += "        string " + a + " = \"plain " + b + " \" + name + \" " + c + "\";\n";
          break;
        }
    }
  out += "        return;\n    }\n\n";
}

// What main needs to generate and time one language. A file is the head, then as many calls of
// append as reach the size, then the tail.
struct language
{
  // Has three uses: it is compared with the LANGUAGE argument, passed to time_extraction to choose
  // the scanner, and printed in the row.
  const char *name;
  // Written without the dot, which main puts in front.
  const char *extension;
  const char *head;
  const char *tail;
  void (*append) (std::string &, size_t, generator &);
};

// Head and tail must match what append writes between them: the Vala and YCP heads open a brace
// that the tail closes, and the PHP head leaves the text in HTML mode, where append_php starts and
// ends.
const language languages[] = {
  { "Vala", "vala", "using GLib;\n\npublic class Generated : Object {\n", "}\n", append_vala },
  { "PHP", "php", "<!DOCTYPE html>\n<html><body>\n", "</body></html>\n", append_php },
  { "Lua", "lua", "#!/usr/bin/env lua\nlocal M = {}\n\n", "return M\n", append_lua },
  { "YCP", "ycp", "{\n    textdomain \"bench\";\n\n", "}\n", append_ycp },
};

} // namespace

int
main (int argc, char **argv)
{
  // An argument that does not start with a number reads as 0.
  size_t megabytes = argc > 1 ? strtoul (argv[1], nullptr, 10) : 20;
  // Compared exactly, including case: "Lua" selects a row, "lua" selects none.
  const char *only = argc > 2 ? argv[2] : nullptr;
  // A fixed seed, so that repeated runs measure the same kind of input and their speeds can be
  // compared.
  std::mt19937 rng (20240802);
  std::vector<std::string> messages = random_messages (rng, 20000, 2, 11);
  generator g = { rng, messages };

  bench_dir dir (nullptr, "bench_x_vala");
  if (dir.path.empty ())
    return 1;

  // These settings are globals of the extractor, so they are made once, before the first timed
  // extraction, and hold for all four languages.
  xvoxlate_global_source_encoding = po_charset_ascii;
  init_flag_table_ycp ();
  init_flag_table_php ();
  init_flag_table_lua ();
  init_flag_table_vala ();
  add_all_comments = true;

  printf ("scanner   MB     seconds   MB/s   messages\n");
  int status = 0;
  for (const language &lang : languages)
    {
      if (only != nullptr && strcmp (only, lang.name) != 0)
        continue;
      bench_tree tree;
      // Captured by reference below, so the numbering runs on from file to file and function names
      // do not repeat within a language.
      size_t index = 0;
      if (!write_tree (tree, dir.path + "/src", std::string (".") + lang.extension, megabytes, [&] {
            // The size is tested before each function, so a file passes 200,000 bytes by less than
            // one function, plus the tail.
            std::string text = lang.head;
            while (text.size () < 200000)
              lang.append (text, index++, g);
            text += lang.tail;
            return text;
          }))
        return 1;

      extraction_run run = time_extraction (tree.files, lang.name);
      // Megabytes of a million bytes, not of 2^20.
      double mb = tree.bytes / 1e6;
      printf ("%-8s %5.1f  %8.3f  %6.1f  %8zu\n", lang.name, mb, run.seconds, mb / run.seconds,
              run.messages);
      // A scanner that finds nothing would still show a speed, so an empty result makes the exit
      // status 1. The remaining languages are still run.
      if (run.messages == 0)
        status = 1;
      // Deletes this language's files before the next tree is written, so the disk holds one tree
      // at a time.
      remove_files (tree.files);
    }
  return status;
}
