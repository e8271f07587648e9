/* Catenation.  Inputs are read whole, brought to one charset, and then
   walked in order (file, domain, message): each message gathers its
   definitions under a (domain, context, msgid) key, in the order of first
   appearance, and the kept ones are merged into the result.  Obsolete
   definitions only count for a message that no input defines live.  */
#include "catalog/catenate.h"
#include "catalog/catalog-iconv.h"
#include "catalog/header-fields.h"
#include "catalog/open-catalog.h"
#include "catalog/po-charset.h"
#include "catalog/read-catalog.h"
#include "support/error.h"
#include "support/nls.h"
#include "support/xalloc.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

int more_than = 0;
int less_than = INT_MAX;
bool use_first = false;
bool omit_header = false;
bool allow_duplicates = false;
bool voxshared_mode = false;

namespace {

struct input_catalog
{
  msgdomain_list *mdlp;
  std::string name;             /* as shown in merged translations */
};

/* Reads one input with the default reader, duplicates accepted as the
   steering variable says.  */
msgdomain_list *
read_input (const char *filename, catalog_input_format_ty syntax, std::string *shown_name)
{
  char *real_filename;
  FILE *fp = open_catalog_file (filename, &real_filename, true);
  bool is_stdin = strcmp (filename, "-") == 0;
  const char *logical = is_stdin ? real_filename : filename;
  *shown_name = logical;

  default_catalog_reader *reader = default_catalog_reader_alloc (&default_methods);
  reader->keep_comments = true;
  reader->domain_directives_allowed = true;
  reader->duplicates_allowed = allow_duplicates;
  reader->same_translation_duplicates_allowed = false;
  reader->file_name = real_filename;
  reader->target_catalog = msgdomain_list_alloc (true);
  reader->current_domain_name = MESSAGE_DOMAIN_DEFAULT;
  reader->current_messages = msgdomain_list_sublist (reader->target_catalog,
                                                     reader->current_domain_name, true);
  if (syntax->yields_utf8)
    reader->target_catalog->encoding = po_charset_utf8;
  po_lex_pass_obsolete_entries (true);
  catalog_reader_parse (reader, fp, real_filename, logical, syntax);
  msgdomain_list *mdlp = reader->target_catalog;
  catalog_reader_free (reader);
  if (fp != stdin)
    fclose (fp);
  free (real_filename);
  return mdlp;
}

/* The canonical charset of a list: the catalog's own encoding when the
   syntax fixes it, else the first header's (none for no header, the
   placeholder, or an unknown name, which the conversion reports).  */
const char *
list_charset (const msgdomain_list *mdlp, message_list *mlp)
{
  if (mdlp->encoding != nullptr)
    return mdlp->encoding;
  for (size_t j = 0; j < mlp->nitems; j++)
    {
      message *mp = mlp->item[j];
      if (is_header (mp) && !mp->obsolete)
        {
          char *name = po_header_charset (mp->msgstr);
          const char *canon = name ? po_charset_canonicalize (name) : nullptr;
          free (name);
          if (canon != nullptr)
            return canon;
        }
    }
  return nullptr;
}

/* Brings every input to one charset; returns it (none: no input names
   one, nothing converted).  */
const char *
unify_charsets (std::vector<input_catalog> &inputs, const char *to_code)
{
  const char *target = nullptr;
  if (to_code != nullptr)
    {
      target = po_charset_canonicalize (to_code);
      if (target == nullptr)
        error (EXIT_FAILURE, 0, _("target charset \"%s\" is not a known encoding name"), to_code);
    }
  else
    {
      /* The common charset; ASCII fits in any.  */
      for (input_catalog &in : inputs)
        for (size_t k = 0; k < in.mdlp->nitems; k++)
          {
            const char *cs = list_charset (in.mdlp, in.mdlp->item[k]->messages);
            if (cs == nullptr || cs == po_charset_ascii || cs == target)
              continue;
            target = target == nullptr ? cs : po_charset_utf8;
          }
      if (target == nullptr)
        return nullptr;
    }
  for (input_catalog &in : inputs)
    {
      for (size_t k = 0; k < in.mdlp->nitems; k++)
        {
          message_list *mlp = in.mdlp->item[k]->messages;
          if (list_charset (in.mdlp, mlp) != target || in.mdlp->encoding != nullptr)
            iconv_message_list (mlp, in.mdlp->encoding, target, in.name.c_str ());
        }
      in.mdlp->encoding = target;
    }
  return target;
}

struct definition
{
  const message *mp;
  size_t input;
};

struct gathered
{
  const char *domain;
  std::vector<definition> live;
  std::vector<definition> obsolete;
};

/* The identity of a message across the inputs: domain, context (none
   differs from empty) and msgid, pointing into the input catalogs.  */
struct message_key
{
  const char *domain;
  const char *msgctxt;
  const char *msgid;

