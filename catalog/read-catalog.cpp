/* The default catalog reader: comments and flags collect until the next
   entry, which takes them over; entries are filed into the current
   domain's list, a second definition of one being an error unless the
   reader allows it.  */
#include "catalog/read-catalog.h"
#include "catalog/layout.h"
#include "catalog/po-charset.h"
#include "catalog/xerror.h"
#include "support/nls.h"
#include "support/xalloc.h"

#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

/* The line of the file each pending position was read from, so that the
   entry's line layout can tell how its "#:" lines were filled.  Parses
   do not nest, so one list serves every reader.  */
static std::vector<size_t> pending_filepos_source_lines;

// The downcast is unchecked. It holds because catalog_reader_alloc makes each record as large as
// its table's size slot says, so a table used with these methods must belong to a record that
// begins with default_catalog_reader.
static default_catalog_reader *
as_default (catalog_reader *reader)
{
  return static_cast<default_catalog_reader *> (reader);
}

// Also unchecked: the reader must have been set up with a default_catalog_reader_class table,
// since a bare catalog_reader_class has no set_domain, add_message or frob_new_message slot to
// read.
static const default_catalog_reader_class *
default_class_of (const default_catalog_reader *reader)
{
  return static_cast<const default_catalog_reader_class *> (reader->methods);
}

// Runs from the constructor on a zero-filled record, after each entry or domain directive, and
// from the destructor. Pointers go back to null and the count to 0 so that the next run does not
// free the same memory twice.
void
default_reset_comment_state (default_catalog_reader *reader)
{
  string_list_free (reader->pending_comments);
  reader->pending_comments = nullptr;
  string_list_free (reader->pending_comment_dot);
  reader->pending_comment_dot = nullptr;
  // Each name is a copy made by default_comment_filepos, so it is freed before the array that
  // holds it.
  for (size_t j = 0; j < reader->pending_filepos_count; j++)
    free (const_cast<char *> (reader->pending_filepos[j].file_name));
  free (reader->pending_filepos);
  reader->pending_filepos = nullptr;
  // The count also tells default_comment_filepos when to allocate: 0 together with a null array
  // makes it start afresh.
  reader->pending_filepos_count = 0;
  // Emptied in step with the positions, as attach_layout matches the two by index.
  pending_filepos_source_lines.clear ();
  reader->pending_fuzzy = false;
  memset (reader->pending_format, undecided, sizeof reader->pending_format);
  reader->pending_range.min = -1;
  reader->pending_range.max = -1;
  reader->pending_wrap = wrap_undecided;
}

// Only moves things over; the caller still has to reset the state afterwards. A swapped list
// leaves null behind in the reader, so that reset finds nothing of the message's to free, while a
// list that was appended item by item stays in the reader for the reset.
void
default_copy_comment_state (default_catalog_reader *reader, message *mp)
{
  /* What is pending moves over when the message has none of its own.  */
  if (reader->keep_comments)
    {
      if (reader->pending_comments != nullptr && mp->translator_comments == nullptr)
        std::swap (mp->translator_comments, reader->pending_comments);
      else if (reader->pending_comments != nullptr)
        for (size_t j = 0; j < reader->pending_comments->nitems; j++)
          message_comment_append (mp, reader->pending_comments->item[j]);
      if (reader->pending_comment_dot != nullptr && mp->comment_dot == nullptr)
        std::swap (mp->comment_dot, reader->pending_comment_dot);
      else if (reader->pending_comment_dot != nullptr)
        for (size_t j = 0; j < reader->pending_comment_dot->nitems; j++)
          message_comment_dot_append (mp, reader->pending_comment_dot->item[j]);
    }
  // Not tied to keep_comments here, because default_comment_filepos collects nothing when that is
  // off. attach_layout reads the pending count after this step, so the count has to outlive it.
  if (reader->pending_filepos_count > 0)
    message_comment_filepos_list_take (mp, reader->pending_filepos,
                                       reader->pending_filepos_count);
  // The flags overwrite what the message had, even when no "#," line was seen. Anything that must
  // win over them has to be set after this call.
  mp->fuzzy = reader->pending_fuzzy;
  memcpy (mp->format_flags, reader->pending_format, sizeof mp->format_flags);
  mp->range = reader->pending_range;
  mp->wrap = reader->pending_wrap;
}

