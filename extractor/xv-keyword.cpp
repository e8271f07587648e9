/* Keyword specifications (-k), call shapes, the --flag grammar and the
   flag tables that say which arguments of which keywords are format
   strings.  Tables are filled during start-up and option parsing and only
   read afterwards.  */
#include "extractor/xv-keyword.h"

#include "support/c-ctype.h"
#include "support/error.h"
#include "support/nls.h"
#include "support/xalloc.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

// Keeps two kinds of tables keyed by keyword: call shapes, which say which arguments hold the
// message, its plural and its context, and flag lists, which say which arguments are format
// strings. Keyword specifications are parsed by split_keywordspec and stored through
// insert_keyword_callshape; --flag options are parsed by xvoxlate_record_flag and stored through
// flag_context_list_table_insert. Tables are initialized at their first insertion. A scanner looks
// up a flag list, steps through it with an iterator, one call per argument, and merges the result
// with the surrounding call's context through inherited_context.
hash_table flag_table_c;
hash_table flag_table_cxx_qt;
hash_table flag_table_cxx_kde;
hash_table flag_table_cxx_boost;
hash_table flag_table_objc;
hash_table flag_table_korv_internal;
hash_table flag_table_sh;
hash_table flag_table_python;
hash_table flag_table_lisp;
hash_table flag_table_quillisp;
hash_table flag_table_librep;
hash_table flag_table_scheme;
hash_table flag_table_java;
hash_table flag_table_csharp;
hash_table flag_table_awk;
hash_table flag_table_ycp;
hash_table flag_table_tcl;
hash_table flag_table_perl;
hash_table flag_table_php;
hash_table flag_table_lua;
hash_table flag_table_javascript;
hash_table flag_table_vala;

namespace {

/* Parses the decimal digits [START, END) into *RESULT; false on
   overflow.  */
bool
parse_argnum (const char *start, const char *end, int *result)
{
  long value = 0;
  for (const char *p = start; p < end; p++)
    {
      value = value * 10 + (*p - '0');
      if (value > INT_MAX)
        return false;
    }
  *result = (int) value;
  return true;
}

// Makes DST independent of SRC. DST is initialized without being released first, so it must not
// own a list at that point.
void
copy_string_list (string_list *dst, const string_list *src)
{
  string_list_init (dst);
  for (size_t i = 0; i < src->nitems; i++)
    string_list_append (dst, src->item[i]);
}

// The entries are allocated together with the set but left uninitialized, as is the keyword; the
// caller must fill them all. A size that would overflow is replaced by SIZE_MAX, which no
// allocation can satisfy.
callshape_set *
callshape_set_alloc (size_t nshapes)
{
  callshape_set *set = (callshape_set *) xmalloc (xsum (sizeof (callshape_set),
                                                        nshapes > SIZE_MAX / sizeof (callshape) ? SIZE_MAX : nshapes * sizeof (callshape)));
  set->nshapes = nshapes;
  return set;
}

// Translator comments are left out of the comparison on purpose: insert_keyword_callshape treats
// shapes that differ only in comments as the same shape.
bool
same_numbers (const callshape *a, const callshape *b)
{
  return a->argnum1 == b->argnum1 && a->argnum2 == b->argnum2
         && a->argnumc == b->argnumc
         && a->argnum1_glib_context == b->argnum1_glib_context
         && a->argnum2_glib_context == b->argnum2_glib_context
         && a->argtotal == b->argtotal;
}

void
ensure_table (hash_table *table)
{
  // Tables with static storage start out zeroed, so a null impl means that the table was not used
  // yet.
  if (table->impl == nullptr)
    hash_init (table, 100);
}

} // namespace

