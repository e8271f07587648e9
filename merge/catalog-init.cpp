/* Starting a new translation catalog: locale names, the header filling
   and the empty plural forms.  Header values that need the user or the
   installation come from the password database and from three helper
   shell scripts (project-id, user-email, team-address), whose first output
   line is the answer; a failing script never ends the program, its
   getter falls back to a placeholder value.  */
#include "merge/catalog-init.h"

#include "catalog/header-fields.h"
#include "catalog/plural-table.h"
#include "catalog/po-charset.h"
#include "merge/lang-table.h"
#include "merge/plural-count.h"
#include "support/c-strcase.h"
#include "support/error.h"
#include "support/getline.h"
#include "support/localcharset.h"
#include "support/nls.h"
#include "support/spawn-pipe.h"
#include "support/wait-process.h"
#include "support/xalloc.h"
#include "support/xsetenv.h"
#include "vox_config.h"

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <pwd.h>
#include <string>
#include <vector>
#include <unistd.h>

/* Where the helper scripts are installed; VOXLATELIBDIR and VOXLATEDATADIR
   point them elsewhere.  */
#define HELPER_LIBDIR LIBDIR "/voxlate"
#define HELPER_DATADIR VOXLATEDATADIR

namespace {

const char *
helper_libdir ()
{
  const char *dir = getenv ("VOXLATELIBDIR");
  // A variable that is set but empty counts as unset. The result points into the environment or at
  // a literal, so callers must not free it.
  return dir != nullptr && dir[0] != '\0' ? dir : HELPER_LIBDIR;
}

const char *
helper_datadir ()
{
  const char *dir = getenv ("VOXLATEDATADIR");
  return dir != nullptr && dir[0] != '\0' ? dir : HELPER_DATADIR;
}

/* Saves an environment variable and restores it (or removes it when it
   had no value).  */
struct saved_env
{
  const char *name;
  bool was_set;
  std::string value;

  explicit saved_env (const char *n) : name (n)
  {
    const char *v = getenv (n);
    was_set = v != nullptr;
    // The value is copied because the string getenv returned may be changed or freed by the
    // xsetenv and unsetenv calls that follow before restore.
    if (was_set)
      value = v;
  }
  void restore () const
  {
    // An unset variable is removed, not set to "", since the two can mean different things to the
    // code that reads them. The change reaches the C library's locale only at the next setlocale
    // (LC_ALL, "").
    if (was_set)
      xsetenv (name, value.c_str (), 1);
    else
      unsetenv (name);
  }
};

}

char *
catalogname_for_locale (const char *locale)
{
  std::string name (locale);
  size_t dot = name.find ('.');
  if (dot != std::string::npos)
    {
      // Cuts only the codeset and keeps a modifier behind it: in de_DE.UTF-8@euro the dot is at 5
      // and the '@' at 11, so 6 characters go and de_DE@euro remains.
      size_t end = name.find_first_of ("_@", dot + 1);
      name.erase (dot, end == std::string::npos ? std::string::npos : end - dot);
    }
  // Tested after the codeset is gone, so that the lookup sees de_DE and not de_DE.UTF-8. The erase
  // drops everything from the '_' on.
  if (is_principal_territory_locale (name.c_str ()))
    name.erase (name.find ('_'));
  return xstrdup (name.c_str ());
}

char *
language_of_locale (const char *locale)
{
  return xstrndup (locale, strcspn (locale, "_.@"));
}

const char *
canonical_locale_charset (const char *locale)
{
  saved_env lc_all ("LC_ALL");
  // LC_ALL takes precedence over LANG and the other LC_ variables, so setting it alone decides
  // which locale setlocale (LC_ALL, "") selects.
  xsetenv ("LC_ALL", locale, 1);
  std::string charset;
  if (setlocale (LC_ALL, "") != nullptr)
    charset = locale_charset ();
  // The environment must be restored before setlocale, which reads it; in the other order the
  // process would stay in the queried locale. The charset name was copied into a string
  // beforehand, so it does not depend on the locale still being active.
  lc_all.restore ();
  setlocale (LC_ALL, "");

  const char *canon = po_charset_canonicalize (charset.c_str ());
  return canon != nullptr ? canon : po_charset_ascii;
}

