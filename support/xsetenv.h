/* Setting environment variables without failure.  */
#ifndef VOX_SUPPORT_XSETENV_H
#define VOX_SUPPORT_XSETENV_H

/* setenv (NAME, VALUE, REPLACE); ends the program when it fails.  */
void xsetenv (const char *name, const char *value, int replace);

#endif
