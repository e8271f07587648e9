/* message_merge: one result message from a definition and a reference
   message, with the field-by-field merge of header translations.  Runs on
   the main thread, in reference order.  */
#include "merge/message-merge.h"

#include "catalog/format.h"
#include "catalog/layout.h"
#include "merge/lang-table.h"
#include "support/c-strcase.h"
#include "support/xalloc.h"

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

/* The header fields the merge knows, in output order.  */
struct known_field
{
  const char *name;
  size_t len;
};
const known_field known_header_fields[] = {
  { "Project-Id-Version:", sizeof "Project-Id-Version:" - 1 },
  { "Report-Msgid-Bugs-To:", sizeof "Report-Msgid-Bugs-To:" - 1 },
  { "POT-Creation-Date:", sizeof "POT-Creation-Date:" - 1 },
  { "PO-Revision-Date:", sizeof "PO-Revision-Date:" - 1 },
  { "Last-Translator:", sizeof "Last-Translator:" - 1 },
  { "Language-Team:", sizeof "Language-Team:" - 1 },
  { "Language:", sizeof "Language:" - 1 },
  { "MIME-Version:", sizeof "MIME-Version:" - 1 },
  { "Content-Type:", sizeof "Content-Type:" - 1 },
  { "Content-Transfer-Encoding:", sizeof "Content-Transfer-Encoding:" - 1 },
};
enum
{
  PROJECT_ID, REPORT_MSGID_BUGS_TO, POT_CREATION_DATE, PO_REVISION_DATE,
  LAST_TRANSLATOR, LANGUAGE_TEAM, LANGUAGE, MIME_VERSION, CONTENT_TYPE,
  CONTENT_TRANSFER_ENCODING, UNKNOWN_FIELDS
};

/* One field's value: the rest of its line, newline included.  */
struct field_value
{
  bool present = false;
  std::string text;
};

/* The value of the first line of HEADER that contains NAME, from after
   the name to the end of its line, with a newline.  */
bool
value_from_header (const char *header, const known_field &field, std::string &out)
{
  const char *p = c_strstr (header, field.name);
  if (p == nullptr)
    return false;
  p += field.len;
  const char *nl = strchr (p, '\n');
  out.assign (p, nl != nullptr ? nl - p : strlen (p));
  out += '\n';
  return true;
}

bool
is_blank (char c)
{
  return c == ' ' || c == '\t';
}

/* The Language value derived from a Language-Team value (newline
   included): the team's name without its address, looked up among the
   English language names; " CODE\n", or " \n" when no name matches.  */
std::string
language_from_team (const std::string &team)
{
  std::string_view v (team);
  if (!v.empty () && v.back () == '\n')
    v.remove_suffix (1);
  while (!v.empty () && is_blank (v.front ()))
    v.remove_prefix (1);
  while (!v.empty () && is_blank (v.back ()))
    v.remove_suffix (1);

  size_t last_blank = v.find_last_of (" \t");
  std::string_view last_word = last_blank == std::string_view::npos
                               ? v : v.substr (last_blank + 1);
  if ((!last_word.empty () && last_word.front () == '<')
      || (!v.empty () && v.back () == '>')
      || v.find_first_of ("@/") != std::string_view::npos)
    {
      v.remove_suffix (last_word.size ());
      while (!v.empty () && is_blank (v.back ()))
        v.remove_suffix (1);
    }

  const char *code = language_code_of_english_name (v.data (), v.size ());
  std::string value = " ";
  if (code != nullptr)
    value += code;
  value += '\n';
  return value;
}

} // namespace

void
silent_error_logger (void *, const char *, ...)
{
}

char *
merge_header_translation (const char *def_header, const char *ref_header,
                          const char *catalogname)
{
  field_value fields[UNKNOWN_FIELDS];
  std::string other_lines;

  /* Split the definition's header into lines, each with its newline.  */
  const char *p = def_header;
  while (*p != '\0')
    {
      const char *nl = strchr (p, '\n');
      size_t len = nl != nullptr ? nl - p + 1 : strlen (p);
      std::string line (p, len);
      if (nl == nullptr)
        line += '\n';
      p += len;

      size_t k;
      for (k = 0; k < UNKNOWN_FIELDS; k++)
        if (line.size () >= known_header_fields[k].len
            && c_strncasecmp (line.c_str (), known_header_fields[k].name,
                              known_header_fields[k].len) == 0)
          break;
      if (k < UNKNOWN_FIELDS)
        {
          fields[k].present = true;
          fields[k].text = line.substr (known_header_fields[k].len);
        }
      else
        other_lines += line;
    }

  if (catalogname != nullptr)
    {
      fields[LANGUAGE].present = true;
      fields[LANGUAGE].text = std::string (" ") + catalogname + "\n";
    }
  else if (!fields[LANGUAGE].present && fields[LANGUAGE_TEAM].present)
    {
      fields[LANGUAGE].present = true;
      fields[LANGUAGE].text = language_from_team (fields[LANGUAGE_TEAM].text);
    }

  if (ref_header != nullptr)
    for (int k : { REPORT_MSGID_BUGS_TO, POT_CREATION_DATE })
      if (value_from_header (ref_header, known_header_fields[k], fields[k].text))
        fields[k].present = true;

  std::string result;
  for (size_t k = 0; k < UNKNOWN_FIELDS; k++)
    if (fields[k].present)
      {
        result += known_header_fields[k].name;
        result += fields[k].text;
      }
  result += other_lines;
  return xstrdup (result.c_str ());
}

