/* The argument-list parser: one candidate per call shape of a keyword,
   fed with the literals of a call, deciding when the call is closed which
   shape it completed, and filing that shape's message.  Also the nesting
   limit of the scanners' recursion.  */
#include "extractor/xv-arglist.h"

#include "catalog/format.h"
#include "catalog/xerror.h"
#include "extractor/xv-encoding.h"
#include "extractor/xv-message.h"
#include "extractor/xvoxlate.h"
#include "support/error.h"
#include "support/nls.h"
#include "support/xalloc.h"

#include <algorithm>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

namespace {

// The header and its N alternatives share one block, so a single free releases both. The
// alternatives are left uninitialized; the caller must fill each one before any other function of
// the parser reads them.
arglist_parser *
parser_alloc (message_list *mlp, size_t n)
{
  // An N whose byte count would overflow is turned into SIZE_MAX, so that the allocation fails
  // instead of returning a block too small for the array.
  size_t size = xsum (sizeof (arglist_parser),
                      n > SIZE_MAX / sizeof (call_alternative) ? SIZE_MAX
                      : n * sizeof (call_alternative));
  arglist_parser *ap = (arglist_parser *) xmalloc (size);
  ap->mlp = mlp;
  ap->keyword = nullptr;
  ap->keyword_len = 0;
  ap->nalternative = n;
  return ap;
}

/* A diagnostic about a place in an input file, without the program
   name.  */
void
place_report (const filepos *pos, const char *format, ...)
  __attribute__ ((format (printf, 2, 3)));

void
place_report (const filepos *pos, const char *format, ...)
{
  va_list args;
  va_start (args, format);
  char *text = xvasprintf (format, args);
  va_end (args);
  // A line number of (size_t) -1 stands for an unknown line; the prefix then has the file name
  // alone.
  char *prefix = pos->line_number == (size_t) -1
                 ? xasprintf ("%s: ", pos->file_name)
                 : xasprintf ("%s:%zu: ", pos->file_name, pos->line_number);
  // The program name is switched off just for this one warning, and the former setting comes back
  // afterwards.
  bool saved = error_with_progname;
  error_with_progname = false;
  multiline_warning (prefix, xasprintf ("%s\n", text));
  error_with_progname = saved;
  free (text);
}

/* Every distinct text captured by the parser.  */
std::vector<char *>
captured_texts (const arglist_parser *ap)
{
  std::vector<char *> texts;
  for (size_t i = 0; i < ap->nalternative; i++)
    {
      const call_alternative *alt = &ap->alternative[i];
      for (char *s : { alt->msgctxt, alt->msgid, alt->msgid_plural })
        if (s != nullptr)
          texts.push_back (s);
    }
  // Sorting by address and dropping repeats leaves one entry per pointer, however many
  // alternatives captured it. Two separate literals with the same characters stay two entries, as
  // each is its own allocation.
  std::sort (texts.begin (), texts.end ());
  texts.erase (std::unique (texts.begin (), texts.end ()), texts.end ());
  return texts;
}

// A slot at 0 awaits nothing: its literal was captured, or the shape never asked for one. A
// refused slot holds -1 and so blocks the shape for good. For a shape with msgid 1, plural 2 and
// total 3, both slots are 0 after two literals, but the shape is complete only if the call closes
// with ARGNUM 3. A total of 0 accepts any count.
bool
is_complete (const call_alternative *alt, int argnum)
{
  return alt->argnumc == 0 && alt->argnum1 == 0 && alt->argnum2 == 0
         && (alt->argtotal == 0 || alt->argtotal == argnum);
}

/* Decodes a captured literal: through the file's literal parser when it
   has escapes to interpret, otherwise from the source encoding.  A new
   string.  */
char *
decode_literal (const char *text, int escape, const filepos *pos)
{
  if (escape != 0 && current_literalstring_parser != nullptr
      && current_literalstring_parser->parse != nullptr)
    return current_literalstring_parser->parse (text, pos, escape);
  char *converted = from_current_source_encoding (text, lexctx_string, pos->file_name,
                                                  pos->line_number);
  // The conversion may hand back TEXT itself; copying in that case means the caller owns the
  // result either way and can free both.
  return converted == text ? xstrdup (text) : converted;
}

// Current recursion depth, raised by arglist_nesting_enter and lowered by arglist_nesting_leave.
int nesting_depth;

} // namespace