char *
subst_string (char *text, size_t count, const subst_pair *pairs)
{
  if (count == 0)
    return text;
  // An empty placeholder would match at every position, the terminating part of the text would
  // never be reached, and the loop below could not end.
  for (size_t k = 0; k < count; k++)
    if (pairs[k].placeholder[0] == '\0')
      abort ();

  char *current = text;
  size_t pos = 0;
  while (current[pos] != '\0')
    {
      size_t k;
      for (k = 0; k < count; k++)
        if (strncmp (current + pos, pairs[k].placeholder, strlen (pairs[k].placeholder)) == 0)
          break;
      if (k == count)
        {
          pos++;
          continue;
        }
      size_t plen = strlen (pairs[k].placeholder);
      size_t rlen = strlen (pairs[k].replacement);
      size_t rest = strlen (current + pos + plen);
      // Builds prefix, replacement and remainder in a new buffer. With "a %s b" and foo for %s,
      // pos is 2, rlen 3 and rest 2, so 8 bytes hold "a foo b" and its NUL, which the last memcpy
      // brings along.
      char *next = (char *) xmalloc (xsum4 (pos, rlen, rest, 1));
      memcpy (next, current, pos);
      memcpy (next + pos, pairs[k].replacement, rlen);
      memcpy (next + pos + rlen, current + pos + plen, rest + 1);
      // Frees intermediate results only. The caller's TEXT is left alone, which lets callers
      // compare the result with it to learn whether they own a second string.
      if (current != text)
        free (current);
      current = next;
      // Skips the inserted text, so a replacement that contains a placeholder is not expanded
      // again and the loop ends even when a replacement contains its own placeholder.
      pos += rlen;
    }
  return current;
}

void
subst_string_list (string_list *slp, size_t count, const subst_pair *pairs)
{
  for (size_t j = 0; j < slp->nitems; j++)
    {
      // The items must be malloc'ed and owned by the list, because a changed item is freed here
      // and its slot takes over the new string.
      char *old = const_cast<char *> (slp->item[j]);
      char *replaced = subst_string (old, count, pairs);
      if (replaced != old)
        {
          free (old);
          slp->item[j] = replaced;
        }
    }
}

char *
project_name_of_version (const char *value)
{
  const char *last_space = strrchr (value, ' ');
  if (last_space == nullptr)
    return xstrdup (value);
  // Steps back over a run of blanks, so that "foo  1.0" gives "foo" without trailing blanks. When
  // this reaches the start, as for " 1.0", there is no name in front and the whole value is
  // returned.
  const char *end = last_space;
  while (end > value && end[-1] == ' ')
    end--;
  if (end == value)
    return xstrdup (value);
  return xstrndup (value, end - value);
}

char *
helper_script_first_line (const char *script, const char *const *args,
                          bool empty_output_ok)
{
  // The vector holds pointers, not copies: the script name and the arguments must stay alive until
  // the child is started. The script runs through /bin/sh, so it needs no execute permission.
  std::vector<const char *> argv = { "/bin/sh", script };
  for (const char *const *a = args; *a != nullptr; a++)
    argv.push_back (*a);
  argv.push_back (nullptr);

  int fd[1];
  pid_t child = create_pipe_in (script, "/bin/sh", argv.data (), "/dev/null",
                                false, true, false, fd);
  if (child == -1)
    return nullptr;

  FILE *fp = fdopen (fd[0], "r");
  if (fp == nullptr)
    {
      error (0, errno, _("fdopen() failed"));
      close (fd[0]);
      // The child is waited for on the error paths too, after the read end is closed; otherwise it
      // would remain as a zombie.
      wait_subprocess (child, script, false, true, true, false, nullptr);
      return nullptr;
    }

  char *line = nullptr;
  size_t linesize = 0;
  // A negative length means end of file before any byte, or a read error. Both are treated as
  // empty output, and an output of just a newline is not: it gives "" whatever EMPTY_OUTPUT_OK
  // says.
  ssize_t linelen = rpl_getline (&line, &linesize, fp);
  if (linelen < 0)
    {
      free (line);
      fclose (fp);
      if (!empty_output_ok)
        {
          error (0, 0, _("%s subprocess I/O error"), script);
          wait_subprocess (child, script, false, true, true, false, nullptr);
          return nullptr;
        }
      line = xstrdup ("");
      linelen = 0;
    }
  else
    {
      /* Only the first line counts, but the rest is read too: a script
         that writes more must not meet a closed pipe.  */
      char rest[4096];
      while (fread (rest, 1, sizeof rest, fp) > 0)
        ;
      fclose (fp);
    }
  // The newline is missing when the output ends within its first line; that line then counts as it
  // is.
  if (linelen > 0 && line[linelen - 1] == '\n')
    line[linelen - 1] = '\0';

  // The exit status is checked even after a line was read: a script that prints an answer and then
  // exits with a nonzero status has its answer discarded, and the caller uses its fallback.
  int status = wait_subprocess (child, script, false, false, true, false, nullptr);
  if (status != 0)
    {
      error (0, 0, _("%s subprocess failed with exit code %d"), script, status);
      free (line);
      return nullptr;
    }
  return line;
}

