/* The desktop entry scanner.  The catalog library's desktop reader walks
   the file line by line; this scanner files the value of every
   translatable key that carries no locale suffix, at the key's line, with
   the comment lines directly before it.  Any other line (a group header,
   another key, a blank or unparsable line) drops the comments collected
   so far.  Desktop entry files are UTF-8 whatever --from-code says.  */
#include "extractor/x-desktop.h"

#include "catalog/read-desktop.h"
#include "extractor/xv-comment.h"
#include "extractor/xv-message.h"
#include "support/hash.h"

#include <cstdlib>

namespace {

/* Key name -> list flag (see desktop_add_keyword).  */
hash_table keywords;
bool keywords_ready = false;
bool default_keywords = true;

void
init_keywords ()
{
  if (!keywords_ready)
    {
      hash_init (&keywords, 100);
      keywords_ready = true;
    }
}

struct desktop_extract_reader
{
  desktop_reader base;
  message_list *mlp;
};

void
handle_group (desktop_reader *, const char *)
{
  savable_comment_reset ();
}

void
handle_pair (desktop_reader *reader, filepos *key_pos, const char *key, const char *locale,
             const char *value)
{
  bool is_list;
  if (locale == nullptr && desktop_keyword_lookup (&keywords, key, &is_list))
    {
      message_list *mlp = reinterpret_cast<desktop_extract_reader *> (reader)->mlp;
      char *msgid = desktop_unescape_string (value, is_list);
      /* An empty value is warned about but not filed: filed, it would
         merge into the header entry.  */
      if (msgid[0] == '\0')
        {
          skip_empty_msgid (key_pos);
          free (msgid);
        }
      else
        remember_a_message (mlp, nullptr, msgid, null_context, key_pos, nullptr,
                            savable_comment);
    }
  savable_comment_reset ();
}

void
handle_comment (desktop_reader *, const char *text)
{
  /* The blanks between the "#" and the words are layout, as in the other
     languages' comments.  */
  while (*text == ' ' || *text == '\t')
    text++;
  savable_comment_add (text);
}

void
handle_text (desktop_reader *, const char *)
{
  savable_comment_reset ();
}

const desktop_reader_class extract_methods = {
  sizeof (desktop_extract_reader),
  nullptr,
  nullptr,
  handle_group,
  handle_pair,
  handle_comment,
  handle_text,
};

} // namespace

void
x_desktop_keyword (const char *key)
{
  if (key == nullptr)
    {
      default_keywords = false;
      return;
    }
  init_keywords ();
  desktop_add_keyword (&keywords, key, false);
}

void
extract_desktop (FILE *fp, const char *real_filename, const char *logical_filename,
                 flag_context_list_table_ty *, msgdomain_list *mdlp)
{
  desktop_reader *reader = desktop_reader_alloc (&extract_methods);
  init_keywords ();
  if (default_keywords)
    {
      desktop_add_default_keywords (&keywords);
      default_keywords = false;
    }
  utf8_source_encoding_scope utf8 (true);
  /* Comments at the end of the previous file belong to nothing.  */
  savable_comment_reset ();
  reinterpret_cast<desktop_extract_reader *> (reader)->mlp = mdlp->item[0]->messages;
  desktop_parse (reader, fp, real_filename, logical_filename);
  desktop_reader_free (reader);
}
