/* Speed of the Lisp-family, Smalltalk and awk scanners as xvoxlate runs
   them: for each of Common Lisp, QuillaLisp, librep, Scheme, Smalltalk
   and awk, a seeded tree of generated sources (20 MB by default, about
   200 KB per file) with the density of a real program of the language
   (comments, definitions, nested calls, numbers, character literals and
   plain strings, three or four marked strings per kilobyte) is extracted with
   -c on one core.  Prints one row per scanner with its speed in MB/s (the
   goal is 30 MB/s or more).
   Usage: bench_x_lisp [MEGABYTES]  */
#include "catalog/po-charset.h"
#include "extractor/x-awk.h"
#include "extractor/x-librep.h"
#include "extractor/x-lisp.h"
#include "extractor/x-quillisp.h"
#include "extractor/x-scheme.h"
#include "extractor/xv-encoding.h"
#include "extractor/xvoxlate.h"

#include "bench-common.h"

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

// One generator feeds the unit functions of the six languages in turn, so a draw added to one of
// them also changes the text of the trees generated after it.
std::mt19937 rng (20240917);

std::string
word ()
{
  return random_word (rng);
}

std::string
sentence (size_t words)
{
  return random_sentence (rng, words);
}

std::string
message ()
{
  return sentence (2 + rng () % 8);
}

std::string
number ()
{
  // The decimal part is not padded: draws of 7 and 5 give "7.5". In the ratio, the + 1 keeps both
  // sides between 1 and 10, so the denominator is never zero.
  switch (rng () % 4)
    {
    case 0: return std::to_string (rng () % 1000);
    case 1: return "-" + std::to_string (rng () % 100);
    case 2: return std::to_string (rng () % 100) + "." + std::to_string (rng () % 100);
    default: return std::to_string (rng () % 10 + 1) + "/" + std::to_string (rng () % 10 + 1);
    }
}

/* About 1 KB of Common Lisp.  */
void
lisp_unit (std::string &out, size_t i)
{
  out += ";;; " + sentence (8) + "\n";
  out += "(defun " + word () + "-" + std::to_string (i) + " (" + word () + " &optional ("
         + word () + " " + number () + "))\n";
  out += "  \"" + sentence (10) + "\"\n";
  out += "  (let ((" + word () + " (make-hash-table :test #'equal))\n";
  out += "        (" + word () + " '(:" + word () + " " + number () + " #\\a)))\n";
  out += "    ;; TRANSLATORS: " + sentence (5) + "\n";
  out += "    (format t (voxlate \"" + message () + " ~A~%\") " + word () + ")\n";
  for (int k = 0; k < 5; k++)
    out += "    (setf (gethash " + word () + " " + word () + ") (+ " + number () + " (* "
           + word () + " " + number () + ")))\n";
  out += "    #| " + sentence (6) + " |#\n";
  out += "    (when (> " + word () + " " + number () + ")\n";
  out += "      (error (nvoxlate \"" + message () + "\" \"" + message () + "s\" n) n))\n";
  // The marked call has a package prefix and sits behind a backquote and a comma. The five
  // parentheses close it, the backquoted list, the list call, the let and the defun, so the next
  // unit starts at top level again.
  out += "    (list \"" + sentence (3) + "\" `(,(cl:voxlate \"" + message () + "\")))))\n\n";
}

