/* Whole-buffer charset conversion.  mem_cd_iconv converts twice, counting
   first, so that the result fits a block of exactly the right size;
   str_cd_iconv converts once into a buffer that doubles when full.  */
#include "support/striconv.h"
#include "support/c-strcase.h"
#include "support/xalloc.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

// Converts buffers and strings through iconv, either with a descriptor the caller opened or, in
// str_iconv, with one opened and closed per call. A descriptor carries shift state between calls,
// so each conversion first resets it here and ends with a flush that writes any closing shift
// sequence. The x variants wrap the plain ones and end the program only when memory runs out;
// other failures come back with errno set.
inline void
reset (iconv_t cd)
{
  iconv (cd, nullptr, nullptr, nullptr, nullptr);
}

}

// *resultp and *lengthp are read on entry: a non-null block of at least the needed size is reused,
// otherwise a new one is allocated and the caller's old block is not freed. On failure both stay
// unchanged, though a reused block may hold partial output.
int
mem_cd_iconv (const char *src, size_t srclen, iconv_t cd,
              char **resultp, size_t *lengthp)
{
  /* Counting pass.  */
  size_t count = 0;
  {
    char tmpbuf[4096];
    reset (cd);
    char *inptr = const_cast<char *> (src);
    size_t insize = srclen;
    while (insize > 0)
      {
        char *outptr = tmpbuf;
        size_t outsize = sizeof tmpbuf;
        size_t res = iconv (cd, &inptr, &insize, &outptr, &outsize);
        count += outptr - tmpbuf;
        if (res == static_cast<size_t> (-1))
          {
            // A full tmpbuf is no failure: iconv has advanced inptr, so the next round goes on
            // from there with an empty tmpbuf.
            if (errno == E2BIG)
              continue;
            // An incomplete character at the end of the input is dropped silently; the converting
            // pass must do the same or the sizes would differ.
            if (errno == EINVAL)
              break;
            return -1;
          }
      }
    char *outptr = tmpbuf;
    size_t outsize = sizeof tmpbuf;
    if (iconv (cd, nullptr, nullptr, &outptr, &outsize) == static_cast<size_t> (-1))
      return -1;
    count += outptr - tmpbuf;
  }

  // *resultp is left as it was here, so it may still be null after success.
  if (count == 0)
    {
      *lengthp = 0;
      return 0;
    }

  char *result;
  bool allocated = false;
  if (*resultp != nullptr && *lengthp >= count)
    result = *resultp;
  else
    {
      result = static_cast<char *> (malloc (count));
      if (result == nullptr)
        {
          errno = ENOMEM;
          return -1;
        }
      allocated = true;
    }

  /* Converting pass.  */
  reset (cd);
  char *inptr = const_cast<char *> (src);
  size_t insize = srclen;
  char *outptr = result;
  size_t outsize = count;
  while (insize > 0)
    {
      size_t res = iconv (cd, &inptr, &insize, &outptr, &outsize);
      if (res == static_cast<size_t> (-1))
        {
          if (errno == EINVAL)
            break;
          goto fail;
        }
    }
  if (iconv (cd, nullptr, nullptr, &outptr, &outsize) == static_cast<size_t> (-1))
    goto fail;
  // Both passes start from the reset state and read the same input, so the second must fill
  // exactly the counted bytes.
  if (outsize != 0)
    abort ();           /* the converter is inconsistent */

  *resultp = result;
  *lengthp = count;
  return 0;

 fail:
  if (allocated)
    {
      int saved_errno = errno;
      free (result);
      errno = saved_errno;
    }
  return -1;
}

int
xmem_cd_iconv (const char *src, size_t srclen, iconv_t cd,
               char **resultp, size_t *lengthp)
{
  int ret = mem_cd_iconv (src, srclen, cd, resultp, lengthp);
  if (ret < 0 && errno == ENOMEM)
    xalloc_die ();
  return ret;
}

// For example, 10 bytes give 51, 13107 give 65536, and 13108 give only 13109. The extra byte is
// for the terminator.
size_t
str_cd_iconv_initial_size (size_t srclen)
{
  /* 13107 is 65535 / 5: small sources get room for a fivefold growth.  */
  return srclen <= 13107 ? 5 * srclen + 1 : srclen + 1;
}

