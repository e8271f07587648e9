/* Starting a new translation catalog from a template: the names derived
   from the target locale, the header entry filled from the template, the
   user's account, the helper scripts, the language tables and the plural
   table, and the empty plural forms of untranslated messages.  */
#ifndef VOX_MERGE_CATALOG_INIT_H
#define VOX_MERGE_CATALOG_INIT_H

#include "catalog/message.h"

#include <cstddef>

/* What the new catalog is for.  */
struct catalog_init_target
{
  const char *locale;           /* e.g. de_DE.UTF-8 */
  const char *catalogname;      /* e.g. de or pt_BR */
  const char *language;         /* e.g. de or pt */
  bool no_translator;           /* the catalog is generated automatically */
};

/* The catalog name of LOCALE: without its codeset, and reduced to the
   language when the territory is the language's principal one
   (de_DE.UTF-8 gives de, pt_BR stays, de_DE.UTF-8@euro gives de_DE@euro).
   A new string.  */
char *catalogname_for_locale (const char *locale);

/* The language of LOCALE: the part before the first '_', '.' or '@'.  A
   new string.  */
char *language_of_locale (const char *locale);

/* The canonical name of the charset of LOCALE (ASCII when the locale is
   not installed or its charset unknown).  The process locale is switched
   to LOCALE for the query and back to the environment's afterwards.  */
const char *canonical_locale_charset (const char *locale);

/* Fills the header entry of every domain of MDLP for TARGET (one is
   created where a domain has none); the field values are computed once,
   for the first domain that needs them.  Returns MDLP.  */
msgdomain_list *fill_header (msgdomain_list *mdlp, const catalog_init_target &target);

/* Gives every untranslated plural message as many empty forms as its
   domain's header declares.  Returns MDLP.  */
msgdomain_list *update_msgstr_plurals (msgdomain_list *mdlp);

/* A placeholder and its replacement.  */
struct subst_pair
{
  const char *placeholder;      /* never empty */
  const char *replacement;
};

/* TEXT with every occurrence of the placeholders replaced, scanning from
   the start: at each position the first matching pair wins and scanning
   resumes after the replacement.  TEXT itself when there are no pairs or
   nothing matched, else a new string.  */
char *subst_string (char *text, size_t count, const subst_pair *pairs);

/* Replaces every item of SLP by subst_string of it.  */
void subst_string_list (string_list *slp, size_t count, const subst_pair *pairs);

/* The project name of a Project-Id-Version value: the value without its
   last blank-separated word (foo 1.0 gives foo); the whole value when it
   has no blank or only blanks precede the last word.  A new string.  */
char *project_name_of_version (const char *value);

/* The first line of the output of the shell script SCRIPT run with the
   null-terminated arguments ARGS, its newline removed; none on failure,
   after a diagnostic.  An empty output is a failure, unless
   EMPTY_OUTPUT_OK, which gives "".  */
char *helper_script_first_line (const char *script, const char *const *args,
                                bool empty_output_ok);

#endif
