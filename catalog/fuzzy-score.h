/* The similarity score of fuzzy matching: how close a candidate message is
   to a wanted (context, msgid), from 0 (nothing in common) to 1 (equal).

   The score of two strings of byte lengths l1 and l2 is 2·LCS / (l1 + l2),
   LCS being the length of their longest common subsequence of bytes.  It
   never exceeds 2·min(l1, l2) / (l1 + l2); the fuzzy index relies on that
   bound to search short msgids only in a window of byte lengths and to skip
   candidates whose length alone rules them out.  A candidate in another
   context scores FUZZY_CONTEXT_MISMATCH_FACTOR times less, so that it stays
   a good match but loses to an equally close one in the same context.

   Everything here is reentrant: worker threads score at the same time.  */
#ifndef VOX_CATALOG_FUZZY_SCORE_H
#define VOX_CATALOG_FUZZY_SCORE_H

#include "catalog/message.h"

#include <cstddef>

/* The factor applied to the score of a candidate whose context differs from
   the wanted one (none and a context differ; two contexts differ unless
   their bytes are equal).  */
#define FUZZY_CONTEXT_MISMATCH_FACTOR 0.99

/* The score of the byte strings S1 (L1 bytes) and S2 (L2 bytes), times
   FACTOR (0 < FACTOR <= 1).  When the result would not exceed LOWER_BOUND
   the computation may stop early and return any value not above
   LOWER_BOUND (0 or an upper estimate); above it, the exact value.  Two
   empty strings score FACTOR.  */
double fuzzy_string_similarity (const char *s1, size_t l1,
                                const char *s2, size_t l2,
                                double factor, double lower_bound);

/* The score of message MP against the context MSGCTXT (none: no context)
   and MSGID, with the early exit of fuzzy_string_similarity.  */
double fuzzy_search_goal_function (const message *mp, const char *msgctxt,
                                   const char *msgid, double lower_bound);

/* A wanted (context, msgid) prepared for scoring many candidates: the
   same scores as fuzzy_search_goal_function, computed faster.  A prepared
   query keeps scratch space, so each thread needs its own; it refers to
   MSGCTXT and MSGID, which must outlive it.  */
struct fuzzy_query;
fuzzy_query *fuzzy_query_alloc (const char *msgctxt, const char *msgid);
/* The score of a message of context MSGCTXT and msgid MSGID (of
   MSGID_LENGTH bytes).  */
double fuzzy_query_score (fuzzy_query *q, const char *msgctxt, const char *msgid,
                          size_t msgid_length, double lower_bound);
void fuzzy_query_free (fuzzy_query *q);

/* The upper bound of the score of two strings of byte lengths L1 and L2:
   2·min(L1, L2) / (L1 + L2), 1 for two empty strings.  */
double fuzzy_similarity_length_bound (size_t l1, size_t l2);

#endif