char *
str_cd_iconv (const char *src, iconv_t cd)
{
  size_t srclen = strlen (src);
  size_t allocated = str_cd_iconv_initial_size (srclen);
  char *result = static_cast<char *> (malloc (allocated));
  if (result == nullptr)
    {
      errno = ENOMEM;
      return nullptr;
    }
  char *outptr = result;
  // One byte is held back from iconv throughout, so the terminator fits without another growth.
  size_t outsize = allocated - 1;

  /* Doubles the buffer, keeping the bytes produced so far.  */
  auto grow = [&] () -> bool
    {
      // Taken as an offset because realloc may move the block. With 51 allocated and 2 left, 48
      // are used; doubling to 102 leaves 53.
      size_t used = allocated - 1 - outsize;
      size_t newsize = allocated * 2;
      if (newsize <= allocated)
        {
          errno = ENOMEM;
          return false;
        }
      char *newresult = static_cast<char *> (realloc (result, newsize));
      if (newresult == nullptr)
        {
          errno = ENOMEM;
          return false;
        }
      result = newresult;
      allocated = newsize;
      outptr = result + used;
      outsize = allocated - 1 - used;
      return true;
    };

  reset (cd);
  char *inptr = const_cast<char *> (src);
  size_t insize = srclen;
  for (;;)
    {
      size_t res = iconv (cd, &inptr, &insize, &outptr, &outsize);
      if (res != static_cast<size_t> (-1))
        break;
      if (errno == EINVAL)
        break;
      // grow runs only for E2BIG, and its ENOMEM then reaches the caller through the fail path.
      if (errno != E2BIG || !grow ())
        goto fail;
    }
  // The closing shift sequence may not fit either, so the flush is retried after growing.
  for (;;)
    {
      size_t res = iconv (cd, nullptr, nullptr, &outptr, &outsize);
      if (res != static_cast<size_t> (-1))
        break;
      if (errno != E2BIG || !grow ())
        goto fail;
    }

  *outptr = '\0';
  {
    // Bytes produced plus the terminator: 51 allocated with 40 left gives 11. If shrinking fails,
    // the larger block is still valid and is returned.
    size_t length = allocated - outsize;
    if (length < allocated)
      {
        char *smaller = static_cast<char *> (realloc (result, length));
        if (smaller != nullptr)
          result = smaller;
      }
  }
  return result;

 fail:
  {
    int saved_errno = errno;
    free (result);
    errno = saved_errno;
  }
  return nullptr;
}

char *
xstr_cd_iconv (const char *src, iconv_t cd)
{
  char *result = str_cd_iconv (src, cd);
  if (result == nullptr && errno == ENOMEM)
    xalloc_die ();
  return result;
}

char *
str_iconv (const char *src, const char *from_codeset, const char *to_codeset)
{
  // Equal codeset names, compared without regard to case, give a plain copy, so invalid bytes in
  // the source go undetected. An empty source never reaches iconv_open, so an unsupported codeset
  // goes unnoticed.
  if (*src == '\0' || c_strcasecmp (from_codeset, to_codeset) == 0)
    {
      char *result = strdup (src);
      if (result == nullptr)
        errno = ENOMEM;
      return result;
    }
  iconv_t cd = iconv_open (to_codeset, from_codeset);
  if (cd == reinterpret_cast<iconv_t> (-1))
    return nullptr;
  char *result = str_cd_iconv (src, cd);
  if (result == nullptr)
    {
      int saved_errno = errno;
      iconv_close (cd);
      errno = saved_errno;
      return nullptr;
    }
  if (iconv_close (cd) < 0)
    {
      int saved_errno = errno;
      free (result);
      errno = saved_errno;
      return nullptr;
    }
  return result;
}

char *
xstr_iconv (const char *src, const char *from_codeset, const char *to_codeset)
{
  char *result = str_iconv (src, from_codeset, to_codeset);
  // ENOMEM from iconv_open ends the program here too, not just a failed buffer allocation.
  if (result == nullptr && errno == ENOMEM)
    xalloc_die ();
  return result;
}
