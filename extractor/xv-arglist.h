/* The argument-list parser.  When a scanner meets a call of a keyword it
   does not yet know which of the keyword's call shapes the call follows;
   the parser keeps one candidate per shape, takes the literals the scanner
   finds at each argument position, and when the call is closed chooses the
   candidate the call completed and files its message.

   Every scanner that reads nested constructs recursively (argument lists,
   brackets, braces, command substitutions, quoted forms, interpolations)
   brackets each level with arglist_nesting_enter and arglist_nesting_leave
   (or an arglist_nesting_scope), which refuse nesting deeper than
   ARGLIST_MAX_NESTING_DEPTH with a diagnostic, so that no input can
   exhaust the stack.  The driver runs scanners on a stack that holds that
   many levels of a frame of a few hundred bytes: recursive functions keep
   their large buffers off the stack.  */
#ifndef VOX_EXTRACTOR_XV_ARGLIST_H
#define VOX_EXTRACTOR_XV_ARGLIST_H

#include "catalog/message.h"
#include "extractor/xv-comment.h"
#include "extractor/xv-keyword.h"

#include <cstddef>

/* One candidate shape of a call being read.  Awaited argument numbers
   become 0 once captured.  */
struct call_alternative
{
  int argnumc;                  /* context argument awaited, 0 = none/captured */
  int argnum1;                  /* msgid argument awaited */
  int argnum2;                  /* plural argument awaited */
  bool argnum1_glib_context;
  bool argnum2_glib_context;
  int argtotal;                 /* 0 = any */
  const string_list *xcomments; /* the shape's comments, shared with it */
  char *msgctxt;
  int msgctxt_escape;
  filepos msgctxt_pos;
  char *msgid;
  int msgid_escape;
  flag_context msgid_context;
  filepos msgid_pos;
  shared_string_list *msgid_comment;
  char *msgid_plural;
  int msgid_plural_escape;
  flag_context msgid_plural_context;
  filepos msgid_plural_pos;
};

struct arglist_parser
{
  message_list *mlp;
  const char *keyword;          /* borrowed from the callshape_set */
  size_t keyword_len;
  size_t nalternative;
  call_alternative alternative[];  /* NALTERNATIVE, contiguously */
};

/* A parser with one alternative per shape of SHAPES (none: no
   alternative; literals fed to it are released).  */
arglist_parser *arglist_parser_alloc (message_list *mlp, const callshape_set *shapes);
/* An independent copy of AP.  */
arglist_parser *arglist_parser_clone (const arglist_parser *ap);
/* Offers the literal STRING (ownership passes) found at argument ARGNUM
   (>= 1) at FILE_NAME:LINE_NUMBER, with the flags of its position, the
   comment reference of its token (or none) and its escape kind (0: the
   text is in the source encoding).  FILE_NAME must live until
   arglist_parser_done.  */
void arglist_parser_remember_literal (arglist_parser *ap, int argnum, char *string,
                                      flag_context context, const char *file_name,
                                      size_t line_number,
                                      shared_string_list *comment, int escape);
/* The same with escape kind 0.  */
void arglist_parser_remember (arglist_parser *ap, int argnum, char *string,
                              flag_context context, const char *file_name,
                              size_t line_number, shared_string_list *comment);
/* Argument ARGNUM holds something that can never be message text (an
   interpolated or formatted string): the alternatives that await it as
   context, msgid or plural can no longer be completed.  True when some
   alternative awaited it.  */
bool arglist_parser_refuse (arglist_parser *ap, int argnum);
/* True when no alternative can still take an argument after ARGNUM, nor
   still match or fail by the number of arguments (a total count not yet
   exceeded).  */
bool arglist_parser_decidedp (const arglist_parser *ap, int argnum);
/* The alternative that arglist_parser_done would choose if the call
   ended after ARGNUM arguments: its index (alternative i comes from shape
   i of the callshape_set), or -1 when the call completes none.  Sets
   *AMBIGUOUS (unless none) when the choice is ambiguous.  Changes
   nothing.  */
int arglist_parser_choose (const arglist_parser *ap, int argnum, bool *ambiguous);
/* The call ended after ARGNUM arguments: chooses an alternative, files
   its message and releases AP.  */
void arglist_parser_done (arglist_parser *ap, int argnum);

/* Deepest nesting of argument lists (and of the other bracketed
   constructs that scanners read recursively) that is accepted.  */
enum { ARGLIST_MAX_NESTING_DEPTH = 200000 };

/* Enters one more nesting level at FILE_NAME:LINE_NUMBER; beyond the
   limit the program ends with "FILE:LINE: too deeply nested: more than N
   levels" and status 1.  */
void arglist_nesting_enter (const char *file_name, size_t line_number);
void arglist_nesting_leave ();
/* The current depth (0 at file level).  */
int arglist_nesting_depth ();

/* One nesting level for the lifetime of the scope.  */
struct arglist_nesting_scope
{
  arglist_nesting_scope (const char *file_name, size_t line_number)
  {
    arglist_nesting_enter (file_name, line_number);
  }
  ~arglist_nesting_scope () { arglist_nesting_leave (); }
  arglist_nesting_scope (const arglist_nesting_scope &) = delete;
  arglist_nesting_scope &operator= (const arglist_nesting_scope &) = delete;
};

#endif