// The keyword and the xcomments lists are borrowed from SHAPES, which must therefore outlive the
// parser and its clones. Without shapes the parser has no alternatives: it frees each literal
// offered to it, counts as decided at once and files nothing.
arglist_parser *
arglist_parser_alloc (message_list *mlp, const callshape_set *shapes)
{
  if (shapes == nullptr || shapes->nshapes == 0)
    return parser_alloc (mlp, 0);
  arglist_parser *ap = parser_alloc (mlp, shapes->nshapes);
  ap->keyword = shapes->keyword;
  ap->keyword_len = shapes->keyword_len;
  for (size_t i = 0; i < shapes->nshapes; i++)
    {
      const callshape *shape = &shapes->shapes[i];
      call_alternative *alt = &ap->alternative[i];
      // The argument numbers are copied because they double as the parser's progress: positive
      // means awaited, 0 means satisfied or not wanted, -1 means refused.
      alt->argnumc = shape->argnumc;
      alt->argnum1 = shape->argnum1;
      alt->argnum2 = shape->argnum2;
      alt->argnum1_glib_context = shape->argnum1_glib_context;
      alt->argnum2_glib_context = shape->argnum2_glib_context;
      alt->argtotal = shape->argtotal;
      alt->xcomments = &shape->xcomments;
      alt->msgctxt = nullptr;
      alt->msgctxt_escape = 0;
      alt->msgctxt_pos = filepos { nullptr, (size_t) -1 };
      alt->msgid = nullptr;
      alt->msgid_escape = 0;
      alt->msgid_context = null_context;
      alt->msgid_pos = filepos { nullptr, (size_t) -1 };
      alt->msgid_comment = nullptr;
      alt->msgid_plural = nullptr;
      alt->msgid_plural_escape = 0;
      alt->msgid_plural_context = null_context;
      alt->msgid_plural_pos = filepos { nullptr, (size_t) -1 };
    }
  return ap;
}

// The copy owns its own texts and comment references, so that both parsers can go on separately
// and each be ended by arglist_parser_done. The keyword and the xcomments stay shared with the
// call shapes.
arglist_parser *
arglist_parser_clone (const arglist_parser *ap)
{
  arglist_parser *copy = parser_alloc (ap->mlp, ap->nalternative);
  copy->keyword = ap->keyword;
  copy->keyword_len = ap->keyword_len;
  /* A text shared between alternatives stays shared in the copy.  */
  std::vector<std::pair<char *, char *>> map;
  // Each distinct text is duplicated once and looked up by its old address. Duplicating per slot
  // would lose the pointer equality by which arglist_parser_done sees that one argument is both
  // msgid and plural.
  for (char *s : captured_texts (ap))
    map.emplace_back (s, xstrdup (s));
  auto dup = [&] (char *s) -> char *
    {
      if (s == nullptr)
        return nullptr;
      for (auto &entry : map)
        if (entry.first == s)
          return entry.second;
      // Not reached as long as captured_texts covers every text slot that is duplicated below; a
      // new text field has to be added in both places.
      abort ();
    };
  for (size_t i = 0; i < ap->nalternative; i++)
    {
      const call_alternative *src = &ap->alternative[i];
      call_alternative *dst = &copy->alternative[i];
      *dst = *src;
      dst->msgctxt = dup (src->msgctxt);
      dst->msgid = dup (src->msgid);
      dst->msgid_plural = dup (src->msgid_plural);
      // The plain structure copy took over the pointer without counting it, while each parser
      // drops one reference per alternative at its end.
      dst->msgid_comment = add_reference (src->msgid_comment);
    }
  return copy;
}

// Takes ownership of STRING: it is kept by each alternative that awaits argument ARGNUM, all
// sharing the one pointer, or freed when none does, so the caller must not use it afterwards.
// FILE_NAME is kept as a pointer and must stay valid until the parser is done. The caller's own
// reference to COMMENT remains the caller's.
void
arglist_parser_remember_literal (arglist_parser *ap, int argnum, char *string,
                                 flag_context context, const char *file_name,
                                 size_t line_number, shared_string_list *comment,
                                 int escape)
{
  // Smaller numbers would match slots that hold 0 or -1, which are states and not positions.
  if (argnum < 1)
    abort ();
  bool stored = false;
  for (size_t i = 0; i < ap->nalternative; i++)
    {
      call_alternative *alt = &ap->alternative[i];
      if (argnum == alt->argnumc)
        {
          alt->msgctxt = string;
          alt->msgctxt_escape = escape;
          alt->msgctxt_pos = filepos { file_name, line_number };
          alt->argnumc = 0;
          stored = true;
          // An argument taken as the context is not also tried as msgid or plural of the same
          // shape.
          continue;
        }
      if (argnum == alt->argnum1)
        {
          alt->msgid = string;
          alt->msgid_escape = escape;
          alt->msgid_context = context;
          alt->msgid_pos = filepos { file_name, line_number };
          alt->msgid_comment = add_reference (comment);
          alt->argnum1 = 0;
          stored = true;
        }
      // Tested even if the msgid slot has just matched: a shape with msgid 1 and plural 1 stores
      // the same pointer in both slots.
      if (argnum == alt->argnum2)
        {
          alt->msgid_plural = string;
          alt->msgid_plural_escape = escape;
          alt->msgid_plural_context = context;
          alt->msgid_plural_pos = filepos { file_name, line_number };
          alt->argnum2 = 0;
          stored = true;
        }
    }
  if (!stored)
    free (string);
}

