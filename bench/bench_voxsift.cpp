/* Speed of voxsift as a user runs it: a generated catalog (20 MB by
   default) is searched by msgid with fixed strings (1, 100 and 10,000
   keywords, with and without -i) and with an extended regular expression
   that is an alternation of 50 words, under the C and the C.UTF-8 locale.
   For each run it prints MB/s of the whole program run (read, select,
   write to /dev/null), MB/s of the search alone (the same matcher over the
   catalog's msgids, in process), and MB/s of `grep -c` with the same
   patterns on the same file, beside the total keyword length.  The target
   is 50 MB/s or more for the whole run.
   Usage: bench_voxsift [MEGABYTES [FILE]]; with FILE, only writes the
   catalog there (for profiling runs by hand).  */
#include "catalog/read-catalog.h"
#include "support/progname.h"
#include "tools/libgrep/libgrep.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

extern char **environ;

namespace {

using bench_clock = std::chrono::steady_clock;

double
seconds_since (bench_clock::time_point t0)
{
  return std::chrono::duration<double> (bench_clock::now () - t0).count ();
}

/* A random lower-case word of 3 to 11 letters; one in fifteen carries a
   two-byte UTF-8 letter.  */
std::string
random_word (std::mt19937 &rng)
{
  static const char *accented[] = { "\xc3\xa9", "\xc3\xbc", "\xc3\xa8", "\xc3\xb1" };
  std::string w;
  size_t n = 3 + rng () % 9;
  for (size_t i = 0; i < n; i++)
    w += static_cast<char> ('a' + rng () % 26);
  if (rng () % 15 == 0)
    w.insert (rng () % w.size (), accented[rng () % 4]);
  return w;
}

/* Words from VOCABULARY, frequent ones more often (a rough Zipf law).  */
const std::string &
pick_word (const std::vector<std::string> &vocabulary, std::mt19937 &rng)
{
  double u = std::uniform_real_distribution<double> (0.0, 1.0) (rng);
  size_t i = static_cast<size_t> (vocabulary.size () * u * u * u);
  return vocabulary[i < vocabulary.size () ? i : vocabulary.size () - 1];
}

std::string
sentence (const std::vector<std::string> &vocabulary, std::mt19937 &rng, size_t words)
{
  std::string s;
  for (size_t i = 0; i < words; i++)
    {
      if (i > 0)
        s += ' ';
      std::string w = pick_word (vocabulary, rng);
      if (rng () % 8 == 0 && w[0] >= 'a' && w[0] <= 'z')
        w[0] = static_cast<char> (w[0] - 'a' + 'A');
      s += w;
    }
  return s;
}

/* Writes a UTF-8 catalog of about MEGABYTES MB; returns its size.  */
size_t
write_catalog (const char *file_name, size_t megabytes, const std::vector<std::string> &vocabulary,
               std::mt19937 &rng)
{
  FILE *fp = fopen (file_name, "w");
  if (fp == nullptr)
    {
      perror (file_name);
      exit (1);
    }
  fputs ("msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
         "\"Plural-Forms: nplurals=2; plural=(n != 1);\\n\"\n\n",
         fp);
  size_t target = megabytes * 1000000;
  for (size_t n = 0; static_cast<size_t> (ftell (fp)) < target; n++)
    {
      if (rng () % 4 == 0)
        fprintf (fp, "# %s\n", sentence (vocabulary, rng, 3 + rng () % 8).c_str ());
      if (rng () % 3 == 0)
        fprintf (fp, "#. %s\n", sentence (vocabulary, rng, 3 + rng () % 8).c_str ());
      fprintf (fp, "#: src/%s.c:%zu\n", vocabulary[rng () % vocabulary.size ()].c_str (), n % 5000);
      /* Each msgid ends in its number, so that none repeats.  */
      std::string id = sentence (vocabulary, rng, 1 + rng () % 14);
      fprintf (fp, "msgid \"%s %zu\"\n", id.c_str (), n);
      if (rng () % 20 == 0)
        fprintf (fp, "msgid_plural \"%s %zu\"\nmsgstr[0] \"%s\"\nmsgstr[1] \"%s\"\n\n",
                 sentence (vocabulary, rng, 2).c_str (), n,
                 sentence (vocabulary, rng, 1 + rng () % 14).c_str (),
                 sentence (vocabulary, rng, 1 + rng () % 14).c_str ());
      else
        fprintf (fp, "msgstr \"%s\"\n\n", sentence (vocabulary, rng, 1 + rng () % 16).c_str ());
    }
  size_t size = static_cast<size_t> (ftell (fp));
  fclose (fp);
  return size;
}

/* Runs ARGS with LC_ALL=LOCALE, standard output to /dev/null (its first
   line to *FIRST_LINE when wanted); returns the best wall time of RUNS.  */
double
time_program (const std::vector<std::string> &args, const char *locale, int runs,
              std::string *first_line = nullptr)
{
  std::vector<char *> argv;
  for (const std::string &a : args)
    argv.push_back (const_cast<char *> (a.c_str ()));
  argv.push_back (nullptr);
  std::vector<std::string> env_strings;
  for (char **e = environ; *e != nullptr; e++)
    if (strncmp (*e, "LC_", 3) != 0 && strncmp (*e, "LANG", 4) != 0)
      env_strings.push_back (*e);
  env_strings.push_back (std::string ("LC_ALL=") + locale);
  std::vector<char *> envp;
  for (std::string &e : env_strings)
    envp.push_back (e.data ());
  envp.push_back (nullptr);

  double best = 1e30;
  for (int r = 0; r < runs; r++)
    {
      int out[2];
      if (pipe (out) != 0)
        exit (1);
      posix_spawn_file_actions_t actions;
      posix_spawn_file_actions_init (&actions);
      if (first_line != nullptr)
        posix_spawn_file_actions_adddup2 (&actions, out[1], 1);
      else
        posix_spawn_file_actions_addopen (&actions, 1, "/dev/null", O_WRONLY, 0);
      posix_spawn_file_actions_addclose (&actions, out[0]);
      posix_spawn_file_actions_addclose (&actions, out[1]);
      auto t0 = bench_clock::now ();
      pid_t pid;
      if (posix_spawnp (&pid, argv[0], &actions, nullptr, argv.data (), envp.data ()) != 0)
        {
          fprintf (stderr, "cannot run %s\n", argv[0]);
          exit (1);
        }
      close (out[1]);
      std::string text;
      char buf[4096];
      ssize_t n;
      while ((n = read (out[0], buf, sizeof buf)) > 0)
        text.append (buf, n);
      close (out[0]);
      int status;
      waitpid (pid, &status, 0);
      double t = seconds_since (t0);
      posix_spawn_file_actions_destroy (&actions);
      if (!WIFEXITED (status) || WEXITSTATUS (status) > 1)
        {
          fprintf (stderr, "%s failed\n", argv[0]);
          exit (1);
        }
      if (first_line != nullptr)
        *first_line = text.substr (0, text.find ('\n'));
      if (t < best)
        best = t;
      /* A run of seconds says enough; do not repeat it.  */
      if (t > 3.0)
        break;
    }
  return best;
}

struct bench_case
{
  const char *name;
  const matcher *m;
  std::string patterns;         /* newline-separated */
  bool ignore_case;
};

/* The matcher over every msgid and plural msgid of CATALOG, as -K
   searches them; returns seconds and stores the selected count and the
   bytes searched.  */
double
time_search (const bench_case &c, msgdomain_list *catalog, size_t *selected, size_t *searched)
{
  void *compiled = c.m->compile (c.patterns.data (), c.patterns.size (), c.ignore_case, false,
                                 false, '\n');
  *selected = 0;
  *searched = 0;
  auto t0 = bench_clock::now ();
  for (size_t k = 0; k < catalog->nitems; k++)
    {
      message_list *mlp = catalog->item[k]->messages;
      for (size_t j = 0; j < mlp->nitems; j++)
        {
          const message *mp = mlp->item[j];
          size_t line_length;
          size_t len = strlen (mp->msgid);
          *searched += len;
          bool hit = c.m->execute (compiled, mp->msgid, len, &line_length, false) != NO_MATCH;
          if (!hit && mp->msgid_plural != nullptr)
            {
              len = strlen (mp->msgid_plural);
              *searched += len;
              hit = c.m->execute (compiled, mp->msgid_plural, len, &line_length, false) != NO_MATCH;
            }
          *selected += hit;
        }
    }
  double t = seconds_since (t0);
  c.m->free (compiled);
  return t;
}

} // namespace

