/* The merge of voxupdate: reads def.po and ref.pot, brings them and the
   compendia to a common encoding and, domain by domain, finds for every
   reference message a definition (exact, else the most similar translated
   message), merges the pairs and appends the unused definitions as
   obsolete entries.  The search for definitions runs on a team of OpenMP
   threads, one independent search per reference message; everything else
   runs on the calling thread, in reference order.  */
#ifndef VOX_MERGE_DOMAIN_MATCH_H
#define VOX_MERGE_DOMAIN_MATCH_H

#include "catalog/message.h"
#include "catalog/read-catalog-abstract.h"
#include "merge/merge-settings.h"

/* What a merge run counted, summed over all domains.  */
struct merge_statistics
{
  long merged = 0;
  long fuzzied = 0;
  long missing = 0;
  long obsolete = 0;
  /* Wall time of the parallel searches, in seconds.  */
  double matching_seconds = 0.0;
};

/* Merges DEF_FILENAME into the messages of REF_FILENAME, both read in
   INPUT_SYNTAX.  Returns the result catalog; *DEFP receives def.po as read
   (and possibly re-encoded).  Prints the progress dots and statistics that
   SETTINGS ask for.  STATS, when not none, receives the counts.  */
msgdomain_list *merge (const char *def_filename, const char *ref_filename,
                       catalog_input_format_ty input_syntax, msgdomain_list **defp,
                       const merge_settings &settings, merge_statistics *stats = nullptr);

/* Tells the message-catalog runtime's thread probe whether the matching
   may run more than one thread; returns what it told.  merge calls it.  */
bool merge_set_threads_in_use ();

#endif