// Sets only what differs from zero or is worth stating. The rest relies on the zero-filled record:
// no target catalog, no current list, pack_translations off.
void
default_constructor (catalog_reader *that)
{
  default_catalog_reader *reader = as_default (that);
  reader->keep_comments = true;
  reader->domain_directives_allowed = true;
  reader->duplicates_allowed = false;
  reader->same_translation_duplicates_allowed = false;
  reader->current_domain_name = MESSAGE_DOMAIN_DEFAULT;
  default_reset_comment_state (reader);
}

// Frees the pending state only. The target catalog is left alone, which lets read_catalog_stream
// return it after the reader is gone.
void
default_destructor (catalog_reader *that)
{
  default_reset_comment_state (as_default (that));
}

void
default_parse_brief (catalog_reader *)
{
}

void
default_parse_debrief (catalog_reader *)
{
}

void
default_directive_domain (catalog_reader *that, char *name)
{
  default_catalog_reader *reader = as_default (that);
  // set_domain is called without a null test, unlike add_message, so a derived table must fill
  // that slot. It takes over the name; the other branch has to free it.
  if (reader->domain_directives_allowed)
    default_class_of (reader)->set_domain (reader, name);
  else
    {
      // The directive is dropped after the error, so the current domain stays as it was.
      po_gram_error_at_line (&gram_pos, "%s", _("this file may not contain domain directives"));
      free (name);
    }
  /* Comments before a directive belong to no entry.  */
  default_reset_comment_state (reader);
}

void
default_directive_message (catalog_reader *that, char *msgctxt, char *msgid,
                           filepos *msgid_pos, char *msgid_plural,
                           char *msgstr, size_t msgstr_len, filepos *msgstr_pos,
                           char *prev_msgctxt, char *prev_msgid,
                           char *prev_msgid_plural, bool force_fuzzy, bool obsolete)
{
  default_catalog_reader *reader = as_default (that);
  const default_catalog_reader_class *methods = default_class_of (reader);
  // A table without add_message discards entries. The strings were handed over to this method, so
  // they are freed here; free accepts the null of an absent context, plural or previous id.
  if (methods->add_message)
    methods->add_message (reader, msgctxt, msgid, msgid_pos, msgid_plural, msgstr,
                          msgstr_len, msgstr_pos, prev_msgctxt, prev_msgid,
                          prev_msgid_plural, force_fuzzy, obsolete);
  else
    {
      free (msgctxt);
      free (msgid);
      free (msgid_plural);
      free (msgstr);
      free (prev_msgctxt);
      free (prev_msgid);
      free (prev_msgid_plural);
    }
  // Must come after add_message, which reads the pending state. It also runs when the entry was
  // dropped, so its comments do not drift to the next one.
  default_reset_comment_state (reader);
}

void
default_comment (catalog_reader *that, const char *s)
{
  default_catalog_reader *reader = as_default (that);
  if (!reader->keep_comments)
    return;
  // The list is made on the first comment only, so null means "none", which
  // default_copy_comment_state tests for.
  if (reader->pending_comments == nullptr)
    reader->pending_comments = string_list_alloc ();
  string_list_append (reader->pending_comments, s);
}

void
default_comment_dot (catalog_reader *that, const char *s)
{
  default_catalog_reader *reader = as_default (that);
  if (!reader->keep_comments)
    return;
  if (reader->pending_comment_dot == nullptr)
    reader->pending_comment_dot = string_list_alloc ();
  string_list_append (reader->pending_comment_dot, s);
}

void
default_comment_filepos (catalog_reader *that, const char *file_name, size_t line_number)
{
  default_catalog_reader *reader = as_default (that);
  if (!reader->keep_comments)
    return;
  size_t n = reader->pending_filepos_count;
  // The array has no capacity field: it is full exactly when n is 0 or a power of two. At n = 0,
  // 1, 2, 4 it grows to 1, 2, 4, 8 slots; at n = 3 the test fails (3 & 2 is 2) and the fourth slot
  // is already there.
  if ((n & (n - 1)) == 0)
    reader->pending_filepos = static_cast<filepos *> (
      xnrealloc (reader->pending_filepos, n == 0 ? 1 : 2 * n, sizeof (filepos)));
  // A copy, because the caller keeps its string.
  reader->pending_filepos[n].file_name = xstrdup (file_name);
  reader->pending_filepos[n].line_number = line_number;
  reader->pending_filepos_count = n + 1;
  // This is the catalog's own line, not the LINE of the reference, and one is pushed for each
  // position stored.
  pending_filepos_source_lines.push_back (gram_pos.line_number);
}

