/* Speed of the shell and Tcl scanners as xvoxlate runs them: a seeded
   tree of generated files (20 MB of each language by default) with the
   density of real scripts.  Shell scripts have functions with local
   variables, tests, case statements, pipelines, arithmetic, parameter
   expansions, comment blocks, an occasional here-document and about one
   message in six lines, written as "$(voxlate "...")" inside the
   arguments of helper functions; Tcl sources have namespaces, procedures
   with nested control structures, [::msgcat::mc ...] calls (some inside
   format), escapes, array variables and comments.  Prints MB/s per
   scanner on one core; the goal is 30 MB/s or more for each.
   Usage: bench_x_sh_tcl [MEGABYTES [DIR]]
   With DIR, the tree is written there and kept, with lists of the files in
   DIR/sh-files and DIR/tcl-files, so that the program itself can be timed:
     time xvoxlate -o /dev/null -f DIR/sh-files  */
#include "extractor/x-tcl.h"
#include "extractor/xvoxlate.h"

#include "bench-common.h"

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

/* ============================== Shell ============================== */

void
append_shell_statement (std::string &out, const std::string &in, std::mt19937 &rng,
                        const std::vector<std::string> &messages)
{
  std::string v = random_word (rng);
  // Cases 0, 1, 2 and 9 hold a marked string, so about four statements in fourteen bring a
  // message. The values 12 and 13 have no case of their own and reach the default, which makes the
  // plain command twice as likely as any numbered case.
  switch (rng () % 14)
    {
    case 0:
      // The inner quotes do not end the outer string, because quoting starts anew inside $( ).
      out += in + "msg \"$(voxlate \"" + pick_message (rng, messages) + "\")\"\n";
      break;
    case 1:
      out += in + "error \"$(voxlate \"" + pick_message (rng, messages) + ": %s\")\" \"$" + v
             + "\"\n";
      break;
    case 2:
      out += in + "printf \"$(nvoxlate \"%d " + random_word (rng) + "\" \"%d "
             + random_word (rng) + "s\" \"$n\")\\n\" \"$n\"\n";
      break;
    case 3:
      out += in + "local " + v + "=\"${" + random_word (rng) + ":-/usr/share/" + random_word (rng)
             + "}\" " + random_word (rng) + "=()\n";
      break;
    case 4:
      out += in + "if [[ -z $" + v + " || ! -f \"$" + random_word (rng) + "/" + random_word (rng)
             + "\" ]]; then\n" + in + "\treturn 1\n" + in + "fi\n";
      break;
    case 5:
      out += in + "for " + v + " in \"${" + random_word (rng) + "[@]}\"; do\n" + in + "\t"
             + random_word (rng) + " \"$" + v + "\" || continue\n" + in + "done\n";
      break;
    case 6:
      // Within the single quotes the $ is plain text for sed and starts no expansion.
      out += in + v + "=$(" + random_word (rng) + " -" + random_word (rng) + " \"$"
             + random_word (rng) + "\" 2>/dev/null | sed -e 's/^" + random_word (rng)
             + "//' -e 's/[[:space:]]*$//')\n";
      break;
    case 7:
      out += in + "(( " + v + " += " + std::to_string (rng () % 100) + " )) && " + v
             + "=$(( " + v + " * 2 ))\n";
      break;
    case 8:
      out += in + "# " + random_sentence (rng, 3 + rng () % 8) + "\n";
      break;
    case 9:
      // The ) after the patterns has no matching (, so a scanner cannot find the end of a
      // construct by counting parentheses alone.
      out += in + "case $" + v + " in\n" + in + "\t" + random_word (rng) + "|"
             + random_word (rng) + ") " + random_word (rng) + "=1 ;;\n" + in + "\t*) warning \"$(voxlate \""
             + pick_message (rng, messages) + "\")\" \"$" + v + "\" ;;\n" + in + "esac\n";
      break;
    case 10:
      // The ## belongs to the parameter expansion and starts no comment. The date command is a
      // backquote substitution inside the double quotes.
      out += in + "echo \"" + random_sentence (rng, 4) + " ${" + v + "##*/} `date +%s`\" >> \"$"
             + random_word (rng) + "\"\n";
      break;
    case 11:
      // A here-document comes up in a quarter of these cases, about one statement in 56. The
      // apostrophe of "it's" is plain text in its body, and EOF is written without IN because
      // <<EOF wants its end word at the start of a line.
      if (rng () % 4 == 0)
        out += in + "cat > \"$" + v + "\" <<EOF\n" + random_sentence (rng, 6) + "\nit's "
               + random_sentence (rng, 4) + "\nEOF\n";
      else
        out += in + "[[ $" + v + " = 'yes' ]] && " + random_word (rng) + "+=(\"$"
               + random_word (rng) + "\")\n";
      break;
    default:
      out += in + random_word (rng) + " \"$" + v + "\" '" + random_word (rng) + "' "
             + random_word (rng) + "\n";
      break;
    }
}

