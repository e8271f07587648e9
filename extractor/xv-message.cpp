/* Message accumulation: filing extracted strings into the output list
   with their positions, comments and format flags, and the exclusion list
   read from -x files.  */
#include "extractor/xv-message.h"

#include "catalog/format.h"
#include "catalog/open-catalog.h"
#include "catalog/read-catalog-abstract.h"
#include "catalog/xerror.h"
#include "extractor/xv-encoding.h"
#include "extractor/xvoxlate.h"
#include "support/error.h"
#include "support/nls.h"
#include "support/xalloc.h"

#include <cstdlib>
#include <cstring>

// Files the strings that scanners extract into a message list, merging repeats of the same context
// and msgid into one entry. A string is first checked against the exclusion list, then converted
// from the source encoding, looked up or added, and given its comments, format flags, range,
// wrapping and position. A plural is attached afterwards to the message that the call for the
// singular returned. The pending comments are shared state: both calls load them at the start and
// clear them before returning, so they don't reach the next message. Exclusion files go through
// the catalog reader into the list declared here.
message_list *exclude;

namespace {

/* "FILE:LINE: warning: " (no ":LINE" for an unknown line).  */
char *
warning_prefix (const filepos *pos)
{
  if (pos->line_number == (size_t) -1)
    return xasprintf ("%s: %s", pos->file_name, _("warning: "));
  return xasprintf ("%s:%zu: %s", pos->file_name, pos->line_number, _("warning: "));
}

/* A warning about a place in an input file, without the program name.  */
void
place_warning (const filepos *pos, char *text)
{
  // The flag is global, so its old value is put back once the warning is out.
  bool saved = error_with_progname;
  error_with_progname = false;
  multiline_warning (warning_prefix (pos), text);
  error_with_progname = saved;
}

/* Converts *TEXT (owned) in place from the current source encoding.  */
void
convert_owned (char **text, lexical_context_kind lcontext, const filepos *pos)
{
  // The conversion may hand back its argument itself. Only a different pointer means a new string,
  // and only then may the old one be freed.
  char *converted = from_current_source_encoding (*text, lcontext, pos->file_name,
                                                  pos->line_number);
  if (converted != *text)
    {
      free (*text);
      *text = converted;
    }
}

// Parser slots can be null, and so can entries of formatstring_parsers; without the null test a
// format lacking a parser would match an empty slot.
bool
is_current_parser (const formatstring_parser *parser)
{
  return parser != nullptr
         && (parser == current_formatstring_parser1
             || parser == current_formatstring_parser2
             || parser == current_formatstring_parser3);
}

/* Whether guessing type I is to be left out, because a related format
   type already claims the string.  */
bool
guess_excluded (const format_status is_format[NFORMATS], int i)
{
  // c gives way to five relatives and objc gives way to c. Callers go through the formats in index
  // order and store each guess at once, so of c and objc the one with the lower index is guessed
  // first and shuts out the other.
  if (i == format_c
      && (possible_format_p (is_format[format_objc])
          || possible_format_p (is_format[format_qt])
          || possible_format_p (is_format[format_qt_plural])
          || possible_format_p (is_format[format_kde])
          || possible_format_p (is_format[format_boost])))
    return true;
  if (i == format_objc && possible_format_p (is_format[format_c]))
    return true;
  return false;
}

/* Parses STRING as an untranslated format string of type I: possible
   when it has intended directives, impossible when it does not parse,
   unchanged otherwise.  */
void
guess_format (format_status is_format[NFORMATS], int i, const char *string)
{
  formatstring_parser *parser = formatstring_parsers[i];
  char *reason = nullptr;
  void *descr = parser->parse (string, false, nullptr, &reason);
  if (descr != nullptr)
    {
      // A string that parses but has no directives, such as "Hello", leaves the flag as it was.
      // The is_unlikely_intentional hook is optional, hence the null test.
      if (parser->get_number_of_directives (descr) > 0
          && !(parser->is_unlikely_intentional != nullptr
               && parser->is_unlikely_intentional (descr)))
        is_format[i] = possible;
      parser->free (descr);
    }
  else
    {
      // The reason is dropped without a warning, as nobody declared the string to be a format
      // string.
      is_format[i] = impossible;
      free (reason);
    }
}

void
clear_comments ()
{
  xvoxlate_comment_reset ();
  savable_comment_reset ();
}

/* The warning about an empty msgid without context, which the reader of
   the template takes for the header entry.  */
void
warn_empty_msgid (const filepos *pos)
{
  if (!xvoxlate_omit_header)
    place_warning (pos, xstrdup (_("Empty msgid.  It is reserved by BRENX voxlate:\n"
                                   "voxlate(\"\") returns the header entry with\n"
                                   "meta information, not the empty string.\n")));
}

/* The translation placeholder for a new msgid or plural.  */
char *
placeholder (const char *text)
{
  // With prefix "<" and suffix ">", "File" gives "<File>". A null prefix gives an empty string
  // even if a suffix is set. The result is a new string that the caller owns.
  if (msgstr_prefix != nullptr)
    return xasprintf ("%s%s%s", msgstr_prefix, text,
                      msgstr_suffix != nullptr ? msgstr_suffix : "");
  return xstrdup ("");
}

} // namespace

