/* The message-catalog runtime: translation lookups in binary catalogs.
   A lookup uses the locale of its category (LC_MESSAGES for the short
   forms): none in the C and POSIX locales; otherwise the languages of the
   LANGUAGE variable (a colon-separated list) or else the locale's name,
   each tried from its full name ll_CC.codeset@modifier down to ll, in
   DIR/NAME/CATEGORY/DOMAIN.mo.  Translations come back in the codeset
   bound to the domain, or else in the locale's charset.  Returned strings
   stay valid until the program ends.
   Everything lives in namespace voxintl, with C++ linkage, so that it
   never shadows, and is never shadowed by, the C library's functions of
   similar names (which the C++ library's <locale> declares).  The lookup
   functions, whose names are our own, are also brought into the global
   namespace; textdomain, bindtextdomain and bind_textdomain_codeset must
   be called qualified, voxintl::textdomain, since the C library has
   functions of those very names.  */
#ifndef VOX_INTL_LIBVOXINTL_H
#define VOX_INTL_LIBVOXINTL_H

#include <clocale>

/* A lookup returns a translation of its argument N, which the compiler
   then checks as a format string in place of the translation.  */
#define VOX_FORMAT_ARG(n) __attribute__ ((format_arg (n)))

namespace voxintl {

const char *voxlate (const char *msgid) VOX_FORMAT_ARG (1);
const char *dvoxlate (const char *domainname, const char *msgid) VOX_FORMAT_ARG (2);
const char *dcvoxlate (const char *domainname, const char *msgid, int category)
  VOX_FORMAT_ARG (2);
const char *nvoxlate (const char *msgid1, const char *msgid2, unsigned long n)
  VOX_FORMAT_ARG (1) VOX_FORMAT_ARG (2);
const char *dnvoxlate (const char *domainname, const char *msgid1,
                       const char *msgid2, unsigned long n)
  VOX_FORMAT_ARG (2) VOX_FORMAT_ARG (3);
const char *dcnvoxlate (const char *domainname, const char *msgid1,
                        const char *msgid2, unsigned long n, int category)
  VOX_FORMAT_ARG (2) VOX_FORMAT_ARG (3);

/* Lookups with a context: the key is MSGCTXT, the byte 0x04, then MSGID.
   Without a translation they return MSGID (or MSGID1/MSGID2 by N).  */
const char *pvoxlate (const char *msgctxt, const char *msgid) VOX_FORMAT_ARG (2);
const char *dpvoxlate (const char *domainname, const char *msgctxt, const char *msgid)
  VOX_FORMAT_ARG (3);
const char *dcpvoxlate (const char *domainname, const char *msgctxt, const char *msgid,
                        int category) VOX_FORMAT_ARG (3);
const char *npvoxlate (const char *msgctxt, const char *msgid1, const char *msgid2,
                       unsigned long n) VOX_FORMAT_ARG (2) VOX_FORMAT_ARG (3);
const char *dnpvoxlate (const char *domainname, const char *msgctxt, const char *msgid1,
                        const char *msgid2, unsigned long n)
  VOX_FORMAT_ARG (3) VOX_FORMAT_ARG (4);
const char *dcnpvoxlate (const char *domainname, const char *msgctxt, const char *msgid1,
                         const char *msgid2, unsigned long n, int category)
  VOX_FORMAT_ARG (3) VOX_FORMAT_ARG (4);

/* Sets the default text domain (none: query it); returns the current one.  */
const char *textdomain (const char *domainname);
/* Binds DOMAINNAME to DIRNAME (none: query); returns the directory.  */
const char *bindtextdomain (const char *domainname, const char *dirname);
/* Sets the encoding translations are returned in (none: query).  */
const char *bind_textdomain_codeset (const char *domainname, const char *codeset);

/* True when the program may run more than one thread at a time, so that
   shared data needs locks.  */
bool voxlate_threads_in_use ();
/* Tells the probe that threads are (or are no longer) running.  */
void voxlate_set_threads_in_use (bool in_use);

}

using voxintl::voxlate;
using voxintl::dvoxlate;
using voxintl::dcvoxlate;
using voxintl::nvoxlate;
using voxintl::dnvoxlate;
using voxintl::dcnvoxlate;
using voxintl::pvoxlate;
using voxintl::dpvoxlate;
using voxintl::dcpvoxlate;
using voxintl::npvoxlate;
using voxintl::dnpvoxlate;
using voxintl::dcnpvoxlate;
using voxintl::voxlate_threads_in_use;
using voxintl::voxlate_set_threads_in_use;

#endif
