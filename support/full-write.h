/* Reading and writing whole buffers on descriptors.  */
#ifndef VOX_SUPPORT_FULL_WRITE_H
#define VOX_SUPPORT_FULL_WRITE_H

#include <cstddef>
#include <sys/types.h>

/* Writes COUNT bytes of BUF to FD, repeating short and interrupted writes.
   Gives the number of bytes written: fewer than COUNT only after an error,
   with errno set (ENOSPC when the device accepted nothing).  */
size_t full_write (int fd, const void *buf, size_t count);

/* Reads up to COUNT bytes, repeating short and interrupted reads until
   COUNT bytes or the end of the file.  Fewer bytes with errno 0 means the
   end was reached; with errno set, an error.  */
size_t full_read (int fd, void *buf, size_t count);

/* One read or write, repeated while interrupted (EINTR).  */
ssize_t safe_read (int fd, void *buf, size_t count);
ssize_t safe_write (int fd, const void *buf, size_t count);

#endif
