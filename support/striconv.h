/* Conversion of byte buffers and C strings between encodings through the
   C library's iconv.  Failures are reported through errno only: EILSEQ for
   invalid or unconvertible input, ENOMEM for memory, or what iconv_open or
   iconv_close reported.  An incomplete multibyte sequence at the very end
   of the input is dropped without error.  The x variants end the program
   when memory is exhausted and return every other failure.  */
#ifndef VOX_SUPPORT_STRICONV_H
#define VOX_SUPPORT_STRICONV_H

#include <cstddef>
#include <iconv.h>

/* Converts the SRCLEN bytes at SRC with CD.  On entry *RESULTP is a buffer
   of *LENGTHP bytes, or none.  On success (0) *RESULTP and *LENGTHP give
   the converted bytes (not NUL-terminated): in the caller's buffer when it
   was large enough, else in a new heap block the caller owns.  An empty
   result sets *LENGTHP to 0 and leaves *RESULTP alone.  -1 with errno on
   failure; the caller's buffer is never freed.  */
int mem_cd_iconv (const char *src, size_t srclen, iconv_t cd,
                  char **resultp, size_t *lengthp);
int xmem_cd_iconv (const char *src, size_t srclen, iconv_t cd,
                   char **resultp, size_t *lengthp);

/* The NUL-terminated SRC converted with CD, as a new NUL-terminated text,
   or none with errno.  */
char *str_cd_iconv (const char *src, iconv_t cd);
char *xstr_cd_iconv (const char *src, iconv_t cd);

/* The first buffer size of str_cd_iconv for a source of SRCLEN bytes.  */
size_t str_cd_iconv_initial_size (size_t srclen);

/* SRC converted from FROM_CODESET to TO_CODESET, or none with errno.  An
   empty text, or two names that are equal ignoring ASCII case, give a
   plain copy without opening a converter.  */
char *str_iconv (const char *src, const char *from_codeset, const char *to_codeset);
char *xstr_iconv (const char *src, const char *from_codeset, const char *to_codeset);

#endif