/* About 1 KB of QuillaLisp.  */
void
quillisp_unit (std::string &out, size_t i)
{
  out += ";;; " + sentence (8) + "\n";
  out += "(defun " + word () + "-" + std::to_string (i) + " (" + word () + " &optional "
         + word () + ")\n";
  out += "  \"" + sentence (10) + "\\n" + sentence (4) + ".\"\n";
  out += "  (interactive \"p\")\n";
  out += "  (let ((" + word () + " [" + number () + " " + number () + " ?a ?\\n])\n";
  out += "        (" + word () + " '(" + word () + " . " + number () + ")))\n";
  out += "    ;; " + sentence (5) + "\n";
  out += "    (message (_ \"" + message () + " %s\") " + word () + ")\n";
  for (int k = 0; k < 5; k++)
    out += "    (setq " + word () + " (+ " + number () + " (* " + word () + " " + number ()
           + ")))\n";
  out += "    (insert (format (_ \"" + message () + " %d\") " + number () + "))\n";
  out += "    `(" + word () + " ,(_ \"" + message () + "\") ,@" + word () + ")\n";
  // A draw of 10 gives the key string "\C-c\C-k". The last three parentheses close define-key, let
  // and defun.
  out += "    (define-key map \"\\C-c\\C-" + std::string (1, (char) ('a' + rng () % 26))
         + "\" '" + word () + ")))\n\n";
}

/* About 1 KB of librep.  */
void
librep_unit (std::string &out, size_t i)
{
  out += ";; " + sentence (8) + "\n";
  out += "(define (" + word () + "-" + std::to_string (i) + " " + word () + " #!optional "
         + word () + ")\n";
  out += "  \"" + sentence (10) + "\"\n";
  // The sum is 10 to 99, two decimal digits that are valid hexadecimal digits as well, such as
  // #x42.
  out += "  (let ((" + word () + " #x" + std::to_string (10 + rng () % 90) + ")\n";
  out += "        (" + word () + " [" + number () + " " + number () + " ?a]))\n";
  out += "    ;; " + sentence (5) + "\n";
  out += "    (message (_ \"" + message () + "\"))\n";
  for (int k = 0; k < 5; k++)
    out += "    (setq " + word () + " (+ " + number () + " (* " + word () + " " + number ()
           + ")))\n";
  out += "    (format standard-error (_ \"" + message () + " %d\\n\") " + number () + ")\n";
  out += "    #| " + sentence (5) + " |#\n";
  out += "    (list \"" + sentence (3) + "\" `(,(_ \"" + message () + "\")))))\n\n";
}

/* About 1 KB of Scheme.  */
void
scheme_unit (std::string &out, size_t i)
{
  out += ";;; " + sentence (8) + "\n";
  out += "(define (" + word () + "-" + std::to_string (i) + " " + word () + " . " + word ()
         + ")\n";
  out += "  \"" + sentence (10) + "\"\n";
  out += "  (let ((" + word () + " #t) (" + word () + " #\\space)\n";
  // The quoted vector #( has to be told apart from #t and #\space above. 1.5e3 adds an exponent, a
  // form that number () does not produce.
  out += "        (" + word () + " '#(" + number () + " " + number () + " 1.5e3)))\n";
  out += "    ;; " + sentence (5) + "\n";
  out += "    (display (voxlate \"" + message () + "\"))\n";
  for (int k = 0; k < 5; k++)
    out += "    (set! " + word () + " (+ " + number () + " (* " + word () + " " + number ()
           + ")))\n";
  out += "    (format #t (nvoxlate \"" + message () + " ~a\" \"" + message () + " ~a\" n) n)\n";
  out += "    #| " + sentence (5) + " |#\n";
  // Here the underscore stands directly before the string, with no call around it; the string in
  // the list after it is unmarked.
  out += "    (error _\"" + message () + "\" (list \"" + sentence (3) + "\" 1+2i))))\n\n";
}

/* About 1 KB of Smalltalk.  */
void
smalltalk_unit (std::string &out, size_t i)
{
  out += "!" + word () + " methodsFor: '" + word () + "'!\n";
  out += word () + std::to_string (i) + ": " + word () + "\n";
  // Smalltalk puts comments in double quotes and strings in single quotes, so this is a comment of
  // two lines, and the marked messages below are in single quotes.
  out += "    \"" + sentence (10) + "\n     " + sentence (6) + "\"\n";
  out += "    | " + word () + " " + word () + " |\n";
  out += "    " + word () + " := NLS ? '" + message () + "'.\n";
  for (int k = 0; k < 6; k++)
    out += "    " + word () + " := " + word () + " at: " + number () + " put: (#" + word ()
           + " -> " + number () + ").\n";
  out += "    Transcript showCr: (NLS at: '" + message () + "' plural: '" + message ()
         + "s' with: n).\n";
  // The "! !" closes the group of methods that the methodsFor: line opened, so the next unit can
  // open its own. $a is a character literal.
  out += "    ^" + word () + " ifTrue: ['" + sentence (3) + "'] ifFalse: [$a]! !\n\n";
}