namespace {

/* The target of the current fill_header run.  */
const catalog_init_target *target;

/* The project-id script, with the argument "yes" when VERSION is set.  */
char *
run_project_id (bool version)
{
  char *script = xconcatenated_filename (helper_libdir (), "project-id", nullptr);
  const char *with_version[] = { "yes", nullptr };
  const char *without[] = { nullptr };
  char *line = helper_script_first_line (script, version ? with_version : without, false);
  free (script);
  return line;
}

/* The template's Project-Id-Version value, unless it is the placeholder.  */
char *
template_project_id (const char *header)
{
  char *value = header_get_field (header, "Project-Id-Version");
  if (value != nullptr && strcmp (value, "PACKAGE VERSION") == 0)
    {
      free (value);
      value = nullptr;
    }
  return value;
}

// The project name without its version, for the header comment. fill_header calls this after the
// fields are filled, so HEADER usually holds the final Project-Id-Version: "foo 1.0" gives "foo".
// The script is asked only when that value is absent or still the placeholder.
char *
project_id (const char *header)
{
  char *value = template_project_id (header);
  if (value != nullptr)
    {
      char *name = project_name_of_version (value);
      free (value);
      return name;
    }
  char *line = run_project_id (false);
  return line != nullptr ? line : xstrdup ("PACKAGE");
}

char *
project_id_version (const char *header)
{
  char *value = template_project_id (header);
  if (value != nullptr)
    return value;
  char *line = run_project_id (true);
  // This fallback equals the placeholder that template_project_id rejects, so a later project_id
  // call on the filled header runs the script again, without "yes".
  return line != nullptr ? line : xstrdup ("PACKAGE VERSION");
}

char *
po_revision_date (const char *header)
{
  // A generated catalog takes the template's date, so its revision date does not change from run
  // to run. Without that field the result is null and fill_header leaves PO-Revision-Date as it
  // is.
  if (target->no_translator)
    return header_get_field (header, "POT-Creation-Date");
  time_t now = time (nullptr);
  return po_strftime (&now);
}

/* The password entry of the user: by $USER, else by the login name, else
   by the real user id.  A lookup that fails with an error is fatal.  */
struct passwd *
get_user_pwd ()
{
  const char *name = getenv ("USER");
  if (name != nullptr)
    {
      // getpwnam returns null both for an unknown user and for a failed lookup; only errno tells
      // them apart, hence the reset before the call. An unknown user leads on to the next method.
      // The entry returned is static storage of the C library: do not free it, and copy what must
      // outlast the next lookup.
      errno = 0;
      struct passwd *pwd = getpwnam (name);
      if (pwd != nullptr)
        return pwd;
      if (errno != 0)
        error (EXIT_FAILURE, errno, "getpwnam(\"%s\")", name);
    }
  name = getlogin ();
  if (name != nullptr)
    {
      errno = 0;
      struct passwd *pwd = getpwnam (name);
      if (pwd != nullptr)
        return pwd;
      if (errno != 0)
        error (EXIT_FAILURE, errno, "getpwnam(\"%s\")", name);
    }
  errno = 0;
  struct passwd *pwd = getpwuid (getuid ());
  if (pwd != nullptr)
    return pwd;
  if (errno != 0)
    error (EXIT_FAILURE, errno, "getpwuid(\"%d\")", (int) getuid ());
  return nullptr;
}

/* The user's full name: the GECOS field up to its first comma.  */
char *
get_user_fullname ()
{
  struct passwd *pwd = get_user_pwd ();
  if (pwd == nullptr || pwd->pw_gecos == nullptr)
    return nullptr;
  return xstrndup (pwd->pw_gecos, strcspn (pwd->pw_gecos, ","));
}

char *
get_user_email ()
{
  char *script = xconcatenated_filename (helper_libdir (), "user-email", nullptr);
  const char *args[] = {
    _("The new message catalog should contain your email address, so that users can\n"
      "give you feedback about the translations, and so that maintainers can contact\n"
      "you in case of unexpected technical problems.\n"),
    nullptr
  };
  char *line = helper_script_first_line (script, args, false);
  free (script);
  return line != nullptr ? line : xstrdup ("EMAIL@ADDRESS");
}

char *
last_translator ()
{
  if (target->no_translator)
    return xstrdup ("Automatically generated");
  char *fullname = get_user_fullname ();
  char *email = get_user_email ();
  // An account with no full name, or an empty one, gives just the address in angle brackets,
  // without a leading blank.
  char *result = fullname != nullptr && fullname[0] != '\0'
                 ? xasprintf ("%s <%s>", fullname, email)
                 : xasprintf ("<%s>", email);
  free (fullname);
  free (email);
  return result;
}

// Returns either the table's own string or the contents of BUFFER, so BUFFER must outlive the use
// of the result. An unknown code such as xx gives "Language xx".
const char *
englishname_of_language_in (const char *language, std::string &buffer)
{
  const char *name = language_english_name (language);
  if (name != nullptr)
    return name;
  char *text = xasprintf ("Language %s", language);
  buffer = text;
  free (text);
  return buffer.c_str ();
}

char *
englishname_of_language ()
{
  std::string buffer;
  return xstrdup (englishname_of_language_in (target->language, buffer));
}

char *
language_team_englishname ()
{
  // The variant table is asked with the full catalog name first, so a territory with a name of its
  // own is not reduced to its plain language.
  const char *name = language_variant_english_name (target->catalogname);
  return name != nullptr ? xstrdup (name) : englishname_of_language ();
}

char *
language_team_address ()
{
  std::string datadir = helper_datadir ();
  std::string projects = datadir + "/projects";
  std::string script = projects + "/team-address";
  const char *args[] = {
    projects.c_str (), helper_libdir (), target->catalogname, target->language, nullptr
  };
  // Empty output is accepted here, since a language may have no team address; language_team then
  // writes the team name alone. The strings behind args are locals that live until the script has
  // finished.
  char *line = helper_script_first_line (script.c_str (), args, true);
  return line != nullptr ? line : xstrdup ("");
}

char *
language_team ()
{
  if (target->no_translator)
    return xstrdup ("none");
  char *name = language_team_englishname ();
  char *address = language_team_address ();
  char *result = address[0] != '\0' ? xasprintf ("%s %s", name, address) : xstrdup (name);
  free (name);
  free (address);
  return result;
}

char *
language_value ()
{
  return xstrdup (target->catalogname);
}

char *
mime_version ()
{
  return xstrdup ("1.0");
}

char *
content_type (const char *header)
{
  const char *charset = nullptr;
  char *old = header_get_field (header, "Content-Type");
  if (old != nullptr)
    {
      const char *p = strstr (old, "charset=");
      // The comparison runs to the end of the value, so UTF-8 is kept only when nothing follows
      // it. Other charsets, including a template's placeholder, give way to the charset of the
      // target locale.
      if (p != nullptr && c_strcasecmp (p + strlen ("charset="), "UTF-8") == 0)
        charset = "UTF-8";
      free (old);
    }
  if (charset == nullptr)
    charset = canonical_locale_charset (target->locale);
  return xasprintf ("text/plain; charset=%s", charset);
}

char *
content_transfer_encoding ()
{
  return xstrdup ("8bit");
}

char *
plural_forms ()
{
  // The full catalog name is tried over the whole table before the bare language, so an entry for
  // pt_BR wins over one for pt wherever the two stand. With no entry the result is null and the
  // header's Plural-Forms is left alone.
  for (size_t k = 0; k < plural_table_size; k++)
    if (strcmp (plural_table[k].lang, target->catalogname) == 0)
      return xstrdup (plural_table[k].value);
  for (size_t k = 0; k < plural_table_size; k++)
    if (strcmp (plural_table[k].lang, target->language) == 0)
      return xstrdup (plural_table[k].value);
  return nullptr;
}

// A header field and the function that computes its value as a new string. One of the two getters
// is set: getter1 when the value depends on the header text so far, getter0 when it does not.
struct header_field
{
  const char *name;
  char *(*getter0) ();
  char *(*getter1) (const char *header);
};

const header_field fields[] = {
  { "Project-Id-Version", nullptr, project_id_version },
  { "PO-Revision-Date", nullptr, po_revision_date },
  { "Last-Translator", last_translator, nullptr },
  { "Language-Team", language_team, nullptr },
  { "Language", language_value, nullptr },
  { "MIME-Version", mime_version, nullptr },
  { "Content-Type", nullptr, content_type },
  { "Content-Transfer-Encoding", content_transfer_encoding, nullptr },
  { "Plural-Forms", plural_forms, nullptr },
};
// FIELD_LAST_TRANSLATOR is the index of "Last-Translator" in the table above and must follow it
// when entries are added or moved.
enum { NFIELDS = sizeof fields / sizeof fields[0], FIELD_LAST_TRANSLATOR = 2 };

/* The title of the header comment: "<Language> translations for %s
   package", followed by its translation into the target language when
   the program's catalog has one.  */
char *
get_title ()
{
  char *english = englishname_of_language ();
  // The doubled percent sign leaves a literal %s in the title, which fill_header later replaces by
  // the project name, in the English line and in the translated one alike.
  char *title = xasprintf ("%s translations for %%s package", english);
  free (english);

  const char *charset = canonical_locale_charset (target->locale);
  saved_env lc_all ("LC_ALL"), language ("LANGUAGE"), output_charset ("OUTPUT_CHARSET");
  xsetenv ("LC_ALL", target->locale, 1);
  // gettext prefers LANGUAGE to LC_ALL when it chooses a catalog, so it has to go for the target
  // locale to count. OUTPUT_CHARSET makes the translation come out in the charset of that locale.
  unsetenv ("LANGUAGE");
  xsetenv ("OUTPUT_CHARSET", charset, 1);
  if (setlocale (LC_ALL, "") != nullptr)
    {
      const char *msgid = "English translations for %s package";
      const char *translation = _(msgid);
      // An untranslated message comes back unchanged; the title then keeps its English line only.
      // The translation is copied into the title before the locale is switched back.
      if (strcmp (translation, msgid) != 0)
        {
          char *both = xasprintf ("%s\n%s", title, translation);
          free (title);
          title = both;
        }
    }
  lc_all.restore ();
  language.restore ();
  output_charset.restore ();
  setlocale (LC_ALL, "");
  return title;
}

/* The first header of MLP that is not obsolete, or none.  */
message *
live_header (message_list *mlp)
{
  for (size_t j = 0; j < mlp->nitems; j++)
    if (is_header (mlp->item[j]) && !mlp->item[j]->obsolete)
      return mlp->item[j];
  return nullptr;
}

/* The current local year in decimal.  */
char *
current_year ()
{
  time_t now = time (nullptr);
  struct tm *tm = localtime (&now);
  return xasprintf ("%d", tm != nullptr ? tm->tm_year + 1900 : 1970);
}

}

