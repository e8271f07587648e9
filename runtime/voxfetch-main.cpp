/* voxfetch: writes the contents of a URL to standard output, fetched by
   the Java helper class or by one of the URL-fetching programs netpull,
   lynx and curl; when none of them succeeds, a local file instead.
   A fetcher's output is captured and written only once it has succeeded,
   so that a failed or partial fetch never precedes the local file.  */
#include "support/error.h"
#include "support/execute.h"
#include "support/full-write.h"
#include "support/javaexec.h"
#include "support/nls.h"
#include "support/progname.h"
#include "support/progstart.h"
#include "support/propername.h"
#include "support/spawn-pipe.h"
#include "support/wait-process.h"
#include "vox_config.h"

#include <fcntl.h>
#include <getopt.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

/* Progress on standard error; cleared by -q.  */
bool verbose = true;

/* Exit status of the Java helper.  */
int java_exitcode;

/* What the last fetcher wrote to its standard output.  */
std::string fetched;

const struct option long_options[] = {
  { "help", no_argument, nullptr, 'h' },
  { "quiet", no_argument, nullptr, 'q' },
  { "silent", no_argument, nullptr, 'q' },
  { "version", no_argument, nullptr, 'V' },
  { nullptr, 0, nullptr, 0 }
};

[[noreturn]] void
usage (int status)
{
  if (status != EXIT_SUCCESS)
    usage_hint (status);
  printf (_("Usage: %s [OPTION] URL FILE\n"), program_name);
  printf ("\n");
  printf (_("Fetches and outputs the contents of an URL.  If the URL cannot be accessed,\n"
            "the locally accessible FILE is used instead.\n"));
  printf ("\n");
  printf (_("Informative output:\n"));
  printf (_("  -h, --help                  display this help and exit\n"));
  printf (_("  -V, --version               output version information and exit\n"));
  printf (_("  -q, --quiet, --silent       suppress progress indicators\n"));
  printf ("\n");
  print_report_address ();
  exit (status);
}

void
progress (const char *text)
{
  if (verbose)
    {
      fputs (text, stderr);
      fflush (stderr);
    }
}

void
write_stdout (const char *buf, size_t count)
{
  if (full_write (STDOUT_FILENO, buf, count) < count)
    error (EXIT_FAILURE, errno, _("error writing stdout"));
}

/* Runs PROG_ARGV with its standard output captured into FETCHED and its
   standard error inherited; standard input is the null device when
   NULL_STDIN.  Gives the exit status, 127 when it could not be started.  */
int
run_capturing (const char *progname, const char *prog_path,
               const char * const *prog_argv, bool null_stdin)
{
  fetched.clear ();
  int fds[2];
  if (make_child_pipe (fds) < 0)
    {
      report_spawn_failure (progname, errno, false, false);
      return 127;
    }
  child_streams streams = { { -1, fds[1], -1 },
                            { null_stdin ? "/dev/null" : nullptr, nullptr, nullptr } };
  pid_t child = spawn_subprocess (prog_path, prog_argv, nullptr, streams, true);
  int saved_errno = errno;
  close (fds[1]);
  if (child < 0)
    {
      close (fds[0]);
      report_spawn_failure (progname, saved_errno, false, false);
      return 127;
    }
  char buf[4096];
  for (;;)
    {
      ssize_t n = safe_read (fds[0], buf, sizeof buf);
      if (n <= 0)
        break;
      fetched.append (buf, n);
    }
  close (fds[0]);
  return wait_subprocess (child, progname, true, false, true, false, nullptr);
}

/* The executer of the Java helper: statuses 0 (fetched) and 2 (timed out)
   are the helper's answers, anything else a failure to run it.  */
bool
execute_it (const char *progname, const char *prog_path,
            const char * const *prog_argv, void *)
{
  java_exitcode = run_capturing (progname, prog_path, prog_argv, true);
  return !(java_exitcode == 0 || java_exitcode == 2);
}

/* A URL-fetching program, probed once per run.  */
struct downloader
{
  const char *name;
  bool tested;
  bool present;
};

downloader netpull = { "netpull", false, false };
downloader lynx = { "lynx", false, false };
downloader curl = { "curl", false, false };

/* Whether PROG is installed: its "--version" answers with a status that
   ACCEPT_2 widens to 0 or 2.  */
bool
is_present (downloader &prog, bool accept_2)
{
  if (!prog.tested)
    {
      const char *argv[3] = { prog.name, "--version", nullptr };
      int exitstatus = execute (prog.name, prog.name, argv, nullptr, false,
                                true, true, true, true, false, nullptr);
      prog.present = exitstatus == 0 || (accept_2 && exitstatus == 2);
      prog.tested = true;
    }
  return prog.present;
}