// Parses SPEC from its end towards its start, because only the end has a fixed form and the name
// may itself contain colons. For "ngettext:1,2" it reads 2, then 1, stops at the colon and sets
// *ENDP just after "ngettext". If any part does not fit, the whole SPEC is taken as a name with
// the message in argument 1. The caller must destroy the xcomments of the shape.
void
split_keywordspec (const char *spec, const char **endp, callshape *shapep)
{
  int argnum1 = 0, argnum2 = 0, argnumc = 0, argtotal = 0;
  bool argnum1_glib = false, argnum2_glib = false;
  string_list comments;
  string_list_init (&comments);

  const char *p = spec + strlen (spec);
  bool valid = false;
  while (p > spec)
    {
      // A letter c, g or t counts as a suffix only after a digit, so a name that merely ends in
      // such a letter is not taken for an argument.
      if (c_isdigit (p[-1])
          || ((p[-1] == 'c' || p[-1] == 'g' || p[-1] == 't')
              && p - 1 > spec && c_isdigit (p[-2])))
        {
          char type = c_isdigit (p[-1]) ? '\0' : p[-1];
          if (type != '\0')
            p--;
          const char *digits_end = p;
          while (p > spec && c_isdigit (p[-1]))
            p--;
          // The digits must follow a separator. In "foo2" they belong to the name, and the
          // specification has no argument part.
          if (!(p > spec && (p[-1] == ',' || p[-1] == ':')))
            break;
          int arg;
          if (!parse_argnum (p, digits_end, &arg))
            break;
          if (type == 'c')
            {
              if (argnumc != 0)
                break;
              argnumc = arg;
            }
          else if (type == 't')
            {
              if (argtotal != 0)
                break;
              argtotal = arg;
            }
          else
            {
              // Since parsing runs backwards, the number read earlier moves to argnum2 and the new
              // one becomes argnum1. In "foo:1,2" argnum1 is first 2, then argnum2 becomes 2 and
              // argnum1 becomes 1. A third number finds argnum2 occupied and invalidates the
              // argument part.
              if (argnum2 != 0)
                break;
              argnum2 = argnum1;
              argnum2_glib = argnum1_glib;
              argnum1 = arg;
              argnum1_glib = type == 'g';
            }
        }
      else if (p[-1] == '"')
        {
          const char *comment_end = p - 1;
          // Searches back to the nearest quote, so a comment may contain commas and colons but no
          // quote.
          const char *q = comment_end;
          while (q > spec && q[-1] != '"')
            q--;
          /* Q is just after the opening quote, which must be there and be
             preceded by a separator.  */
          if (!(q > spec && q - 1 > spec && (q[-2] == ',' || q[-2] == ':')))
            break;
          char *text = xstrndup (q, comment_end - q);
          string_list_append (&comments, text);
          free (text);
          // Moves to the opening quote, so that P stands just after the separator, as it does
          // after a number.
          p = q - 1;
        }
      else
        break;

      /* P is just after the separator before the argument.  */
      char sep = p[-1];
      p--;
      if (sep == ',')
        continue;
      /* sep == ':' ends the argument part.  */
      if (argnum1 == 0 && argnum2 == 0)
        break;
      // A context comes either from an argument of its own (c) or from within the message argument
      // (g); both together are refused.
      if (argnumc != 0 && (argnum1_glib || argnum2_glib))
        break;
      valid = true;
      break;
    }

  if (valid)
    {
      *endp = p;
      shapep->argnum1 = argnum1 > 0 ? argnum1 : 1;
      shapep->argnum2 = argnum2;
      shapep->argnumc = argnumc;
      shapep->argnum1_glib_context = argnum1_glib;
      shapep->argnum2_glib_context = argnum2_glib;
      shapep->argtotal = argtotal;
      string_list_init (&shapep->xcomments);
      // The comments were collected from last to first; this loop puts them back in the order of
      // the specification.
      for (size_t i = comments.nitems; i > 0; i--)
        string_list_append (&shapep->xcomments, comments.item[i - 1]);
    }
  else
    {
      *endp = spec + strlen (spec);
      shapep->argnum1 = 1;
      shapep->argnum2 = 0;
      shapep->argnumc = 0;
      shapep->argnum1_glib_context = false;
      shapep->argnum2_glib_context = false;
      shapep->argtotal = 0;
      string_list_init (&shapep->xcomments);
    }
  string_list_destroy (&comments);
}

