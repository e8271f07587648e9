/* Backup names in the usual convention: a simple backup is FILE followed
   by a suffix ("~" unless changed), a numbered backup is FILE.~N~ with N
   one above the highest number already present.  */
#ifndef VOX_SUPPORT_BACKUPFILE_H
#define VOX_SUPPORT_BACKUPFILE_H

enum backup_type
{
  no_backups = 0,               /* "none", "off" */
  simple_backups,               /* "simple", "never" */
  numbered_existing_backups,    /* "existing", "nil": numbered when a
                                   numbered backup exists, else simple */
  numbered_backups              /* "numbered", "t" */
};

/* The suffix of simple backups.  None (the initial value): the value of
   SIMPLE_BACKUP_SUFFIX when it is set, not empty and has no '/', else
   "~".  A program's --suffix option assigns it; an empty suffix is
   allowed.  */
extern const char *simple_backup_suffix;

/* The backup type named by VERSION, or, when VERSION is none or empty, by
   the environment variable VERSION_CONTROL; numbered_existing_backups when
   that is unset or empty too.  Unambiguous abbreviations are accepted.
   An invalid or ambiguous name ends the program with a message naming
   CONTEXT (or "$VERSION_CONTROL") and listing the valid names.  */
backup_type xget_version (const char *context, const char *version);

/* The name of the backup of FILE for BACKUP_TYPE (none for no_backups):
   a new string.  Numbered backups are found by scanning FILE's
   directory.  */
char *find_backup_file_name (const char *file, backup_type type);

/* The suffix simple backups get now (see simple_backup_suffix).  */
const char *effective_backup_suffix ();

#endif