void
default_comment_special (catalog_reader *that, const char *s)
{
  default_catalog_reader *reader = as_default (that);
  // Several "#," lines before one entry add up, since a word changes only the output it names:
  // "fuzzy" on one line and "no-wrap" on the next leave both set.
  po_parse_comment_special (s, &reader->pending_fuzzy, reader->pending_format,
                            &reader->pending_range, &reader->pending_wrap);
}

void
default_set_domain (default_catalog_reader *reader, char *name)
{
  if (reader->target_catalog == nullptr)
    {
      /* Nothing to file into: a tool that overrides add_message.  */
      reader->current_domain_name = name;
      // Keeps entries out of the previous domain's list. Until the tool sets a list of its own,
      // default_add_message frees whatever it is given.
      reader->current_messages = nullptr;
      return;
    }
  msgdomain_list *mdlp = reader->target_catalog;
  reader->current_messages = msgdomain_list_sublist (mdlp, name, true);
  /* The domain has its own copy of the name.  */
  for (size_t k = 0; k < mdlp->nitems; k++)
    if (mdlp->item[k]->messages == reader->current_messages)
      {
        // The domain is found by its message list, and the name is switched to the domain's copy
        // before NAME is freed; otherwise current_domain_name would dangle.
        reader->current_domain_name = mdlp->item[k]->domain;
        break;
      }
  free (name);
}

// Compares all plural forms at once. They are separated by NULs, so a string comparison would stop
// after the first form.
static bool
same_translation (const message *mp, const char *msgstr, size_t msgstr_len)
{
  return mp->msgstr_len == msgstr_len && memcmp (mp->msgstr, msgstr, msgstr_len) == 0;
}

/* Gives MP the line layout of its strings gathered by the parser, and of
   its positions when they were spread over several lines.  */
static void
attach_layout (const default_catalog_reader *reader, message *mp)
{
  size_t n = reader->pending_filepos_count;
  // The counts fit only if the message holds exactly the positions that were pending. Lines are
  // recorded in file order, so equal first and last lines mean that one line held them all and
  // there is nothing to note.
  if (n > 1 && mp->filepos_count == n && pending_filepos_source_lines.size () == n
      && pending_filepos_source_lines[0] != pending_filepos_source_lines[n - 1])
    {
      static std::vector<uint32_t> per_line;
      per_line.clear ();
      for (size_t j = 0; j < n; j++)
        if (j == 0 || pending_filepos_source_lines[j] != pending_filepos_source_lines[j - 1])
          per_line.push_back (1);
        else
          per_line.back ()++;
      entry_layout.add (layout_filepos, 0, layout_filepos_hash (mp->filepos_list, n),
                        per_line.data (), per_line.size ());
    }
  // Called for each entry filed, with or without a position layout, as it also hands over the
  // layout of the strings.
  mp->layout = entry_layout.finish ();
}