// For literals that need no escape interpretation later; escape 0 makes decode_literal pass by the
// file's literal parser.
void
arglist_parser_remember (arglist_parser *ap, int argnum, char *string,
                         flag_context context, const char *file_name,
                         size_t line_number, shared_string_list *comment)
{
  arglist_parser_remember_literal (ap, argnum, string, context, file_name, line_number,
                                   comment, 0);
}

// Rules out the shapes that await argument ARGNUM, for an argument that cannot be used. The result
// tells whether any shape was waiting for it. Shapes that do not use this position are unaffected
// and can still win.
bool
arglist_parser_refuse (arglist_parser *ap, int argnum)
{
  bool refused = false;
  for (size_t i = 0; i < ap->nalternative; i++)
    {
      call_alternative *alt = &ap->alternative[i];
      /* An awaited number that no argument matches.  */
      if (alt->argnumc == argnum)
        alt->argnumc = -1, refused = true;
      if (alt->argnum1 == argnum)
        alt->argnum1 = -1, refused = true;
      if (alt->argnum2 == argnum)
        alt->argnum2 = -1, refused = true;
    }
  return refused;
}

// Tells whether the arguments after ARGNUM can still matter. With msgid 1 and no total, the answer
// is true from ARGNUM 1 on. With msgid 1 and total 2, it stays false at 2, since a third argument
// would still rule the shape out, and turns true at 3. A slot at or below ARGNUM no longer holds
// up the decision, captured or not.
bool
arglist_parser_decidedp (const arglist_parser *ap, int argnum)
{
  for (size_t i = 0; i < ap->nalternative; i++)
    {
      const call_alternative *alt = &ap->alternative[i];
      /* A shape whose total count is exceeded can no longer match.  */
      if (alt->argtotal > 0 && alt->argtotal < argnum)
        continue;
      if (alt->argnumc > argnum || alt->argnum1 > argnum || alt->argnum2 > argnum)
        return false;
      /* One with a total count matches or not by the number of arguments
         the call turns out to have, unless an argument it awaited was
         refused.  */
      if (alt->argtotal > 0 && alt->argnumc >= 0 && alt->argnum1 >= 0 && alt->argnum2 >= 0)
        return false;
    }
  return true;
}

