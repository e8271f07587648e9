/* The template's header entry: placeholder fields and translator comment
   built before scanning; the Plural-Forms placeholder and the UTF-8
   charset added after it.  */
#include "extractor/xv-header.h"

#include "catalog/catalog-ascii.h"
#include "catalog/catalog-iconv.h"
#include "catalog/header-fields.h"
#include "catalog/po-charset.h"
#include "catalog/xerror.h"
#include "extractor/xvoxlate.h"
#include "support/nls.h"
#include "support/xalloc.h"

#include <cstdlib>
#include <cstring>
#include <ctime>

message *
construct_header ()
{
  char *project_id;
  if (package_name != nullptr)
    project_id = package_version != nullptr
                 ? xasprintf ("%s %s", package_name, package_version)
                 : xstrdup (package_name);
  else
    project_id = xstrdup ("PACKAGE VERSION");

  // The warning is for an address that is set but empty. A null address draws no warning, and both
  // leave the Report-Msgid-Bugs-To field empty.
  if (msgid_bugs_address != nullptr && msgid_bugs_address[0] == '\0')
    multiline_warning (xasprintf (_("warning: ")),
                       xstrdup (_("The option --msgid-bugs-address was not specified.\n"
                                  "If you are using a build settings file for your catalogs,\n"
                                  "please specify the bugs address there; otherwise please\n"
                                  "specify an --msgid-bugs-address command line option.\n")));

  time_t now;
  time (&now);
  char *timestring = po_strftime (&now);

  char *msgstr =
    xasprintf ("Project-Id-Version: %s\n"
               "Report-Msgid-Bugs-To: %s\n"
               "POT-Creation-Date: %s\n"
               "PO-Revision-Date: YEAR-MO-DA HO:MI+ZONE\n"
               "Last-Translator: FULL NAME <EMAIL@ADDRESS>\n"
               "Language-Team: LANGUAGE <LL@li.org>\n"
               "Language: \n"
               "MIME-Version: 1.0\n"
               "Content-Type: text/plain; charset=CHARSET\n"
               "Content-Transfer-Encoding: 8bit\n",
               project_id, msgid_bugs_address != nullptr ? msgid_bugs_address : "",
               timestring);
  free (timestring);
  free (project_id);

  filepos pos = { "xvoxlate", 3405 };
  // The length includes the terminating NUL, and finalize_header relies on that when it inserts
  // text before it.
  message *mp = message_alloc (nullptr, xstrdup (""), nullptr, msgstr, strlen (msgstr) + 1,
                               &pos);

  char *comment;
  if (copyright_holder[0] != '\0')
    comment = xasprintf ("SOME DESCRIPTIVE TITLE.\n"
                         "Copyright (C) YEAR %s\n"
                         "This file is distributed under the same license as the PACKAGE package.\n"
                         "FIRST AUTHOR <EMAIL@ADDRESS>, YEAR.\n",
                         copyright_holder);
  else
    comment = xstrdup ("SOME DESCRIPTIVE TITLE.\n"
                       "This file is put in the public domain.\n"
                       "FIRST AUTHOR <EMAIL@ADDRESS>, YEAR.\n");
  message_comment_append (mp, comment);
  free (comment);

  mp->fuzzy = true;
  return mp;
}

void
finalize_header (msgdomain_list *mdlp)
{
  bool has_plural = false;
  for (size_t k = 0; k < mdlp->nitems && !has_plural; k++)
    {
      const message_list *mlp = mdlp->item[k]->messages;
      for (size_t j = 0; j < mlp->nitems; j++)
        if (mlp->item[j]->msgid_plural != nullptr)
          {
            has_plural = true;
            break;
          }
    }

  // One plural message in any domain is enough, but the field goes into the header of the first
  // domain, found as the message with an empty msgid and no context.
  if (has_plural && mdlp->nitems > 0)
    {
      message *header = message_list_search (mdlp->item[0]->messages, nullptr, "");
      // An existing Plural-Forms field is left alone, so a second call does not add another.
      if (header != nullptr && memmem (header->msgstr, header->msgstr_len,
                                       "Plural-Forms:", strlen ("Plural-Forms:")) == nullptr)
        {
          const char *placeholder = "\nPlural-Forms: nplurals=INTEGER; plural=EXPRESSION;\n";
          // The insertion point is the end of the first string in msgstr, just before its NUL. The
          // leading newline of the placeholder is skipped when the header is empty or already ends
          // in a newline, as an empty line would otherwise result.
          size_t first_len = strlen (header->msgstr);
          if (first_len == 0 || header->msgstr[first_len - 1] == '\n')
            placeholder++;
          size_t insert_len = strlen (placeholder);
          // For example, a header of 300 characters ending in a newline has msgstr_len 301; the 51
          // characters inserted make it 352.
          size_t new_len = xsum (header->msgstr_len, insert_len);
          char *msgstr = (char *) xmalloc (new_len);
          memcpy (msgstr, header->msgstr, first_len);
          memcpy (msgstr + first_len, placeholder, insert_len);
          // The tail copied here starts with the terminating NUL, so the new text stays
          // terminated.
          memcpy (msgstr + first_len + insert_len, header->msgstr + first_len,
                  header->msgstr_len - first_len);
          free ((char *) header->msgstr);
          header->msgstr = msgstr;
          header->msgstr_len = new_len;
        }
    }

  bool non_ascii = false;
  for (size_t k = 0; k < mdlp->nitems; k++)
    if (!is_ascii_message_list (mdlp->item[k]->messages))
      non_ascii = true;
  // Source and target are both UTF-8, as the texts were converted when they were collected; the
  // call serves to set the charset of the header.
  if ((non_ascii || output_syntax->needs_utf8) && mdlp->nitems > 0)
    iconv_message_list (mdlp->item[0]->messages, po_charset_utf8, po_charset_utf8, nullptr);
}
