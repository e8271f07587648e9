/* The reader skeleton shared by the Lisp-family scanners: objects by
   their first byte, lists as calls, comments, strings, and the reading of
   a whole file.  */
#include "extractor/x-lisp-reader.h"

#include "extractor/xv-arglist.h"
#include "extractor/xv-comment.h"
#include "extractor/xv-message.h"
#include "support/c-ctype.h"
#include "support/xalloc.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

// The two buffers belong to the reader and are freed with it. `text` is reused for each token and
// string, so its content must be taken before the next object is read.
lisp_reader::lisp_reader ()
{
  init_token_buffer (&text);
  init_token_buffer (&attributes);
}

lisp_reader::~lisp_reader ()
{
  free_token_buffer (&text);
  free_token_buffer (&attributes);
}

namespace {

/* The comment rule: a newline between objects drops the comment lines
   once an object ended after them.  */
inline void
newline_between_objects (lisp_reader *r)
{
  if (r->last_non_comment_line > r->last_comment_line)
    savable_comment_reset ();
}

/* A ";" comment, the semicolon read: one savable comment line without
   the semicolons and blanks it starts with.  */
void
read_line_comment (lisp_reader *r)
{
  // Taken before the comment is read, since its closing newline is consumed here and never reaches
  // newline_between_objects.
  r->last_comment_line = (long long) r->in.line;
  r->comment.start ();
  bool ff_cr = r->dialect->comment_ends_at_ff_cr;
  int c;
  // Leaves the first byte that is no semicolon in C, and the loop below begins with that byte
  // instead of reading another.
  do
    c = r->in.getc ();
  while (c == ';');
  for (;; c = r->in.getc ())
    {
      if (c == '\n' || c == EOF || (ff_cr && (c == '\f' || c == '\r')))
        break;
      if (r->comment.at_start () && (c == ' ' || c == '\t'))
        continue;
      r->comment.add (c);
    }
  r->comment.line_end (0);
}

/* The text of the string just read, a new text for the framework.  A
   NUL byte in it is warned about once, when the text is first handed
   over (with --extract-all a string goes to the framework at once and
   then to the call it stands in).  */
char *
string_text (lisp_reader *r, sexp_object *obj)
{
  if (obj->nul_line != 0)
    {
      warn_string_cut_at_nul (r->logical_file_name, obj->nul_line);
      obj->nul_line = 0;
    }
  return token_buffer_string (&r->text);
}

/* A marked string that a call may take as an argument: filed through the
   call when its chosen shape takes it, else when the call ends.  */
struct marked_argument
{
  // Owns its copy of the text and one reference to the comment. Both must be given up exactly
  // once, through file_marked_argument or in read_list when the call took the string.
  int argnum;
  char *text;
  size_t line;
  shared_string_list *comment;
};

void
file_marked_argument (lisp_reader *r, marked_argument &m)
{
  filepos pos = { r->logical_file_name, m.line };
  remember_a_message (r->mlp, nullptr, m.text, null_context, &pos, nullptr, m.comment);
  drop_reference (m.comment);
}

/* Whether a shape of SHAPES takes argument ARGNUM.  A marked string at
   an argument that none takes is filed at once; one that a shape takes
   waits for the end of the call, which tells whether the call takes it.  */
bool
some_shape_takes (const callshape_set *shapes, int argnum)
{
  for (size_t i = 0; i < shapes->nshapes; i++)
    {
      const callshape &shape = shapes->shapes[i];
      if (argnum == shape.argnum1 || argnum == shape.argnum2 || argnum == shape.argnumc)
        return true;
    }
  return false;
}

/* The name by which a symbol (in `text`) is looked up as a keyword.  */
void
keyword_name (const lisp_reader *r, const char **start, size_t *length)
{
  // The name is a slice of `text`, not a copy, and is valid until the next token is read. With the
  // last-colon rule "i18n:_" gives from = 5 and length 1, the name "_". Without a colon the whole
  // symbol is used.
  const char *s = r->text.chars;
  size_t n = r->text.length;
  size_t from = 0;
  switch (r->dialect->keyword_lookup)
    {
    case keyword_whole_name:
      break;
    case keyword_after_package_marker:
      for (size_t i = n; i > 0; i--)
        if (r->attributes.chars[i - 1] == 1 /* package marker */)
          {
            from = i;
            break;
          }
      break;
    case keyword_after_last_colon:
      for (size_t i = n; i > 0; i--)
        if (s[i - 1] == ':')
          {
            from = i;
            break;
          }
      break;
    }
  *start = s + from;
  *length = n - from;
}

/* A list, "(" read.  */
void
read_list (lisp_reader *r, sexp_object *obj, flag_context outer, unsigned flags)
{
  arglist_nesting_scope nesting (r->logical_file_name, r->in.line);
  const lisp_dialect *d = r->dialect;
  // Position in the list: 0 is the name of the call and 1 its first argument.
  int argnum = 0;
  arglist_parser *parser = nullptr;
  const callshape_set *shapes = nullptr;
  flag_context_iterator context_iter = null_context_list_iterator;
  std::vector<marked_argument> marked;

  for (;;)
    {
      // The iterator moves once for each element after the name, whatever its kind, and so stays
      // in step with argnum.
      flag_context context =
        argnum == 0 ? null_context
                    : inherited_context (outer, flag_context_list_iterator_advance (&context_iter));
      sexp_object element;
      read_object (r, &element, context,
                   (argnum == 0 ? read_first_in_list : 0) | (flags & read_in_backquote));

      // Where the dialect has separate closers, a stray "]" does not end the list but counts as an
      // element. End of file ends the list as a ")" would, and the enclosing level then meets it
      // on its own next read.
      if (element.kind == object_close_paren
          || (element.kind == object_close_bracket && d->one_close_kind)
          || element.kind == object_end_of_file)
        break;

      if (argnum == 0)
        {
          if (element.kind == object_symbol)
            {
              const char *name;
              size_t length;
              // Must happen before the next element overwrites `text`. Keywords are looked up by
              // the dialect's part of the symbol, while the flag table is asked for the whole
              // symbol.
              keyword_name (r, &name, &length);
              shapes = keyword_callshapes (d->keywords, name, length);
              if (shapes != nullptr)
                parser = arglist_parser_alloc (r->mlp, shapes);
              if (r->flag_table != nullptr)
                context_iter = flag_context_list_iterator (
                  flag_context_list_table_lookup (r->flag_table, r->text.chars,
                                                  r->text.length));
            }
          else
            discard_object (r, &element);
        }
      else if (element.kind == object_string && parser != nullptr
               && !(element.marked && !some_shape_takes (shapes, argnum)))
        {
          char *text = string_text (r, &element);
          // The parser is given `text`, so the waiting entry needs its own copy. The reference
          // keeps the comment alive, since savable_comment may be reset before the list ends.
          if (element.marked)
            marked.push_back (marked_argument { argnum, xstrdup (text), element.line,
                                                add_reference (savable_comment) });
          arglist_parser_remember (parser, argnum, text, context, r->logical_file_name,
                                   element.line, savable_comment);
        }
      else
        discard_object (r, &element);
      /* Past INT_MAX elements (a list of gigabytes) every further element
         counts as the last one.  */
      if (argnum < INT_MAX)
        argnum++;
    }

  if (parser != nullptr)
    {
      /* The call's arguments: the elements after the name.  */
      int nargs = argnum - 1;
      const callshape *shape = nullptr;
      if (!marked.empty ())
        {
          // The choice is asked for before arglist_parser_done ends the parser's work. A negative
          // result means that no shape fits, and then all waiting strings are filed separately.
          int choice = arglist_parser_choose (parser, nargs, nullptr);
          if (choice >= 0)
            shape = &shapes->shapes[choice];
        }
      arglist_parser_done (parser, nargs);
      for (marked_argument &m : marked)
        {
          // Suppose one shape takes argument 1 and another takes 1 and 2. A marked string at 2
          // waits. If the first shape is chosen, the string is filed here by itself. If the second
          // is chosen, the call has already delivered it and the copy is dropped.
          bool taken = shape != nullptr
                       && (m.argnum == shape->argnum1 || m.argnum == shape->argnum2
                           || m.argnum == shape->argnumc);
          if (taken)
            {
              free (m.text);
              drop_reference (m.comment);
            }
          else
            file_marked_argument (r, m);
        }
    }
  // The list as a whole is never a string to the call around it, even when it consists of one
  // string.
  obj->kind = object_other;
}

} // namespace

