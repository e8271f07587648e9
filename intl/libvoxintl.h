/* The message-catalog runtime: translation lookups in binary catalogs.
   These functions have C++ linkage, so that they never shadow, and are
   never shadowed by, the C library's functions of similar names.  */
#ifndef VOX_INTL_LIBVOXINTL_H
#define VOX_INTL_LIBVOXINTL_H

#include <clocale>

const char *voxlate (const char *msgid);
const char *dvoxlate (const char *domainname, const char *msgid);
const char *dcvoxlate (const char *domainname, const char *msgid, int category);
const char *nvoxlate (const char *msgid1, const char *msgid2, unsigned long n);
const char *dnvoxlate (const char *domainname, const char *msgid1,
                       const char *msgid2, unsigned long n);
const char *dcnvoxlate (const char *domainname, const char *msgid1,
                        const char *msgid2, unsigned long n, int category);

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

#endif