  bool
  operator== (const message_key &o) const
  {
    return strcmp (domain, o.domain) == 0 && strcmp (msgid, o.msgid) == 0
           && (msgctxt == nullptr ? o.msgctxt == nullptr
                                  : o.msgctxt != nullptr && strcmp (msgctxt, o.msgctxt) == 0);
  }
};

struct message_key_hash
{
  size_t
  operator() (const message_key &k) const
  {
    std::hash<std::string_view> h;
    size_t v = h (k.msgid);
    if (k.msgctxt != nullptr)
      v = v * 31 + h (k.msgctxt) + 1;
    return v * 31 + h (k.domain);
  }
};

bool
is_untranslated (const message *mp)
{
  for (size_t i = 0; i < mp->msgstr_len; i++)
    if (mp->msgstr[i] != '\0')
      return false;
  return true;
}

std::vector<std::string>
forms_of (const message *mp)
{
  std::vector<std::string> forms;
  const char *p = mp->msgstr;
  const char *end = mp->msgstr + mp->msgstr_len;
  while (p < end)
    {
      size_t len = strnlen (p, end - p);
      forms.emplace_back (p, len);
      p += len + 1;
    }
  return forms;
}

void
set_translation (message *mp, const std::string &bytes)
{
  message_free_string (mp, mp->msgstr);
  mp->msgstr = static_cast<char *> (xmemdup (bytes.data (), bytes.size ()));
  mp->msgstr_len = bytes.size ();
}

bool
same_lines (const string_list *a, const string_list *b)
{
  size_t na = a ? a->nitems : 0, nb = b ? b->nitems : 0;
  if (na != nb)
    return false;
  for (size_t i = 0; i < na; i++)
    if (strcmp (a->item[i], b->item[i]) != 0)
      return false;
  return true;
}

/* Adds the comment blocks of the later definitions that differ from the
   blocks already taken.  */
void
merge_comments (message *result, const std::vector<definition> &defs)
{
  for (size_t d = 1; d < defs.size (); d++)
    {
      const message *mp = defs[d].mp;
      bool seen_comment = false, seen_dot = false;
      for (size_t e = 0; e < d; e++)
        {
          seen_comment |= same_lines (defs[e].mp->translator_comments, mp->translator_comments);
          seen_dot |= same_lines (defs[e].mp->comment_dot, mp->comment_dot);
        }
      if (!seen_comment && mp->translator_comments)
        for (size_t i = 0; i < mp->translator_comments->nitems; i++)
          message_comment_append (result, mp->translator_comments->item[i]);
      if (!seen_dot && mp->comment_dot)
        for (size_t i = 0; i < mp->comment_dot->nitems; i++)
          message_comment_dot_append (result, mp->comment_dot->item[i]);
    }
}

/* The translations: one when all translated definitions agree, else each
   distinct one under a line naming its file, form by form, fuzzy.  */
void
merge_translations (message *result, const std::vector<definition> &defs,
                    const std::vector<input_catalog> &inputs)
{
  struct variant
  {
    const message *mp;
    size_t input;
    bool all_fuzzy;
  };
  std::vector<variant> variants;
  for (const definition &d : defs)
    {
      if (is_untranslated (d.mp))
        continue;
      bool found = false;
      for (variant &v : variants)
        if (v.mp->msgstr_len == d.mp->msgstr_len
            && memcmp (v.mp->msgstr, d.mp->msgstr, d.mp->msgstr_len) == 0)
          {
            v.all_fuzzy &= d.mp->fuzzy;
            found = true;
            break;
          }
      if (!found)
        variants.push_back ({ d.mp, d.input, d.mp->fuzzy });
    }
  if (variants.empty ())
    return;                     /* the first definition's empty forms stay */
  if (variants.size () == 1)
    {
      std::string bytes (variants[0].mp->msgstr, variants[0].mp->msgstr_len);
      set_translation (result, bytes);
      result->fuzzy = variants[0].all_fuzzy;
      return;
    }
  std::vector<std::vector<std::string>> forms;
  size_t nforms = 0;
  for (const variant &v : variants)
    {
      forms.push_back (forms_of (v.mp));
      nforms = std::max (nforms, forms.back ().size ());
    }
  std::string bytes;
  for (size_t i = 0; i < nforms; i++)
    {
      /* The distinct non-empty values of form I, with their files.  */
      std::vector<std::pair<std::string, size_t>> values;
      for (size_t v = 0; v < variants.size (); v++)
        {
          if (i >= forms[v].size () || forms[v][i].empty ())
            continue;
          bool seen = false;
          for (auto &val : values)
            seen |= val.first == forms[v][i];
          if (!seen)
            values.emplace_back (forms[v][i], variants[v].input);
        }
      if (values.size () == 1)
        bytes.append (values[0].first);
      else
        for (size_t v = 0; v < values.size (); v++)
          {
            if (v > 0)
              bytes.push_back ('\n');
            bytes.append ("#=#=#=#  ").append (inputs[values[v].second].name).append ("  #=#=#=#\n");
            bytes.append (values[v].first);
          }
      bytes.push_back ('\0');
    }
  set_translation (result, bytes);
  result->fuzzy = true;
}

message *
merge_definitions (const std::vector<definition> &defs, const std::vector<input_catalog> &inputs)
{
  /* A lone definition is taken over as it is: the inputs are not used
     after the merge.  */
  if (defs.size () == 1)
    return const_cast<message *> (defs[0].mp);
  size_t chosen = 0;
  if (use_first && !voxshared_mode)
    for (size_t d = 0; d < defs.size (); d++)
      if (!is_untranslated (defs[d].mp))
        {
          chosen = d;
          break;
        }
  message *result = message_copy (defs[chosen].mp);
  if (!use_first && !voxshared_mode)
    {
      merge_comments (result, defs);
      merge_translations (result, defs, inputs);
    }
  for (const definition &d : defs)
    message_comment_filepos_list (result, d.mp->filepos_list, d.mp->filepos_count);
  return result;
}

/* The result's list of DOMAIN.  */
message_list *
result_sublist (msgdomain_list *result, const char *domain)
{
  return msgdomain_list_sublist (result, domain, true);
}

} // namespace

