/* The settings-schema scanner.  The translatable texts of a schema are
   the contents of "summary" and "description" elements, with their white
   space collapsed, and of "default" elements that carry an l10n
   attribute, trimmed at both ends (their inner line breaks are part of
   the value), with the context attribute of the default element.  A text
   without context that normalises to nothing is reported as the empty
   msgid but not filed: it would merge into the template's header entry.
   The XML reading is the shared loop of xv-xml.  */
#include "extractor/x-gsettings.h"

#include "extractor/xv-comment.h"
#include "extractor/xv-message.h"
#include "extractor/xv-xml.h"
#include "support/xalloc.h"

#include <cstdlib>
#include <cstring>

namespace {

message_list *target;

bool
is_white (char c)
{
  return c == ' ' || c == '\t' || c == '\n';
}

void
schema_start (xml_element *e, const char *name, const char **attributes)
{
  if (strcmp (name, "summary") == 0 || strcmp (name, "description") == 0)
    {
      e->extract = true;
      e->whitespace_mode = ws_collapse;
    }
  else if (strcmp (name, "default") == 0)
    {
      /* Any l10n value marks the default translatable.  */
      if (xml_attribute (attributes, "l10n") != nullptr)
        {
          e->extract = true;
          e->whitespace_mode = ws_trim;
          const char *context = xml_attribute (attributes, "context");
          if (context != nullptr)
            e->context = xstrdup (context);
        }
    }
}

void
schema_end (xml_element *e, const char *)
{
  filepos pos = { xml_file_name (), e->line_number };
  char *msgid = normalize_whitespace (e->text, (whitespace_mode) e->whitespace_mode);
  if (e->context == nullptr && msgid[0] == '\0')
    {
      skip_empty_msgid (&pos);
      free (msgid);
      return;
    }
  char *msgctxt = e->context;
  e->context = nullptr;
  remember_a_message (target, msgctxt, msgid, null_context, &pos, nullptr, savable_comment);
}

const xml_element_rules schema_rules = { schema_start, schema_end };

} // namespace

char *
normalize_whitespace (const char *text, whitespace_mode mode)
{
  if (mode == ws_preserve)
    return xstrdup (text);
  const char *start = text;
  while (is_white (*start))
    start++;
  const char *end = start + strlen (start);
  while (end > start && is_white (end[-1]))
    end--;
  if (mode == ws_trim)
    return xstrndup (start, end - start);

  char *result = static_cast<char *> (xmalloc (end - start + 1));
  char *out = result;
  for (const char *p = start; p < end;)
    if (is_white (*p))
      {
        *out++ = ' ';
        while (is_white (*p))
          p++;
      }
    else
      *out++ = *p++;
  *out = '\0';
  return result;
}

void
extract_gsettings (FILE *fp, const char *real_filename, const char *logical_filename,
                   flag_context_list_table_ty *, msgdomain_list *mdlp)
{
  target = mdlp->item[0]->messages;
  xml_read_file (fp, real_filename, logical_filename, &schema_rules);
  target = nullptr;
}