msgdomain_list *
fill_header (msgdomain_list *mdlp, const catalog_init_target &init_target)
{
  // The getters without parameters read the target through this file-level pointer. It refers to
  // the caller's object and is valid only until the end of this run, so fill_header must not run
  // on two threads at once.
  target = &init_target;
  char *values[NFIELDS] = {};

  for (size_t k = 0; k < mdlp->nitems; k++)
    {
      message_list *mlp = mdlp->item[k]->messages;
      message *header = live_header (mlp);
      if (header == nullptr)
        {
          filepos pos = { "voxcreate", 1668 };
          header = message_alloc (nullptr, xstrdup (""), nullptr, xstrdup (""), 1, &pos);
          message_list_prepend (mlp, header);
        }

      char *text = xstrdup (header->msgstr);
      for (size_t f = 0; f < NFIELDS; f++)
        {
          // A value once computed serves all later domains, even one taken from the first domain's
          // header; a getter that gave null is asked again for the next domain. TEXT already
          // contains the fields earlier in the table.
          if (values[f] == nullptr)
            values[f] = fields[f].getter1 != nullptr ? fields[f].getter1 (text)
                                                     : fields[f].getter0 ();
          if (values[f] != nullptr)
            {
              char *next = header_put_field (text, fields[f].name, values[f]);
              free (text);
              text = next;
            }
        }
      free (const_cast<char *> (header->msgstr));
      header->msgstr = text;
      // The length counts the terminating NUL.
      header->msgstr_len = strlen (text) + 1;

      if (header->translator_comments != nullptr)
        {
          char *project = project_id (text);
          char *title_format = get_title ();
          subst_pair in_title = { "%s", project };
          char *title = subst_string (title_format, 1, &in_title);
          char *year = current_year ();
          const char *translator = values[FIELD_LAST_TRANSLATOR] != nullptr
                                   ? values[FIELD_LAST_TRANSLATOR] : "";
          // At each position the first matching pair wins, and inserted text is not scanned again,
          // so a title or project name containing PACKAGE or YEAR stays intact. The count passed
          // below must match the number of pairs.
          subst_pair pairs[] = {
            { "SOME DESCRIPTIVE TITLE", title },
            { "PACKAGE", project },
            { "FIRST AUTHOR <EMAIL@ADDRESS>", translator },
            { "YEAR", year },
          };
          subst_string_list (header->translator_comments, 4, pairs);
          // subst_string returns its argument when it found no %s, and freeing both would then
          // free the same string twice.
          if (title != title_format)
            free (title);
          free (title_format);
          free (project);
          free (year);
        }

      header->fuzzy = false;
    }

  for (char *value : values)
    free (value);
  target = nullptr;
  return mdlp;
}

