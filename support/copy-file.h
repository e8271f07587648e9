/* Copying a file with its permissions and times, for backups.  */
#ifndef VOX_SUPPORT_COPY_FILE_H
#define VOX_SUPPORT_COPY_FILE_H

/* Copies the contents of SRC_FILENAME to DEST_FILENAME (created or
   replaced) and gives it SRC's permissions, access and modification
   times and, when allowed, its owner.  Every failure ends the program
   with a message naming the file.  Copying a file onto itself (the same
   file under any name) leaves it as it is.  */
void copy_file_preserving (const char *src_filename, const char *dest_filename);

#endif