// Fills undecided entries of IS_FORMAT from the context's slots, then parses STRING for each
// format that counts as possible. A string its parser rejects turns that entry to impossible, so a
// wrong claim doesn't end up in the message's flags.
void
set_format_flags_from_context (format_status is_format[NFORMATS], flag_context context,
                               const char *string, const filepos *pos,
                               const char *pretty_msgstr)
{
  // With all slots undecided nothing happens, not even a new check of flags that an earlier
  // occurrence or the singular has set.
  if (flag_context_format (context, 1) == undecided
      && flag_context_format (context, 2) == undecided
      && flag_context_format (context, 3) == undecided)
    return;

  formatstring_parser *slot_parser[3] = {
    current_formatstring_parser1, current_formatstring_parser2, current_formatstring_parser3
  };
  for (int i = 0; i < NFORMATS; i++)
    {
      formatstring_parser *parser = formatstring_parsers[i];
      if (is_format[i] == undecided)
        for (int slot = 1; slot <= 3; slot++)
          if (parser != nullptr && slot_parser[slot - 1] == parser
              && flag_context_format (context, slot) != undecided)
            {
              is_format[i] = flag_context_format (context, slot);
              break;
            }
      if (possible_format_p (is_format[i]) && parser != nullptr)
        {
          char *reason = nullptr;
          void *descr = parser->parse (string, false, nullptr, &reason);
          if (descr != nullptr)
            parser->free (descr);
          else
            {
              // A plain possible is only a guess, so it is withdrawn silently; a claim from the
              // context or a declaration is worth a warning.
              if (is_format[i] != possible)
                {
                  const char *fmt =
                    is_format[i] == yes_according_to_context
                    ? _("Although being used in a format string position, the %s is not a valid %s format string. Reason: %s\n")
                    : _("Although declared as such, the %s is not a valid %s format string. Reason: %s\n");
                  place_warning (pos, xasprintf (fmt, pretty_msgstr,
                                                 format_language_pretty[i],
                                                 reason != nullptr ? reason : ""));
                }
              is_format[i] = impossible;
              free (reason);
            }
        }
    }
}

void
warn_format_string (const format_status is_format[NFORMATS], const char *string,
                    const filepos *pos, const char *pretty_msgstr)
{
  // A single unnamed argument needs no reordering: "%s files" passes, while "%s of %s" counts 2
  // and is warned about.
  if (possible_format_p (is_format[format_python])
      && get_python_format_unnamed_arg_count (string) > 1)
    place_warning (pos,
                   xasprintf (_("'%s' format string with unnamed arguments cannot be properly localized:\n"
                                "The translator cannot reorder the arguments.\n"
                                "Please consider using a format string with named arguments,\n"
                                "and a mapping instead of a tuple for the arguments.\n"),
                              pretty_msgstr));
}

