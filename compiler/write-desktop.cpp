/* The desktop entry writer and the LINGUAS file of a catalog directory.
   The writer is a desktop reader whose handlers copy each line of the
   template to the output, adding the localized lines of a translatable
   key before the key's own line.  */
#include "compiler/write-desktop.h"

#include "catalog/catalog-iconv.h"
#include "catalog/po-charset.h"
#include "catalog/read-desktop.h"
#include "support/error.h"
#include "support/getline.h"
#include "support/nls.h"
#include "support/safe-output.h"
#include "support/xalloc.h"

#include <sys/stat.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

// The base part must come first in the handlers' view: they receive a desktop_reader and cast it
// down to reach these fields. The fields are borrowed from the caller of the bulk writer and are
// not freed with the reader.
struct desktop_output_reader : desktop_reader
{
  string_list *languages;
  // Parallel to languages: entry i holds the translations for languages->item[i].
  message_list **messages_lists;
  hash_table *keywords;
  // Set only after the output has been opened, and needed by each handler, so it must be in place
  // before desktop_parse.
  FILE *output_file;
};

void
voxcompile_desktop_handle_group (desktop_reader *that, const char *group)
{
  desktop_output_reader *reader = static_cast<desktop_output_reader *> (that);
  fprintf (reader->output_file, "[%s]\n", group);
}

void
voxcompile_desktop_handle_pair (desktop_reader *that, filepos *, const char *key,
                                const char *locale, const char *value)
{
  desktop_output_reader *reader = static_cast<desktop_output_reader *> (that);
  FILE *fp = reader->output_file;
  // A line that is already localized in the template is copied as it stands and is not looked up.
  if (locale != nullptr)
    {
      fprintf (fp, "%s[%s]=%s\n", key, locale, value);
      return;
    }
  bool is_list;
  // is_list is filled in by the lookup and is read only when the key was found. It makes
  // unescaping and escaping treat the value in the same way.
  if (desktop_keyword_lookup (reader->keywords, key, &is_list))
    {
      char *msgid = desktop_unescape_string (value, is_list);
      for (size_t i = 0; i < reader->languages->nitems; i++)
        {
          message *mp = message_list_search (reader->messages_lists[i], nullptr, msgid);
          // A missing or empty translation gives no line, so users of that language fall back to
          // the plain key.
          if (mp != nullptr && mp->msgstr[0] != '\0')
            {
              char *escaped = desktop_escape_string (mp->msgstr, is_list);
              fprintf (fp, "%s[%s]=%s\n", key, reader->languages->item[i], escaped);
              free (escaped);
            }
        }
      free (msgid);
    }
  // The value goes out as the template has it, still escaped. For Name=Open with a German
  // translation, the output is Name[de]=Öffnen followed by Name=Open.
  fprintf (fp, "%s=%s\n", key, value);
}

void
voxcompile_desktop_handle_comment (desktop_reader *that, const char *text)
{
  desktop_output_reader *reader = static_cast<desktop_output_reader *> (that);
  fprintf (reader->output_file, "#%s\n", text);
}

void
voxcompile_desktop_handle_text (desktop_reader *that, const char *text)
{
  desktop_output_reader *reader = static_cast<desktop_output_reader *> (that);
  fprintf (reader->output_file, "%s\n", text);
}

// The size comes first so that desktop_reader_alloc makes room for the derived fields too; the
// cast in the bulk writer depends on it.
const desktop_reader_class voxcompile_methods = {
  sizeof (desktop_output_reader),
  nullptr,
  nullptr,
  voxcompile_desktop_handle_group,
  voxcompile_desktop_handle_pair,
  voxcompile_desktop_handle_comment,
  voxcompile_desktop_handle_text
};

/* A language name goes between the brackets of Key[LANGUAGE]=.  */
bool
suitable_language (const char *language)
{
  if (language[0] == '\0')
    return false;
  // The bytes are read as unsigned so that UTF-8 passes: 0xC3 as a signed char would be -61 and
  // fall below 0x20.
  for (const unsigned char *p = reinterpret_cast<const unsigned char *> (language); *p; p++)
    if (*p < 0x20 || *p == 0x7F || *p == '[' || *p == ']' || *p == '=')
      return false;
  return true;
}

}

