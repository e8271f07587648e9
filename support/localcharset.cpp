/* The locale's encoding name and the alias list that canonicalizes it.
   The list is read once per process from charset.alias: pairs of words
   (an encoding name as the C library reports it, then its canonical name),
   '#' comments to the end of the line; reading stops at the first entry
   that does not give two words.  The alias "*" matches every name.  The
   list is held as "alias" NUL "canonical" NUL ... ended by an empty
   string.  It is loaded without a lock: the programs ask from their main
   thread.  */
#include "support/localcharset.h"
#include "support/xalloc.h"

#include "vox_config.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <langinfo.h>
#include <unistd.h>

namespace {

const char *charset_aliases;

/* Reads the entries of FP into a new block, or none when there are none
   or memory runs out.  */
char *
read_aliases (FILE *fp)
{
  char *res_ptr = nullptr;
  size_t res_size = 0;
  for (;;)
    {
      int c = getc (fp);
      if (c == EOF)
        break;
      if (c == '\n' || c == ' ' || c == '\t')
        continue;
      if (c == '#')
        {
          do
            c = getc (fp);
          while (!(c == EOF || c == '\n'));
          if (c == EOF)
            break;
          continue;
        }
      ungetc (c, fp);
      char buf1[50 + 1];
      char buf2[50 + 1];
      if (fscanf (fp, "%50s %50s", buf1, buf2) < 2)
        break;
      size_t l1 = strlen (buf1);
      size_t l2 = strlen (buf2);
      size_t old_size = res_size;
      res_size += l1 + 1 + l2 + 1;
      char *new_ptr = static_cast<char *> (realloc (res_ptr, res_size + 1));
      if (new_ptr == nullptr)
        {
          free (res_ptr);
          return nullptr;
        }
      res_ptr = new_ptr;
      memcpy (res_ptr + old_size, buf1, l1 + 1);
      memcpy (res_ptr + old_size + l1 + 1, buf2, l2 + 1);
    }
  if (res_ptr != nullptr)
    res_ptr[res_size] = '\0';
  return res_ptr;
}

const char *
get_charset_aliases ()
{
  if (charset_aliases != nullptr)
    return charset_aliases;

  const char *cp = "";
  const char *dir = getenv ("CHARSETALIASDIR");
  if (dir == nullptr || dir[0] == '\0')
    dir = LIBDIR;
  size_t dir_len = strlen (dir);
  bool add_slash = dir_len > 0 && dir[dir_len - 1] != '/';
  char *file_name = static_cast<char *> (malloc (dir_len + add_slash + sizeof "charset.alias"));
  if (file_name != nullptr)
    {
      memcpy (file_name, dir, dir_len);
      if (add_slash)
        file_name[dir_len] = '/';
      memcpy (file_name + dir_len + add_slash, "charset.alias", sizeof "charset.alias");

      int fd = open (file_name, O_RDONLY | O_CLOEXEC);
      if (fd >= 0)
        {
          FILE *fp = fdopen (fd, "r");
          if (fp == nullptr)
            close (fd);
          else
            {
              char *list = read_aliases (fp);
              fclose (fp);
              if (list != nullptr)
                cp = list;
            }
        }
      free (file_name);
    }
  charset_aliases = cp;
  return cp;
}

}

const char *
locale_charset ()
{
  const char *codeset = nl_langinfo (CODESET);
  if (codeset == nullptr)
    codeset = "";

  for (const char *aliases = get_charset_aliases ();
       *aliases != '\0';
       aliases += strlen (aliases) + 1, aliases += strlen (aliases) + 1)
    if (strcmp (codeset, aliases) == 0
        || (aliases[0] == '*' && aliases[1] == '\0'))
      {
        codeset = aliases + strlen (aliases) + 1;
        break;
      }

  if (codeset[0] == '\0')
    codeset = "ASCII";
  return codeset;
}
