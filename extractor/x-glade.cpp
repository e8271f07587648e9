/* The Glade and GtkBuilder scanner.  The root element tells the dialect:
   "GTK-Interface" is Glade 1, whose translatable texts are the contents
   of elements with chosen names (-k, or all of them with -a);
   "glade-interface" is Glade 2, where property elements marked
   translatable="yes" hold them, optionally as "CONTEXT|MSGID"; and
   "interface" is GtkBuilder, where any element marked translatable="yes"
   holds one, with its context in an attribute.  A file with any other
   root yields nothing.  The XML reading itself is the shared loop of
   xv-xml.  */
#include "extractor/x-glade.h"

#include "extractor/xv-comment.h"
#include "extractor/xv-message.h"
#include "extractor/xv-xml.h"
#include "support/hash.h"
#include "support/nls.h"
#include "support/xalloc.h"

#include <cstdlib>
#include <cstring>

namespace {

hash_table keywords;
bool keywords_ready = false;
bool default_keywords = true;
bool extract_all = false;

const char *const default_glade1_keywords[] = {
  "label", "title", "text", "format", "copyright", "comments", "preview_text", "tooltip",
};

message_list *target;

void
add_keyword (const char *name)
{
  if (!keywords_ready)
    {
      hash_init (&keywords, 100);
      keywords_ready = true;
    }
  hash_insert_entry (&keywords, name, strlen (name), nullptr);
}

bool
is_keyword (const char *name)
{
  void *value;
  return keywords_ready && hash_find_entry (&keywords, name, strlen (name), &value) == 0;
}

bool
attribute_is_yes (const char **attributes, const char *name)
{
  const char *value = xml_attribute (attributes, name);
  return value != nullptr && strcmp (value, "yes") == 0;
}

/* Files MSGID (owned; with MSGCTXT, owned, or none) found at LINE.  */
void
file_message (char *msgctxt, char *msgid, size_t line, const char *extracted_comment)
{
  filepos pos = { xml_file_name (), line };
  remember_a_message (target, msgctxt, msgid, null_context, &pos, extracted_comment,
                      savable_comment);
}

/* The "translatable", "comments" and "context" attributes of Glade 2
   properties and of every GtkBuilder element.  The context attribute
   says whether the text holds one (Glade 2) or is the context itself
   (GtkBuilder).  */
void
read_translatable (xml_element *e, const char **attributes, bool context_in_text)
{
  e->extract = attribute_is_yes (attributes, "translatable");
  if (!e->extract)
    return;
  const char *comment = xml_attribute (attributes, "comments");
  if (comment != nullptr)
    e->extracted_comment = xstrdup (comment);
  if (context_in_text)
    e->has_context = attribute_is_yes (attributes, "context");
  else
    {
      const char *context = xml_attribute (attributes, "context");
      if (context != nullptr)
        e->context = xstrdup (context);
    }
}

/* ============================== Glade 1 =============================== */

void
glade1_start (xml_element *e, const char *name, const char **)
{
  e->extract = extract_all || is_keyword (name);
}

void
glade1_end (xml_element *e, const char *)
{
  file_message (nullptr, xstrdup (e->text), e->line_number, nullptr);
}

/* ============================== Glade 2 =============================== */

void
glade2_start (xml_element *e, const char *name, const char **attributes)
{
  if (strcmp (name, "property") == 0 || strcmp (name, "atkproperty") == 0)
    read_translatable (e, attributes, true);
  else if (strcmp (name, "atkaction") == 0)
    {
      /* The description is an attribute: it is filed at once.  */
      const char *description = xml_attribute (attributes, "description");
      if (description != nullptr && description[0] != '\0')
        file_message (nullptr, xstrdup (description), xml_current_line (), nullptr);
    }
}

void
glade2_end (xml_element *e, const char *name)
{
  char *msgctxt = nullptr;
  char *msgid;
  if (e->has_context)
    {
      const char *bar = strchr (e->text, '|');
      if (bar == nullptr)
        {
          char *text = xasprintf (_("Missing context for the string extracted from '%s' element"),
                                  name);
          xml_warning (e->line_number, text);
          free (text);
          return;
        }
      msgctxt = xstrndup (e->text, bar - e->text);
      msgid = xstrdup (bar + 1);
    }
  else
    msgid = xstrdup (e->text);
  file_message (msgctxt, msgid, e->line_number, e->extracted_comment);
}

/* ============================= GtkBuilder ============================= */

void
gtkbuilder_start (xml_element *e, const char *, const char **attributes)
{
  read_translatable (e, attributes, false);
}

void
gtkbuilder_end (xml_element *e, const char *)
{
  char *msgctxt = e->context;
  e->context = nullptr;
  file_message (msgctxt, xstrdup (e->text), e->line_number, e->extracted_comment);
}

/* ============================ The dialects ============================ */

void
null_start (xml_element *, const char *, const char **)
{
}

void
null_end (xml_element *, const char *)
{
}

const xml_element_rules glade1_rules = { glade1_start, glade1_end };
const xml_element_rules glade2_rules = { glade2_start, glade2_end };
const xml_element_rules gtkbuilder_rules = { gtkbuilder_start, gtkbuilder_end };
const xml_element_rules null_rules = { null_start, null_end };

/* The rules of the file's dialect, chosen at its root element.  */
const xml_element_rules *dialect;

void
dispatch_start (xml_element *e, const char *name, const char **attributes)
{
  if (xml_depth () == 1)
    {
      if (strcmp (name, "GTK-Interface") == 0)
        dialect = &glade1_rules;
      else if (strcmp (name, "glade-interface") == 0)
        dialect = &glade2_rules;
      else if (strcmp (name, "interface") == 0)
        dialect = &gtkbuilder_rules;
      else
        {
          dialect = &null_rules;
          char *text = xasprintf (_("The root element <%s> is not allowed in a valid Glade file"),
                                  name);
          xml_warning (xml_current_line (), text);
          free (text);
        }
    }
  dialect->start (e, name, attributes);
}

void
dispatch_end (xml_element *e, const char *name)
{
  dialect->end (e, name);
}

const xml_element_rules dispatch_rules = { dispatch_start, dispatch_end };

} // namespace

void
x_glade_keyword (const char *name)
{
  if (name == nullptr)
    default_keywords = false;
  else
    add_keyword (name);
}

void
x_glade_extract_all ()
{
  extract_all = true;
}

void
extract_glade (FILE *fp, const char *real_filename, const char *logical_filename,
               flag_context_list_table_ty *, msgdomain_list *mdlp)
{
  target = mdlp->item[0]->messages;
  if (default_keywords)
    {
      for (const char *name : default_glade1_keywords)
        add_keyword (name);
      default_keywords = false;
    }
  dialect = &null_rules;
  xml_read_file (fp, real_filename, logical_filename, &dispatch_rules);
  target = nullptr;
}