void
remember_string_at_once (lisp_reader *r, sexp_object *obj)
{
  filepos pos = { r->logical_file_name, obj->line };
  remember_a_message (r->mlp, nullptr, string_text (r, obj), null_context, &pos, nullptr,
                      savable_comment);
}

void
discard_object (lisp_reader *r, sexp_object *obj)
{
  // An unmarked string outside a keyword call leaves no message here. A marked one must not be
  // lost, whatever place it stands in.
  if (obj->kind == object_string && obj->marked)
    remember_string_at_once (r, obj);
}

void
skip_object (lisp_reader *r, unsigned flags)
{
  arglist_nesting_scope nesting (r->logical_file_name, r->in.line);
  sexp_object obj;
  // The object behind a prefix is not the head of a list, so that flag is cleared. It is still
  // read in full, and keyword calls nested in it are extracted.
  read_object (r, &obj, null_context, flags & ~read_first_in_list);
  discard_object (r, &obj);
}

void
skip_bracketed_object (lisp_reader *r, unsigned flags)
{
  // Opens no nesting scope of its own, because the list or vector read here opens one.
  sexp_object obj;
  read_object (r, &obj, null_context, flags & ~read_first_in_list);
  discard_object (r, &obj);
}

void
skip_vector (lisp_reader *r, unsigned flags)
{
  arglist_nesting_scope nesting (r->logical_file_name, r->in.line);
  bool one_close_kind = r->dialect->one_close_kind;
  for (;;)
    {
      sexp_object obj;
      read_object (r, &obj, null_context, flags & ~read_first_in_list);
      // End of file also ends the vector, or this loop would never finish. A ")" closes it only in
      // dialects with one kind of closer.
      if (obj.kind == object_close_bracket || obj.kind == object_end_of_file
          || (obj.kind == object_close_paren && one_close_kind))
        return;
      discard_object (r, &obj);
    }
}

