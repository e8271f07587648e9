// voxupdate benchmark: whole program runs on generated and corpus inputs,
// the best of several runs each, against the figures of the code before the
// merge was reworked (printed as the baseline).
// (a) git.it.po into git.pot (the corpus' real stale catalog) at the
//     default thread count and at one thread.  Target: under 0.05 s at the
//     default thread count on an idle machine.
// (b) The large merge: iso-all.mul.po into a template of its msgids with
//     0.5% of the entries dropped and, in 1% of the msgids of two words or
//     more, one word replaced by a word that occurs nowhere else; the first
//     1/8, 1/4, 1/2 and all of it, at one thread and at the default thread
//     count.  Target: the whole merge under 0.8 s at the default thread
//     count, and faster than at one thread.
// (c) The repetitive catalog: git.de.po copied 8 times with each copy's
//     msgids prefixed by the copy number, into git.evolved.pot prefixed the
//     same way (and the single copy).  Target: 8 copies at one thread at
//     least 3 times faster than the baseline.
// (d) A busy machine: git.bg.po into git.evolved.pot beside nproc
//     processes that spin, best of 5.  Target: the default thread count no
//     slower than one thread.
// Every output at the default thread count is compared with the one of
// one thread, and, with --reference PROGRAM (a voxupdate built without the
// rework of the merge, with the same catalog reader and writer), with that
// program's output on the same input; its times are printed beside.
// Usage: bench_voxupdate [--reference PROGRAM] [--runs N] [CORPUS-DIR
// [WORK-DIR]]; a WORK-DIR is kept, with the generated inputs in it.
#include <signal.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#ifndef VOX_CORPUS_DIR
#define VOX_CORPUS_DIR "../shared/corpus"
#endif
#ifndef VOX_PROGRAM_DIR
#define VOX_PROGRAM_DIR "bin"
#endif

