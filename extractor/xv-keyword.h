/* Keyword specifications and flag contexts.  A keyword specification
   (the -k argument) says which arguments of a call hold the msgid, the
   plural msgid and the context, how many arguments the call has and which
   extracted comments go with it; one keyword may have several call shapes.
   Flag tables say, for a keyword and an argument position, whether a
   string there is a format string, or whether the format property of the
   surrounding call passes through to it.  */
#ifndef VOX_EXTRACTOR_XV_KEYWORD_H
#define VOX_EXTRACTOR_XV_KEYWORD_H

#include "catalog/message.h"
#include "catalog/str-list.h"
#include "support/hash.h"

#include <cstddef>
#include <cstdint>

/* One shape of a keyword call.  */
struct callshape
{
  int argnum1;                  /* msgid argument, >= 1 */
  int argnum2;                  /* plural argument, 0 = none */
  int argnumc;                  /* context argument, 0 = none */
  bool argnum1_glib_context;    /* the msgid argument holds "CONTEXT|MSGID" */
  bool argnum2_glib_context;    /* the same for the plural argument */
  int argtotal;                 /* total number of arguments, 0 = any */
  string_list xcomments;        /* extracted comments, in spec order */
};

/* The value stored for a keyword in a keyword table.  */
struct callshape_set
{
  const char *keyword;          /* the table's own copy of the key */
  size_t keyword_len;
  size_t nshapes;
  callshape shapes[];           /* NSHAPES, contiguously after the header */
};

/* Parses SPEC: a name, optionally followed by ":" and comma-separated
   arguments.  *ENDP is set to the end of the name within SPEC (SPEC is not
   changed); invalid argument parts make the whole SPEC the name, with the
   msgid in argument 1.  */
void split_keywordspec (const char *spec, const char **endp, callshape *shapep);

/* Adds a copy of SHAPE to the callshape_set of KEYWORD in TABLE (which
   must be initialised); a shape with the same numbers and flags only gets
   its comments replaced.  */
void insert_keyword_callshape (hash_table *table, const char *keyword,
                               size_t keyword_len, const callshape *shape);

/* The keyword hook of a scanner in its usual form, for a SPEC that is not
   none: initialises TABLE on first use, parses SPEC and inserts its shape,
   unless the name part contains ":" (then SPEC is dropped silently).  */
void add_keyword_spec (hash_table *table, const char *spec);

/* The call shapes of a keyword, or none.  */
const callshape_set *keyword_callshapes (const hash_table *table, const char *keyword,
                                         size_t keyword_len);

/* Format flags of one argument: three slots, one per format-string parser
   slot of the file's extractor.  Slot n (1..3) keeps its format value
   (a format_status) in bits 31-29, 27-25 or 23-21 and its pass-through bit
   in bit 28, 24 or 20; bits 19-0 are 0.  */
struct flag_context
{
  uint32_t word;
};

inline format_status
flag_context_format (flag_context fc, int slot)
{
  return (format_status) ((fc.word >> (32 - 4 * slot + 1)) & 7);
}
inline bool
flag_context_pass (flag_context fc, int slot)
{
  return (fc.word >> (32 - 4 * slot)) & 1;
}
/* FC with slot SLOT set to VALUE and PASS.  */
inline flag_context
flag_context_with (flag_context fc, int slot, format_status value, bool pass)
{
  uint32_t mask = (uint32_t) 0xf << (32 - 4 * slot);
  uint32_t bits = (((uint32_t) value << 1) | (pass ? 1u : 0u)) << (32 - 4 * slot);
  return flag_context { (fc.word & ~mask) | bits };
}

inline constexpr flag_context null_context = { 0 };
/* Slots 1 and 2 pass through; slot 3 does not.  */
inline constexpr flag_context passthrough_context = { 0x11000000 };

/* The flags of one keyword, by ascending argument number.  */
struct flag_context_list
{
  int argnum;
  flag_context flags;
  flag_context_list *next;
};

/* Walks a keyword's flags argument by argument; handled by value.  */
struct flag_context_iterator
{
  int argnum;                       /* the next argument's number */
  const flag_context_list *head;    /* the current node, or none */
};

extern const flag_context_iterator null_context_list_iterator;
/* Gives passthrough_context for every argument.  */
extern const flag_context_iterator passthrough_context_list_iterator;

/* The 22 flag tables (empty until first use).  */
extern hash_table flag_table_c;
extern hash_table flag_table_cxx_qt;
extern hash_table flag_table_cxx_kde;
extern hash_table flag_table_cxx_boost;
extern hash_table flag_table_objc;
extern hash_table flag_table_korv_internal;
extern hash_table flag_table_sh;
extern hash_table flag_table_python;
extern hash_table flag_table_lisp;
extern hash_table flag_table_quillisp;
extern hash_table flag_table_librep;
extern hash_table flag_table_scheme;
extern hash_table flag_table_java;
extern hash_table flag_table_csharp;
extern hash_table flag_table_awk;
extern hash_table flag_table_ycp;
extern hash_table flag_table_tcl;
extern hash_table flag_table_perl;
extern hash_table flag_table_php;
extern hash_table flag_table_lua;
extern hash_table flag_table_javascript;
extern hash_table flag_table_vala;

/* Records "WORD:ARG:[pass-]FLAG" (--flag and the default flag tables);
   a syntax error is fatal.  */
void xvoxlate_record_flag (const char *optionstring);

/* Records slot SLOT (1..3) of argument ARGNUM of the keyword
   [NAME_START, NAME_END) in TABLE.  */
void flag_context_list_table_insert (hash_table *table, int slot,
                                     const char *name_start, const char *name_end,
                                     int argnum, format_status value, bool pass);

/* The keyword's flags, or none (also for a table never inserted into).  */
flag_context_list *flag_context_list_table_lookup (const hash_table *table,
                                                   const void *key, size_t keylen);

flag_context_iterator flag_context_list_iterator (const flag_context_list *list);
/* The flags of the argument the iterator is at; moves to the next.  */
flag_context flag_context_list_iterator_advance (flag_context_iterator *iter);

/* MODIFIER, with every pass-through slot taking OUTER's value.  */
flag_context inherited_context (flag_context outer, flag_context modifier);

#endif
