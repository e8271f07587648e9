/* Reading and writing speed of the PO reader and writer: each catalog is
   read and written (to /dev/null) in a child process of its own, which
   reports the time, the throughput and the peak memory above the
   process's baseline; then the plain, coloured (--color=always, 256
   colours, the default style) and HTML writing times, each the best of
   three, with the ratios to the plain one.  Usage: bench_po_io [FILE...]; without files, the
   15 MB synthetic catalog and a 1 MB real one of the corpus.  */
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
#include <string>
#include <vector>

static long
peak_kb ()
{
  struct rusage ru;
  getrusage (RUSAGE_SELF, &ru);
  return ru.ru_maxrss;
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
  long base = peak_kb ();
  auto t0 = std::chrono::steady_clock::now ();
  msgdomain_list *mdlp = read_catalog_file (file, &input_format_po);
  auto t1 = std::chrono::steady_clock::now ();
  msgdomain_list_print (mdlp, "/dev/null", &output_format_po, true, false);
  auto t2 = std::chrono::steady_clock::now ();
  double read_s = std::chrono::duration<double> (t1 - t0).count ();
  double write_s = std::chrono::duration<double> (t2 - t1).count ();
  double total = read_s + write_s;
  double peak_mb = (peak_kb () - base) / 1024.0;
  printf ("%-40s %7.2f MB  read %6.3f s  write %6.3f s  total %6.3f s  %7.1f MB/s  %6.3f s/MB  peak +%.1f MB (%.1fx input)\n",
          file, mb, read_s, write_s, total, mb / total, total / mb, peak_mb, peak_mb / mb);
  fflush (stdout);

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
  printf ("%-40s write, best of 3: plain %6.3f s  --color=always %6.3f s (%.2fx)  "
          "--color=html %6.3f s (%.2fx)\n",
          "", best[0], best[1], best[1] / best[0], best[2], best[2] / best[0]);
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
      fflush (stdout);
      pid_t pid = fork ();
      if (pid == 0)
        _exit (measure (f.c_str ()));
      int ws;
      waitpid (pid, &ws, 0);
      if (!WIFEXITED (ws) || WEXITSTATUS (ws) != 0)
        status = 1;
    }
  return status;
}