void
read_string_body (lisp_reader *r, sexp_object *obj)
{
  obj->kind = object_string;
  // The line of the opening quote, which becomes the position of the message even when the string
  // spans several lines.
  obj->line = r->in.line;
  obj->nul_line = 0;
  obj->marked = false;
  token_buffer_reset (&r->text);
  int (*escape) (lisp_reader *, int) = r->dialect->string_escape;
  for (;;)
    {
      int c = r->in.getc ();
      // A string cut off by the end of the file keeps the text read so far.
      if (c == EOF || c == '"')
        break;
      if (c == '\\')
        {
          c = r->in.getc ();
          if (c == EOF)
            break;
          c = escape (r, c);
          if (c == EOF)
            break;
          if (c == escape_nothing)
            continue;
        }
      // Remembers the line of the first NUL only, whether it was written raw or came from an
      // escape.
      if (c == '\0' && obj->nul_line == 0)
        obj->nul_line = r->in.line;
      token_buffer_append (&r->text, c);
    }
}

bool
read_block_comment (lisp_reader *r)
{
  r->comment.start ();
  // Counts the inner comments still open. In "#| a #| b |# c |#" it rises to 1, falls back to 0 at
  // the first "|#", and the second one ends the comment.
  int depth = 0;
  int c = r->in.getc ();
  for (;;)
    {
      if (c == EOF)
        return false;
      if (c == '|' || c == '#')
        {
          int c2 = r->in.getc ();
          if (c == '|' && c2 == '#')
            {
              if (depth == 0)
                break;
              depth--;
            }
          else if (c == '#' && c2 == '|')
            depth++;
          else
            {
              /* C2 starts the next pair.  */
              r->comment.add (c);
              // C2 is looked at again instead of being added: in "||#" the second bar belongs to
              // the closing pair. It may also be a newline, which has to end the comment line.
              c = c2;
              continue;
            }
          r->comment.add (c);
          r->comment.add (c2);
        }
      else if (c == '\n')
        {
          r->comment.line_end (0);
          r->comment.start ();
        }
      else if (!(r->comment.at_start () && (c == ' ' || c == '\t')))
        r->comment.add (c);
      c = r->in.getc ();
    }
  r->comment.line_end (0);
  // The line where the comment ends, so that a long comment still counts as directly before an
  // object that follows it.
  r->last_comment_line = (long long) r->in.line;
  return true;
}