// The size is tested before each function, so a script ends with a whole function, somewhat above
// 50000 bytes. A function gets 4 to 15 statements.
std::string
shell_file (std::mt19937 &rng, const std::vector<std::string> &messages)
{
  std::string out = "#!/bin/bash\n#\n#   " + random_word (rng) + ".sh - " + random_sentence (rng, 6)
                    + "\n#\n#   " + random_sentence (rng, 10) + "\n#\n\n";
  while (out.size () < 50000)
    {
      out += "\n# " + random_sentence (rng, 8) + "\n";
      out += random_word (rng) + "_" + random_word (rng) + "() {\n";
      size_t n = 4 + rng () % 12;
      for (size_t k = 0; k < n; k++)
        append_shell_statement (out, "\t", rng, messages);
      out += "}\n";
    }
  return out;
}

/* =============================== Tcl =============================== */

void
append_tcl_statement (std::string &out, const std::string &in, std::mt19937 &rng,
                      const std::vector<std::string> &messages, int depth)
{
  std::string v = random_word (rng);
  // Cases 0 to 2 carry the messages, three shapes in eleven; 9 and 10 both reach the default.
  switch (rng () % 11)
    {
    case 0:
      out += in + "$w." + random_word (rng) + " configure -text [::msgcat::mc \""
             + pick_message (rng, messages) + "\"]\n";
      break;
    case 1:
      out += in + "set " + v + " [format [::msgcat::mc \"%s: %d " + random_word (rng)
             + "\"] $" + random_word (rng) + " [llength $" + random_word (rng) + "]]\n";
      break;
    case 2:
      // The bare mc, unlike the full ::msgcat::mc above, is the name that main registers as a
      // keyword.
      out += in + "tk_messageBox -icon error -message [mc \"" + pick_message (rng, messages)
             + "\\n\\t" + random_word (rng) + "\"]\n";
      break;
    case 3:
      out += in + "# " + random_sentence (rng, 3 + rng () % 8) + "\n";
      break;
    case 4:
      out += in + "set " + v + "(" + random_word (rng) + ") [string trim $" + random_word (rng)
             + "(" + random_word (rng) + ")]\n";
      break;
    case 5:
      // DEPTH is 0 in a procedure body and grows by one per block, so blocks open at depths 0, 1
      // and 2 and the recursion ends after three levels. At depth 3 this case falls into the next
      // one, whose test fails too, and the puts line of case 7 is written instead.
      if (depth < 3)
        {
          out += in + "if {$" + v + " ne \"\" && [info exists " + random_word (rng) + "]} {\n";
          append_tcl_statement (out, in + "    ", rng, messages, depth + 1);
          out += in + "} else {\n";
          append_tcl_statement (out, in + "    ", rng, messages, depth + 1);
          out += in + "}\n";
          break;
        }
      [[fallthrough]];
    case 6:
      if (depth < 3)
        {
          out += in + "foreach " + v + " [lsort -dictionary $" + random_word (rng) + "] {\n";
          append_tcl_statement (out, in + "    ", rng, messages, depth + 1);
          out += in + "}\n";
          break;
        }
      [[fallthrough]];
    case 7:
      // The escaped quotes stay inside the string, which ends at the last quote.
      out += in + "puts $fd \"" + random_sentence (rng, 4) + " ${" + v + "} \\\"quoted\\\"\"\n";
      break;
    case 8:
      // The backslash at the end of the line continues the command, so the word on the next line
      // is one more argument of lappend.
      out += in + "lappend " + v + " {" + random_sentence (rng, 3) + "} \\\n" + in + "    "
             + random_word (rng) + "\n";
      break;
    default:
      out += in + random_word (rng) + " -" + random_word (rng) + " $" + v + " "
             + random_word (rng) + "\n";
      break;
    }
}

