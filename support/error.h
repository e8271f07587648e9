/* The error function of the suite: "PROGRAM: MESSAGE[: REASON]\n" on
   standard error, optionally ending the program.  Programs can replace the
   program-name prefix through a hook, so that messages about a place in an
   input file go without it.  */
#ifndef VOX_SUPPORT_ERROR_H
#define VOX_SUPPORT_ERROR_H

/* When set, called instead of printing "PROGRAM: ".  */
extern void (*rpl_error_print_progname) ();
/* Number of messages printed by error and error_at_line.  */
extern unsigned int rpl_error_message_count;
/* When set, error_at_line prints consecutive reports for one file and line
   only once.  */
extern int rpl_error_one_per_line;
/* Read by maybe_print_progname: 0 suppresses the prefix.  */
extern bool error_with_progname;
/* Exit status for failures of helpers that end the program.  */
extern int exit_failure;

/* Prints "PROGRAM: " unless error_with_progname is 0.  */
void maybe_print_progname ();

void error (int status, int errnum, const char *format, ...)
  __attribute__ ((format (printf, 3, 4)));
void error_at_line (int status, int errnum, const char *filename,
                    unsigned int lineno, const char *format, ...)
  __attribute__ ((format (printf, 5, 6)));

#endif
