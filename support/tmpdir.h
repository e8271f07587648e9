/* Temporary directories whose registered contents disappear when the
   program ends: through cleanup_temp_dir, at exit, or at a fatal signal
   (SIGINT, SIGTERM, SIGHUP...), after which the signal ends the program as
   it would have.  Register a file or subdirectory before creating it, so
   that no moment exists where it is there but unknown to the clean-up.  */
#ifndef VOX_SUPPORT_TMPDIR_H
#define VOX_SUPPORT_TMPDIR_H

#include <cstdio>

struct temp_dir
{
  /* The directory's absolute name.  */
  const char *dir_name;
  /* Report files and directories that cannot be removed.  */
  bool cleanup_verbose;
};

/* Creates a new directory PARENTDIR/PREFIXxxxxxx (PARENTDIR none: $TMPDIR
   when it names a directory, else /tmp) with permissions 0700.  None,
   after a message, when it cannot be created.  */
temp_dir *create_temp_dir (const char *prefix, const char *parentdir,
                           bool cleanup_verbose);

/* Adds or removes an absolute file name, or a subdirectory name, inside
   DIR to what its clean-up removes.  */
void register_temp_file (temp_dir *dir, const char *absolute_file_name);
void unregister_temp_file (temp_dir *dir, const char *absolute_file_name);
void register_temp_subdir (temp_dir *dir, const char *absolute_dir_name);
void unregister_temp_subdir (temp_dir *dir, const char *absolute_dir_name);

/* Removes the file or subdirectory now and unregisters it.  0, or -1
   (reported when DIR is verbose).  */
int cleanup_temp_file (temp_dir *dir, const char *absolute_file_name);
int cleanup_temp_subdir (temp_dir *dir, const char *absolute_dir_name);

/* Removes everything registered in DIR, keeping DIR.  0 or -1.  */
int cleanup_temp_dir_contents (temp_dir *dir);

/* Removes everything registered in DIR and DIR itself, and frees DIR.
   0, or -1 when something could not be removed.  */
int cleanup_temp_dir (temp_dir *dir);

/* Opens a registered temporary file as fopen does; fwriteerror_temp and
   fclose_temp close it, giving 0, or -1 with errno after a write error
   (as fwriteerror and fclose).  */
FILE *fopen_temp (const char *file_name, const char *mode);
int fwriteerror_temp (FILE *fp);
int fclose_temp (FILE *fp);

#endif
