/* The file and memory output streams.  */
#include "support/ostream.h"
#include "support/xalloc.h"

#include <cstdlib>
#include <unistd.h>

namespace {

struct file_ostream
{
  // Must stay the first member: the functions below cast between ostream * and file_ostream *,
  // which works only while both share one address.
  ostream base;
  FILE *fp;
};

void
file_write_mem (ostream *stream, const void *data, size_t len)
{
  if (len > 0)
    fwrite (data, 1, len, reinterpret_cast<file_ostream *> (stream)->fp);
}

void
file_flush (ostream *stream, ostream_flush_scope scope)
{
  FILE *fp = reinterpret_cast<file_ostream *> (stream)->fp;
  fflush (fp);
  // The stdio buffer is written out for every scope; only FLUSH_ALL goes on to fsync. fileno gives
  // -1 for a FILE without a descriptor, and fsync is then skipped.
  if (scope == FLUSH_ALL)
    {
      int fd = fileno (fp);
      if (fd >= 0)
        fsync (fd);
    }
}

void
file_free (ostream *stream)
{
  free (reinterpret_cast<file_ostream *> (stream));
}

const ostream_vtable file_ostream_vtable = { file_write_mem, file_flush, file_free };

struct memory_ostream
{
  ostream base;
  char *buffer;
  size_t buflen;
  // Size of buffer in bytes. It stays above buflen, so there is always room for the closing NUL.
  size_t allocated;
};

void
memory_write_mem (ostream *stream, const void *data, size_t len)
{
  memory_ostream *m = reinterpret_cast<memory_ostream *> (stream);
  if (len == 0)
    return;
  /* One byte more than the contents, for the NUL of memory_ostream_take.  */
  size_t needed = xsum3 (m->buflen, len, 1);
  if (needed > m->allocated)
    {
      // Doubling keeps repeated small writes from reallocating each time: with 250 of 256 bytes
      // used, 10 more need 261 and the buffer grows to 512. A write that needs more than the
      // doubled size gets exactly what it needs, and SIZE_MAX stands in where doubling would
      // overflow.
      size_t newsize = xmax (needed, m->allocated <= SIZE_MAX / 2 ? 2 * m->allocated : SIZE_MAX);
      m->buffer = static_cast<char *> (xrealloc (m->buffer, newsize));
      m->allocated = newsize;
    }
  memcpy (m->buffer + m->buflen, data, len);
  m->buflen += len;
}

void
memory_flush (ostream *, ostream_flush_scope)
{
}

void
memory_free (ostream *stream)
{
  memory_ostream *m = reinterpret_cast<memory_ostream *> (stream);
  free (m->buffer);
  free (m);
}

const ostream_vtable memory_ostream_vtable = { memory_write_mem, memory_flush, memory_free };

}

ostream *
file_ostream_create (FILE *fp)
{
  file_ostream *s = static_cast<file_ostream *> (xmalloc (sizeof *s));
  s->base.vtable = &file_ostream_vtable;
  s->fp = fp;
  return &s->base;
}

bool
is_instance_of_file_ostream (const ostream *stream)
{
  // Streams of one kind share one vtable, so its address tells the kind.
  return stream->vtable == &file_ostream_vtable;
}

ostream *
memory_ostream_create ()
{
  memory_ostream *s = static_cast<memory_ostream *> (xmalloc (sizeof *s));
  s->base.vtable = &memory_ostream_vtable;
  s->allocated = 256;
  s->buffer = static_cast<char *> (xmalloc (s->allocated));
  s->buflen = 0;
  return &s->base;
}

void
memory_ostream_contents (const ostream *stream, const void **bufp, size_t *buflenp)
{
  const memory_ostream *m = reinterpret_cast<const memory_ostream *> (stream);
  *bufp = m->buffer;
  *buflenp = m->buflen;
}

char *
memory_ostream_take (ostream *stream, size_t *buflenp)
{
  memory_ostream *m = reinterpret_cast<memory_ostream *> (stream);
  char *result = m->buffer;
  result[m->buflen] = '\0';
  if (buflenp != nullptr)
    *buflenp = m->buflen;
  // The old buffer now belongs to the caller, so the stream gets a fresh one and can be written
  // again.
  m->allocated = 256;
  m->buffer = static_cast<char *> (xmalloc (m->allocated));
  m->buflen = 0;
  return result;
}

bool
is_instance_of_memory_ostream (const ostream *stream)
{
  return stream->vtable == &memory_ostream_vtable;
}