void
default_add_message (default_catalog_reader *reader, char *msgctxt, char *msgid,
                     filepos *msgid_pos, char *msgid_plural,
                     char *msgstr, size_t msgstr_len, filepos *msgstr_pos,
                     char *prev_msgctxt, char *prev_msgid, char *prev_msgid_plural,
                     bool force_fuzzy, bool obsolete)
{
  // Covers a tool that set target_catalog but no list: the first entry looks it up under the
  // current domain name.
  if (reader->current_messages == nullptr && reader->target_catalog != nullptr)
    reader->current_messages = msgdomain_list_sublist (reader->target_catalog,
                                                       reader->current_domain_name, true);
  message_list *mlp = reader->current_messages;
  if (mlp == nullptr)
    {
      /* Nowhere to file it.  */
      free (msgctxt);
      free (msgid);
      free (msgid_plural);
      free (msgstr);
      free (prev_msgctxt);
      free (prev_msgid);
      free (prev_msgid_plural);
      return;
    }

  unsigned pack = pack_ids | (reader->pack_translations ? pack_translation | pack_previous : 0u);
  // From here on the strings belong to the message, which is why the duplicate check reads
  // mp->msgstr and not the argument.
  message *mp = message_alloc_packed (msgctxt, msgid, msgid_plural, msgstr, msgstr_len,
                                      msgid_pos, prev_msgctxt, prev_msgid, prev_msgid_plural,
                                      pack);
  if (reader->duplicates_allowed)
    message_list_append (mlp, mp);
  else
    {
      // A non-null result is the earlier definition, and MP was then not filed.
      message *first = message_list_add_unique (mlp, mp);
      if (first != nullptr)
        {
          // Silent only when the reader allows it and the translations match byte for byte; a
          // differing translation is an error even with the flag on.
          if (!(reader->same_translation_duplicates_allowed
                && same_translation (first, mp->msgstr, mp->msgstr_len)))
            {
              po_xerror2 (PO_SEVERITY_ERROR,
                          nullptr, msgid_pos->file_name, msgid_pos->line_number,
                          (size_t) -1, false, _("duplicate message definition"),
                          first, first->position.file_name, first->position.line_number,
                          (size_t) -1, false,
                          _("...this is the location of the first definition"));
              // po_xerror2 reports by other means than the po_gram_error functions, so the error
              // is added by hand for catalog_reader_parse to end the program on it.
              po_gram_error_count_add ();
            }
          /* The first definition stays; this one is dropped.  */
          message_free (mp);
          return;
        }
    }
  mp->obsolete = obsolete;
  // The order matters: attach_layout needs the positions already in the message.
  default_copy_comment_state (reader, mp);
  attach_layout (reader, mp);
  // Has to follow the copy, which would set fuzzy back to false for an entry without a fuzzy flag.
  if (force_fuzzy)
    mp->fuzzy = true;

  // The hook comes last so that it sees the finished message; dropped duplicates never reach it.
  const default_catalog_reader_class *methods = default_class_of (reader);
  if (methods->frob_new_message)
    methods->frob_new_message (reader, mp, msgid_pos, msgstr_pos);
}

// The inner braces fill the inherited slots in order. A derived table must give the sizeof of its
// own record, or its extra fields would lie outside the allocation.
const default_catalog_reader_class default_methods = {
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
  default_add_message,
  nullptr
};

default_catalog_reader *
default_catalog_reader_alloc (const default_catalog_reader_class *methods)
{
  return static_cast<default_catalog_reader *> (catalog_reader_alloc (methods));
}

msgdomain_list *
read_catalog_stream (FILE *fp, const char *real_filename, const char *logical_filename,
                     catalog_input_format_ty syntax)
{
  default_catalog_reader *reader = default_catalog_reader_alloc (&default_methods);
  reader->keep_comments = true;
  reader->domain_directives_allowed = true;
  reader->duplicates_allowed = false;
  reader->same_translation_duplicates_allowed = false;
  reader->file_name = real_filename;
  reader->target_catalog = msgdomain_list_alloc (true);
  reader->current_domain_name = MESSAGE_DOMAIN_DEFAULT;
  reader->current_messages = msgdomain_list_sublist (reader->target_catalog,
                                                     reader->current_domain_name, true);
  // For other syntaxes the encoding stays as msgdomain_list_alloc left it until the parse.
  if (syntax->yields_utf8)
    reader->target_catalog->encoding = po_charset_utf8;
  // A global setting, not put back afterwards, so later parses pass obsolete entries too unless it
  // is changed.
  po_lex_pass_obsolete_entries (true);
  catalog_reader_parse (reader, fp, real_filename, logical_filename, syntax);
  // Fetched before the reader's record is freed; the catalog then belongs to the caller. Reported
  // errors end the program inside the parse, so no failure case is left here.
  msgdomain_list *mdlp = reader->target_catalog;
  catalog_reader_free (reader);
  return mdlp;
}

msgdomain_list *
read_catalog_file (const char *filename, catalog_input_format_ty syntax)
{
  char *real_filename;
  FILE *fp = open_catalog_file (filename, &real_filename, true);
  // For standard input, diagnostics show the name open_catalog_file gave instead of "-".
  bool is_stdin = strcmp (filename, "-") == 0;
  msgdomain_list *mdlp = read_catalog_stream (fp, real_filename,
                                              is_stdin ? real_filename : filename,
                                              syntax);
  // Standard input is the process's own stream and stays open.
  if (fp != stdin)
    fclose (fp);
  /* Positions hold their own copies of the name.  */
  free (real_filename);
  return mdlp;
}
