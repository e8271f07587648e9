/* The name of the locale chosen for a category.  */
#ifndef VOX_SUPPORT_LOCALENAME_H
#define VOX_SUPPORT_LOCALENAME_H

/* From the environment: LC_ALL, then the variable CATEGORYNAME, then LANG
   (empty values count as unset); none when all three are unset.  */
const char *gl_locale_name_environ (int category, const char *categoryname);

/* The locale name of CATEGORY (e.g. LC_MESSAGES with "LC_MESSAGES"): the
   environment's choice, else what setlocale reports for the category,
   else "C".  Never none.  */
const char *gl_locale_name (int category, const char *categoryname);

#endif
