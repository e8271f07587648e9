/* Safe outputs.  The temporary is named ".NAME.XXXXXX" beside its target,
   on the same file system, so that rename replaces the target in one
   step.  Pending temporaries are kept in a registry that the fatal-signal
   handler and the exit-time clean-up read; it is changed with the fatal
   signals blocked and lives on the heap, never destroyed.  A rewrite in
   place runs with the fatal signals blocked too, so that an interrupt
   waits until the file holds the old content or the new.  */
#include "support/safe-output.h"
#include "support/closeout.h"
#include "support/fatal-signal.h"
#include "support/full-write.h"
#include "support/xalloc.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

struct pending_temp
{
  pid_t owner;
  char *name;
};

std::vector<pending_temp> *pending;

void
remove_pending_at_signal ()
{
  if (pending == nullptr)
    return;
  pid_t self = getpid ();
  for (const pending_temp &t : *pending)
    if (t.name != nullptr && t.owner == self)
      unlink (t.name);
}

void
remove_pending_at_exit ()
{
  block_fatal_signals ();
  remove_pending_at_signal ();
  unblock_fatal_signals ();
}

void
ensure_handlers ()
{
  static bool done = false;
  if (done)
    return;
  at_fatal_signal (remove_pending_at_signal);
  atexit (remove_pending_at_exit);
  /* A write beyond the file size limit is then an error that the commit
     reports (and undoes), not a signal that ends the program.  */
  signal (SIGXFSZ, SIG_IGN);
  done = true;
}

/* Called with the fatal signals blocked.  */
void
add_pending (char *name)
{
  if (pending == nullptr)
    pending = new std::vector<pending_temp>;
  for (pending_temp &t : *pending)
    if (t.name == nullptr)
      {
        t = { getpid (), name };
        return;
      }
  pending->push_back ({ getpid (), name });
}

/* Removes the temporary NAME and forgets it.  */
void
drop_pending (char *name)
{
  block_fatal_signals ();
  unlink (name);
  for (pending_temp &t : *pending)
    if (t.name == name)
      t.name = nullptr;
  unblock_fatal_signals ();
}

/* Forgets NAME after it was renamed into place.  */
void
forget_pending (char *name)
{
  block_fatal_signals ();
  for (pending_temp &t : *pending)
    if (t.name == name)
      t.name = nullptr;
  unblock_fatal_signals ();
}

std::string
directory_of (const std::string &path)
{
  size_t slash = path.rfind ('/');
  if (slash == std::string::npos)
    return ".";
  if (slash == 0)
    return "/";
  return path.substr (0, slash);
}

/* Follows NAME through symbolic links to the file that would be written.
   0, or -1 with errno (a loop of links gives ELOOP).  A dangling link
   gives the missing target.  */
int
resolve_links (const char *name, std::string &target)
{
  target = name;
  for (int hops = 0; hops < 40; hops++)
    {
      struct stat lst;
      if (lstat (target.c_str (), &lst) < 0)
        return errno == ENOENT ? 0 : -1;
      if (!S_ISLNK (lst.st_mode))
        return 0;
      std::string link (PATH_MAX, '\0');
      ssize_t n = readlink (target.c_str (), link.data (), link.size ());
      if (n < 0)
        return -1;
      if ((size_t) n >= link.size ())
        {
          errno = ENAMETOOLONG;
          return -1;
        }
      link.resize ((size_t) n);
      if (link.empty ())
        {
          errno = ENOENT;
          return -1;
        }
      if (link[0] == '/')
        target = link;
      else
        target = directory_of (target) + "/" + link;
    }
  errno = ELOOP;
  return -1;
}

safe_output *
new_record (const char *name, FILE *fp, char *final_name, char *temp_name)
{
  safe_output *out = XNMALLOC<safe_output> (1);
  out->fp = fp;
  out->name = xstrdup (name);
  out->final_name = final_name;
  out->temp_name = temp_name;
  out->in_place = false;
  out->buffer = nullptr;
  out->buffer_size = 0;
  return out;
}