// The namespace eval block imports mc, and the procedures are defined in the same namespace NS,
// which is what lets their bodies call mc without its prefix.
std::string
tcl_file (std::mt19937 &rng, const std::vector<std::string> &messages)
{
  std::string ns = random_word (rng);
  std::string out = "# " + random_word (rng) + ".tcl -- " + random_sentence (rng, 6)
                    + "\n#\n# " + random_sentence (rng, 10) + "\n\npackage require msgcat\n"
                    + "namespace eval ::" + ns + " {\n    namespace import ::msgcat::mc\n}\n";
  while (out.size () < 50000)
    {
      out += "\n# " + random_sentence (rng, 8) + "\n";
      out += "proc ::" + ns + "::" + random_word (rng) + " {w {" + random_word (rng) + " {}}} {\n";
      out += "    variable " + random_word (rng) + "\n";
      size_t n = 4 + rng () % 10;
      for (size_t k = 0; k < n; k++)
        append_tcl_statement (out, "    ", rng, messages, 0);
      out += "}\n";
    }
  return out;
}

// One scanner's run: TITLE is for the output, LANGUAGE selects the scanner, LIST names the file
// list of a kept tree, and TREE starts empty until main fills it.
struct kind
{
  const char *title;
  const char *suffix;
  const char *language;
  const char *list;
  bench_tree tree;
};

} // namespace

int
main (int argc, char **argv)
{
  size_t megabytes = argc > 1 ? strtoul (argv[1], nullptr, 10) : 20;
  // The messages, the shell scripts and the Tcl sources draw from this generator in that order, so
  // a change to shell_file also alters the Tcl text.
  std::mt19937 rng (20240921);
  // Drawn once for both languages. The statements pick from this pool, so the same message can
  // occur many times in a tree.
  std::vector<std::string> messages = random_messages (rng, 5000, 1, 8);

  bench_dir dir (argc > 2 ? argv[2] : nullptr, "bench_x_sh_tcl");
  if (dir.path.empty ())
    return 1;

  kind kinds[] = {
    { "shell scripts", ".sh", "Shell", "sh-files", {} },
    { "Tcl sources", ".tcl", "Tcl", "tcl-files", {} },
  };
  // Both trees are written before either is timed, which keeps generation out of the measured
  // time. The prefixes f0_ and f1_ keep their files apart in the one directory.
  for (size_t k = 0; k < std::size (kinds); k++)
    if (!write_tree (kinds[k].tree, dir.path + "/f" + std::to_string (k) + "_", kinds[k].suffix,
                     megabytes, [&] {
                       return k == 0 ? shell_file (rng, messages) : tcl_file (rng, messages);
                     }))
      return 1;

  /* As projects that import mc into their namespaces run it.  */
  x_tcl_keyword ("mc");
  add_all_comments = true;
  for (const kind &kd : kinds)
    {
      extraction_run run = time_extraction (kd.tree.files, kd.language);
      double mb = kd.tree.bytes / 1e6;
      printf ("%-14s %4zu files %5.1f MB: %6.2f s %8.1f MB/s  %zu messages\n", kd.title,
              kd.tree.files.size (), mb, run.seconds, mb / run.seconds, run.messages);
    }

  // The speeds are already printed here, so a list that cannot be written changes just the exit
  // status.
  if (dir.keep)
    for (const kind &kd : kinds)
      if (!write_file_list (dir.path + "/" + kd.list, kd.tree.files))
        return 1;
  return 0;
}
