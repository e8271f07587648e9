/* Catalog files as extractor input: PO files and templates, Java
   properties files and NeXTstep strings files.  Their entries join the
   template as they are, with comments and flags, through the catalog
   library's default reader.  Two things are the extractor's own: the
   exclusion list applies to them too, and an input's header entry is not
   copied; its charset is carried into the template's header instead.  */

#include "extractor/x-po.h"

#include "catalog/read-catalog.h"
#include "catalog/read-properties.h"
#include "catalog/read-stringtable.h"
#include "extractor/xv-message.h"
#include "support/xalloc.h"

#include <cstdlib>
#include <cstring>

namespace {

/* The charset named by the header entry of the file being read, or
   none.  */
char *header_charset;

/* The value after "charset=" in HEADER, up to the first blank, tab or
   newline: its start and length, or none.  */
const char *
find_charset (const char *header, size_t *lenp)
{
  const char *p = strstr (header, "charset=");
  if (p == nullptr)
    return nullptr;
  p += strlen ("charset=");
  *lenp = strcspn (p, " \t\n");
  return p;
}

void
extract_add_message (default_catalog_reader *reader, char *msgctxt, char *msgid,
                     filepos *msgid_pos, char *msgid_plural,
                     char *msgstr, size_t msgstr_len, filepos *msgstr_pos,
                     char *prev_msgctxt, char *prev_msgid, char *prev_msgid_plural,
                     bool force_fuzzy, bool obsolete)
{
  bool drop = false;
  if (exclude != nullptr && message_list_search (exclude, msgctxt, msgid) != nullptr)
    drop = true;
  else if (msgctxt == nullptr && msgid[0] == '\0' && !xvoxlate_omit_header)
    {
      size_t len;
      const char *charset = find_charset (msgstr, &len);
      if (charset != nullptr)
        {
          free (header_charset);
          header_charset = static_cast<char *> (xmemdup (charset, len + 1));
          header_charset[len] = '\0';
        }
      drop = true;
    }

  if (!drop)
    {
      default_add_message (reader, msgctxt, msgid, msgid_pos, msgid_plural,
                           msgstr, msgstr_len, msgstr_pos, prev_msgctxt, prev_msgid,
                           prev_msgid_plural, force_fuzzy, obsolete);
      return;
    }
  free (msgctxt);
  free (msgid);
  free (msgid_plural);
  free (msgstr);
  free (prev_msgctxt);
  free (prev_msgid);
  free (prev_msgid_plural);
}

const default_catalog_reader_class extract_methods = {
  {
    sizeof (default_catalog_reader),
    default_constructor,
    default_destructor,
    default_parse_brief,
    default_parse_debrief,
    default_directive_domain,
    default_directive_message,
    default_comment,
    default_comment_dot,
    default_comment_filepos,
    default_comment_special
  },
  default_set_domain,
  extract_add_message,
  nullptr
};

/* Puts the carried charset into the template's header.  */
void
carry_header_charset (msgdomain_list *mdlp)
{
  message *header = message_list_search (mdlp->item[0]->messages, nullptr, "");
  if (header == nullptr || header->obsolete)
    return;
  size_t len;
  const char *charset = find_charset (header->msgstr, &len);
  if (charset == nullptr)
    return;
  size_t prefix = charset - header->msgstr;
  const char *rest = charset + len;
  char *text = xasprintf ("%.*s%s%s", (int) prefix, header->msgstr, header_charset, rest);
  free (const_cast<char *> (header->msgstr));
  header->msgstr = text;
  header->msgstr_len = strlen (text) + 1;
}

void
extract (FILE *fp, const char *real_filename, const char *logical_filename,
         catalog_input_format_ty syntax, msgdomain_list *mdlp)
{
  header_charset = nullptr;

  default_catalog_reader *reader = default_catalog_reader_alloc (&extract_methods);
  reader->keep_comments = true;
  reader->domain_directives_allowed = false;
  reader->duplicates_allowed = false;
  reader->same_translation_duplicates_allowed = true;
  reader->file_name = real_filename;
  reader->target_catalog = nullptr;
  reader->current_domain_name = mdlp->item[0]->domain;
  reader->current_messages = mdlp->item[0]->messages;

  catalog_reader_parse (reader, fp, real_filename, logical_filename, syntax);
  catalog_reader_free (reader);

  if (header_charset != nullptr && !xvoxlate_omit_header)
    carry_header_charset (mdlp);
  free (header_charset);
  header_charset = nullptr;
}

} // namespace

void
extract_po (FILE *fp, const char *real_filename, const char *logical_filename,
            flag_context_list_table_ty *, msgdomain_list *mdlp)
{
  extract (fp, real_filename, logical_filename, &input_format_po, mdlp);
}

void
extract_properties (FILE *fp, const char *real_filename, const char *logical_filename,
                    flag_context_list_table_ty *, msgdomain_list *mdlp)
{
  extract (fp, real_filename, logical_filename, &input_format_properties, mdlp);
}

void
extract_stringtable (FILE *fp, const char *real_filename, const char *logical_filename,
                     flag_context_list_table_ty *, msgdomain_list *mdlp)
{
  extract (fp, real_filename, logical_filename, &input_format_stringtable, mdlp);
}