// Adds SHAPE to the shapes of KEYWORD or, if one with the same numbers exists, replaces only its
// comments. The comments are copied, so the caller keeps its own. Adding a shape to a known
// keyword frees the old set, which makes pointers obtained earlier from keyword_callshapes
// invalid.
void
insert_keyword_callshape (hash_table *table, const char *keyword, size_t keyword_len,
                          const callshape *shape)
{
  void *old_value;
  if (hash_find_entry (table, keyword, keyword_len, &old_value) != 0)
    {
      callshape_set *set = callshape_set_alloc (1);
      set->keyword_len = keyword_len;
      set->shapes[0] = *shape;
      // The assignment before this copied only the list's pointers; the deep copy gives the set
      // its own strings, since add_keyword_spec destroys its list afterwards.
      copy_string_list (&set->shapes[0].xcomments, &shape->xcomments);
      const void *key = hash_insert_entry (table, keyword, keyword_len, set);
      if (key == nullptr)
        abort ();
      // The keyword points at the key held by the table and not at the caller's text, which need
      // not live as long.
      set->keyword = (const char *) key;
      return;
    }

  callshape_set *old_set = (callshape_set *) old_value;
  for (size_t i = 0; i < old_set->nshapes; i++)
    if (same_numbers (&old_set->shapes[i], shape))
      {
        string_list_destroy (&old_set->shapes[i].xcomments);
        copy_string_list (&old_set->shapes[i].xcomments, &shape->xcomments);
        return;
      }

  callshape_set *set = callshape_set_alloc (old_set->nshapes + 1);
  set->keyword = old_set->keyword;
  set->keyword_len = old_set->keyword_len;
  // The old entries hand their comment lists over to the new set, so only the old block is freed
  // below and not the lists.
  for (size_t i = 0; i < old_set->nshapes; i++)
    set->shapes[i] = old_set->shapes[i];
  set->shapes[old_set->nshapes] = *shape;
  copy_string_list (&set->shapes[old_set->nshapes].xcomments, &shape->xcomments);
  if (hash_set_value (table, keyword, keyword_len, set) != 0)
    abort ();
  free (old_set);
}

// For "foo" the shape is the default one, with argument 1. For "foo:1,2,3" parsing fails and the
// name keeps its colons, so nothing is inserted.
void
add_keyword_spec (hash_table *table, const char *spec)
{
  ensure_table (table);
  const char *end;
  callshape shape;
  split_keywordspec (spec, &end, &shape);
  /* A name containing ':' cannot be a keyword of these languages.  */
  if (memchr (spec, ':', end - spec) == nullptr)
    insert_keyword_callshape (table, spec, end - spec, &shape);
  string_list_destroy (&shape.xcomments);
}

const callshape_set *
keyword_callshapes (const hash_table *table, const char *keyword, size_t keyword_len)
{
  void *value;
  if (hash_find_entry (table, keyword, keyword_len, &value) == 0)
    return (const callshape_set *) value;
  return nullptr;
}

/* ------------------------------ Flags ------------------------------ */

namespace {

// The list is its own successor, so the iterator never leaves it and every argument gets the
// pass-through context.
flag_context_list passthrough_context_circular_list =
  { 1, passthrough_context, &passthrough_context_circular_list };

[[noreturn]] void
bad_flag (const char *optionstring)
{
  error (EXIT_FAILURE, 0,
         _("A --flag argument doesn't have the <keyword>:<argnum>:[pass-]<flag> syntax: %s"),
         optionstring);
  // error does not return with a nonzero status; the abort backs the noreturn promise.
  abort ();
}

bool
starts_with (const char *s, size_t n, const char *prefix)
{
  size_t len = strlen (prefix);
  return n >= len && memcmp (s, prefix, len) == 0;
}

} // namespace

const flag_context_iterator null_context_list_iterator = { 1, nullptr };
const flag_context_iterator passthrough_context_list_iterator =
  { 1, &passthrough_context_circular_list };

