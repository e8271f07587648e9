/* Allocation helpers and the scratch-block registry behind freea.  */
#include "support/xalloc.h"
#include "support/error.h"
#include "support/nls.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int xmalloc_exit_failure = 1;

void
xalloc_die ()
{
  error (xmalloc_exit_failure, 0, "%s", _("memory exhausted"));
  /* Reached only when the exit status is 0.  */
  exit (1);
}

void *
xmalloc (size_t size)
{
  /* No object can be larger than PTRDIFF_MAX bytes.  */
  if (size > PTRDIFF_MAX)
    xalloc_die ();
  void *p = malloc (size);
  if (p == nullptr)
    {
      if (size == 0)
        p = malloc (1);
      if (p == nullptr)
        xalloc_die ();
    }
  return p;
}

void *
xzalloc (size_t size)
{
  void *p = xmalloc (size);
  memset (p, 0, size);
  return p;
}

void *
xnmalloc (size_t count, size_t size)
{
  if (size != 0 && count > SIZE_MAX / size)
    xalloc_die ();
  return xmalloc (count * size);
}

void *
xcalloc (size_t count, size_t size)
{
  void *p = calloc (count, size);
  if (p == nullptr)
    {
      if (count == 0)
        p = malloc (1);
      if (p == nullptr)
        xalloc_die ();
    }
  return p;
}

void *
xrealloc (void *block, size_t size)
{
  if (block == nullptr)
    return xmalloc (size);
  if (size > PTRDIFF_MAX)
    xalloc_die ();
  void *p = realloc (block, size);
  if (p == nullptr)
    {
      if (size == 0)
        p = malloc (1);
      if (p == nullptr)
        xalloc_die ();
    }
  return p;
}

void *
xnrealloc (void *block, size_t count, size_t size)
{
  if (size != 0 && count > SIZE_MAX / size)
    xalloc_die ();
  return xrealloc (block, count * size);
}

void *
xnboundedmalloc (size_t count, size_t bound, size_t size)
{
  if (count > bound)
    xalloc_die ();
  return xmalloc (count * size);
}

/* Scratch blocks.  Each block carries a header in front of the address the
   caller gets: the previous head of its slot chain and, right before the
   caller's block, a 32-bit marker.  The header is as large as the pointer
   and the marker need, rounded up so that the caller's block stays aligned
   for any object.  */
namespace {

constexpr uint32_t mmalloca_marker = 0x1415FB4A;
constexpr size_t mmalloca_slots = 257;

struct mmalloca_header
{
  void *next;
  uint32_t marker_space[2];
};
constexpr size_t header_size =
  (sizeof (void *) + sizeof (uint32_t) + alignof (max_align_t) - 1)
  / alignof (max_align_t) * alignof (max_align_t);

void *mmalloca_results[mmalloca_slots];

inline void **
header_next (void *p)
{
  return reinterpret_cast<void **> (static_cast<char *> (p) - header_size);
}

inline uint32_t
header_marker (const void *p)
{
  uint32_t m;
  memcpy (&m, static_cast<const char *> (p) - sizeof (uint32_t), sizeof m);
  return m;
}

inline size_t
slot_of (const void *p)
{
  return reinterpret_cast<uintptr_t> (p) % mmalloca_slots;
}

}

void *
mmalloca (size_t n)
{
  size_t total = n + header_size;
  if (total < n)
    return nullptr;
  char *block = static_cast<char *> (malloc (total));
  if (block == nullptr)
    return nullptr;
  char *p = block + header_size;
  memcpy (p - sizeof (uint32_t), &mmalloca_marker, sizeof (uint32_t));
  size_t slot = slot_of (p);
  *header_next (p) = mmalloca_results[slot];
  mmalloca_results[slot] = p;
  return p;
}

void *
xmmalloca (size_t n)
{
  void *p = mmalloca (n);
  if (p == nullptr)
    xalloc_die ();
  return p;
}

void
freea (void *p)
{
  if (p == nullptr)
    return;
  /* A stack buffer of the small-buffer rule has at least 8 bytes in front
     of it, so reading the marker position is always safe.  */
  if (header_marker (p) != mmalloca_marker)
    return;
  void **link = &mmalloca_results[slot_of (p)];
  while (*link != nullptr)
    {
      if (*link == p)
        {
          *link = *header_next (p);
          free (static_cast<char *> (p) - header_size);
          return;
        }
      link = header_next (*link);
    }
}

char *
xstrdup (const char *s)
{
  return static_cast<char *> (xmemdup (s, strlen (s) + 1));
}

char *
xstrndup (const char *s, size_t n)
{
  size_t len = strnlen (s, n);
  char *r = static_cast<char *> (xmalloc (len + 1));
  memcpy (r, s, len);
  r[len] = '\0';
  return r;
}

void *
xmemdup (const void *p, size_t n)
{
  void *r = xmalloc (n);
  if (n > 0)
    memcpy (r, p, n);
  return r;
}

char *
xvasprintf (const char *format, va_list args)
{
  char *result;
  if (vasprintf (&result, format, args) < 0)
    {
      if (errno == ENOMEM || errno == 0)
        xalloc_die ();
      /* A format error (EOVERFLOW, EILSEQ) is a programming error.  */
      abort ();
    }
  return result;
}

char *
xasprintf (const char *format, ...)
{
  va_list args;
  va_start (args, format);
  char *r = xvasprintf (format, args);
  va_end (args);
  return r;
}

char *
xconcatenated_filename (const char *directory, const char *filename, const char *suffix)
{
  size_t dlen = strlen (directory);
  bool need_slash = dlen > 0 && directory[dlen - 1] != '/';
  size_t flen = strlen (filename);
  size_t slen = suffix ? strlen (suffix) : 0;
  char *r = static_cast<char *> (xmalloc (xsum4 (dlen, need_slash, flen, xsum (slen, 1))));
  char *q = r;
  memcpy (q, directory, dlen), q += dlen;
  if (need_slash)
    *q++ = '/';
  memcpy (q, filename, flen), q += flen;
  if (slen)
    memcpy (q, suffix, slen), q += slen;
  *q = '\0';
  return r;
}
