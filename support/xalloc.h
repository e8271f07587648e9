/* Allocation that never returns a null pointer: exhaustion ends the program
   with "memory exhausted".  Sizes that overflow saturate at SIZE_MAX, so an
   overflowing size computation ends in a clean allocation failure.  */
#ifndef VOX_SUPPORT_XALLOC_H
#define VOX_SUPPORT_XALLOC_H

#include <cstddef>
#include <cstdint>
#include <cstdarg>

/* Exit status of xalloc_die.  */
extern int xmalloc_exit_failure;

[[noreturn]] void xalloc_die ();

void *xmalloc (size_t size);
void *xzalloc (size_t size);
void *xnmalloc (size_t count, size_t size);
void *xcalloc (size_t count, size_t size);
void *xrealloc (void *block, size_t size);
/* Resizes BLOCK for COUNT elements of SIZE bytes.  */
void *xnrealloc (void *block, size_t count, size_t size);
void *xnboundedmalloc (size_t count, size_t bound, size_t size);

/* Typed convenience: an array of COUNT objects of type T.  */
template <typename T>
inline T *XNMALLOC (size_t count) { return static_cast<T *> (xnmalloc (count, sizeof (T))); }

inline size_t xsum (size_t a, size_t b) { size_t s = a + b; return s >= a ? s : SIZE_MAX; }
inline size_t xsum3 (size_t a, size_t b, size_t c) { return xsum (xsum (a, b), c); }
inline size_t xsum4 (size_t a, size_t b, size_t c, size_t d) { return xsum (xsum (xsum (a, b), c), d); }
inline size_t xmax (size_t a, size_t b) { return a >= b ? a : b; }

/* Scratch blocks: mmalloca gives a heap block marked so that freea
   recognises it, or none; xmmalloca ends the program instead.  freea leaves
   anything that mmalloca did not hand out alone (stack buffers).  */
void *mmalloca (size_t n);
void *xmmalloca (size_t n);
void freea (void *p);

/* The small-buffer threshold: requests below it use a stack buffer.  */
enum { SAFE_ALLOCA_MAX = 4024 };

char *xstrdup (const char *s);
char *xstrndup (const char *s, size_t n);
void *xmemdup (const void *p, size_t n);
char *xasprintf (const char *format, ...) __attribute__ ((format (printf, 1, 2)));
char *xvasprintf (const char *format, va_list args);

/* DIRECTORY/NAME followed by SUFFIX (or none); no '/' is added when the
   directory is empty or already ends in one.  */
char *xconcatenated_filename (const char *directory, const char *filename, const char *suffix);

#endif