// Works like read_block_comment but without nesting: the first "!#" ends it. A false result means
// that the file ended inside the comment.
bool
read_bang_comment (lisp_reader *r)
{
  r->comment.start ();
  int c = r->in.getc ();
  for (;;)
    {
      if (c == EOF)
        return false;
      if (c == '!')
        {
          int c2 = r->in.getc ();
          if (c2 == '#')
            break;
          r->comment.add (c);
          c = c2;
          continue;
        }
      if (c == '\n')
        {
          r->comment.line_end (0);
          r->comment.start ();
        }
      else if (!(r->comment.at_start () && (c == ' ' || c == '\t')))
        r->comment.add (c);
      c = r->in.getc ();
    }
  r->comment.line_end (0);
  r->last_comment_line = (long long) r->in.line;
  return true;
}

void
read_object (lisp_reader *r, sexp_object *obj, flag_context outer, unsigned flags)
{
  const lisp_dialect *d = r->dialect;
  // Blanks and comments go round again with `continue`. A case that produced an object breaks out
  // of the switch to the line bookkeeping below, and a direct return bypasses it.
  for (;;)
    {
      obj->nul_line = 0;
      obj->marked = false;
      int c = r->in.getc ();
      if (c == EOF)
        {
          obj->kind = object_end_of_file;
          return;
        }

      // EOF was handled above, so C is a byte value and a valid index.
      switch (d->actions[c])
        {
        case act_skip:
          continue;
        case act_newline:
          newline_between_objects (r);
          continue;
        case act_line_comment:
          read_line_comment (r);
          continue;
        case act_illegal:
          obj->kind = object_other;
          return;

        case act_token:
          d->read_token_object (r, obj, c);
          break;

        case act_string:
          read_string_body (r, obj);
          if (*d->extract_all)
            remember_string_at_once (r, obj);
          break;

        case act_backquote:
          if (d->backquote_scoped)
            {
              // At the head of a list the backquote is read as a token of its own. Elsewhere it
              // quotes the next object and allows commas inside it.
              if (flags & read_first_in_list)
                {
                  d->read_token_object (r, obj, c);
                  break;
                }
              skip_object (r, flags | read_in_backquote);
              obj->kind = object_other;
              break;
            }
          /* FALLTHROUGH */
        case act_quote:
          skip_object (r, flags);
          obj->kind = object_other;
          break;

        case act_comma:
          if (d->backquote_scoped && !(flags & read_in_backquote))
            {
              d->read_token_object (r, obj, c);
              break;
            }
          {
            int c2 = r->in.getc ();
            // strchr would also find the terminating NUL of the follower string, so a NUL byte is
            // ruled out first. With "@" as the followers, ",@x" loses both marks, while the "x" of
            // ",x" is put back.
            if (c2 == EOF || c2 == '\0' || strchr (d->comma_followers, c2) == nullptr)
              r->in.ungetc (c2);
          }
          // A comma leaves the backquote scope for the object after it, so a second comma inside
          // that object needs a new backquote.
          skip_object (r, d->backquote_scoped ? flags & ~read_in_backquote : flags);
          obj->kind = object_other;
          break;

        case act_open_paren:
          read_list (r, obj, outer, flags);
          break;
        case act_close_paren:
          obj->kind = object_close_paren;
          break;
        case act_close_bracket:
          obj->kind = object_close_bracket;
          break;
        case act_open_vector:
          skip_vector (r, flags);
          obj->kind = object_other;
          break;

        case act_char_literal:
          // The byte is taken raw, so a literal parenthesis or quote does not open a list or
          // string. After a backslash the escape is read just to consume it.
          c = r->in.getc ();
          if (c == '\\')
            d->char_escape (r, r->in.getc ());
          obj->kind = object_other;
          break;

        case act_hash:
          // The dialect gets the address of `flags`, and what it changes there holds for the rest
          // of this call, including another turn of the loop.
          switch (d->read_dispatch (r, obj, outer, &flags))
            {
            case dispatch_go_on:
              continue;
            case dispatch_unmarked_object:
              return;
            case dispatch_object:
              break;
            }
          break;
        }

      // Records where the object ended, not where it began. newline_between_objects compares this
      // line with that of the last comment.
      if (obj->kind != object_end_of_file)
        r->last_non_comment_line = (long long) r->in.line;
      return;
    }
}