void
skip_empty_msgid (const filepos *pos)
{
  // An exclusion entry with an empty msgid and no context silences the warning. The comments are
  // cleared in either case, since they belonged to the skipped string.
  if (exclude == nullptr || message_list_search (exclude, nullptr, "") == nullptr)
    warn_empty_msgid (pos);
  clear_comments ();
}

// Takes over MSGCTXT and MSGID on every path: they are freed for an excluded or known message and
// otherwise become part of the new one. Returns null for an excluded string, so a caller must test
// the result before passing it to remember_a_message_plural, which dereferences it.
message *
remember_a_message (message_list *mlp, char *msgctxt, char *msgid, flag_context context,
                    const filepos *pos, const char *extracted_comment,
                    const shared_string_list *comment)
{
  if (exclude != nullptr && message_list_search (exclude, msgctxt, msgid) != nullptr)
    {
      clear_comments ();
      free (msgctxt);
      free (msgid);
      return nullptr;
    }

  // Must follow the exclusion check and come before the loop over xvoxlate_comment below, which
  // reads what is loaded here.
  savable_comment_to_xvoxlate_comment (comment);

  format_status is_format[NFORMATS];
  for (int i = 0; i < NFORMATS; i++)
    is_format[i] = undecided;
  argument_range range = { -1, -1 };
  wrap_status do_wrap = wrap_undecided;

  if (msgctxt != nullptr)
    convert_owned (&msgctxt, lexctx_string, pos);
  convert_owned (&msgid, lexctx_string, pos);

  // An empty msgid with a context is a different key from the header entry, so it gets no warning.
  if (msgctxt == nullptr && msgid[0] == '\0')
    warn_empty_msgid (pos);

  message *mp = message_list_search (mlp, msgctxt, msgid);
  if (mp != nullptr)
    {
      // The known entry keeps its own strings. Starting from its flags and wrapping lets decisions
      // from earlier occurrences survive this one.
      free (msgctxt);
      free (msgid);
      for (int i = 0; i < NFORMATS; i++)
        is_format[i] = mp->format_flags[i];
      do_wrap = mp->wrap;
    }
  else
    {
      char *msgstr = placeholder (msgid);
      // The length counts the terminating NUL, which later separates the singular form from the
      // plural form.
      mp = message_alloc (msgctxt, msgid, nullptr, msgstr, strlen (msgstr) + 1, pos);
      message_list_append (mlp, mp);
    }

  set_format_flags_from_context (is_format, context, mp->msgid, pos, "msgid");

  // Remembers where this occurrence's comment lines begin, for the comparison with the preceding
  // lines further down.
  size_t nbefore = mp->comment_dot != nullptr ? mp->comment_dot->nitems : 0;

  if (extracted_comment != nullptr)
    {
      const char *s = extracted_comment;
      // Splits at newlines: "a\nb" gives two lines, "a\n" only one, and "a\n\nb" keeps the empty
      // line in the middle.
      while (*s != '\0')
        {
          const char *nl = strchr (s, '\n');
          if (nl == nullptr)
            {
              message_comment_dot_append (mp, s);
              break;
            }
          char *piece = xstrndup (s, nl - s);
          message_comment_dot_append (mp, piece);
          free (piece);
          s = nl + 1;
        }
    }

  bool add_all = add_all_comments;
  char *tag_prefix = nullptr;
  const char *line;
  for (size_t j = 0; (line = xvoxlate_comment (j)) != nullptr; j++)
    {
      char *text = from_current_source_encoding (line, lexctx_comment, pos->file_name,
                                                 pos->line_number);
      bool consumed = false;
      // What follows the marker is parsed into temporaries, so only values it really sets replace
      // the current ones. If it sets none of them, the line isn't consumed and is treated as an
      // ordinary comment.
      const char *marker = strstr (text, "xvoxlate:");
      if (marker != nullptr)
        {
          bool fuzzy = false;
          format_status tmp_format[NFORMATS];
          for (int i = 0; i < NFORMATS; i++)
            tmp_format[i] = undecided;
          argument_range tmp_range = { -1, -1 };
          wrap_status tmp_wrap = wrap_undecided;
          po_parse_comment_special (marker + strlen ("xvoxlate:"), &fuzzy, tmp_format,
                                    &tmp_range, &tmp_wrap);
          for (int i = 0; i < NFORMATS; i++)
            if (tmp_format[i] != undecided)
              {
                // Overrides even a flag that the context has decided, because the context was
                // applied earlier.
                is_format[i] = tmp_format[i];
                consumed = true;
              }
          if (has_range_p (tmp_range))
            {
              range = tmp_range;
              consumed = true;
            }
          if (tmp_wrap != wrap_undecided)
            {
              do_wrap = tmp_wrap;
              consumed = true;
            }
        }
      if (!consumed)
        {
          // Once the tag is found, add_all stays true for this line and the rest of the block.
          // With the tag "NOTE:", the line "* NOTE: x" makes "* " the prefix, so it is stored as
          // "NOTE: x" and a following "* more" as "more".
          if (!add_all && comment_tag != nullptr)
            {
              const char *t = strstr (text, comment_tag);
              if (t != nullptr)
                {
                  add_all = true;
                  tag_prefix = xstrndup (text, t - text);
                }
            }
          if (add_all)
            {
              const char *taken = text;
              size_t plen = tag_prefix != nullptr ? strlen (tag_prefix) : 0;
              if (plen > 0 && strncmp (taken, tag_prefix, plen) == 0)
                taken += plen;
              message_comment_dot_append (mp, taken);
            }
        }
      // Without a conversion TEXT is LINE itself, which belongs to the comment store and must not
      // be freed here.
      if (text != line)
        free (text);
    }
  free (tag_prefix);

  /* A block of comment lines repeating the lines just before it comes
     from a second occurrence with the same comment: keep it once.  */
  size_t nafter = mp->comment_dot != nullptr ? mp->comment_dot->nitems : 0;
  // With 2 lines before and 4 after, n is 2 and items 2 and 3 are compared with 0 and 1. The
  // second condition keeps nbefore - n from dropping below zero.
  if (nafter > nbefore && nbefore >= nafter - nbefore)
    {
      size_t n = nafter - nbefore;
      string_list *slp = mp->comment_dot;
      bool repeated = true;
      for (size_t i = 0; i < n; i++)
        if (strcmp (slp->item[nbefore + i], slp->item[nbefore - n + i]) != 0)
          {
            repeated = false;
            break;
          }
      if (repeated)
        {
          // The list owns its strings, so the repeated ones are freed before the count is cut
          // back.
          for (size_t i = nbefore; i < nafter; i++)
            free ((char *) slp->item[i]);
          slp->nitems = nbefore;
        }
    }

  // Guessing comes last, so that it only touches formats which neither the context, a comment nor
  // an earlier occurrence has decided.
  for (int i = 0; i < NFORMATS; i++)
    if (is_format[i] == undecided && is_current_parser (formatstring_parsers[i])
        && !guess_excluded (is_format, i))
      guess_format (is_format, i, mp->msgid);
  for (int i = 0; i < NFORMATS; i++)
    mp->format_flags[i] = is_format[i];

  if (has_range_p (range))
    {
      // Ranges from several occurrences are joined: 0 to 5 and 3 to 10 become 0 to 10.
      if (!has_range_p (mp->range))
        mp->range = range;
      else
        {
          if (range.min < mp->range.min)
            mp->range.min = range.min;
          if (range.max > mp->range.max)
            mp->range.max = range.max;
        }
    }

  // Undecided ends up as wrap_yes. A wrap_no from an earlier occurrence is carried along in
  // do_wrap and holds until a comment sets something else.
  mp->wrap = do_wrap == wrap_no ? wrap_no : wrap_yes;

  warn_format_string (is_format, mp->msgid, pos, "msgid");

  message_comment_filepos (mp, pos->file_name, pos->line_number);

  clear_comments ();
  return mp;
}

