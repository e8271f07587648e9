/* Speed and peak memory of the catalog tools as users run them: voxjoin
   of the first 10, 20 and 40 corpus catalogs (by name), and voxdedupe of
   the first quarter, the first half and the whole synthetic catalog
   (cut at entry boundaries).  Each run is the built program in a child
   process, best of three; its peak resident size comes from wait4.
   Prints seconds per MB of input for each size and, per tool, the ratio
   of the slowest to the fastest rate, which should stay within 1.5.
   Usage: bench_cattools [BINDIR [CORPUSDIR]] (the corpus also from $CORPUS)  */
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

struct run_result
{
  double seconds;
  long peak_kb;
};

/* Runs ARGS (program path first) with its output discarded; exits on
   failure, since a benchmark of a failing run means nothing.  */
run_result
run_once (const std::vector<std::string> &args)
{
  std::vector<char *> argv;
  for (const std::string &a : args)
    argv.push_back (const_cast<char *> (a.c_str ()));
  argv.push_back (nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init (&actions);
  posix_spawn_file_actions_addopen (&actions, 1, "/dev/null", O_WRONLY, 0);
  auto t0 = std::chrono::steady_clock::now ();
  pid_t pid;
  if (posix_spawn (&pid, argv[0], &actions, nullptr, argv.data (), environ) != 0)
    {
      perror (argv[0]);
      exit (1);
    }
  int status;
  struct rusage usage;
  if (wait4 (pid, &status, 0, &usage) != pid)
    {
      perror ("wait4");
      exit (1);
    }
  double seconds = std::chrono::duration<double> (std::chrono::steady_clock::now () - t0).count ();
  posix_spawn_file_actions_destroy (&actions);
  if (!WIFEXITED (status) || WEXITSTATUS (status) != 0)
    {
      fprintf (stderr, "%s failed (status %d)\n", argv[0], status);
      exit (1);
    }
  return { seconds, usage.ru_maxrss };
}

run_result
run_best (const std::vector<std::string> &args)
{
  run_result best = run_once (args);
  for (int i = 0; i < 2; i++)
    {
      run_result r = run_once (args);
      best.seconds = std::min (best.seconds, r.seconds);
      best.peak_kb = std::max (best.peak_kb, r.peak_kb);
    }
  return best;
}

double
file_mb (const std::string &name)
{
  struct stat st;
  return stat (name.c_str (), &st) == 0 ? st.st_size / 1e6 : 0;
}

std::vector<std::string>
corpus_catalogs (const std::string &dir)
{
  std::vector<std::string> names;
  DIR *d = opendir (dir.c_str ());
  if (d == nullptr)
    {
      perror (dir.c_str ());
      exit (1);
    }
  while (struct dirent *e = readdir (d))
    {
      size_t len = strlen (e->d_name);
      if (len > 3 && strcmp (e->d_name + len - 3, ".po") == 0)
        names.push_back (dir + "/" + e->d_name);
    }
  closedir (d);
  std::sort (names.begin (), names.end ());
  return names;
}

/* The first FRACTION of the catalog TEXT, cut after an empty line.  */
std::string
write_prefix (const std::string &text, double fraction, const std::string &name)
{
  size_t cut = text.size ();
  if (fraction < 1)
    {
      cut = text.find ("\n\n", (size_t) (text.size () * fraction));
      cut = cut == std::string::npos ? text.size () : cut + 2;
    }
  std::ofstream out (name, std::ios::binary);
  out.write (text.data (), cut);
  return name;
}

struct row
{
  std::string what;
  double mb;
  run_result r;
};

void
report (const char *tool, const std::vector<row> &rows)
{
  double lo = 1e9, hi = 0;
  for (const row &x : rows)
    {
      double rate = x.r.seconds / x.mb;
      lo = std::min (lo, rate);
      hi = std::max (hi, rate);
      printf ("%-10s %-24s %8.2f MB %8.3f s %8.4f s/MB %8.1f MB peak\n",
              tool, x.what.c_str (), x.mb, x.r.seconds, rate, x.r.peak_kb / 1024.0);
    }
  printf ("%-10s slowest/fastest rate %.2f (%s)\n\n", tool, hi / lo,
          hi / lo <= 1.5 ? "linear" : "NOT LINEAR");
}

} // namespace

int
main (int argc, char **argv)
{
  std::string bindir = argc > 1 ? argv[1] : VOX_BENCH_BINDIR;
  const char *corpus_env = getenv ("CORPUS");
  std::string corpus = argc > 2 ? argv[2] : corpus_env && *corpus_env ? corpus_env : VOX_BENCH_CORPUS;

  std::vector<std::string> catalogs = corpus_catalogs (corpus + "/po");
  std::vector<row> join_rows;
  for (size_t n : { 10, 20, 40 })
    {
      if (catalogs.size () < n)
        break;
      std::vector<std::string> args = { bindir + "/voxjoin", "-o", "/dev/null" };
      double mb = 0;
      for (size_t i = 0; i < n; i++)
        {
          args.push_back (catalogs[i]);
          mb += file_mb (catalogs[i]);
        }
      join_rows.push_back ({ std::to_string (n) + " catalogs", mb, run_best (args) });
    }
  report ("voxjoin", join_rows);

  std::string synthetic = corpus + "/synthetic/iso-all.mul.po";
  std::ifstream in (synthetic, std::ios::binary);
  std::string text ((std::istreambuf_iterator<char> (in)), std::istreambuf_iterator<char> ());
  if (text.empty ())
    {
      fprintf (stderr, "%s: cannot read\n", synthetic.c_str ());
      return 1;
    }
  const char *tmp = getenv ("TMPDIR");
  std::string tmpdir = tmp && *tmp ? tmp : "/tmp";
  std::vector<row> dedupe_rows;
  for (double fraction : { 0.25, 0.5, 1.0 })
    {
      std::string name = write_prefix (text, fraction, tmpdir + "/bench-cattools-"
                                       + std::to_string ((int) (fraction * 100)) + ".po");
      dedupe_rows.push_back ({ "synthetic " + std::to_string ((int) (fraction * 100)) + "%",
                               file_mb (name),
                               run_best ({ bindir + "/voxdedupe", "-o", "/dev/null", name }) });
      unlink (name.c_str ());
    }
  report ("voxdedupe", dedupe_rows);
  return 0;
}