// Splits the option at its last two colons, so the keyword may contain colons itself:
// "::msgcat::mc:1:pass-tcl-format" gives the keyword "::msgcat::mc", argument 1 and the flag
// "pass-tcl-format". What follows is peeled off in a fixed order: pass- first, then the -format
// suffix, then a no-, possible- or impossible- prefix, and the rest must equal a format language
// name.
void
xvoxlate_record_flag (const char *optionstring)
{
  const char *colon2 = strrchr (optionstring, ':');
  if (colon2 == nullptr)
    bad_flag (optionstring);
  const char *colon1 = nullptr;
  for (const char *p = colon2; p > optionstring; p--)
    if (p[-1] == ':')
      {
        colon1 = p - 1;
        break;
      }
  // Refuses an option with a single colon, an empty keyword or an empty argument number.
  if (colon1 == nullptr || colon1 == optionstring || colon1 + 1 == colon2)
    bad_flag (optionstring);

  for (const char *p = colon1 + 1; p < colon2; p++)
    if (!c_isdigit (*p))
      bad_flag (optionstring);
  int argnum;
  if (!parse_argnum (colon1 + 1, colon2, &argnum) || argnum <= 0)
    bad_flag (optionstring);

  const char *flag = colon2 + 1;
  size_t flag_len = strlen (flag);
  bool pass = false;
  if (starts_with (flag, flag_len, "pass-"))
    {
      pass = true;
      flag += 5;
      flag_len -= 5;
    }
  const char *suffix = "-format";
  if (flag_len < 7 || memcmp (flag + flag_len - 7, suffix, 7) != 0)
    bad_flag (optionstring);
  // For "no-c-format" the base is "no-c" with length 4; removing the prefix leaves "c" with length
  // 1.
  size_t base_len = flag_len - 7;
  format_status value;
  if (starts_with (flag, base_len, "no-"))
    {
      value = no;
      flag += 3;
      base_len -= 3;
    }
  else if (starts_with (flag, base_len, "possible-"))
    {
      value = possible;
      flag += 9;
      base_len -= 9;
    }
  else if (starts_with (flag, base_len, "impossible-"))
    {
      value = impossible;
      flag += 11;
      base_len -= 11;
    }
  else
    value = yes_according_to_context;

  int type = -1;
  for (int i = 0; i < NFORMATS; i++)
    if (strlen (format_language[i]) == base_len
        && memcmp (format_language[i], flag, base_len) == 0)
      {
        type = i;
        break;
      }
  if (type < 0)
    bad_flag (optionstring);

  const char *name_start = optionstring;
  const char *name_end = colon1;
  // The slot is the position of the format type within one table's flags, so the same type can
  // have different slots in different tables.
  auto record = [&] (hash_table *table, int slot)
    {
      flag_context_list_table_insert (table, slot, name_start, name_end, argnum, value, pass);
    };
  switch ((format_type) type)
    {
    // C format strings also occur in the C++ and Objective C tables, where they take slot 1 and
    // the dialect's own format takes a later slot.
    case format_c:
      record (&flag_table_c, 1);
      record (&flag_table_cxx_qt, 1);
      record (&flag_table_cxx_kde, 1);
      record (&flag_table_cxx_boost, 1);
      record (&flag_table_objc, 1);
      break;
    case format_objc: record (&flag_table_objc, 2); break;
    case format_sh: record (&flag_table_sh, 1); break;
    case format_python: record (&flag_table_python, 1); break;
    case format_python_brace: record (&flag_table_python, 2); break;
    case format_lisp: record (&flag_table_lisp, 1); break;
    case format_quillisp: record (&flag_table_quillisp, 1); break;
    case format_librep: record (&flag_table_librep, 1); break;
    case format_scheme: record (&flag_table_scheme, 1); break;
    // This language is accepted but has no flag table here, so the option has no effect; the same
    // holds for format_pascal.
    case format_smalltalk: break;
    case format_java: record (&flag_table_java, 1); break;
    case format_csharp: record (&flag_table_csharp, 1); break;
    case format_awk: record (&flag_table_awk, 1); break;
    case format_pascal: break;
    case format_ycp: record (&flag_table_ycp, 1); break;
    case format_tcl: record (&flag_table_tcl, 1); break;
    case format_perl: record (&flag_table_perl, 1); break;
    case format_perl_brace: record (&flag_table_perl, 2); break;
    case format_php: record (&flag_table_php, 1); break;
    case format_korv_internal: record (&flag_table_korv_internal, 1); break;
    case format_plom_internal: record (&flag_table_korv_internal, 2); break;
    case format_qt: record (&flag_table_cxx_qt, 2); break;
    case format_qt_plural: record (&flag_table_cxx_qt, 3); break;
    case format_kde: record (&flag_table_cxx_kde, 2); break;
    case format_boost: record (&flag_table_cxx_boost, 2); break;
    case format_lua: record (&flag_table_lua, 1); break;
    case format_javascript: record (&flag_table_javascript, 1); break;
    }
}

