/* The registry of temporary directories.  It is reached from the
   fatal-signal handler, so every change happens with the fatal signals
   blocked, and the registry lives on the heap and is never destroyed (the
   exit-time clean-up runs after static objects may be gone).  Files are
   removed before subdirectories, and subdirectories deepest (latest
   registered) first, so that each rmdir meets an empty directory.  */
#include "support/tmpdir.h"
#include "support/closeout.h"
#include "support/error.h"
#include "support/fatal-signal.h"
#include "support/nls.h"
#include "support/xalloc.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

struct temp_dir_rec : temp_dir
{
  /* The process that made it: a forked child that exits or is killed
     must not remove its parent's directories.  */
  pid_t owner;
  char *name;
  std::vector<char *> subdirs;
  std::vector<char *> files;
};

std::vector<temp_dir_rec *> *registry;

/* Inside the signal handler: plain system calls only.  */
void
cleanup_all_at_signal ()
{
  if (registry == nullptr)
    return;
  for (temp_dir_rec *d : *registry)
    {
      if (d == nullptr || d->owner != getpid ())
        continue;
      for (char *f : d->files)
        unlink (f);
      for (size_t i = d->subdirs.size (); i > 0; i--)
        rmdir (d->subdirs[i - 1]);
      rmdir (d->name);
    }
}

void
cleanup_all_at_exit ()
{
  if (registry == nullptr)
    return;
  pid_t self = getpid ();
  for (temp_dir_rec *d : *registry)
    if (d != nullptr && d->owner == self)
      cleanup_temp_dir (d);
}

void
ensure_handlers ()
{
  static bool done = false;
  if (done)
    return;
  at_fatal_signal (cleanup_all_at_signal);
  atexit (cleanup_all_at_exit);
  done = true;
}

bool
is_directory (const char *name)
{
  struct stat st;
  return stat (name, &st) == 0 && S_ISDIR (st.st_mode);
}

void
add_name (std::vector<char *> &list, const char *name)
{
  char *copy = xstrdup (name);
  block_fatal_signals ();
  list.push_back (copy);
  unblock_fatal_signals ();
}

/* Takes NAME out of LIST; gives the copy that was stored (for freeing),
   or none.  */
char *
take_name (std::vector<char *> &list, const char *name)
{
  char *found = nullptr;
  block_fatal_signals ();
  for (size_t i = list.size (); i > 0; i--)
    if (strcmp (list[i - 1], name) == 0)
      {
        found = list[i - 1];
        list.erase (list.begin () + (i - 1));
        break;
      }
  unblock_fatal_signals ();
  return found;
}

int
remove_file (const char *name, bool verbose)
{
  if (unlink (name) < 0 && errno != ENOENT)
    {
      if (verbose)
        error (0, errno, _("cannot remove temporary file %s"), name);
      return -1;
    }
  return 0;
}

int
remove_dir (const char *name, bool verbose)
{
  if (rmdir (name) < 0 && errno != ENOENT)
    {
      if (verbose)
        error (0, errno, _("cannot remove temporary directory %s"), name);
      return -1;
    }
  return 0;
}

temp_dir_rec *
rec (temp_dir *dir)
{
  return static_cast<temp_dir_rec *> (dir);
}

} // namespace

temp_dir *
create_temp_dir (const char *prefix, const char *parentdir,
                 bool cleanup_verbose)
{
  const char *base = parentdir;
  if (base == nullptr)
    {
      const char *env = getenv ("TMPDIR");
      base = env != nullptr && env[0] != '\0' && is_directory (env)
             ? env : "/tmp";
    }
  struct stat st;
  int bad = stat (base, &st) < 0 ? errno : S_ISDIR (st.st_mode) ? 0 : ENOTDIR;
  if (bad)
    {
      error (0, bad,
             _("cannot find a temporary directory, try setting $TMPDIR"));
      return nullptr;
    }
  size_t blen = strlen (base);
  while (blen > 1 && base[blen - 1] == '/')
    blen--;
  char *templ = xasprintf ("%.*s/%sXXXXXX", (int) blen, base,
                           prefix != nullptr ? prefix : "tmp");

  ensure_handlers ();
  temp_dir_rec *d = new temp_dir_rec;
  d->cleanup_verbose = cleanup_verbose;
  d->owner = getpid ();
  block_fatal_signals ();
  char *made = mkdtemp (templ);
  int saved = errno;
  if (made != nullptr)
    {
      d->name = templ;
      d->dir_name = templ;
      if (registry == nullptr)
        registry = new std::vector<temp_dir_rec *>;
      registry->push_back (d);
    }
  unblock_fatal_signals ();
  if (made == nullptr)
    {
      error (0, saved,
             _("cannot create a temporary directory using template \"%s\""),
             templ);
      free (templ);
      delete d;
      return nullptr;
    }
  return d;
}

void
register_temp_file (temp_dir *dir, const char *absolute_file_name)
{
  add_name (rec (dir)->files, absolute_file_name);
}

void
unregister_temp_file (temp_dir *dir, const char *absolute_file_name)
{
  free (take_name (rec (dir)->files, absolute_file_name));
}

void
register_temp_subdir (temp_dir *dir, const char *absolute_dir_name)
{
  add_name (rec (dir)->subdirs, absolute_dir_name);
}

void
unregister_temp_subdir (temp_dir *dir, const char *absolute_dir_name)
{
  free (take_name (rec (dir)->subdirs, absolute_dir_name));
}

int
cleanup_temp_file (temp_dir *dir, const char *absolute_file_name)
{
  int r = remove_file (absolute_file_name, dir->cleanup_verbose);
  unregister_temp_file (dir, absolute_file_name);
  return r;
}

int
cleanup_temp_subdir (temp_dir *dir, const char *absolute_dir_name)
{
  int r = remove_dir (absolute_dir_name, dir->cleanup_verbose);
  unregister_temp_subdir (dir, absolute_dir_name);
  return r;
}

int
cleanup_temp_dir_contents (temp_dir *dir)
{
  temp_dir_rec *d = rec (dir);
  int result = 0;
  /* Remove first, then forget: a signal in between finds only names
     that are already gone, which is harmless.  */
  while (!d->files.empty ())
    {
      char *name = d->files.back ();
      if (remove_file (name, d->cleanup_verbose) < 0)
        result = -1;
      free (take_name (d->files, name));
    }
  while (!d->subdirs.empty ())
    {
      char *name = d->subdirs.back ();
      if (remove_dir (name, d->cleanup_verbose) < 0)
        result = -1;
      free (take_name (d->subdirs, name));
    }
  return result;
}

int
cleanup_temp_dir (temp_dir *dir)
{
  temp_dir_rec *d = rec (dir);
  int result = cleanup_temp_dir_contents (dir);
  if (remove_dir (d->name, d->cleanup_verbose) < 0)
    result = -1;
  block_fatal_signals ();
  for (temp_dir_rec *&slot : *registry)
    if (slot == d)
      slot = nullptr;
  unblock_fatal_signals ();
  free (d->name);
  delete d;
  return result;
}

/* On these systems an open file can be removed, so the clean-up needs
   to know nothing about the open streams.  */
FILE *
fopen_temp (const char *file_name, const char *mode)
{
  return fopen (file_name, mode);
}

int
fwriteerror_temp (FILE *fp)
{
  return fwriteerror (fp);
}

int
fclose_temp (FILE *fp)
{
  return fclose (fp);
}