msgdomain_list *
catenate_msgdomain_list (string_list *file_list, catalog_input_format_ty input_syntax,
                         const char *to_code)
{
  std::vector<input_catalog> inputs;
  for (size_t i = 0; i < file_list->nitems; i++)
    {
      input_catalog in;
      in.mdlp = read_input (file_list->item[i], input_syntax, &in.name);
      inputs.push_back (std::move (in));
    }
  const char *charset = unify_charsets (inputs, to_code);

  /* Gather the definitions of each message, and the first header of each
     domain.  */
  size_t total = 0;
  for (const input_catalog &in : inputs)
    for (size_t k = 0; k < in.mdlp->nitems; k++)
      total += in.mdlp->item[k]->messages->nitems;
  std::unordered_map<message_key, size_t, message_key_hash> index;
  index.reserve (total);
  std::vector<gathered> messages;
  messages.reserve (total);
  std::vector<std::pair<const char *, const message *>> headers;
  for (size_t i = 0; i < inputs.size (); i++)
    {
      msgdomain_list *mdlp = inputs[i].mdlp;
      for (size_t k = 0; k < mdlp->nitems; k++)
        {
          const char *domain = mdlp->item[k]->domain;
          message_list *mlp = mdlp->item[k]->messages;
          for (size_t j = 0; j < mlp->nitems; j++)
            {
              const message *mp = mlp->item[j];
              if (is_header (mp) && !mp->obsolete)
                {
                  bool known = false;
                  for (auto &h : headers)
                    known |= strcmp (h.first, domain) == 0;
                  if (!known)
                    headers.emplace_back (domain, mp);
                  continue;
                }
              auto [it, added] = index.emplace (message_key { domain, mp->msgctxt, mp->msgid },
                                                messages.size ());
              if (added)
                messages.push_back ({ domain, {}, {} });
              gathered &g = messages[it->second];
              (mp->obsolete ? g.obsolete : g.live).push_back ({ mp, i });
            }
        }
    }

  /* The result is only walked (sorted, written), never searched: no
     index.  */
  msgdomain_list *result = msgdomain_list_alloc (false);
  result->encoding = charset;
  if (!omit_header)
    for (auto &h : headers)
      message_list_append (result_sublist (result, h.first), message_copy (h.second));
  for (const gathered &g : messages)
    {
      const std::vector<definition> &defs = g.live.empty () ? g.obsolete : g.live;
      long n = (long) defs.size ();
      if (!(more_than < n && n < less_than))
        continue;
      message_list_append (result_sublist (result, g.domain),
                           merge_definitions (defs, inputs));
    }

  /* The inputs stay allocated, like every catalog of a tool run: the
     result is a copy, and releasing hundreds of thousands of small
     blocks would cost more than the rest of the run's end.  */
  return result;
}