void
extract_lisp_family (const lisp_dialect *d, FILE *fp, const char *real_filename,
                     const char *logical_filename, flag_context_list_table_ty *flag_table,
                     msgdomain_list *mdlp)
{
  lisp_reader r;
  r.dialect = d;
  r.in.start (fp, real_filename);
  char *file_name = xstrdup (logical_filename);
  r.logical_file_name = file_name;
  // Messages go to the first domain of the list.
  r.mlp = mdlp->item[0]->messages;
  r.flag_table = flag_table;
  /* Comments of an earlier file belong to no string of this one.  */
  savable_comment_reset ();

  for (;;)
    {
      sexp_object obj;
      read_object (&r, &obj, null_context, 0);
      if (obj.kind == object_end_of_file)
        break;
      // At top level an unmatched closer also arrives here. It is no string, so it is passed over
      // and reading goes on.
      discard_object (&r, &obj);
    }

  // Comments at the end of the file must not stay behind for whatever is extracted next.
  savable_comment_reset ();
  free (file_name);
}

void
add_prefixed_keyword_spec (hash_table *table, bool *default_keywords, const char *spec,
                           bool upcase)
{
  if (spec == nullptr)
    {
      *default_keywords = false;
      return;
    }
  // The table is created with the first spec, so an option can add keywords before any file is
  // read.
  if (table->impl == nullptr)
    hash_init (table, 100);
  const char *end;
  callshape shape;
  split_keywordspec (spec, &end, &shape);
  const char *name = spec;
  // The search stops at `end`, so the colon before the argument numbers is not mistaken for a
  // package prefix. From "pkg::name" both colons are skipped and "name" remains.
  const char *colon = static_cast<const char *> (memchr (name, ':', end - name));
  if (colon != nullptr)
    {
      name = colon + 1;
      if (name < end && *name == ':')
        name++;
    }
  // An empty name, or one with a further colon, is not entered: "a:b:c" leaves "b:c" and is
  // ignored.
  if (name < end && memchr (name, ':', end - name) == nullptr)
    {
      std::string key (name, end);
      if (upcase)
        for (char &ch : key)
          ch = c_toupper (ch);
      insert_keyword_callshape (table, key.data (), key.size (), &shape);
    }
  // Released on both paths, whether or not the keyword was entered.
  string_list_destroy (&shape.xcomments);
}
