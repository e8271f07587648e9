/* The settings of a merge run: what the voxupdate command line chose for
   the domain matching and the message merge.  */
#ifndef VOX_MERGE_MERGE_SETTINGS_H
#define VOX_MERGE_MERGE_SETTINGS_H

#include "catalog/message.h"
#include "catalog/str-list.h"

struct merge_settings
{
  /* Apply the reference's first domain to every domain of def.po.  */
  bool multi_domain_mode = false;
  /* Search similar messages when there is no exact match.  */
  bool use_fuzzy_matching = true;
  /* Keep the previous msgids of fuzzily matched translated messages.  */
  bool keep_previous = false;
  /* The Language value of the result's header, or none.  */
  const char *catalogname = nullptr;
  /* 0: progress dots and " done."; 1: statistics; 2 and up: also a
     diagnostic per unmatched or fuzzily matched message.  */
  int verbosity_level = 0;
  /* No progress dots.  */
  bool suppress_progress = false;
  /* One message list per domain of every compendium, in command-line
     order, and at the same index the compendium's file name; both none
     until the first compendium.  */
  message_list_list *compendiums = nullptr;
  string_list *compendium_sources = nullptr;
};

#endif
