/* copy_file_preserving.  The copy is written through a safe output (a
   temporary beside the destination, renamed over it once complete), so
   that a failure never leaves a truncated file under the destination's
   name.  The temporary keeps permissions 0600 until the copy is whole, so
   that a copy of a private file is never readable by others in between;
   then it takes the source's times, owner and permissions.  */
#include "support/copy-file.h"
#include "support/error.h"
#include "support/full-write.h"
#include "support/nls.h"
#include "support/safe-output.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

/* Gives the file open on FD (or, with FD -1, the file NAME) the times,
   owner and permissions of ST.  */
static void
preserve_attributes (int fd, const char *name, const struct stat &st)
{
  struct timespec times[2] = { st.st_atim, st.st_mtim };
  if ((fd >= 0 ? futimens (fd, times) : utimensat (AT_FDCWD, name, times, 0)) < 0)
    error (EXIT_FAILURE, errno, _("preserving times for %s"), name);

  mode_t mode = st.st_mode & 07777;
  /* Only the owner may keep the set-user and set-group bits.  */
  if ((fd >= 0 ? fchown (fd, st.st_uid, st.st_gid) : chown (name, st.st_uid, st.st_gid)) < 0)
    mode &= ~(mode_t) (S_ISUID | S_ISGID);
  if ((fd >= 0 ? fchmod (fd, mode) : chmod (name, mode)) < 0)
    error (EXIT_FAILURE, errno, _("preserving permissions for %s"), name);
}

void
copy_file_preserving (const char *src_filename, const char *dest_filename)
{
  int src = open (src_filename, O_RDONLY | O_CLOEXEC);
  struct stat st;
  if (src < 0 || fstat (src, &st) < 0)
    error (EXIT_FAILURE, errno, _("error while opening \"%s\" for reading"),
           src_filename);

  struct stat dst_st;
  if (stat (dest_filename, &dst_st) == 0 && dst_st.st_dev == st.st_dev
      && dst_st.st_ino == st.st_ino)
    {
      close (src);
      return;
    }

  /* A backup named "-" is a file, not standard output.  */
  safe_output *out = safe_output_open (strcmp (dest_filename, "-") == 0 ? "./-" : dest_filename);
  if (out == nullptr)
    error (EXIT_FAILURE, errno, _("cannot open backup file \"%s\" for writing"),
           dest_filename);
  bool through_temporary = out->temp_name != nullptr;
  if (through_temporary && fchmod (fileno (out->fp), 0600) < 0)
    error (EXIT_FAILURE, errno, _("cannot open backup file \"%s\" for writing"),
           dest_filename);

  char buf[65536];
  for (;;)
    {
      ssize_t n = safe_read (src, buf, sizeof buf);
      if (n < 0)
        error (EXIT_FAILURE, errno, _("error reading \"%s\""), src_filename);
      if (n == 0)
        break;
      if (fwrite (buf, 1, (size_t) n, out->fp) < (size_t) n)
        error (EXIT_FAILURE, errno, _("error writing \"%s\""), dest_filename);
    }
  if (close (src) < 0)
    error (EXIT_FAILURE, errno, _("error after reading \"%s\""), src_filename);

  if (through_temporary)
    {
      /* The times last, after the final write.  */
      if (fflush (out->fp) != 0)
        error (EXIT_FAILURE, errno, _("error writing \"%s\""), dest_filename);
      preserve_attributes (fileno (out->fp), dest_filename, st);
    }
  if (safe_output_commit (out) != 0)
    error (EXIT_FAILURE, errno, _("error writing \"%s\""), dest_filename);
  if (!through_temporary)
    preserve_attributes (-1, dest_filename, st);
}
