/* The encoding of the current locale under a canonical name.  */
#ifndef VOX_SUPPORT_LOCALCHARSET_H
#define VOX_SUPPORT_LOCALCHARSET_H

/* The C library's name for the locale's encoding, mapped through the
   charset.alias file of $CHARSETALIASDIR (else the build's library
   directory); "ASCII" when it is empty.  Never none.  */
const char *locale_charset ();

#endif
