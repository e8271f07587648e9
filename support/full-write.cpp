/* Whole-buffer I/O.  Requests are cut into pieces below SSIZE_MAX, which
   a single read or write cannot exceed.  */
#include "support/full-write.h"

#include <cerrno>
#include <climits>
#include <unistd.h>

namespace {
// The safe_ functions make one capped transfer, retried on EINTR; the full_ functions loop over
// them until the count is met, so a 3 GiB request takes at least three calls.
constexpr size_t max_chunk = (size_t) 1 << 30;
}

ssize_t
safe_read (int fd, void *buf, size_t count)
{
  if (count > max_chunk)
    count = max_chunk;
  for (;;)
    {
      ssize_t r = read (fd, buf, count);
      if (r >= 0 || errno != EINTR)
        return r;
    }
}

ssize_t
safe_write (int fd, const void *buf, size_t count)
{
  if (count > max_chunk)
    count = max_chunk;
  for (;;)
    {
      ssize_t w = write (fd, buf, count);
      if (w >= 0 || errno != EINTR)
        return w;
    }
}

size_t
full_write (int fd, const void *buf, size_t count)
{
  const char *p = static_cast<const char *> (buf);
  size_t done = 0;
  while (done < count)
    {
      ssize_t w = safe_write (fd, p + done, count - done);
      if (w < 0)
        break;
      // Leaving here keeps the loop from spinning on a device that accepts nothing.
      if (w == 0)
        {
          errno = ENOSPC;
          break;
        }
      done += (size_t) w;
    }
  return done;
}

size_t
full_read (int fd, void *buf, size_t count)
{
  char *p = static_cast<char *> (buf);
  size_t done = 0;
  while (done < count)
    {
      ssize_t r = safe_read (fd, p + done, count - done);
      if (r < 0)
        break;
      // Errors and the end of the file both give a short count; errno 0 marks the latter. After a
      // full count errno carries no meaning.
      if (r == 0)
        {
          errno = 0;
          break;
        }
      done += (size_t) r;
    }
  return done;
}
