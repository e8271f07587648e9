/* The PO grammar: entries, comments and domain directives, built from the
   lexer's tokens and handed to the reader in file order.

     entry := [previous ids] [msgctxt STRING+] msgid STRING+
              ( msgstr STRING+
              | msgid_plural STRING+ ( msgstr[N] STRING+ )+ )

   An error drops the entry it occurs in (or, for a wrong plural index,
   only reports) and parsing goes on with the next token that can start
   something.  */
#include "catalog/layout.h"
#include "catalog/po-lex.h"
#include "catalog/read-catalog-abstract.h"
#include "catalog/xerror.h"
#include "support/nls.h"
#include "support/xalloc.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct parser
{
  catalog_reader *reader;
  const char *file_name;        /* logical */
  po_token tok;
  bool recovering;              /* after an error: strays are not reported again */
  bool header_seen;
  bool mixed_reported;          /* "#~" mismatch already reported in this entry */
};

void
advance (parser &ps)
{
  po_lex (&ps.tok);
}

void
error_at (parser &ps, size_t line, const char *text)
{
  filepos pos = { ps.file_name, line };
  po_gram_error_at_line (&pos, "%s", text);
  ps.recovering = true;
}

/* A line of an entry that is obsolete when the entry is not, or the
   reverse; reported once per entry.  */
void
check_obsolete (parser &ps, bool obsolete)
{
  if (ps.tok.obsolete != obsolete && !ps.mixed_reported)
    {
      error_at (ps, ps.tok.line, _("inconsistent use of #~"));
      ps.mixed_reported = true;
    }
}

char *
dup_text (const std::string &s)
{
  char *r = static_cast<char *> (xmalloc (s.size () + 1));
  memcpy (r, s.data (), s.size ());
  r[s.size ()] = '\0';
  return r;
}

/* One or more strings of the same kind of line (previous or not) into
   OUT; false when there is none.  OBSOLETE is the entry's state; a string
   on a line that differs is an error.  FIELD names the field in the
   entry's line layout, which records how the strings were laid out
   unless they were one string without an inner newline.  */
std::vector<uint32_t> segment_lengths;

bool
collect_strings (parser &ps, std::string &out, bool previous, bool obsolete, uint32_t field)
{
  out.clear ();
  segment_lengths.clear ();
  unsigned flags = obsolete ? (unsigned) layout_was_obsolete : 0u;
  bool newline = false;
  bool too_long = false;
  while (ps.tok.kind == po_tok_string && ps.tok.previous == previous)
    {
      check_obsolete (ps, obsolete);
      size_t n = ps.tok.text.size ();
      if (n > UINT32_MAX)
        too_long = true;
      if (segment_lengths.empty ())
        out.swap (ps.tok.text);
      else
        {
          out.append (ps.tok.text);
          if (ps.tok.indented)
            flags |= layout_was_indented;
        }
      segment_lengths.push_back ((uint32_t) n);
      newline |= ps.tok.newline;
      if (ps.tok.escaped_nonascii)
        flags |= layout_had_escaped;
      if (ps.tok.raw_nonascii)
        flags |= layout_had_raw;
      advance (ps);
    }
  if (segment_lengths.empty ())
    return false;
  bool inner_newline = newline && out.size () > 1
                       && memchr (out.data (), '\n', out.size () - 1) != nullptr;
  if ((segment_lengths.size () > 1 || inner_newline) && !too_long)
    entry_layout.add_string (field, flags, out.data (), out.size (), segment_lengths.data (),
                             segment_lengths.size ());
  return true;
}

struct entry
{
  char *prev_msgctxt = nullptr;
  char *prev_msgid = nullptr;
  char *prev_msgid_plural = nullptr;
  char *msgctxt = nullptr;
  char *msgid = nullptr;
  char *msgid_plural = nullptr;
  char *msgstr_single = nullptr;  /* the translation of a singular entry */
  size_t msgstr_single_len = 0;
  filepos msgid_pos {};
  filepos msgstr_pos {};

  void release ()
  {
    free (prev_msgctxt);
    free (prev_msgid);
    free (prev_msgid_plural);
    free (msgctxt);
    free (msgid);
    free (msgid_plural);
    free (msgstr_single);
    prev_msgctxt = prev_msgid = prev_msgid_plural = msgctxt = msgid = msgid_plural = nullptr;
    msgstr_single = nullptr;
  }
};

/* The strings of the field being read, and the forms of a plural entry;
   kept from entry to entry so that their room is reused.  */
std::string scratch;
std::string plural_forms;

/* Parses an entry starting at a msgctxt or msgid token (previous or
   not).  */