// Takes over STRING. The first plural of a message wins; a later one is converted, then freed
// without a comparison.
void
remember_a_message_plural (message *mp, char *string, flag_context context,
                           const filepos *pos, const shared_string_list *comment)
{
  savable_comment_to_xvoxlate_comment (comment);
  convert_owned (&string, lexctx_string, pos);

  if (mp->msgid_plural != nullptr)
    {
      free (string);
      clear_comments ();
      return;
    }

  mp->msgid_plural = string;
  char *form = placeholder (string);
  size_t form_len = strlen (form) + 1;
  // Appends the plural form behind the singular's NUL: two empty forms of length 1 give two NUL
  // bytes and a msgstr_len of 2. xsum saturates on overflow, so the allocation fails instead of
  // coming out too small.
  char *msgstr = (char *) xmalloc (xsum (mp->msgstr_len, form_len));
  memcpy (msgstr, mp->msgstr, mp->msgstr_len);
  memcpy (msgstr + mp->msgstr_len, form, form_len);
  free (form);
  free ((char *) mp->msgstr);
  mp->msgstr = msgstr;
  mp->msgstr_len += form_len;

  // Works directly on the message's flags, so a plural that doesn't parse also withdraws the
  // format from the singular.
  set_format_flags_from_context (mp->format_flags, context, mp->msgid_plural, pos,
                                 "msgid_plural");

  // Unlike for the singular, possible is tested again. "One file" leaves c undecided and "%d
  // files" can then make it possible, while a plural that fails to parse turns an earlier guess to
  // impossible.
  for (int i = 0; i < NFORMATS; i++)
    if ((mp->format_flags[i] == undecided || mp->format_flags[i] == possible)
        && is_current_parser (formatstring_parsers[i])
        && !guess_excluded (mp->format_flags, i))
      guess_format (mp->format_flags, i, mp->msgid_plural);

  warn_format_string (mp->format_flags, mp->msgid_plural, pos, "msgid_plural");

  clear_comments ();
}

