/* Closing standard output with error detection, registered at exit.  */
#ifndef VOX_SUPPORT_CLOSEOUT_H
#define VOX_SUPPORT_CLOSEOUT_H

#include <cstdio>

/* Closes FP: 0 on success or broken pipe, -1 with errno otherwise.  */
int fwriteerror (FILE *fp);
/* As fwriteerror, but a descriptor that is already closed is success.  */
int fwriteerror_no_ebadf (FILE *fp);

/* Checks standard output and standard error; ends the program with
   "write error" and status 1 when standard output could not be written.  */
void close_stdout ();

#endif
