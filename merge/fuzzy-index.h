/* The fuzzy message index: finds, for a msgid, the most similar translated
   message of a list without scoring every message.  Every run of four
   consecutive characters (a 4-gram) of every translated msgid maps to the
   sorted list of the positions of the messages that contain it; a query
   scores only the messages that share 4-grams with it, most shared first.
   Msgids of fewer than four characters are kept in buckets by byte length.

   An index is built by one thread; once built it is read-only and may be
   searched from several threads at once.  The message list must not change
   while the index lives.  */
#ifndef VOX_MERGE_FUZZY_INDEX_H
#define VOX_MERGE_FUZZY_INDEX_H

#include "catalog/message.h"
#include "catalog/po-charset.h"

#include <cstddef>
#include <cstdint>

/* Msgids of at most this many bytes go into the short-msgid buckets.  */
#define SHORT_MSGID_MAX_BYTES 28
/* A query of fewer than four characters may have at most this many bytes.  */
#define SHORT_QUERY_MAX_BYTES 12
/* The similarity a fuzzy candidate must exceed.  */
#define FUZZY_MATCH_THRESHOLD 0.6

struct message_fuzzy_index;

/* Builds the index of the translated messages of MLP (translation present,
   first form and msgid not empty), whose strings are in CANON_CHARSET (a
   canonical name from po_charset_canonicalize, or none for bytes): its
   characters make the 4-grams.  */
message_fuzzy_index *message_fuzzy_index_alloc (const message_list *mlp,
                                                const char *canon_charset);

/* The same index restricted to what searches for the N msgids QUERIES
   need: only the 4-grams of these msgids are kept (and the short-msgid
   buckets only when one of them is short), so that building it costs a
   scan of the list instead of a table of all its 4-grams.  Searching it
   for one of these msgids gives what the whole index gives; other msgids
   must not be searched in it.  A long list is scanned on at most THREADS
   threads of an OpenMP team.  */
message_fuzzy_index *message_fuzzy_index_alloc_for_queries (const message_list *mlp,
                                                            const char *canon_charset,
                                                            const char *const *queries,
                                                            size_t n, int threads);

/* The translated message most similar to (MSGCTXT, MSGID) whose score is
   strictly above LOWER_BOUND, or none.  Ties go to the candidate sharing
   more 4-grams, then to the earlier one in the list.  With HEURISTIC set,
   only the best max(10, sqrt(n)) candidates by shared 4-grams are scored.
   Reentrant: each thread keeps its own scratch space.  */
message *message_fuzzy_index_search (const message_fuzzy_index *findex,
                                     const char *msgctxt, const char *msgid,
                                     double lower_bound, bool heuristic);

/* Frees the index (not the message list).  */
void message_fuzzy_index_free (message_fuzzy_index *findex);

/* index_list: one block of 32-bit words: capacity, length, then LENGTH
   message positions in ascending order without duplicates.  */
typedef uint32_t *index_list;

/* A new list {1, 1, POSITION}.  */
index_list new_index (uint32_t position);
/* Appends POSITION unless it equals the last one; a full list grows to
   capacity 2n - n/64 first.  Returns the list when it moved, else none.  */
index_list addlast_index (index_list list, uint32_t position);
/* Inserts POSITION in order unless present; returns the list when it moved,
   else none.  */
index_list add_index (index_list list, uint32_t position);

#endif