/* -------------------------- Exclusion files -------------------------- */

namespace {

void
exclude_directive_domain (catalog_reader *, char *name)
{
  po_gram_error_at_line (&gram_pos, _("this file may not contain domain directives"));
  free (name);
}

// Owns the strings it is given: each is either moved into the new message or freed, also for a
// duplicate entry.
void
exclude_directive_message (catalog_reader *, char *msgctxt, char *msgid,
                           filepos *, char *msgid_plural, char *msgstr, size_t,
                           filepos *msgstr_pos, char *prev_msgctxt, char *prev_msgid,
                           char *prev_msgid_plural, bool, bool)
{
  // The list stays null until the first entry arrives, which is why the lookups above test it
  // first.
  if (exclude == nullptr)
    exclude = message_list_alloc (true);
  if (message_list_search (exclude, msgctxt, msgid) != nullptr)
    {
      free (msgctxt);
      free (msgid);
      free (msgid_plural);
    }
  else
    {
      // The translation is replaced by an empty string, since exclusion looks only at context and
      // msgid.
      message *mp = message_alloc (msgctxt, msgid, msgid_plural, xstrdup (""), 1, msgstr_pos);
      message_list_append (exclude, mp);
    }
  free (msgstr);
  free (prev_msgctxt);
  free (prev_msgid);
  free (prev_msgid_plural);
}

// The reader carries no state of its own; its results go into the global list, so several
// exclusion files add up.
const catalog_reader_class exclude_methods = {
  sizeof (catalog_reader),
  nullptr,                      /* constructor */
  nullptr,                      /* destructor */
  nullptr,                      /* parse_brief */
  nullptr,                      /* parse_debrief */
  exclude_directive_domain,
  exclude_directive_message,
  nullptr,                      /* comment */
  nullptr,                      /* comment_dot */
  nullptr,                      /* comment_filepos */
  nullptr                       /* comment_special */
};

} // namespace

void
read_exclusion_file (const char *file_name)
{
  char *real_file_name;
  FILE *fp = open_catalog_file (file_name, &real_file_name, true);
  catalog_reader *reader = catalog_reader_alloc (&exclude_methods);
  catalog_reader_parse (reader, fp, real_file_name, file_name, &input_format_po);
  catalog_reader_free (reader);
  // Standard input isn't ours to close, unlike a file opened here.
  if (fp != stdin)
    fclose (fp);
  free (real_file_name);
}