// Returns 0 on success and 1 after a report. Language names are checked before a file is opened,
// so a bad name leaves the output alone.
int
msgdomain_write_desktop_bulk (string_list *languages, message_list **messages_lists,
                              const char *template_file_name, hash_table *keywords,
                              const char *file_name)
{
  for (size_t i = 0; i < languages->nitems; i++)
    if (!suitable_language (languages->item[i]))
      {
        error (0, 0, _("locale name \"%s\" is not suitable for a desktop entry"),
               languages->item[i]);
        return 1;
      }

  desktop_output_reader *reader
    = static_cast<desktop_output_reader *> (desktop_reader_alloc (&voxcompile_methods));
  reader->languages = languages;
  reader->messages_lists = messages_lists;
  reader->keywords = keywords;

  /* The template first: a missing template leaves the output alone.  */
  FILE *template_file = fopen (template_file_name, "r");
  if (template_file == nullptr)
    {
      // errno is saved first because the cleanup calls may change it before the report.
      int err = errno;
      desktop_reader_free (reader);
      error (0, err, _("error while opening \"%s\" for reading"), template_file_name);
      return 1;
    }
  safe_output *out = safe_output_open (file_name);
  if (out == nullptr)
    {
      int err = errno;
      fclose (template_file);
      desktop_reader_free (reader);
      error (0, err, _("error while opening \"%s\" for writing"), file_name);
      return 1;
    }
  reader->output_file = out->fp;

  desktop_parse (reader, template_file, template_file_name, template_file_name);
  fclose (template_file);

  // A failure here ends the program, unlike the earlier ones, which return 1.
  if (safe_output_commit (out) != 0)
    error (EXIT_FAILURE, errno, _("error while writing \"%s\" file"), file_name);
  desktop_reader_free (reader);
  return 0;
}

int
msgdomain_write_desktop (message_list *mlp, const char *canon_encoding,
                         const char *locale_name, const char *template_file_name,
                         hash_table *keywords, const char *file_name)
{
  // Converts the caller's list in place, as the desktop file is written in UTF-8.
  iconv_message_list (mlp, canon_encoding, po_charset_utf8, nullptr);
  string_list languages;
  string_list_init (&languages);
  string_list_append (&languages, locale_name);
  message_list *lists[1] = { mlp };
  int result = msgdomain_write_desktop_bulk (&languages, lists, template_file_name,
                                             keywords, file_name);
  string_list_destroy (&languages);
  return result;
}

// Splits LINE in place at blanks and adds each new word that FILTER contains, or each new word
// when FILTER is null. "de  fr de" adds de and fr. LINE must have a NUL at line[length], which
// ends the last word.
void
add_languages (string_list *list, string_list *filter, char *line, size_t length)
{
  char *p = line;
  char *end = line + length;
  while (p < end)
    {
      while (p < end && (*p == ' ' || *p == '\t'))
        p++;
      if (p >= end)
        break;
      char *start = p;
      while (p < end && *p != '\0' && *p != ' ' && *p != '\t')
        p++;
      if (p < end)
        *p = '\0';
      if (*start != '\0' && (filter == nullptr || string_list_member (filter, start)))
        string_list_append_unique (list, start);
      p++;
    }
}

string_list *
get_languages (const char *directory)
{
  string_list *languages = string_list_alloc ();
  string_list *filter = nullptr;
  const char *env = getenv ("LINGUAS");
  // An unset LINGUAS means no filter, while an empty one gives an empty filter that lets no
  // language through. The copy is needed because add_languages writes into its line.
  if (env != nullptr)
    {
      filter = string_list_alloc ();
      char *copy = xstrdup (env);
      add_languages (filter, nullptr, copy, strlen (copy));
      free (copy);
    }

  char *path = xconcatenated_filename (directory, "LINGUAS", nullptr);
  struct stat st;
  FILE *fp = nullptr;
  // stat comes first to tell a missing file from one that cannot be opened.
  if (stat (path, &st) != 0)
    error (0, 0, _("%s does not exist"), path);
  else if ((fp = fopen (path, "r")) == nullptr)
    error (0, 0, _("%s exists but cannot read"), path);
  if (fp == nullptr)
    {
      string_list_free (filter);
      string_list_free (languages);
      free (path);
      return nullptr;
    }

  char *line = nullptr;
  size_t size = 0;
  ssize_t len;
  while ((len = rpl_getline (&line, &size, fp)) >= 0)
    {
      if (len > 0 && line[len - 1] == '\n')
        line[--len] = '\0';
      // Also takes off the carriage return of CRLF files: "de fr\r\n" shrinks from 7 to 5
      // characters.
      while (len > 0 && (line[len - 1] == ' ' || line[len - 1] == '\t' || line[len - 1] == '\r'))
        line[--len] = '\0';
      if (len == 0 || line[0] == '#')
        continue;
      add_languages (languages, filter, line, len);
    }
  // rpl_getline returns a negative value at the end and on errors alike, so the stream is asked
  // before it is closed. After a read error the partial list is discarded.
  bool failed = ferror (fp);
  fclose (fp);
  free (line);
  if (failed)
    {
      error (0, 0, _("%s exists but cannot read"), path);
      string_list_free (filter);
      string_list_free (languages);
      free (path);
      return nullptr;
    }
  string_list_free (filter);
  free (path);
  return languages;
}
