/* Speed of the Java and C# extraction as xvoxlate runs it: for each
   language a seeded tree of generated sources (20 MB by default, about
   200 KB per file) with the density of a real program: javadoc and line
   comments, imports or using lines and preprocessor lines, keyword calls
   inside formatting calls, plural and context calls, strings joined with
   "+", text blocks or verbatim strings, interpolated strings with calls
   in their holes, and plain strings and character literals that are not
   extracted.  Prints one row per language with the
   extraction speed in MB/s on one core (the goal is 50 MB/s or more).
   Usage: bench_x_java_csharp [MEGABYTES [DIR]]
   With DIR, the trees are written there and kept, with lists of their
   files in DIR/java-files and DIR/csharp-files, so that the program
   itself can be timed on them:
     time xvoxlate -o /dev/null -f DIR/java-files  */
#include "catalog/po-charset.h"
#include "extractor/x-csharp.h"
#include "extractor/x-java.h"
#include "extractor/xv-encoding.h"
#include "extractor/xvoxlate.h"

#include "bench-common.h"

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

std::string
capitalised (std::string w)
{
  w[0] = static_cast<char> (w[0] - 'a' + 'A');
  return w;
}

/* Plain statements: most lines of a program hold no marked string.  */
void
append_plain_lines (std::string &out, std::mt19937 &rng, bool csharp)
{
  for (int k = 0; k < 10; k++)
    {
      std::string a = random_word (rng), b = random_word (rng), c = random_word (rng);
      switch (rng () % 5)
        {
        case 0:
          out += "        " + a + " = " + b + "." + c + "() + (n << 2) - 0x" + std::to_string (k)
                 + "f;\n";
          break;
        case 1:
          out += "        if (" + a + " != null && " + b + "[i] == '" + c[0] + "') {\n            "
                 + c + "." + capitalised (a) + "(" + a + ", " + b + ", 3.5e+2);\n        }\n";
          break;
        case 2:
          out += "        " + capitalised (a) + "." + capitalised (b) + "(" + c
                 + ", \"" + random_word (rng) + "\");  // " + random_sentence (rng, 4) + "\n";
          break;
        case 3:
          out += std::string ("        ") + (csharp ? "foreach (var " : "for (var ") + a
                 + (csharp ? " in " : " : ") + b + ") { " + c + " += " + a + ".Length; }\n";
          break;
        default:
          out += "        " + a + "[" + std::to_string (k) + "] = new " + capitalised (b) + "<"
                 + capitalised (c) + ">(" + std::to_string (rng () % 1000) + ");\n";
          break;
        }
    }
}

/* One method of a Java class, about 1 KB.  */
void
append_java_method (std::string &out, size_t index, std::mt19937 &rng,
                    const std::vector<std::string> &messages)
{
  const std::string &m1 = pick_message (rng, messages);
  const std::string &m2 = pick_message (rng, messages);
  const std::string &m3 = pick_message (rng, messages);
  out += "    /**\n     * " + random_sentence (rng, 8) + "\n     * @param n " + random_sentence (rng, 4)
         + "\n     */\n";
  out += "    public String method" + std::to_string (index) + "(int n, String name) {\n";
  out += "        // TRANSLATORS: " + random_sentence (rng, 6) + "\n";
  out += "        String s = voxlate(\"" + m1 + "\");\n";
  out += "        log.info(MessageFormat.format(i18n.voxlate(\"" + m2 + " {0}\"), name));\n";
  append_plain_lines (out, rng, false);
  out += "        msg = VoxlateResource.nvoxlate(bundle, \"" + m3 + "\",\n            \"" + m3
         + "s\", n);\n";
  out += "        help = voxlate(\"" + random_sentence (rng, 5) + " \" +\n            \""
         + random_sentence (rng, 4) + "\");\n";
  if (index % 8 == 0)
    out += "        text = voxlate(\"\"\"\n            " + random_sentence (rng, 6)
           + "\n              " + random_sentence (rng, 5) + "\n            \"\"\");\n";
  out += "        return pvoxlate(\"menu\", \"" + m1 + "\") + '\\n';\n    }\n\n";
}