void
free_record (safe_output *out)
{
  free (out->name);
  free (out->final_name);
  free (out->temp_name);
  free (out->buffer);
  free (out);
}

safe_output *
open_direct (const char *name)
{
  FILE *fp = fopen (name, "w");
  if (fp == nullptr)
    return nullptr;
  return new_record (name, fp, nullptr, nullptr);
}

/* The output for a rewrite of TARGET in place, which is writable.  */
safe_output *
open_in_place (const char *name, const std::string &target)
{
  safe_output *out = new_record (name, nullptr, xstrdup (target.c_str ()), nullptr);
  out->in_place = true;
  out->fp = open_memstream (&out->buffer, &out->buffer_size);
  if (out->fp == nullptr)
    xalloc_die ();
  return out;
}

/* Flushes the data of FD to the disk; file systems that cannot are no
   failure.  */
int
sync_descriptor (int fd)
{
  if (fsync (fd) < 0 && errno != EINVAL && errno != EROFS)
    return -1;
  return 0;
}

/* Makes the rename of a file into DIR durable.  What fails here is not
   reported: the new file is in place either way.  */
void
sync_directory (const std::string &dir)
{
  int fd = open (dir.c_str (), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0)
    {
      fsync (fd);
      close (fd);
    }
}

/* Writes all of DATA at the start of FD and cuts the file there.  */
int
write_whole (int fd, const char *data, size_t size)
{
  if (lseek (fd, 0, SEEK_SET) < 0)
    return -1;
  if (full_write (fd, data, size) < size)
    return -1;
  if (ftruncate (fd, (off_t) size) < 0)
    return -1;
  return sync_descriptor (fd);
}

/* Replaces the content of TARGET by the SIZE bytes of DATA, keeping the
   old content to put it back when that fails.  0, or -1 with errno.  */
int
rewrite_in_place (const char *target, const char *data, size_t size)
{
  int fd = open (target, O_RDWR | O_CLOEXEC);
  bool readable = fd >= 0;
  if (!readable)
    fd = open (target, O_WRONLY | O_CLOEXEC);
  if (fd < 0)
    return -1;
  std::string old;
  if (readable)
    {
      struct stat st;
      if (fstat (fd, &st) < 0)
        {
          int saved = errno;
          close (fd);
          errno = saved;
          return -1;
        }
      old.resize ((size_t) st.st_size);
      size_t n = full_read (fd, old.data (), old.size ());
      if (n < old.size () && errno != 0)
        {
          int saved = errno;
          close (fd);
          errno = saved;
          return -1;
        }
      old.resize (n);
    }
  block_fatal_signals ();
  int result = write_whole (fd, data, size);
  int saved = errno;
  if (result < 0 && readable)
    write_whole (fd, old.data (), old.size ());
  unblock_fatal_signals ();
  if (close (fd) < 0 && result == 0)
    {
      result = -1;
      saved = errno;
    }
  errno = saved;
  return result;
}

} // namespace

