/* The list of directories in which relative input file names are searched
   (the -D option of the tools).  With none given, the current directory
   "." is the only one.  */
#ifndef VOX_CATALOG_DIR_LIST_H
#define VOX_CATALOG_DIR_LIST_H

/* Appends a copy of DIRECTORY.  */
void dir_list_append (const char *directory);
/* The Nth directory, or none past the end.  */
const char *dir_list_nth (int n);
/* Empties the list, returning its former state for dir_list_restore.  */
void *dir_list_save_reset ();
void dir_list_restore (void *saved);

#endif
