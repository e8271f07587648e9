/* copy_file_preserving.  The destination is written before its
   permissions are set, with permissions 0600 until then, so that a copy
   of a private file is never readable by others in between.  */
#include "support/copy-file.h"
#include "support/error.h"
#include "support/full-write.h"
#include "support/nls.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

  int dest = open (dest_filename, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC,
                   0600);
  if (dest < 0)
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
      if (full_write (dest, buf, (size_t) n) < (size_t) n)
        error (EXIT_FAILURE, errno, _("error writing \"%s\""), dest_filename);
    }
  if (close (src) < 0)
    error (EXIT_FAILURE, errno, _("error after reading \"%s\""), src_filename);

  struct timespec times[2] = { st.st_atim, st.st_mtim };
  if (futimens (dest, times) < 0)
    error (EXIT_FAILURE, errno, _("preserving times for %s"), dest_filename);

  mode_t mode = st.st_mode & 07777;
  /* Only the owner may keep the set-user and set-group bits.  */
  if (fchown (dest, st.st_uid, st.st_gid) < 0)
    mode &= ~(mode_t) (S_ISUID | S_ISGID);
  if (fchmod (dest, mode) < 0)
    error (EXIT_FAILURE, errno, _("preserving permissions for %s"),
           dest_filename);

  if (close (dest) < 0)
    error (EXIT_FAILURE, errno, _("error writing \"%s\""), dest_filename);
}