// Keeps one list per keyword, sorted by ascending argument number with one node per number. The
// order matters because flag_context_list_iterator_advance compares only with the head node and
// would never reach a number that came too late.
void
flag_context_list_table_insert (hash_table *table, int slot,
                                const char *name_start, const char *name_end,
                                int argnum, format_status value, bool pass)
{
  std::string name (name_start, name_end);
  // Names are normalized before storing: Lisp names become upper case, and Tcl names lose a
  // leading "::", so "::msgcat::mc" is stored as "msgcat::mc".
  if (table == &flag_table_lisp)
    for (char &c : name)
      c = c_toupper (c);
  else if (table == &flag_table_tcl && name.size () > 2 && name.compare (0, 2, "::") == 0)
    name.erase (0, 2);

  ensure_table (table);
  void *found;
  if (hash_find_entry (table, name.data (), name.size (), &found) != 0)
    {
      flag_context_list *node = XNMALLOC<flag_context_list> (1);
      node->argnum = argnum;
      node->flags = flag_context_with (null_context, slot, value, pass);
      node->next = nullptr;
      if (hash_insert_entry (table, name.data (), name.size (), node) == nullptr)
        abort ();
      return;
    }

  flag_context_list *first = (flag_context_list *) found;
  flag_context_list **lastp = nullptr;
  flag_context_list *list = first;
  // Stops at the first node whose number is not below ARGNUM. With nodes 1 and 3 and ARGNUM 2 it
  // stops at 3, and lastp points to the next field of node 1.
  while (list != nullptr && list->argnum < argnum)
    {
      lastp = &list->next;
      list = list->next;
    }
  if (list != nullptr && list->argnum == argnum)
    {
      // A further flag for the same argument changes just its slot, so one argument can carry
      // flags for several format types.
      list->flags = flag_context_with (list->flags, slot, value, pass);
      return;
    }
  if (lastp != nullptr)
    {
      flag_context_list *node = XNMALLOC<flag_context_list> (1);
      node->argnum = argnum;
      node->flags = flag_context_with (null_context, slot, value, pass);
      node->next = list;
      *lastp = node;
    }
  else
    {
      /* The new node comes first: the node stored in the table keeps that
         place, so its contents move to a new node behind it.  */
      flag_context_list *copy = XNMALLOC<flag_context_list> (1);
      *copy = *first;
      // The first node is overwritten in place, so the pointer stored in the table remains valid
      // and needs no update.
      first->argnum = argnum;
      first->flags = flag_context_with (null_context, slot, value, pass);
      first->next = copy;
    }
}

flag_context_list *
flag_context_list_table_lookup (const hash_table *table, const void *key, size_t keylen)
{
  void *value;
  if (hash_find_entry (table, key, keylen, &value) == 0)
    return (flag_context_list *) value;
  return nullptr;
}

flag_context_iterator
flag_context_list_iterator (const flag_context_list *list)
{
  return flag_context_iterator { 1, list };
}

// Returns the flags of the current argument and moves on to the next, so it must be called once
// for each argument, in order. With a single node for argument 2, the calls return the null
// context, then the node's flags, then the null context from there on.
flag_context
flag_context_list_iterator_advance (flag_context_iterator *iter)
{
  if (iter->head == nullptr)
    return null_context;
  if (iter->argnum == iter->head->argnum)
    {
      flag_context result = iter->head->flags;
      /* A node that is its own successor gives its flags to every later
         argument.  */
      if (iter->head->next != iter->head)
        {
          iter->head = iter->head->next;
          iter->argnum++;
        }
      return result;
    }
  iter->argnum++;
  return null_context;
}

// Resolves the pass-through slots of MODIFIER: each takes the format status of OUTER and loses its
// pass mark, while the other slots stay as they are. The loop covers slots 1 to 3, the highest
// that xvoxlate_record_flag assigns; a table with a fourth format type would need a larger bound.
flag_context
inherited_context (flag_context outer, flag_context modifier)
{
  flag_context result = modifier;
  for (int slot = 1; slot <= 3; slot++)
    if (flag_context_pass (modifier, slot))
      result = flag_context_with (result, slot, flag_context_format (outer, slot), false);
  return result;
}