// Returns the index of the best completed alternative, or -1. The passes go from the most specific
// shape to the least, and a later pass runs only if the earlier ones found nothing. With shapes
// "1" and "1,2" and two literals, pass b takes the second shape, and the first does not make the
// call ambiguous. Within a pass the first match wins and a second one sets the flag.
int
arglist_parser_choose (const arglist_parser *ap, int argnum, bool *ambiguousp)
{
  const call_alternative *best = nullptr;
  bool ambiguous = false;

  /* Pass a: context, msgid and plural.  */
  for (size_t i = 0; i < ap->nalternative; i++)
    {
      const call_alternative *alt = &ap->alternative[i];
      if (is_complete (alt, argnum) && alt->msgctxt != nullptr && alt->msgid != nullptr
          && alt->msgid_plural != nullptr)
        {
          if (best != nullptr)
            {
              ambiguous = true;
              break;
            }
          best = alt;
        }
    }
  /* Pass b: context and msgid (b1), msgid and plural (b2).  */
  if (best == nullptr)
    {
      // Since pass a found nothing, no alternative has all three texts, and best1 and best2 cannot
      // be the same one.
      const call_alternative *best1 = nullptr, *best2 = nullptr;
      bool ambiguous1 = false, ambiguous2 = false;
      for (size_t i = 0; i < ap->nalternative; i++)
        {
          const call_alternative *alt = &ap->alternative[i];
          if (is_complete (alt, argnum) && alt->msgctxt != nullptr && alt->msgid != nullptr)
            {
              if (best1 != nullptr)
                {
                  ambiguous1 = true;
                  break;
                }
              best1 = alt;
            }
        }
      for (size_t i = 0; i < ap->nalternative; i++)
        {
          const call_alternative *alt = &ap->alternative[i];
          if (is_complete (alt, argnum) && alt->msgid != nullptr
              && alt->msgid_plural != nullptr)
            {
              if (best2 != nullptr)
                {
                  ambiguous2 = true;
                  break;
                }
              best2 = alt;
            }
        }
      if (best1 != nullptr)
        {
          best = best1;
          // A context outranks a plural, but having a candidate of each kind counts as ambiguous
          // too.
          ambiguous = ambiguous1 || best2 != nullptr;
        }
      else if (best2 != nullptr)
        {
          best = best2;
          ambiguous = ambiguous2;
        }
    }
  /* Pass c: a msgid.  */
  if (best == nullptr)
    for (size_t i = 0; i < ap->nalternative; i++)
      {
        const call_alternative *alt = &ap->alternative[i];
        if (is_complete (alt, argnum) && alt->msgid != nullptr)
          {
            if (best != nullptr)
              {
                ambiguous = true;
                break;
              }
            best = alt;
          }
      }

  if (ambiguousp != nullptr)
    *ambiguousp = ambiguous;
  return best != nullptr ? (int) (best - ap->alternative) : -1;
}