void
parse_entry (parser &ps)
{
  entry e;
  bool obsolete = ps.tok.obsolete;
  ps.mixed_reported = false;
  entry_layout.clear ();

  /* Previous ids: "#| msgctxt", "#| msgid", "#| msgid_plural".  */
  while (ps.tok.previous
         && (ps.tok.kind == po_tok_msgctxt || ps.tok.kind == po_tok_msgid
             || ps.tok.kind == po_tok_msgid_plural))
    {
      po_token_kind kind = ps.tok.kind;
      size_t line = ps.tok.line;
      check_obsolete (ps, obsolete);
      advance (ps);
      uint32_t field = kind == po_tok_msgctxt ? layout_prev_msgctxt
                       : kind == po_tok_msgid ? layout_prev_msgid : layout_prev_msgid_plural;
      if (!collect_strings (ps, scratch, true, obsolete, field))
        {
          error_at (ps, line, _("missing string after keyword"));
          e.release ();
          return;
        }
      char **slot = kind == po_tok_msgctxt ? &e.prev_msgctxt
                    : kind == po_tok_msgid ? &e.prev_msgid : &e.prev_msgid_plural;
      if (*slot != nullptr)
        {
          error_at (ps, line, _("duplicate previous id"));
          free (*slot);
        }
      *slot = dup_text (scratch);
    }

  if (ps.tok.kind == po_tok_msgctxt && !ps.tok.previous)
    {
      size_t line = ps.tok.line;
      check_obsolete (ps, obsolete);
      advance (ps);
      if (!collect_strings (ps, scratch, false, obsolete, layout_msgctxt))
        {
          error_at (ps, line, _("missing string after keyword"));
          e.release ();
          return;
        }
      e.msgctxt = dup_text (scratch);
    }

  if (ps.tok.kind != po_tok_msgid || ps.tok.previous)
    {
      error_at (ps, ps.tok.line, _("missing 'msgid' section"));
      e.release ();
      return;
    }
  e.msgid_pos = { ps.file_name, ps.tok.line };
  check_obsolete (ps, obsolete);
  advance (ps);
  if (!collect_strings (ps, scratch, false, obsolete, layout_msgid))
    {
      error_at (ps, e.msgid_pos.line_number, _("missing string after keyword"));
      e.release ();
      return;
    }
  e.msgid = dup_text (scratch);

  if (ps.tok.kind == po_tok_msgid_plural && !ps.tok.previous)
    {
      size_t line = ps.tok.line;
      check_obsolete (ps, obsolete);
      advance (ps);
      if (!collect_strings (ps, scratch, false, obsolete, layout_msgid_plural))
        {
          error_at (ps, line, _("missing string after keyword"));
          e.release ();
          return;
        }
      e.msgid_plural = dup_text (scratch);
      if (ps.tok.kind != po_tok_msgstr_index)
        {
          error_at (ps, ps.tok.kind == po_tok_msgstr ? ps.tok.line : line,
                    ps.tok.kind == po_tok_msgstr
                    ? _("a plural entry needs 'msgstr[N]' forms, not 'msgstr'")
                    : _("missing 'msgstr[0]' section"));
          e.release ();
          return;
        }
      plural_forms.clear ();
      unsigned long expected = 0;
      while (ps.tok.kind == po_tok_msgstr_index)
        {
          size_t line = ps.tok.line;
          if (expected == 0)
            e.msgstr_pos = { ps.file_name, line };
          if (ps.tok.index != expected)
            {
              error_at (ps, line, expected == 0 ? _("first plural form has nonzero index")
                                                : _("plural form has wrong index"));
            }
          check_obsolete (ps, obsolete);
          advance (ps);
          if (!collect_strings (ps, scratch, false, obsolete, layout_msgstr + (uint32_t) expected))
            {
              error_at (ps, line, _("missing string after keyword"));
              e.release ();
              return;
            }
          plural_forms.append (scratch);
          plural_forms.push_back ('\0');
          expected++;
        }
    }
  else if (ps.tok.kind == po_tok_msgstr)
    {
      size_t line = ps.tok.line;
      e.msgstr_pos = { ps.file_name, line };
      check_obsolete (ps, obsolete);
      advance (ps);
      if (!collect_strings (ps, scratch, false, obsolete, layout_msgstr))
        {
          error_at (ps, line, _("missing string after keyword"));
          e.release ();
          return;
        }
      /* The one form with its NUL: the string as it is.  */
      e.msgstr_single = dup_text (scratch);
      e.msgstr_single_len = scratch.size () + 1;
    }
  else if (ps.tok.kind == po_tok_msgstr_index)
    {
      error_at (ps, ps.tok.line, _("missing 'msgid_plural' section"));
      e.release ();
      /* Skip the forms that belong to the dropped entry.  */
      while (ps.tok.kind == po_tok_msgstr_index || ps.tok.kind == po_tok_string)
        advance (ps);
      return;
    }
  else
    {
      error_at (ps, ps.tok.kind == po_tok_eof ? e.msgid_pos.line_number : ps.tok.line,
                _("missing 'msgstr' section"));
      e.release ();
      return;
    }

  if (obsolete && !po_lex_obsolete_entries_passed ())
    {
      e.release ();
      return;
    }
  char *msgstr = e.msgstr_single;
  size_t msgstr_len = e.msgstr_single_len;
  e.msgstr_single = nullptr;
  if (msgstr == nullptr)
    {
      msgstr_len = plural_forms.size ();
      msgstr = static_cast<char *> (xmalloc (msgstr_len));
      memcpy (msgstr, plural_forms.data (), msgstr_len);
    }
  if (e.msgctxt == nullptr && e.msgid[0] == '\0' && !obsolete)
    {
      /* The header: later strings are in its charset.  */
      po_lex_charset_set (msgstr, ps.file_name);
      ps.header_seen = true;
    }
  ps.recovering = false;
  catalog_reader_seen_message (ps.reader, e.msgctxt, e.msgid, &e.msgid_pos, e.msgid_plural,
                               msgstr, msgstr_len, &e.msgstr_pos, e.prev_msgctxt,
                               e.prev_msgid, e.prev_msgid_plural, false, obsolete);
  /* What the reader did not take belongs to no message.  */
  entry_layout.clear ();
}