namespace {

/* The baseline: the figures of the code before the rework (commit
   548bf18), recorded by the first run of this benchmark on the 15-core
   machine of the team, other builds running (best of 5, of 3 for the
   subsets and the 8 copies).  */
struct baseline
{
  const char *what;
  double one_thread, default_threads;
};
const baseline BASELINE[] = {
  { "git.it into git.pot", 0.183, 0.087 },
  { "iso-all 1/8", 0.163, 0.203 },
  { "iso-all 1/4", 0.264, 0.373 },
  { "iso-all 1/2", 0.718, 0.548 },
  { "iso-all", 1.638, 1.500 },
  { "git x1", 0.101, 0.076 },
  { "git x8", 2.464, 0.896 },
  { "git.bg busy", 0.532, 0.308 },
};

const baseline *
baseline_of (const std::string &what)
{
  for (const baseline &b : BASELINE)
    if (what == b.what)
      return &b;
  return nullptr;
}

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

/* Runs the program with ARGS on THREADS threads (0: the default);
   exits on failure.  */
run_result
run_program (const std::vector<std::string> &args, int threads)
{
  double start = now ();
  pid_t pid = fork ();
  if (pid == 0)
    {
      if (threads > 0)
        setenv ("OMP_NUM_THREADS", std::to_string (threads).c_str (), 1);
      else
        unsetenv ("OMP_NUM_THREADS");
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

/* The best of RUNS runs by wall time.  */
run_result
best_of (const std::vector<std::string> &args, int threads, int runs)
{
  run_result best;
  for (int k = 0; k < runs; k++)
    {
      run_result r = run_program (args, threads);
      if (k == 0 || r.wall < best.wall)
        best = r;
    }
  return best;
}

std::string
read_file (const std::string &name)
{
  std::ifstream in (name, std::ios::binary);
  if (!in)
    {
      fprintf (stderr, "cannot read %s\n", name.c_str ());
      exit (1);
    }
  std::ostringstream s;
  s << in.rdbuf ();
  return s.str ();
}

void
write_file (const std::string &name, const std::string &text)
{
  std::ofstream out (name, std::ios::binary);
  out << text;
  if (!out)
    {
      fprintf (stderr, "cannot write %s\n", name.c_str ());
      exit (1);
    }
}

bool
same_file (const std::string &a, const std::string &b)
{
  return read_file (a) == read_file (b);
}

/* The entries of a PO text: the blocks between empty lines, each with its
   final newline.  */
std::vector<std::string>
po_blocks (const std::string &text)
{
  std::vector<std::string> blocks;
  std::string cur;
  size_t pos = 0;
  while (pos < text.size ())
    {
      size_t eol = text.find ('\n', pos);
      size_t end = eol == std::string::npos ? text.size () : eol + 1;
      std::string line = text.substr (pos, end - pos);
      pos = end;
      if (line == "\n")
        {
          if (!cur.empty ())
            blocks.push_back (cur);
          cur.clear ();
        }
      else
        cur += line;
    }
  if (!cur.empty ())
    blocks.push_back (cur);
  return blocks;
}

/* The line of BLOCK that starts with KEYWORD and a space, or "".  */
std::string
block_line (const std::string &block, const std::string &keyword)
{
  std::string want = keyword + " ";
  size_t pos = 0;
  while (pos < block.size ())
    {
      size_t eol = block.find ('\n', pos);
      if (eol == std::string::npos)
        eol = block.size ();
      if (block.compare (pos, want.size (), want) == 0)
        return block.substr (pos, eol - pos);
      pos = eol + 1;
    }
  return "";
}

/* A header entry: no context, an empty msgid on one line.  */
bool
is_header_block (const std::string &block)
{
  if (!block_line (block, "msgctxt").empty ())
    return false;
  return block.compare (0, 16, "msgid \"\"\nmsgstr ") == 0
         || block.find ("\nmsgid \"\"\nmsgstr ") != std::string::npos;
}

/* Uniform draws from a fixed generator, the same everywhere.  */
size_t
draw (std::mt19937_64 &rng, size_t n)
{
  return (size_t) (rng () % n);
}

template <typename T>
void
shuffle (std::vector<T> &v, std::mt19937_64 &rng)
{
  for (size_t i = v.size (); i > 1; i--)
    std::swap (v[i - 1], v[draw (rng, i)]);
}

/* Splits S at single spaces.  */
std::vector<std::string>
words_of (const std::string &s)
{
  std::vector<std::string> w;
  size_t pos = 0;
  for (;;)
    {
      size_t sp = s.find (' ', pos);
      w.push_back (s.substr (pos, sp == std::string::npos ? std::string::npos : sp - pos));
      if (sp == std::string::npos)
        return w;
      pos = sp + 1;
    }
}

/* The large merge's inputs: DIR/iso-F.po and DIR/iso-F.pot for F = 8, 4,
   2, 1 (the first 1/F of the entries).  */
void
generate_iso (const std::string &corpus, const std::string &dir)
{
  std::string text = read_file (corpus + "/synthetic/iso-all.mul.po");
  std::vector<std::string> blocks = po_blocks (text);
  if (blocks.empty () || !is_header_block (blocks[0]))
    {
      fprintf (stderr, "iso-all.mul.po: unexpected layout\n");
      exit (1);
    }
  std::set<std::string> words;
  {
    std::string w;
    for (char c : text)
      if (c == ' ' || c == '\n' || c == '"')
        {
          if (!w.empty ())
            words.insert (w);
          w.clear ();
        }
      else
        w += c;
  }
  const size_t n = blocks.size () - 1;
  std::vector<std::string> ctxt (n), id (n);
  for (size_t i = 0; i < n; i++)
    {
      ctxt[i] = block_line (blocks[i + 1], "msgctxt");
      std::string line = block_line (blocks[i + 1], "msgid");
      id[i] = line.substr (7, line.size () - 8);
    }
  std::mt19937_64 rng (20261228);
  std::vector<size_t> order (n);
  for (size_t i = 0; i < n; i++)
    order[i] = i;
  shuffle (order, rng);
  std::vector<char> dropped (n, 0);
  for (size_t k = 0; k < n / 200; k++)
    dropped[order[k]] = 1;
  std::vector<size_t> multiword;
  for (size_t i = 0; i < n; i++)
    if (!dropped[i] && id[i].find (' ') != std::string::npos)
      multiword.push_back (i);
  shuffle (multiword, rng);
  size_t counter = 0;
  auto fresh_word = [&] {
    for (;;)
      {
        std::string w = "Qz";
        for (size_t c = counter++;; c /= 26)
          {
            w += (char) ('a' + c % 26);
            if (c < 26)
              break;
          }
        if (words.insert (w).second)
          return w;
      }
  };
  for (size_t k = 0; k < multiword.size () / 100; k++)
    {
      size_t i = multiword[k];
      std::vector<std::string> w = words_of (id[i]);
      w[draw (rng, w.size ())] = fresh_word ();
      std::string s = w[0];
      for (size_t j = 1; j < w.size (); j++)
        s += " " + w[j];
      id[i] = s;
    }
  for (size_t f : { 8, 4, 2, 1 })
    {
      size_t count = n / f;
      std::string po = blocks[0] + "\n", pot = blocks[0] + "\n";
      for (size_t i = 0; i < count; i++)
        {
          po += blocks[i + 1] + "\n";
          if (!dropped[i])
            pot += ctxt[i] + "\nmsgid \"" + id[i] + "\"\nmsgstr \"\"\n\n";
        }
      write_file (dir + "/iso-" + std::to_string (f) + ".po", po);
      write_file (dir + "/iso-" + std::to_string (f) + ".pot", pot);
    }
}

/* BLOCK with every msgid and msgid_plural prefixed by PREFIX.  */
std::string
prefix_block (const std::string &block, const std::string &prefix)
{
  std::string out;
  size_t pos = 0;
  while (pos < block.size ())
    {
      size_t eol = block.find ('\n', pos);
      size_t end = eol == std::string::npos ? block.size () : eol + 1;
      std::string line = block.substr (pos, end - pos);
      pos = end;
      for (const char *kw : { "msgid \"", "msgid_plural \"" })
        if (line.compare (0, strlen (kw), kw) == 0)
          {
            line.insert (strlen (kw), prefix);
            break;
          }
      out += line;
    }
  return out;
}

/* COPIES copies of the catalog FROM into TO, the header once.  */
void
repeat_catalog (const std::string &from, const std::string &to, int copies)
{
  std::vector<std::string> blocks = po_blocks (read_file (from));
  std::string out;
  for (int k = 1; k <= copies; k++)
    for (size_t i = 0; i < blocks.size (); i++)
      {
        if (is_header_block (blocks[i]))
          {
            if (k == 1)
              out += blocks[i] + "\n";
            continue;
          }
        out += prefix_block (blocks[i], std::to_string (k) + ": ") + "\n";
      }
  write_file (to, out);
}

/* Spinning processes beside the benchmark, stopped at the end of the
   scope.  */
struct busy_load
{
  std::vector<pid_t> pids;
  explicit busy_load (long count)
  {
    for (long k = 0; k < count; k++)
      {
        pid_t pid = fork ();
        if (pid == 0)
          {
            volatile uint64_t x = 0;
            for (;;)
              x = x + 1;
          }
        if (pid > 0)
          pids.push_back (pid);
      }
  }
  ~busy_load ()
  {
    for (pid_t pid : pids)
      kill (pid, SIGKILL);
    for (pid_t pid : pids)
      waitpid (pid, nullptr, 0);
  }
};

struct bench
{
  std::string prog, reference, dir;
  int runs = 5;
  int mismatches = 0;

  /* Merges DEF into REF at one thread and at the default thread count,
     checks the outputs and prints one line.  Returns {1 thread, default}.  */
  std::pair<run_result, run_result>
  measure (const std::string &what, const std::string &def, const std::string &ref,
           int runs_here)
  {
    std::string out1 = dir + "/out-1.po", outd = dir + "/out-d.po";
    run_result one = best_of ({ prog, "-q", "-o", out1, def, ref }, 1, runs_here);
    run_result dflt = best_of ({ prog, "-q", "-o", outd, def, ref }, 0, runs_here);
    std::string check = same_file (out1, outd) ? "same" : "DIFFERENT";
    if (check != "same")
      mismatches++;
    run_result ref1, refd;
    if (!reference.empty ())
      {
        std::string outr = dir + "/out-r.po";
        ref1 = best_of ({ reference, "-q", "-o", outr, def, ref }, 1, runs_here);
        refd = best_of ({ reference, "-q", "-o", outr, def, ref }, 0, runs_here);
        bool same = same_file (outd, outr);
        check += same ? ", = reference" : ", REFERENCE DIFFERS";
        if (!same)
          mismatches++;
      }
    const baseline *b = baseline_of (what);
    printf ("  %-20s %8.3f %8.3f %8.1f %8.1f", what.c_str (), one.wall, dflt.wall, dflt.cpu,
            (double) dflt.peak_bytes / 1e6);
    if (b != nullptr)
      printf ("   %8.3f %8.3f", b->one_thread, b->default_threads);
    if (!reference.empty ())
      printf ("   %8.3f %8.3f", ref1.wall, refd.wall);
    printf ("   %s\n", check.c_str ());
    return { one, dflt };
  }
};

const char *
verdict (bool met)
{
  return met ? "met" : "MISSED";
}

} // namespace

int
main (int argc, char **argv)
{
  bench b;
  b.prog = std::string (VOX_PROGRAM_DIR) + "/voxupdate";
  std::vector<std::string> operands;
  for (int i = 1; i < argc; i++)
    {
      if (strcmp (argv[i], "--reference") == 0 && i + 1 < argc)
        b.reference = argv[++i];
      else if (strcmp (argv[i], "--runs") == 0 && i + 1 < argc)
        b.runs = std::max (1, atoi (argv[++i]));
      else
        operands.push_back (argv[i]);
    }
  std::string corpus = operands.size () > 0 ? operands[0] : VOX_CORPUS_DIR;
  char tmpl[] = "/tmp/bench_voxupdate.XXXXXX";
  bool keep = operands.size () > 1;
  if (!keep && mkdtemp (tmpl) == nullptr)
    return 1;
  b.dir = keep ? operands[1] : tmpl;
  const std::string &dir = b.dir;

  /* The inputs are made in a child, so that the memory they took does not
     count in the peak of the programs started later.  */
  pid_t gen = fork ();
  if (gen == 0)
    {
      generate_iso (corpus, dir);
      for (int copies : { 1, 8 })
        {
          std::string base = dir + "/git-x" + std::to_string (copies);
          repeat_catalog (corpus + "/po/git.de.po", base + ".po", copies);
          repeat_catalog (corpus + "/pot/git.evolved.pot", base + ".pot", copies);
        }
      _exit (0);
    }
  int gen_status;
  if (gen < 0 || waitpid (gen, &gen_status, 0) < 0 || !WIFEXITED (gen_status)
      || WEXITSTATUS (gen_status) != 0)
    return 1;

  long cpus = sysconf (_SC_NPROCESSORS_ONLN);
  printf ("voxupdate, best of %d runs, %ld CPUs; seconds of wall time at 1 thread and at the\n"
          "default thread count, CPU seconds and peak MB of the default run, the baseline\n"
          "and, with --reference, the reference program's times now\n",
          b.runs, cpus);
  printf ("  %-20s %8s %8s %8s %8s   %8s %8s", "input", "1 thr", "default", "CPU s",
          "peak MB", "base 1", "base def");
  if (!b.reference.empty ())
    printf ("   %8s %8s", "ref 1", "ref def");
  printf ("   output\n");

  auto [ita1, itad] = b.measure ("git.it into git.pot", corpus + "/po/git.it.po",
                                 corpus + "/pot/git.pot", b.runs);
  (void) ita1;
  std::pair<run_result, run_result> iso_all;
  for (size_t f : { 8, 4, 2, 1 })
    {
      std::string name = f == 1 ? "iso-all" : "iso-all 1/" + std::to_string (f);
      std::string base = dir + "/iso-" + std::to_string (f);
      auto r = b.measure (name, base + ".po", base + ".pot", f == 1 ? b.runs : 3);
      if (f == 1)
        iso_all = r;
    }
  b.measure ("git x1", dir + "/git-x1.po", dir + "/git-x1.pot", b.runs);
  auto [x8one, x8d] = b.measure ("git x8", dir + "/git-x8.po", dir + "/git-x8.pot", 3);
  (void) x8d;
  std::pair<run_result, run_result> busy;
  {
    busy_load load (cpus);
    busy = b.measure ("git.bg busy", corpus + "/po/git.bg.po", corpus + "/pot/git.evolved.pot",
                      5);
  }

  const baseline *x8base = baseline_of ("git x8");
  double x8gain = x8one.wall > 0 ? x8base->one_thread / x8one.wall : 0;
  printf ("\ntargets\n");
  printf ("  git.it into git.pot < 0.05 s at the default thread count: %.3f s, %s\n", itad.wall,
          verdict (itad.wall < 0.05));
  printf ("  iso-all < 0.8 s at the default thread count: %.3f s, %s\n", iso_all.second.wall,
          verdict (iso_all.second.wall < 0.8));
  printf ("  iso-all faster with threads than without: %.3f s against %.3f s, %s\n",
          iso_all.second.wall, iso_all.first.wall,
          verdict (iso_all.second.wall < iso_all.first.wall));
  printf ("  git x8 at 1 thread >= 3x faster than the baseline: %.1fx, %s\n", x8gain,
          verdict (x8gain >= 3));
  printf ("  git.bg busy, default threads no slower than 1: %.3f s against %.3f s, %s\n",
          busy.second.wall, busy.first.wall, verdict (busy.second.wall <= busy.first.wall));
  printf ("  outputs: %s\n", b.mismatches == 0 ? "all the same" : "SOME DIFFER");

  if (!keep && system (("rm -rf " + dir).c_str ()) != 0)
    return 1;
  return b.mismatches == 0 ? 0 : 1;
}
