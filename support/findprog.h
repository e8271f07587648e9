/* Looking a program up along PATH.  */
#ifndef VOX_SUPPORT_FINDPROG_H
#define VOX_SUPPORT_FINDPROG_H

/* The path of the executable PROGNAME: PROGNAME itself when it holds a
   '/' or is found nowhere (starting it then fails with "not found"),
   else a new string "DIR/PROGNAME" for the first directory of PATH that
   holds an executable regular file of that name.  An empty entry of PATH
   stands for the current directory.  */
const char *find_in_path (const char *progname);

#endif
