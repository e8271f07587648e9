// voxupdate benchmark.
// (a) The corpus catalog git.it.po merged into git.pot at 1 and 8 threads
//     (target: under 0.5 s at 8 threads).
// (b) A seeded generated catalog of 50,000 messages merged into a template
//     in which 70% of the msgids are unchanged, 20% have one word replaced
//     and 10% are new, at 1, 2, 4 and 8 threads and once with -N: the wall
//     time of the matching phase (measured inside a child that calls merge),
//     and the wall time, CPU time and peak memory above the idle baseline of
//     whole program runs.  Targets: matching at least 5 times faster at 8
//     threads than at 1; peak memory under 10 times the input size.
// Usage: bench_voxupdate [CORPUS-DIR [WORK-DIR]]; a WORK-DIR is kept, with
// the generated catalogs in it.
#include "merge/domain-match.h"
#include "merge/merge-settings.h"

#include <omp.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#ifndef VOX_CORPUS_DIR
#define VOX_CORPUS_DIR "../shared/corpus"
#endif
#ifndef VOX_PROGRAM_DIR
#define VOX_PROGRAM_DIR "bin"
#endif

namespace {

struct run_result
{
  double wall = 0, cpu = 0;
  long peak_bytes = 0;
};

double
now ()
{
  return std::chrono::duration<double> (std::chrono::steady_clock::now ().time_since_epoch ())
    .count ();
}

/* Runs the program with ARGS on THREADS threads; exits on failure.  */
run_result
run_program (const std::vector<std::string> &args, int threads)
{
  double start = now ();
  pid_t pid = fork ();
  if (pid == 0)
    {
      std::string t = std::to_string (threads);
      setenv ("OMP_NUM_THREADS", t.c_str (), 1);
      std::vector<char *> argv;
      for (const std::string &a : args)
        argv.push_back (const_cast<char *> (a.c_str ()));
      argv.push_back (nullptr);
      execv (argv[0], argv.data ());
      _exit (127);
    }
  int status;
  struct rusage ru;
  if (wait4 (pid, &status, 0, &ru) < 0 || !WIFEXITED (status) || WEXITSTATUS (status) != 0)
    {
      fprintf (stderr, "failed: %s\n", args[0].c_str ());
      exit (1);
    }
  run_result r;
  r.wall = now () - start;
  r.cpu = ru.ru_utime.tv_sec + ru.ru_utime.tv_usec / 1e6 + ru.ru_stime.tv_sec
          + ru.ru_stime.tv_usec / 1e6;
  r.peak_bytes = ru.ru_maxrss * 1024L;
  return r;
}

/* The wall time of the matching phase of merging DEF into REF on THREADS
   threads, measured in a child process (so that each run starts fresh).  */
double
matching_seconds (const std::string &def, const std::string &ref, int threads, bool fuzzy)
{
  int fds[2];
  if (pipe (fds) < 0)
    exit (1);
  pid_t pid = fork ();
  if (pid == 0)
    {
      close (fds[0]);
      omp_set_num_threads (threads);
      merge_settings settings;
      settings.suppress_progress = true;
      settings.use_fuzzy_matching = fuzzy;
      merge_statistics stats;
      msgdomain_list *old;
      merge (def.c_str (), ref.c_str (), &input_format_po, &old, settings, &stats);
      if (write (fds[1], &stats.matching_seconds, sizeof (double)) != sizeof (double))
        _exit (1);
      _exit (0);
    }
  close (fds[1]);
  double seconds = -1;
  if (read (fds[0], &seconds, sizeof seconds) != sizeof seconds)
    seconds = -1;
  close (fds[0]);
  int status;
  waitpid (pid, &status, 0);
  if (seconds < 0)
    {
      fprintf (stderr, "matching run failed\n");
      exit (1);
    }
  return seconds;
}

/* A vocabulary with English-like word lengths: common short words and
   words built from syllables, drawn with a Zipf-like distribution.  */
struct vocabulary
{
  std::vector<std::string> words;
  std::discrete_distribution<size_t> pick;

