/* Locale-independent ASCII case-insensitive comparison and search.  */
#ifndef VOX_SUPPORT_C_STRCASE_H
#define VOX_SUPPORT_C_STRCASE_H

#include <cstddef>

int c_strcasecmp (const char *s1, const char *s2);
int c_strncasecmp (const char *s1, const char *s2, size_t n);
/* Plain byte substring search (case matters), independent of the locale.  */
const char *c_strstr (const char *haystack, const char *needle);
const char *rpl_strstr (const char *haystack, const char *needle);

#endif