msgdomain_list *
update_msgstr_plurals (msgdomain_list *mdlp)
{
  for (size_t k = 0; k < mdlp->nitems; k++)
    {
      message_list *mlp = mdlp->item[k]->messages;
      message *header = live_header (mlp);
      unsigned long nplurals = get_plural_count (header != nullptr ? header->msgstr : nullptr);
      char *untranslated = nullptr;
      for (size_t j = 0; j < mlp->nitems; j++)
        {
          message *mp = mlp->item[j];
          if (mp->msgid_plural == nullptr)
            continue;
          // A message counts as untranslated when its msgstr_len bytes, which span all plural
          // forms, are all NUL. One nonempty form is enough to leave the message untouched.
          bool all_zero = true;
          for (size_t i = 0; i < mp->msgstr_len; i++)
            if (mp->msgstr[i] != '\0')
              {
                all_zero = false;
                break;
              }
          if (!all_zero)
            continue;
          // Each empty form is a single NUL, so the number of forms equals the length in bytes:
          // for 3 forms, a 1-byte msgstr is replaced by 3 NULs. A longer one is already all NUL
          // and only needs its length reduced. The zeroed block is allocated once per domain and
          // copied for each message, which owns its msgstr.
          if (nplurals > mp->msgstr_len)
            {
              if (untranslated == nullptr)
                untranslated = (char *) xzalloc (nplurals);
              free (const_cast<char *> (mp->msgstr));
              mp->msgstr = (char *) xmemdup (untranslated, nplurals);
            }
          mp->msgstr_len = nplurals;
        }
      free (untranslated);
    }
  return mdlp;
}