  explicit vocabulary (std::mt19937 &rng)
  {
    const char *common[] = { "the", "a", "to", "of", "and", "in", "is", "for", "not", "file",
                             "cannot", "be", "with", "on", "this", "that", "no", "from", "by",
                             "an", "or", "are", "use", "error", "option", "value", "all",
                             "it", "must", "new", "invalid", "name", "at", "can", "as" };
    for (const char *w : common)
      words.push_back (w);
    const char *syll[] = { "ba", "con", "de", "ex", "fi", "gra", "in", "ter", "mo", "ni",
                           "pre", "ro", "sta", "tion", "ul", "ver", "ment", "al", "ing", "ed",
                           "com", "pro", "re", "di", "ca", "li", "ty", "ble", "na", "ri" };
    std::uniform_int_distribution<int> nsyl (1, 4), s (0, 29);
    while (words.size () < 6000)
      {
        std::string w;
        for (int k = nsyl (rng); k > 0; k--)
          w += syll[s (rng)];
        words.push_back (w);
      }
    std::vector<double> weights;
    for (size_t i = 0; i < words.size (); i++)
      weights.push_back (1.0 / (i + 1));
    pick = std::discrete_distribution<size_t> (weights.begin (), weights.end ());
  }

  const std::string &word (std::mt19937 &rng) { return words[pick (rng)]; }
};

std::vector<std::string>
sentence_words (vocabulary &v, std::mt19937 &rng)
{
  // Message lengths: mostly short, a tail of long ones.
  std::gamma_distribution<double> len (2.0, 3.5);
  size_t n = 1 + (size_t) len (rng);
  std::vector<std::string> words;
  for (size_t i = 0; i < n; i++)
    words.push_back (v.word (rng));
  return words;
}

std::string
join (const std::vector<std::string> &words)
{
  std::string s;
  for (const std::string &w : words)
    {
      if (!s.empty ())
        s += ' ';
      s += w;
    }
  return s;
}

long
file_size (const std::string &name)
{
  std::ifstream in (name, std::ios::binary | std::ios::ate);
  return (long) in.tellg ();
}

/* Writes DIR/def.po and DIR/ref.pot; returns their total size.  */
long
generate (const std::string &dir, size_t count)
{
  std::mt19937 rng (424242);
  vocabulary v (rng);
  std::vector<std::vector<std::string>> ids;
  while (ids.size () < count)
    {
      std::vector<std::string> w = sentence_words (v, rng);
      w.push_back (std::to_string (ids.size ()));  // keeps msgids unique
      ids.push_back (w);
    }
  const char *header = "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
                       "\"Plural-Forms: nplurals=2; plural=(n != 1);\\n\"\n\n";
  std::ofstream def (dir + "/def.po"), ref (dir + "/ref.pot");
  def << header;
  ref << header;
  std::uniform_int_distribution<int> percent (0, 99);
  for (size_t i = 0; i < ids.size (); i++)
    {
      std::string id = join (ids[i]);
      std::string tr = "TR " + id;
      def << "#: src/file" << i % 97 << ".c:" << i << "\nmsgid \"" << id << "\"\nmsgstr \""
          << tr << "\"\n\n";
      int p = percent (rng);
      std::string rid = id;
      if (p >= 70 && p < 90)
        {
          std::vector<std::string> w = ids[i];
          std::uniform_int_distribution<size_t> at (0, w.size () - 2);
          w[at (rng)] = v.word (rng) + "x";
          rid = join (w);
        }
      else if (p >= 90)
        {
          std::vector<std::string> w = sentence_words (v, rng);
          w.push_back ("n" + std::to_string (i));
          rid = join (w);
        }
      ref << "#: src/file" << i % 89 << ".c:" << i + 3 << "\nmsgid \"" << rid
          << "\"\nmsgstr \"\"\n\n";
    }
  def.close ();
  ref.close ();
  return file_size (dir + "/def.po") + file_size (dir + "/ref.pot");
}

} // namespace