// Ends the parser: files the chosen shape's message, if any, then releases the texts, comment
// references and AP itself, which must not be used again.
void
arglist_parser_done (arglist_parser *ap, int argnum)
{
  bool ambiguous;
  int choice = arglist_parser_choose (ap, argnum, &ambiguous);
  const call_alternative *best = choice >= 0 ? &ap->alternative[choice] : nullptr;

  if (best != nullptr)
    {
      // The precision of "%.*s" is an int, so a longer keyword length is capped.
      int keyword_len = (int) std::min (ap->keyword_len, (size_t) 0x7fffffff);
      if (ambiguous)
        place_report (&best->msgid_pos, _("ambiguous argument specification for keyword '%.*s'"),
                      keyword_len, ap->keyword);

      // Compares pointers, not characters: true only if one argument filled both slots. Every pass
      // of arglist_parser_choose demands a msgid, so two null pointers cannot meet here.
      bool plural_is_msgid = best->msgid_plural == best->msgid;
      // The work goes on with copies, because the captured originals may be shared with other
      // alternatives and are freed together at the end.
      char *msgctxt = best->msgctxt != nullptr ? xstrdup (best->msgctxt) : nullptr;
      char *msgid = xstrdup (best->msgid);
      char *plural = best->msgid_plural != nullptr && !plural_is_msgid
                     ? xstrdup (best->msgid_plural) : nullptr;
      bool has_plural = best->msgid_plural != nullptr;

      if (best->argnum1_glib_context)
        {
          // The first bar splits: "menu|File|Open" gives the context "menu" and the msgid
          // "File|Open", and the new context replaces one captured as an argument. This happens
          // before decoding, so a bar written as an escape still to be interpreted does not split.
          const char *bar = strchr (msgid, '|');
          if (bar != nullptr)
            {
              free (msgctxt);
              msgctxt = xstrndup (msgid, bar - msgid);
              char *rest = xstrdup (bar + 1);
              free (msgid);
              msgid = rest;
            }
          else
            place_report (&best->msgid_pos, _("warning: missing context for keyword '%.*s'"),
                          keyword_len, ap->keyword);
        }
      if (best->argnum2_glib_context && plural != nullptr)
        {
          const char *bar = strchr (plural, '|');
          if (bar != nullptr)
            {
              char *part = xstrndup (plural, bar - plural);
              // The context already found is kept even if the plural's differs; the plural's
              // prefix becomes the context only when there is none yet.
              if (msgctxt != nullptr)
                {
                  if (strcmp (msgctxt, part) != 0)
                    place_report (&best->msgid_plural_pos,
                                  _("context mismatch between singular and plural form"));
                  free (part);
                }
              else
                msgctxt = part;
              char *rest = xstrdup (bar + 1);
              free (plural);
              plural = rest;
            }
          else
            place_report (&best->msgid_plural_pos,
                          _("warning: missing context for plural argument of keyword '%.*s'"),
                          keyword_len, ap->keyword);
        }

      flag_context msgid_context = best->msgid_context;
      flag_context plural_context = best->msgid_plural_context;
      // Applies only where one argument is both msgid and plural. Both contexts are adjusted,
      // since the msgid and the plural are filed with a context each; the pass setting is read out
      // and put back unchanged.
      if (recognize_format_qt && current_formatstring_parser3 == &formatstring_qt_plural
          && plural_is_msgid)
        {
          msgid_context = flag_context_with (msgid_context, 3, yes_according_to_context,
                                             flag_context_pass (msgid_context, 3));
          plural_context = flag_context_with (plural_context, 3, yes_according_to_context,
                                              flag_context_pass (plural_context, 3));
        }

      if (msgctxt != nullptr)
        {
          const filepos *pos = best->msgctxt != nullptr ? &best->msgctxt_pos : &best->msgid_pos;
          int escape = best->msgctxt != nullptr ? best->msgctxt_escape : best->msgid_escape;
          char *decoded = decode_literal (msgctxt, escape, pos);
          free (msgctxt);
          msgctxt = decoded;
        }
      {
        char *decoded = decode_literal (msgid, best->msgid_escape, &best->msgid_pos);
        free (msgid);
        msgid = decoded;
      }
      // Copied after decoding, so that both forms are identical and the literal is decoded, with
      // any warnings, only once.
      if (plural_is_msgid && has_plural)
        plural = xstrdup (msgid);
      shared_string_list *comment = savable_comment_convert_encoding (best->msgid_comment,
                                                                      &best->msgid_pos);

      message *mp;
      {
        // The texts are converted by now, so filing must take them as UTF-8 and not convert them
        // again. The block ends the scope early because the plural below still has to be decoded
        // from the file's own encoding.
        utf8_source_encoding_scope utf8;
        mp = remember_a_message (ap->mlp, msgctxt, msgid, msgid_context, &best->msgid_pos,
                                 nullptr, comment);
      }
      drop_reference (comment);

      // No message may come back from the filing; the plural then has no owner and is freed here.
      if (mp != nullptr && plural != nullptr)
        {
          if (!plural_is_msgid)
            {
              char *decoded = decode_literal (plural, best->msgid_plural_escape,
                                              &best->msgid_plural_pos);
              free (plural);
              plural = decoded;
            }
          utf8_source_encoding_scope utf8;
          // The comment went in with the msgid, so none is passed a second time.
          remember_a_message_plural (mp, plural, plural_context, &best->msgid_plural_pos,
                                     nullptr);
        }
      else
        free (plural);

      if (mp != nullptr && best->xcomments != nullptr)
        for (size_t i = 0; i < best->xcomments->nitems; i++)
          {
            const char *line = best->xcomments->item[i];
            // The membership test keeps a line the message already carries from being added again.
            if (mp->comment_dot == nullptr || !string_list_member (mp->comment_dot, line))
              message_comment_dot_append (mp, line);
          }
    }

  // Has to come after the last use of the chosen alternative's texts; going through the distinct
  // pointers frees a shared text once.
  for (char *s : captured_texts (ap))
    free (s);
  for (size_t i = 0; i < ap->nalternative; i++)
    drop_reference (ap->alternative[i].msgid_comment);
  free (ap);
}

// Call before descending a level, and pair with arglist_nesting_leave. The test precedes the
// increment, so exactly ARGLIST_MAX_NESTING_DEPTH levels are allowed and the next one ends the
// program with a failure status.
void
arglist_nesting_enter (const char *file_name, size_t line_number)
{
  if (nesting_depth >= ARGLIST_MAX_NESTING_DEPTH)
    {
      error_with_progname = false;
      // A status of 0 makes error only print and return; the exit follows separately below.
      error (0, 0, _("%s:%zu: too deeply nested: more than %d levels"),
             file_name, line_number, (int) ARGLIST_MAX_NESTING_DEPTH);
      /* Called through a pointer that is not marked as not returning, so
         that instrumented builds do not try to clean up the deep stack.  */
      void (*volatile end_program) (int) = exit;
      end_program (EXIT_FAILURE);
    }
  nesting_depth++;
}

void
arglist_nesting_leave ()
{
  // The depth stops at 0, so a surplus call cannot make it negative and thereby raise the limit.
  if (nesting_depth > 0)
    nesting_depth--;
}

int
arglist_nesting_depth ()
{
  return nesting_depth;
}
