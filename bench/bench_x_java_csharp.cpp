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

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using bench_clock = std::chrono::steady_clock;

std::string
random_word (std::mt19937 &rng)
{
  std::string w;
  size_t n = 2 + rng () % 9;
  for (size_t i = 0; i < n; i++)
    w += static_cast<char> ('a' + rng () % 26);
  return w;
}

std::string
random_sentence (std::mt19937 &rng, size_t words)
{
  std::string s;
  for (size_t i = 0; i < words; i++)
    {
      if (i > 0)
        s += ' ';
      s += random_word (rng);
    }
  return s;
}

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
  const std::string &m1 = messages[rng () % messages.size ()];
  const std::string &m2 = messages[rng () % messages.size ()];
  const std::string &m3 = messages[rng () % messages.size ()];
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
  const std::string &m1 = messages[rng () % messages.size ()];
  const std::string &m2 = messages[rng () % messages.size ()];
  const std::string &m3 = messages[rng () % messages.size ()];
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

bool
write_file (const std::string &name, const std::string &text)
{
  FILE *fp = fopen (name.c_str (), "w");
  if (fp == nullptr || fwrite (text.data (), 1, text.size (), fp) != text.size ()
      || fclose (fp) != 0)
    {
      perror (name.c_str ());
      return false;
    }
  return true;
}

} // namespace

int
main (int argc, char **argv)
{
  size_t megabytes = argc > 1 ? strtoul (argv[1], nullptr, 10) : 20;
  std::mt19937 rng (20240923);

  std::vector<std::string> messages;
  for (size_t i = 0; i < 20000; i++)
    messages.push_back (random_sentence (rng, 2 + rng () % 10));

  bool keep = argc > 2;
  std::string dir;
  if (keep)
    dir = argv[2];
  else
    {
      const char *tmpdir = getenv ("TMPDIR");
      std::string pattern = std::string (tmpdir ? tmpdir : "/tmp") + "/bench_x_java_csharp.XXXXXX";
      std::vector<char> dir_buf (pattern.begin (), pattern.end ());
      dir_buf.push_back ('\0');
      if (mkdtemp (dir_buf.data ()) == nullptr)
        {
          perror ("mkdtemp");
          return 1;
        }
      dir = dir_buf.data ();
    }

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
      std::vector<std::string> files;
      size_t total = 0, index = 0;
      while (total < megabytes * 1000000)
        {
          std::string text = run.file_head;
          while (text.size () < 200000)
            run.method (text, index++, rng, messages);
          text += run.suffix[0] == 'c' ? "}\n}\n#endregion\n" : "}\n";
          std::string name = dir + "/src" + std::to_string (files.size ()) + "." + run.suffix;
          if (!write_file (name, text))
            return 1;
          files.push_back (name);
          total += text.size ();
        }
      double mb = total / 1e6;
      extractor ex = language_to_extractor (run.name);
      msgdomain_list *mdlp = msgdomain_list_alloc (true);
      auto t0 = bench_clock::now ();
      for (const std::string &name : files)
        extract_from_file (name.c_str (), ex, mdlp);
      double secs = std::chrono::duration<double> (bench_clock::now () - t0).count ();
      printf ("%-5s %zu files, %5.1f MB: %6.2f s  %8.1f MB/s  %zu messages\n", run.name,
              files.size (), mb, secs, mb / secs, mdlp->item[0]->messages->nitems);
      if (keep)
        {
          std::string list;
          for (const std::string &name : files)
            list += name + "\n";
          if (!write_file (dir + "/" + run.list, list))
            return 1;
          continue;
        }
      for (const std::string &name : files)
        unlink (name.c_str ());
    }
  if (!keep)
    rmdir (dir.c_str ());
  return 0;
}
