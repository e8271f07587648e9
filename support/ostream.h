/* Output streams: a record whose first member is its table of operations,
   so that writers produce text without knowing where it goes.  Two kinds
   are provided: a stream over a FILE and a stream into a growing memory
   buffer.  */
#ifndef VOX_SUPPORT_OSTREAM_H
#define VOX_SUPPORT_OSTREAM_H

#include <cstddef>
#include <cstdio>
#include <cstring>

/* How far a flush reaches.  */
enum ostream_flush_scope
{
  FLUSH_THIS_STREAM = 0,        /* the stream's own buffers */
  FLUSH_THIS_PROCESS = 1,       /* and the buffers of the process (stdio) */
  FLUSH_ALL = 2                 /* and down to the device */
};

struct ostream;

struct ostream_vtable
{
  void (*write_mem) (ostream *stream, const void *data, size_t len);
  void (*flush) (ostream *stream, ostream_flush_scope scope);
  void (*free) (ostream *stream);
};

struct ostream
{
  const ostream_vtable *vtable;
};

typedef ostream *ostream_t;

inline void
ostream_write_mem_inline (ostream *stream, const void *data, size_t len)
{
  stream->vtable->write_mem (stream, data, len);
}

inline void
ostream_write_str_inline (ostream *stream, const char *string)
{
  stream->vtable->write_mem (stream, string, strlen (string));
}

inline void
ostream_flush_inline (ostream *stream, ostream_flush_scope scope = FLUSH_THIS_STREAM)
{
  stream->vtable->flush (stream, scope);
}

/* Releases the stream (for a file stream, not the FILE).  */
inline void
ostream_free_inline (ostream *stream)
{
  stream->vtable->free (stream);
}

inline void ostream_write_mem (ostream *s, const void *d, size_t n) { ostream_write_mem_inline (s, d, n); }
inline void ostream_write_str (ostream *s, const char *str) { ostream_write_str_inline (s, str); }
inline void ostream_flush (ostream *s, ostream_flush_scope scope = FLUSH_THIS_STREAM) { ostream_flush_inline (s, scope); }
inline void ostream_free (ostream *s) { ostream_free_inline (s); }

/* A stream writing to FP, which stays open and owned by the caller; write
   errors show in FP's error indicator.  */
ostream *file_ostream_create (FILE *fp);
/* Whether STREAM is a file stream.  */
bool is_instance_of_file_ostream (const ostream *stream);

/* A stream collecting its bytes in memory.  */
ostream *memory_ostream_create ();
/* The bytes written so far, valid until the next write.  */
void memory_ostream_contents (const ostream *stream, const void **bufp, size_t *buflenp);
/* Hands the bytes written so far to the caller, NUL-terminated (not counted
   in *BUFLENP) in a heap block, and empties the stream.  */
char *memory_ostream_take (ostream *stream, size_t *buflenp);
bool is_instance_of_memory_ostream (const ostream *stream);

#endif