/* About 1 KB of awk.  */
void
awk_unit (std::string &out, size_t i)
{
  out += "# " + sentence (8) + "\n";
  out += "function " + word () + std::to_string (i) + "(" + word () + ", " + word () + ") {\n";
  out += "    # TRANSLATORS: " + sentence (5) + "\n";
  out += "    print dcvoxlate(\"" + message () + "\")\n";
  // The slash after the bracket is a division, while the one after ~ further down starts a
  // pattern, and what comes before the slash decides which it is. number () can add a slash of its
  // own, as in x[3/4] / 7 + y.
  for (int k = 0; k < 5; k++)
    out += "    " + word () + " = " + word () + "[" + number () + "] / " + number () + " + "
           + word () + "\n";
  out += "    if ($0 ~ /^" + word () + "[0-9]+$/) { " + word () + "++ }\n";
  out += "    printf dcnvoxlate(\"" + message () + " %d\\n\", \"" + message ()
         + "s %d\\n\", n), n\n";
  out += "    s = _\"" + message () + "\" \"" + sentence (3) + "\"\n";
  out += "    return " + word () + "\n}\n\n";
}

// One scanner to time. NAME selects the scanner in time_extraction and also labels the output row;
// EXTENSION has no dot, because main adds it.
struct language
{
  const char *name;
  const char *extension;
  void (*unit) (std::string &out, size_t i);
};

// The order here is the order of the output rows and, through the shared rng, also decides which
// text each language gets.
const language languages[] = {
  { "Lisp", "lisp", lisp_unit },
  { "QuillaLisp", "ql", quillisp_unit },
  { "librep", "jl", librep_unit },
  { "Scheme", "scm", scheme_unit },
  { "Smalltalk", "st", smalltalk_unit },
  { "awk", "awk", awk_unit },
};

} // namespace

int
main (int argc, char **argv)
{
  size_t megabytes = argc > 1 ? strtoul (argv[1], nullptr, 10) : 20;

  bench_dir dir (nullptr, "bench_x_lisp");
  if (dir.path.empty ())
    return 1;

  // The settings from here to add_all_comments serve all six runs and have to be in place before
  // the first time_extraction.
  xvoxlate_global_source_encoding = po_charset_ascii;
  init_flag_table_lisp ();
  init_flag_table_quillisp ();
  init_flag_table_librep ();
  init_flag_table_scheme ();
  init_flag_table_awk ();
  add_all_comments = true;

  for (const language &lang : languages)
    {
      bench_tree tree;
      // Lives outside the lambda, so the numbers in the generated names run on from file to file
      // within a tree; each language starts at 0 again.
      size_t index = 0;
      if (!write_tree (tree, dir.path + "/src", std::string (".") + lang.extension, megabytes, [&] {
            // The size is tested before each unit, so a file ends with a whole unit and exceeds
            // 200000 bytes by less than one unit.
            std::string text;
            while (text.size () < 200000)
              lang.unit (text, index++);
            return text;
          }))
        return 1;

      // The tree is complete by now, so generating it is not part of the measured time.
      extraction_run run = time_extraction (tree.files, lang.name);
      double mb = tree.bytes / 1e6;
      printf ("%-10s %5.1f MB: %6.2f s  %8.1f MB/s  %zu messages\n", lang.name, mb, run.seconds,
              mb / run.seconds, run.messages);
      // Removed before the next tree is written, so the files of one language at a time take up
      // disk space.
      remove_files (tree.files);
    }
  return 0;
}