message *
message_merge (const message *def, const message *ref, bool force_fuzzy,
               const plural_distribution *distribution,
               const merge_settings &settings)
{
  const char *msgstr;
  size_t msgstr_len;
  const char *prev_msgctxt = nullptr;
  const char *prev_msgid = nullptr;
  const char *prev_msgid_plural = nullptr;

  if (is_header (ref))
    {
      char *merged = merge_header_translation (def->msgstr, ref->msgstr,
                                               settings.catalogname);
      msgstr = merged;
      msgstr_len = strlen (merged) + 1;
    }
  else
    {
      msgstr = def->msgstr;
      msgstr_len = def->msgstr_len;
      if (def->fuzzy)
        {
          prev_msgctxt = def->previous_msgctxt;
          prev_msgid = def->previous_msgid;
          prev_msgid_plural = def->previous_msgid_plural;
        }
      else
        {
          prev_msgctxt = def->msgctxt;
          prev_msgid = def->msgid;
          prev_msgid_plural = def->msgid_plural;
        }
    }

  message *result = message_alloc (ref->msgctxt != nullptr ? xstrdup (ref->msgctxt) : nullptr,
                                   xstrdup (ref->msgid), ref->msgid_plural,
                                   msgstr, msgstr_len, &def->position);

  if (def->translator_comments != nullptr)
    for (size_t j = 0; j < def->translator_comments->nitems; j++)
      message_comment_append (result, def->translator_comments->item[j]);
  if (ref->comment_dot != nullptr)
    for (size_t j = 0; j < ref->comment_dot->nitems; j++)
      message_comment_dot_append (result, ref->comment_dot->item[j]);

  result->fuzzy = def->fuzzy || force_fuzzy;
  if (!result->fuzzy)
    {
      if ((ref->msgid_plural == nullptr) != (def->msgid_plural == nullptr))
        result->fuzzy = true;
      else if (ref->msgid_plural != nullptr
               && strcmp (ref->msgid_plural, def->msgid_plural) != 0)
        result->fuzzy = true;
    }

  /* A msgid that has become a format string makes the message fuzzy when
     the translation does not pass that language's check.  */
  for (size_t i = 0; i < NFORMATS; i++)
    {
      result->format_flags[i] = ref->format_flags[i];
      if (!result->fuzzy
          && possible_format_p (ref->format_flags[i])
          && !possible_format_p (def->format_flags[i])
          && check_msgid_msgstr_format_i (ref->msgid, ref->msgid_plural,
                                          msgstr, msgstr_len, i, ref->range,
                                          distribution, silent_error_logger) > 0)
        result->fuzzy = true;
    }

  /* A wider range than the translation was made for.  */
  result->range = ref->range;
  if (!result->fuzzy && has_range_p (def->range))
    {
      if (!has_range_p (ref->range)
          || ref->range.min < def->range.min
          || ref->range.max > def->range.max)
        result->fuzzy = true;
    }

  result->wrap = ref->wrap;
  if (settings.keep_previous)
    {
      result->previous_msgctxt = prev_msgctxt != nullptr ? xstrdup (prev_msgctxt) : nullptr;
      result->previous_msgid = prev_msgid != nullptr ? xstrdup (prev_msgid) : nullptr;
      result->previous_msgid_plural
        = prev_msgid_plural != nullptr ? xstrdup (prev_msgid_plural) : nullptr;
    }
  result->obsolete = ref->obsolete;
  for (size_t j = 0; j < ref->filepos_count; j++)
    message_comment_filepos (result, ref->filepos_list[j].file_name,
                             ref->filepos_list[j].line_number);

  /* Each field keeps the lines of the file it comes from: the ids and
     positions those of the template, the translation and its previous
     ids those of the old catalog (as far as the texts are the same).  */
  static layout_builder lines;
  for (uint32_t field : { layout_msgctxt, layout_msgid, layout_msgid_plural, layout_filepos })
    lines.take (ref->layout, field, field);
  size_t forms = 0;
  for (size_t j = 0; j < result->msgstr_len; j++)
    forms += result->msgstr[j] == '\0';
  for (size_t form = 0; form < forms; form++)
    lines.take (def->layout, layout_msgstr + (uint32_t) form, layout_msgstr + (uint32_t) form);
  if (def->fuzzy && settings.keep_previous)
    for (uint32_t field : { layout_prev_msgctxt, layout_prev_msgid, layout_prev_msgid_plural })
      lines.take (def->layout, field, field);
  result->layout = lines.finish ();

  if (ref->msgid_plural != nullptr && def->msgid_plural == nullptr)
    result->mark = 1;
  else if (ref->msgid_plural == nullptr && def->msgid_plural != nullptr)
    result->mark = 2;
  else
    result->mark = 0;
  return result;
}