/* Copies FILE to standard output.  */
void
cat_file (const char *src_filename)
{
  int src_fd = open (src_filename, O_RDONLY);
  if (src_fd < 0)
    error (EXIT_FAILURE, errno, _("error while opening \"%s\" for reading"), src_filename);
  char buf[4096];
  for (;;)
    {
      ssize_t n_read = read (src_fd, buf, sizeof buf);
      if (n_read < 0)
        {
          if (errno == EINTR)
            continue;
          error (EXIT_FAILURE, errno, _("error reading \"%s\""), src_filename);
        }
      if (n_read == 0)
        break;
      write_stdout (buf, n_read);
    }
  if (close (src_fd) < 0)
    error (EXIT_FAILURE, errno, _("error after reading \"%s\""), src_filename);
}

/* Runs a downloader for real.  Gives its exit status; on success its
   output has been written.  */
int
download (const char * const *argv)
{
  int exitstatus = run_capturing (argv[0], argv[0], argv, false);
  if (exitstatus == 0)
    {
      write_stdout (fetched.data (), fetched.size ());
      progress (_(" done.\n"));
    }
  return exitstatus;
}

void
fetch (const char *url, const char *file)
{
  if (verbose)
    {
      fprintf (stderr, _("Retrieving %s..."), url);
      fflush (stderr);
    }

  /* First the Java helper.  */
  {
    const char *class_name = "brenx.voxlate.GetURL";
    const char *voxlatejar = getenv ("VOXLATEJAR");
    const char *archive = voxlatejar != nullptr && voxlatejar[0] != '\0'
                          ? voxlatejar : VOXLATEDATADIR "/voxlate.jar";
    const char *args[2] = { url, nullptr };
    java_exitcode = 127;
    if (!execute_java_class (class_name, &archive, 1, true, nullptr, args,
                             false, true, execute_it, nullptr))
      {
        if (java_exitcode == 0)
          {
            write_stdout (fetched.data (), fetched.size ());
            progress (_(" done.\n"));
          }
        else
          {
            /* The network is too slow: the local file will do.  */
            progress (_(" timed out.\n"));
            cat_file (file);
          }
        return;
      }
  }

  /* Then the URL-fetching programs, in this order.  A program that could
     not be started makes way for the next; one that ran and failed ends
     the attempts.  */
  if (is_present (netpull, false))
    {
      const char *argv[] = { "netpull", "-q", "-O", "-", "-T", "30", url, nullptr };
      int exitstatus = download (argv);
      if (exitstatus == 0)
        return;
      if (exitstatus != 127)
        goto failed;
    }
  if (is_present (lynx, false))
    {
      const char *argv[] = { "lynx", "-source", url, nullptr };
      int exitstatus = download (argv);
      if (exitstatus == 0)
        return;
      if (exitstatus != 127)
        goto failed;
    }
  if (is_present (curl, true))
    {
      /* --fail: an error answer of the server (404, 500, ...) is a failed
         fetch, not the document.  --max-time: a server that never answers
         fails the fetch after 30 seconds, the limit of the other fetchers,
         instead of holding the program forever.  */
      const char *argv[] = { "curl", "--silent", "--fail", "--max-time", "30", url, nullptr };
      if (download (argv) == 0)
        return;
    }

 failed:
  progress (_(" failed.\n"));
  cat_file (file);
}

}

int
main (int argc, char **argv)
{
  bool do_help = false;
  bool do_version = false;

  program_startup (argv[0], { TOOLS_TEXTDOMAIN, false, true });

  int opt;
  while ((opt = getopt_long (argc, argv, "hqV", long_options, nullptr)) != EOF)
    switch (opt)
      {
      case 'h': do_help = true; break;
      case 'q': verbose = false; break;
      case 'V': do_version = true; break;
      default: usage (EXIT_FAILURE);
      }

  if (do_version)
    {
      print_version (TOOLS_PACKAGE, proper_name ("Lena Varga"));
      exit (EXIT_SUCCESS);
    }
  if (do_help)
    usage (EXIT_SUCCESS);

  if (argc - optind != 2)
    error (EXIT_FAILURE, 0, _("expected two arguments"));

  const char *url = argv[optind];
  const char *file = argv[optind + 1];
  /* A URL must never become an option of the programs it is passed to.  */
  if (url[0] == '-')
    error (EXIT_FAILURE, 0, _("invalid URL \"%s\": it begins with '-'"), url);

  fetch (url, file);
  exit (EXIT_SUCCESS);
}