int
main (int argc, char **argv)
{
  set_program_name (argv[0]);
  size_t megabytes = argc > 1 ? strtoul (argv[1], nullptr, 10) : 20;
  if (megabytes == 0)
    megabytes = 20;
  std::mt19937 rng (20261221);

  std::vector<std::string> vocabulary;
  for (int i = 0; i < 5000; i++)
    vocabulary.push_back (random_word (rng));

  if (argc > 2)
    {
      write_catalog (argv[2], megabytes, vocabulary, rng);
      return 0;
    }

  char dir_template[] = "/tmp/bench_voxsift.XXXXXX";
  if (mkdtemp (dir_template) == nullptr)
    {
      perror ("mkdtemp");
      return 1;
    }
  std::string dir = dir_template;
  std::string catalog_file = dir + "/big.po";
  size_t size = write_catalog (catalog_file.c_str (), megabytes, vocabulary, rng);
  double mb = size / 1e6;

  /* Keyword sets, like the terms of a glossary: one word of middling
     frequency; 100 rarer words; 10,000 words of 5 letters or more, of
     which one in a hundred comes from the vocabulary (the others seldom
     occur), so that each set selects a part of the catalog, not all of
     it.  */
  std::vector<bench_case> cases;
  std::string one = vocabulary[200];
  std::string hundred, many, alternation;
  for (int i = 0; i < 100; i++)
    hundred += (i ? "\n" : "") + vocabulary[1000 + i * 37];
  for (int i = 0; i < 10000; i++)
    {
      std::string w;
      do
        w = i % 100 == 0 ? vocabulary[1000 + rng () % (vocabulary.size () - 1000)] : random_word (rng);
      while (w.size () < 5);
      many += (i ? "\n" : "") + w;
    }
  for (int i = 0; i < 50; i++)
    alternation += (i ? "|" : "") + vocabulary[500 + i * 61];
  alternation = "(" + alternation + ")";
  cases.push_back ({ "-F, 1 keyword", &matcher_fgrep, one, false });
  cases.push_back ({ "-F -i, 1 keyword", &matcher_fgrep, one, true });
  cases.push_back ({ "-F, 100 keywords", &matcher_fgrep, hundred, false });
  cases.push_back ({ "-F -i, 100 keywords", &matcher_fgrep, hundred, true });
  cases.push_back ({ "-F, 10000 keywords", &matcher_fgrep, many, false });
  cases.push_back ({ "-F -i, 10000 keywords", &matcher_fgrep, many, true });
  cases.push_back ({ "-E, 50 alternatives", &matcher_egrep, alternation, false });

  std::string voxsift = std::string (VOX_BIN_DIR) + "/voxsift";
  msgdomain_list *catalog = read_catalog_file (catalog_file.c_str (), &input_format_po);

  printf ("catalog: %.1f MB, whole run and grep: best of 3 runs\n", mb);
  for (const char *locale : { "C", "C.UTF-8" })
    {
      if (setlocale (LC_ALL, locale) == nullptr)
        {
          printf ("locale %s: not available\n", locale);
          continue;
        }
      printf ("\nLC_ALL=%s\n", locale);
      printf ("%-24s %9s %10s %10s %10s %9s %11s\n", "case", "kw bytes", "whole MB/s", "search MB/s",
              "grep MB/s", "selected", "grep lines");
      for (size_t i = 0; i < cases.size (); i++)
        {
          const bench_case &c = cases[i];
          std::string pattern_file = dir + "/patterns" + std::to_string (i);
          FILE *fp = fopen (pattern_file.c_str (), "w");
          fwrite (c.patterns.data (), 1, c.patterns.size (), fp);
          fputc ('\n', fp);
          fclose (fp);

          bool fixed = c.m == &matcher_fgrep;
          std::vector<std::string> args = { voxsift, "-K" };
          args.push_back (fixed ? "-F" : "-E");
          if (c.ignore_case)
            args.push_back ("-i");
          args.insert (args.end (), { "-f", pattern_file, catalog_file });
          double whole = time_program (args, locale, 3);

          size_t selected, searched;
          double search = time_search (c, catalog, &selected, &searched);

          std::vector<std::string> grep_args = { "grep", fixed ? "-F" : "-E", "-c" };
          if (c.ignore_case)
            grep_args.push_back ("-i");
          grep_args.insert (grep_args.end (), { "-f", pattern_file, catalog_file });
          std::string grep_count;
          double grep = time_program (grep_args, locale, 3, &grep_count);

          printf ("%-24s %9zu %10.1f %11.1f %10.1f %9zu %11s\n", c.name, c.patterns.size (),
                  mb / whole, searched / 1e6 / search, mb / grep, selected, grep_count.c_str ());
          fflush (stdout);
          unlink (pattern_file.c_str ());
        }
    }
  unlink (catalog_file.c_str ());
  rmdir (dir.c_str ());
  return 0;
}