void
parse_domain (parser &ps)
{
  size_t line = ps.tok.line;
  advance (ps);
  if ((ps.tok.kind == po_tok_string || ps.tok.kind == po_tok_name) && ps.tok.line == line)
    {
      char *name = dup_text (ps.tok.text);
      advance (ps);
      ps.recovering = false;
      gram_pos.line_number = line;
      catalog_reader_seen_domain (ps.reader, name);
      return;
    }
  error_at (ps, line, _("missing domain name after 'domain'"));
}

void
po_parse (catalog_reader *reader, FILE *fp, const char *real_filename,
          const char *logical_filename)
{
  parser ps;
  ps.reader = reader;
  po_lex_start (fp, real_filename, logical_filename);
  ps.file_name = gram_pos.file_name;
  ps.recovering = false;
  ps.header_seen = false;
  advance (ps);
  while (ps.tok.kind != po_tok_eof)
    switch (ps.tok.kind)
      {
      case po_tok_comment:
        catalog_reader_seen_generic_comment (reader, ps.tok.text.c_str ());
        advance (ps);
        break;
      case po_tok_domain:
        parse_domain (ps);
        break;
      case po_tok_msgctxt:
      case po_tok_msgid:
        parse_entry (ps);
        break;
      case po_tok_msgid_plural:
        if (ps.tok.previous)
          {
            parse_entry (ps);
            break;
          }
        [[fallthrough]];
      case po_tok_msgstr:
      case po_tok_msgstr_index:
      case po_tok_string:
      case po_tok_name:
        if (!ps.recovering)
          {
            if (ps.tok.kind == po_tok_name)
              {
                char *text = xasprintf (_("keyword \"%s\" unknown"), ps.tok.text.c_str ());
                error_at (ps, ps.tok.line, text);
                free (text);
              }
            else
              error_at (ps, ps.tok.line, _("syntax error"));
          }
        advance (ps);
        break;
      case po_tok_error:
        ps.recovering = true;
        advance (ps);
        break;
      case po_tok_eof:
        break;
      }
  size_t line;
  if (!ps.header_seen && po_lex_saw_undeclared_nonascii (&line))
    po_xerror (PO_SEVERITY_WARNING, nullptr, ps.file_name, line, (size_t) -1, true,
               _("The catalog has no header naming its charset, but contains non-ASCII bytes.\n"
                 "They are taken as they are; converting them will not work.\n"));
  const char *ascii_name;
  if (po_lex_saw_nonascii_in_ascii (&line, &ascii_name))
    {
      char *text = xasprintf (_("The header declares the charset \"%s\", but the catalog contains non-ASCII bytes.\n"
                                "They are taken as they are; converting them will not work.\n"),
                              ascii_name);
      po_xerror (PO_SEVERITY_WARNING, nullptr, ps.file_name, line, (size_t) -1, true, text);
      free (text);
    }
  entry_layout.clear ();
  po_lex_end ();
}

} // namespace

const catalog_input_format input_format_po = { po_parse, false };