int
main (int argc, char **argv)
{
  std::string corpus = argc > 1 ? argv[1] : VOX_CORPUS_DIR;
  std::string prog = std::string (VOX_PROGRAM_DIR) + "/voxupdate";
  char tmpl[] = "/tmp/bench_voxupdate.XXXXXX";
  bool keep = argc > 2;
  if (!keep && mkdtemp (tmpl) == nullptr)
    return 1;
  std::string dir = keep ? argv[2] : tmpl;

  // Idle baseline: a run on two tiny catalogs.
  {
    std::ofstream (dir + "/tiny.po") << "msgid \"a\"\nmsgstr \"b\"\n";
  }
  long idle = run_program ({ prog, "-q", "-o", dir + "/tiny.out", dir + "/tiny.po",
                             dir + "/tiny.po" }, 1).peak_bytes;

  // (a) The corpus catalog.
  std::string git_po = corpus + "/po/git.it.po", git_pot = corpus + "/pot/git.pot";
  printf ("(a) git.it.po into git.pot\n");
  double a8 = 0;
  for (int t : { 1, 8 })
    {
      run_result best;
      for (int k = 0; k < 3; k++)
        {
          run_result r = run_program ({ prog, "-q", "-o", dir + "/git.out", git_po, git_pot }, t);
          if (k == 0 || r.wall < best.wall)
            best = r;
        }
      printf ("  %d thread%s: %.3f s wall, %.3f s CPU, peak %.1f MB above idle\n", t,
              t > 1 ? "s" : " ", best.wall, best.cpu, (best.peak_bytes - idle) / 1e6);
      if (t == 8)
        a8 = best.wall;
    }
  printf ("  target < 0.5 s at 8 threads: %s\n\n", a8 < 0.5 ? "met" : "MISSED");

  // (b) The generated catalog.
  const size_t count = 50000;
  long input = generate (dir, count);
  std::string def = dir + "/def.po", ref = dir + "/ref.pot";
  printf ("(b) generated catalog: %zu messages, 70%% unchanged, 20%% edited, 10%% new; "
          "input %.1f MB\n", count, input / 1e6);
  printf ("  %-10s %12s %12s %12s %14s\n", "threads", "matching s", "run wall s", "run CPU s",
          "peak MB");
  double m1 = 0, m8 = 0;
  long worst_peak = 0;
  for (int t : { 1, 2, 4, 8 })
    {
      double m = matching_seconds (def, ref, t, true);
      run_result r = run_program ({ prog, "-q", "-o", dir + "/out" + std::to_string (t) + ".po",
                                    def, ref }, t);
      printf ("  %-10d %12.3f %12.3f %12.3f %14.1f\n", t, m, r.wall, r.cpu,
              (r.peak_bytes - idle) / 1e6);
      if (t == 1)
        m1 = m;
      if (t == 8)
        m8 = m;
      worst_peak = std::max (worst_peak, r.peak_bytes - idle);
    }
  {
    double m = matching_seconds (def, ref, 8, false);
    run_result r = run_program ({ prog, "-q", "-N", "-o", dir + "/outN.po", def, ref }, 8);
    printf ("  %-10s %12.3f %12.3f %12.3f %14.1f\n", "8, -N", m, r.wall, r.cpu,
            (r.peak_bytes - idle) / 1e6);
  }
  int same = system (("cmp -s " + dir + "/out1.po " + dir + "/out8.po").c_str ());
  printf ("  output at 1 and 8 threads: %s\n", same == 0 ? "same bytes" : "DIFFERENT");
  printf ("  matching speed-up at 8 threads: %.1fx (target >= 5x: %s)\n", m1 / m8,
          m1 / m8 >= 5 ? "met" : "MISSED");
  printf ("  peak memory: %.1f x input (target < 10x: %s)\n", (double) worst_peak / input,
          worst_peak < 10 * input ? "met" : "MISSED");

  if (!keep && system (("rm -rf " + dir).c_str ()) != 0)
    return 1;
  return 0;
}
