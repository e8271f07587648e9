/* Backup type names and backup file names.  Numbers of numbered backups
   are compared and incremented as digit strings, so a directory holding
   an absurdly high number cannot overflow anything.  */
#include "support/backupfile.h"
#include "support/error.h"
#include "support/nls.h"
#include "support/progstart.h"
#include "support/xalloc.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <string>

// Decides how a file is backed up and what the backup is called. xget_version turns an option or
// environment value into a type by way of lookup_backup_type and the name table;
// find_backup_file_name then builds the name. For the numbered types it scans the file's directory
// for the highest number; for simple backups it appends the suffix, read from simple_backup_suffix
// at the time of the call. A bad type name ends the program instead of returning.
const char *simple_backup_suffix = nullptr;

namespace {

struct backup_name
{
  const char *name;
  backup_type type;
};

// Names of one type must stay next to each other, because bad_backup_type starts a new output line
// whenever the type changes.
const backup_name backup_names[] = {
  { "none", no_backups }, { "off", no_backups },
  { "simple", simple_backups }, { "never", simple_backups },
  { "existing", numbered_existing_backups }, { "nil", numbered_existing_backups },
  { "numbered", numbered_backups }, { "t", numbered_backups },
};

[[noreturn]] void
bad_backup_type (const char *context, const char *value, bool ambiguous)
{
  // Status 0 makes error return so that the list can still be printed; usage_hint must then end
  // the program, as this function is declared noreturn.
  error (0, 0,
         ambiguous ? _("ambiguous argument '%s' for '%s'")
                   : _("invalid argument '%s' for '%s'"),
         value, context);
  fputs (_("Valid arguments are:"), stderr);
  for (size_t i = 0; i < sizeof backup_names / sizeof backup_names[0]; i++)
    {
      if (i == 0 || backup_names[i].type != backup_names[i - 1].type)
        fprintf (stderr, "\n  - '%s'", backup_names[i].name);
      else
        fprintf (stderr, ", '%s'", backup_names[i].name);
    }
  putc ('\n', stderr);
  usage_hint (EXIT_FAILURE);
}

backup_type
lookup_backup_type (const char *context, const char *value)
{
  size_t len = strlen (value);
  int found = -1;
  bool ambiguous = false;
  // An exact name returns at once; otherwise prefixes decide. "no" fits only none, while "n" also
  // fits never, nil and numbered and is ambiguous.
  for (size_t i = 0; i < sizeof backup_names / sizeof backup_names[0]; i++)
    {
      if (strcmp (backup_names[i].name, value) == 0)
        return backup_names[i].type;
      if (strncmp (backup_names[i].name, value, len) == 0)
        {
          if (found < 0)
            found = (int) i;
          else if (backup_names[found].type != backup_names[i].type)
            ambiguous = true;
        }
    }
  if (found < 0 || ambiguous)
    bad_backup_type (context, value, ambiguous);
  return backup_names[found].type;
}

/* The number N when NAME is BASE.~N~ (N decimal, no leading zero), as its
   digits; else empty.  */
std::string
backup_number (const char *name, const char *base, size_t base_len)
{
  // Later indexes are read only when NAME is at least as long as BASE. For base "f", "f.~12~"
  // gives "12", while "f.~0~", "f.~012~" and "f.~12~x" give nothing.
  if (strncmp (name, base, base_len) != 0 || name[base_len] != '.'
      || name[base_len + 1] != '~')
    return std::string ();
  const char *p = name + base_len + 2;
  if (*p < '1' || *p > '9')
    return std::string ();
  const char *q = p;
  while (*q >= '0' && *q <= '9')
    q++;
  if (q[0] != '~' || q[1] != '\0')
    return std::string ();
  return std::string (p, q - p);
}

bool
number_less (const std::string &a, const std::string &b)
{
  // Without leading zeros, fewer digits mean a smaller number, so "9" is below "10"; an empty
  // string is below every number.
  return a.size () != b.size () ? a.size () < b.size () : a < b;
}

std::string
number_plus_one (std::string n)
{
  // Trailing nines become zeros and the digit before them goes up: "199" gives "200". If all were
  // nines, a 1 goes in front: "99" gives "100".
  size_t i = n.size ();
  while (i > 0 && n[i - 1] == '9')
    n[--i] = '0';
  if (i == 0)
    n.insert (n.begin (), '1');
  else
    n[i - 1]++;
  return n;
}

/* The highest backup number of FILE in its directory, or empty.  */
std::string
highest_backup_number (const char *file)
{
  const char *slash = strrchr (file, '/');
  std::string dir = slash == nullptr ? std::string (".")
                    : slash == file ? std::string ("/")
                    : std::string (file, slash - file);
  const char *base = slash == nullptr ? file : slash + 1;
  size_t base_len = strlen (base);
  std::string highest;
  // A directory that cannot be opened counts as one without numbered backups.
  DIR *d = opendir (dir.c_str ());
  if (d == nullptr)
    return highest;
  while (struct dirent *e = readdir (d))
    {
      std::string n = backup_number (e->d_name, base, base_len);
      if (!n.empty () && number_less (highest, n))
        highest = n;
    }
  closedir (d);
  return highest;
}

} // namespace

backup_type
xget_version (const char *context, const char *version)
{
  if (version != nullptr && version[0] != '\0')
    return lookup_backup_type (context, version);
  const char *env = getenv ("VERSION_CONTROL");
  if (env != nullptr && env[0] != '\0')
    return lookup_backup_type ("$VERSION_CONTROL", env);
  return numbered_existing_backups;
}

const char *
effective_backup_suffix ()
{
  if (simple_backup_suffix != nullptr)
    return simple_backup_suffix;
  const char *env = getenv ("SIMPLE_BACKUP_SUFFIX");
  if (env != nullptr && env[0] != '\0' && strchr (env, '/') == nullptr)
    return env;
  return "~";
}

char *
find_backup_file_name (const char *file, backup_type type)
{
  if (type == no_backups)
    return nullptr;
  if (type != simple_backups)
    {
      std::string highest = highest_backup_number (file);
      if (type == numbered_backups || !highest.empty ())
        {
          // Starting from "0" makes the first numbered backup FILE.~1~.
          std::string next = number_plus_one (highest.empty () ? "0" : highest);
          return xasprintf ("%s.~%s~", file, next.c_str ());
        }
    }
  return xasprintf ("%s%s", file, effective_backup_suffix ());
}