safe_output *
safe_output_open (const char *name)
{
  ensure_handlers ();
  if (strcmp (name, "-") == 0)
    return new_record (name, stdout, nullptr, nullptr);

  std::string target;
  if (resolve_links (name, target) < 0)
    return nullptr;
  struct stat st;
  bool exists = stat (target.c_str (), &st) == 0;
  if (!exists && errno != ENOENT)
    return nullptr;
  if (exists && !S_ISREG (st.st_mode))
    return open_direct (name);
  if (exists)
    {
      /* A file that may not be written is not replaced either.  */
      int fd = open (target.c_str (), O_WRONLY | O_CLOEXEC);
      if (fd < 0)
        return nullptr;
      close (fd);
    }

  std::string dir = directory_of (target);
  size_t slash = target.rfind ('/');
  std::string base = slash == std::string::npos ? target
                                                : target.substr (slash + 1);
  /* The temporary's name takes 8 bytes more than the file's: a name
     near the longest the directory allows is shortened for it.  */
  long name_max = pathconf (dir.c_str (), _PC_NAME_MAX);
  if (name_max < 16)
    name_max = 255;
  if (base.size () + 8 > (size_t) name_max)
    base.resize ((size_t) name_max - 8);
  if (exists)
    {
      /* In a sticky directory (such as /tmp) only the owner of a file or
         of the directory may rename over it: a writable file of someone
         else's is rewritten in place.  */
      struct stat dst;
      uid_t self = geteuid ();
      if (stat (dir.c_str (), &dst) == 0 && (dst.st_mode & S_ISVTX) && self != 0
          && st.st_uid != self && dst.st_uid != self)
        return open_in_place (name, target);
    }
  char *temp_name = xasprintf ("%s/.%s.XXXXXX", dir.c_str (), base.c_str ());

  block_fatal_signals ();
  int fd = mkostemp (temp_name, O_CLOEXEC);
  int saved = errno;
  if (fd >= 0)
    add_pending (temp_name);
  unblock_fatal_signals ();
  if (fd < 0)
    {
      free (temp_name);
      /* A writable file in a directory we may not write to can still be
         rewritten in place.  */
      if ((saved == EACCES || saved == EPERM) && exists)
        return open_in_place (name, target);
      errno = saved;
      return nullptr;
    }

  int r;
  if (exists)
    {
      mode_t mode = st.st_mode & 07777;
      if (fchown (fd, st.st_uid, st.st_gid) < 0)
        mode &= ~(mode_t) (S_ISUID | S_ISGID);
      r = fchmod (fd, mode);
    }
  else
    {
      mode_t mask = umask (0);
      umask (mask);
      r = fchmod (fd, 0666 & ~mask);
    }
  FILE *fp = r < 0 ? nullptr : fdopen (fd, "w");
  if (fp == nullptr)
    {
      saved = errno;
      close (fd);
      drop_pending (temp_name);
      free (temp_name);
      errno = saved;
      return nullptr;
    }
  return new_record (name, fp, xstrdup (target.c_str ()), temp_name);
}

int
safe_output_commit (safe_output *out)
{
  int result = 0;
  int saved = 0;
  if (out->fp == stdout)
    {
      if (fflush (stdout) != 0 || ferror (stdout))
        {
          /* Closing standard output here keeps the exit-time check from
             reporting the same failure a second time.  */
          result = fwriteerror (stdout);
          saved = errno;
        }
    }
  else if (out->in_place)
    {
      /* The memory stream holds the whole output now.  */
      result = fclose (out->fp);
      saved = errno;
      if (result == 0)
        {
          result = rewrite_in_place (out->final_name, out->buffer, out->buffer_size);
          saved = errno;
        }
    }
  else
    {
      if (out->temp_name != nullptr)
        {
          /* On the disk before it replaces the old file.  */
          if (fflush (out->fp) != 0 || sync_descriptor (fileno (out->fp)) < 0)
            {
              result = -1;
              saved = errno;
            }
        }
      if (fwriteerror (out->fp) != 0 && result == 0)
        {
          result = -1;
          saved = errno;
        }
      if (out->temp_name != nullptr)
        {
          if (result == 0 && rename (out->temp_name, out->final_name) < 0)
            {
              result = -1;
              saved = errno;
            }
          if (result == 0)
            {
              forget_pending (out->temp_name);
              sync_directory (directory_of (out->final_name));
            }
          else
            drop_pending (out->temp_name);
        }
    }
  free_record (out);
  errno = saved;
  return result;
}

void
safe_output_abort (safe_output *out)
{
  if (out->fp == stdout)
    fflush (stdout);
  else
    fclose (out->fp);
  if (out->temp_name != nullptr)
    drop_pending (out->temp_name);
  free_record (out);
}