/* One method of a C# class, about 1 KB.  */
void
append_csharp_method (std::string &out, size_t index, std::mt19937 &rng,
                      const std::vector<std::string> &messages)
{
  const std::string &m1 = pick_message (rng, messages);
  const std::string &m2 = pick_message (rng, messages);
  const std::string &m3 = pick_message (rng, messages);
  out += "    /// <summary>\n    /// " + random_sentence (rng, 8) + "\n    /// </summary>\n";
  out += "    public string Method" + std::to_string (index) + "(int n, string name)\n    {\n";
  out += "#if DEBUG\n        Debug.WriteLine(\"" + random_word (rng) + "\");\n#endif\n";
  out += "        // TRANSLATORS: " + random_sentence (rng, 6) + "\n";
  out += "        var s = catalog.GetString(\"" + m1 + "\");\n";
  out += "        Console.WriteLine(String.Format(catalog.GetString(\"" + m2
         + " {0}\"), name));\n";
  append_plain_lines (out, rng, true);
  out += "        msg = catalog.GetPluralString(\"" + m3 + "\",\n            \"" + m3
         + "s\", n);\n";
  out += "        help = catalog.GetString(\"" + random_sentence (rng, 5) + " \" +\n            \""
         + random_sentence (rng, 4) + "\");\n";
  if (index % 8 == 0)
    out += "        path = GetString(@\"C:\\" + random_word (rng) + "\\" + random_word (rng)
           + "\");\n        label = $\"{name}: {n,5:N2}\";\n"
           + "        title = $\"{catalog.GetString(\"" + m2 + "\")} ({n})\";\n";
  out += "        return catalog.GetParticularString(\"menu\", \"" + m1 + "\") + '\\n';\n    }\n\n";
}

struct language_run
{
  const char *name;
  const char *suffix;
  const char *list;
  void (*method) (std::string &, size_t, std::mt19937 &, const std::vector<std::string> &);
  const char *file_head;
};

} // namespace

int
main (int argc, char **argv)
{
  size_t megabytes = argc > 1 ? strtoul (argv[1], nullptr, 10) : 20;
  std::mt19937 rng (20240923);
  std::vector<std::string> messages = random_messages (rng, 20000, 2, 11);

  bench_dir dir (argc > 2 ? argv[2] : nullptr, "bench_x_java_csharp");
  if (dir.path.empty ())
    return 1;

  xvoxlate_global_source_encoding = po_charset_ascii;
  init_flag_table_java ();
  init_flag_table_csharp ();
  add_all_comments = true;

  const language_run runs[] = {
    { "Java", "java", "java-files", append_java_method,
      "package org.example.app;\n\nimport java.text.MessageFormat;\nimport static "
      "org.example.i18n.VoxlateResource.*;\n\npublic class Generated {\n" },
    { "C#", "cs", "csharp-files", append_csharp_method,
      "using System;\nusing System.Diagnostics;\nusing Brenx.Voxlate;\n\n#region Generated\n"
      "namespace Example.App\n{\npublic class Generated\n{\n" },
  };
  for (const language_run &run : runs)
    {
      bench_tree tree;
      size_t index = 0;
      if (!write_tree (tree, dir.path + "/src", std::string (".") + run.suffix, megabytes, [&] {
            std::string text = run.file_head;
            while (text.size () < 200000)
              run.method (text, index++, rng, messages);
            text += run.suffix[0] == 'c' ? "}\n}\n#endregion\n" : "}\n";
            return text;
          }))
        return 1;
      double mb = tree.bytes / 1e6;
      extraction_run timed = time_extraction (tree.files, run.name);
      printf ("%-5s %zu files, %5.1f MB: %6.2f s  %8.1f MB/s  %zu messages\n", run.name,
              tree.files.size (), mb, timed.seconds, mb / timed.seconds, timed.messages);
      if (dir.keep)
        {
          if (!write_file_list (dir.path + "/" + run.list, tree.files))
            return 1;
        }
      else
        remove_files (tree.files);
    }
  return 0;
}
