/* Plural expressions: the "plural=" formula of a catalog header's
   Plural-Forms field, parsed into a tree and evaluated for a count.  The
   message-catalog runtime and the catalog library share this module; the
   Java and C# writers translate the tree through one table indexed by
   expression_operator, whose numbering is therefore fixed.  */
#ifndef VOX_INTL_PLURAL_EXP_H
#define VOX_INTL_PLURAL_EXP_H

enum expression_operator
{
  plural_var = 0,          /* the count n */
  plural_num = 1,          /* a decimal constant */
  plural_not = 2,          /* ! */
  plural_mult = 3,         /* * */
  plural_divide = 4,       /* / */
  plural_module = 5,       /* % */
  plural_plus = 6,         /* + */
  plural_minus = 7,        /* - */
  plural_less_than = 8,    /* < */
  plural_greater_than = 9, /* > */
  plural_less_or_equal = 10,    /* <= */
  plural_greater_or_equal = 11, /* >= */
  plural_equal = 12,       /* == */
  plural_not_equal = 13,   /* != */
  plural_land = 14,        /* && */
  plural_lor = 15,         /* || */
  plural_qmop = 16         /* ?: */
};
enum { plural_operator_count = 17 };

/* The C spelling of each operator ("n" and "" for the leaves, "?:" for
   the conditional) and its number of operands, indexed by operator.  */
extern const char *const plural_operator_text[plural_operator_count];
extern const int plural_operator_nargs[plural_operator_count];

struct expression
{
  int nargs;                    /* 0 to 3 */
  expression_operator operation;
  union
  {
    unsigned long num;          /* plural_num */
    expression *args[3];        /* operands, left to right */
  } val;
};

/* n != 1: the formula of a header without a (valid) Plural-Forms field.  */
extern const expression germanic_plural;

/* Deepest tree the parser builds; deeper formulas are refused, so that
   evaluating and freeing a tree never recurses without bound.  */
enum { plural_max_depth = 100 };

/* Parses TEXT, a formula in C syntax over n (optionally followed by a
   ';'), with C precedence; none on a syntax error, a constant that does
   not fit, or nesting beyond plural_max_depth.  */
expression *parse_plural_expression (const char *text);
/* Frees a tree from parse_plural_expression; none and germanic_plural are
   left alone.  */
void free_plural_expression (const expression *e);

/* Reads the "nplurals=" count and the "plural=" formula from the
   Plural-Forms field of HEADER_MSGSTR (the header's translation, or none).
   When there is no such field, or it is invalid, *PLURALP is
   &germanic_plural and *NPLURALSP is 2.  Otherwise *PLURALP is a new tree
   the caller may free with free_plural_expression.  */
void extract_plural_expression (const char *header_msgstr, const expression **pluralp,
                                unsigned long *npluralsp);

/* The value of E for the count N; false (and *RESULT untouched) when the
   evaluation divides by zero.  */
bool plural_eval_checked (const expression *e, unsigned long n, unsigned long *result);
/* As plural_eval_checked, but a division by zero gives 0.  */
unsigned long plural_eval (const expression *e, unsigned long n);

#endif
