/* Reading and writing speed of the PO reader and writer: each catalog is
   read and written (to /dev/null) in a child process of its own, five
   times, the best run giving the time (wall and CPU), the throughput and
   the peak memory above the process's baseline, beside the figures
   recorded for the main branch before the reader work and the target for
   the synthetic catalog (read and write under 0.2 s); then the plain,
   coloured (--color=always, 256 colours, the default style) and HTML
   writing times, each the best of three, with the ratios to the plain
   one.  Usage: bench_po_io [FILE...]; without files, the 15 MB synthetic
   catalog and a 1 MB real one of the corpus.  */
#include "catalog/read-catalog.h"
#include "catalog/write-catalog.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

static long
peak_kb ()
{
  struct rusage ru;
  getrusage (RUSAGE_SELF, &ru);
  return ru.ru_maxrss;
}

static double
cpu_seconds ()
{
  struct rusage ru;
  getrusage (RUSAGE_SELF, &ru);
  return ru.ru_utime.tv_sec + ru.ru_stime.tv_sec
         + (ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1e6;
}

/* One read and write, as measured in a child.  */
struct run_figures
{
  double read_s, write_s, cpu_s;
  long peak_kb;
};

/* The main branch before the reader work (0a18ad3), the best of four
   rounds of five on this machine under its usual load.  */
struct recorded
{
  const char *name;
  run_figures figures;
};
static const recorded before[] = {
  { "iso-all.mul.po", { 0.206, 0.055, 0.261, 99740 } },
  { "postgres-15.ru.po", { 0.011, 0.007, 0.018, 4920 } },
};

static void
read_and_write (const char *file, run_figures *r)
{
  long base = peak_kb ();
  double cpu0 = cpu_seconds ();
  auto t0 = std::chrono::steady_clock::now ();
  msgdomain_list *mdlp = read_catalog_file (file, &input_format_po);
  auto t1 = std::chrono::steady_clock::now ();
  msgdomain_list_print (mdlp, "/dev/null", &output_format_po, true, false);
  auto t2 = std::chrono::steady_clock::now ();
  r->read_s = std::chrono::duration<double> (t1 - t0).count ();
  r->write_s = std::chrono::duration<double> (t2 - t1).count ();
  r->cpu_s = cpu_seconds () - cpu0;
  r->peak_kb = peak_kb () - base;
}

/* The figures of one read and write in a child process of its own.  */
static bool
run_child (const char *file, run_figures *r)
{
  int fds[2];
  if (pipe (fds) != 0)
    return false;
  fflush (stdout);
  pid_t pid = fork ();
  if (pid == 0)
    {
      close (fds[0]);
      run_figures got;
      read_and_write (file, &got);
      ssize_t n = write (fds[1], &got, sizeof got);
      _exit (n == (ssize_t) sizeof got ? 0 : 1);
    }
  close (fds[1]);
  ssize_t n = read (fds[0], r, sizeof *r);
  close (fds[0]);
  int ws;
  waitpid (pid, &ws, 0);
  return n == (ssize_t) sizeof *r && WIFEXITED (ws) && WEXITSTATUS (ws) == 0;
}

static void
print_figures (const char *label, double mb, const run_figures &r)
{
  double total = r.read_s + r.write_s;
  double peak_mb = r.peak_kb / 1024.0;
  printf ("  %-7s read %6.3f s  write %6.3f s  total %6.3f s (CPU %6.3f s)  %7.1f MB/s  "
          "peak +%.1f MB (%.1fx input)\n",
          label, r.read_s, r.write_s, total, r.cpu_s, mb / total, peak_mb, peak_mb / mb);
}

static int
measure (const char *file)
{
  struct stat st;
  if (stat (file, &st) != 0)
    {
      perror (file);
      return 1;
    }
  double mb = st.st_size / 1e6;
  run_figures best = {};
  for (int run = 0; run < 5; run++)
    {
      run_figures r;
      if (!run_child (file, &r))
        return 1;
      if (run == 0 || r.read_s + r.write_s < best.read_s + best.write_s)
        best = r;
    }
  printf ("%s: %.2f MB, read and write, best of 5\n", file, mb);
  print_figures ("after", mb, best);
  const char *base = strrchr (file, '/') ? strrchr (file, '/') + 1 : file;
  for (const recorded &b : before)
    if (strcmp (b.name, base) == 0)
      {
        print_figures ("before", mb, b.figures);
        printf ("          (recorded, main)\n");
      }
  if (strcmp (base, "iso-all.mul.po") == 0)
    printf ("  target read and write under 0.2 s: %s\n",
            best.read_s + best.write_s < 0.2 ? "met" : "MISSED");
  fflush (stdout);
  return 0;
}

/* Plain, coloured and HTML writing of FILE, in a process of its own.  */
static int
measure_styles (const char *file)
{
  msgdomain_list *mdlp = read_catalog_file (file, &input_format_po);
  /* Plain, coloured and HTML writing, each the best of three runs.  */
  setenv ("TERM", "xterm-256color", 1);
  handle_style_option (VOX_STYLE_FILE);
  double best[3];
  const char *const modes[3] = { "never", "always", "html" };
  for (int m = 0; m < 3; m++)
    {
      handle_color_option (modes[m]);
      best[m] = 1e9;
      for (int run = 0; run < 3; run++)
        {
          auto t3 = std::chrono::steady_clock::now ();
          msgdomain_list_print (mdlp, "/dev/null", &output_format_po, true, false);
          double s
            = std::chrono::duration<double> (std::chrono::steady_clock::now () - t3).count ();
          best[m] = std::min (best[m], s);
        }
    }
  handle_color_option ("never");
  printf ("  styles  write, best of 3: plain %6.3f s  --color=always %6.3f s (%.2fx)  "
          "--color=html %6.3f s (%.2fx)\n",
          best[0], best[1], best[1] / best[0], best[2], best[2] / best[0]);
  fflush (stdout);
  return 0;
}

int
main (int argc, char **argv)
{
  std::vector<std::string> files;
  for (int i = 1; i < argc; i++)
    files.push_back (argv[i]);
  if (files.empty ())
    {
      files.push_back (std::string (VOX_CORPUS_DIR) + "/synthetic/iso-all.mul.po");
      files.push_back (std::string (VOX_CORPUS_DIR) + "/po/postgres-15.ru.po");
    }
  int status = 0;
  for (const std::string &f : files)
    {
      if (measure (f.c_str ()) != 0)
        status = 1;
      fflush (stdout);
      pid_t pid = fork ();
      if (pid == 0)
        _exit (measure_styles (f.c_str ()));
      int ws;
      waitpid (pid, &ws, 0);
      if (!WIFEXITED (ws) || WEXITSTATUS (ws) != 0)
        status = 1;
    }
  return status;
}
