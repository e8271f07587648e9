/* The program's name as it was started.  */
#ifndef VOX_SUPPORT_PROGNAME_H
#define VOX_SUPPORT_PROGNAME_H

extern const char *program_name;

/* Stores ARGV0 as program_name; a name directly inside a "/.libs/"
   directory of a build tree is cut to its base name, without "qs-".  */
void set_program_name (const char *argv0);

/* The last component of NAME, inside NAME.  */
const char *brenx_basename (const char *name);

#endif
