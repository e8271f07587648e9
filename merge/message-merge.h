/* One message of voxupdate's result, built from the definition found for a
   reference message (in def.po or a compendium) and the reference message
   itself.  The reference gives the identity (context, msgid, plural msgid),
   the extracted comments, source positions, format flags, range and wrap
   setting; the definition gives the translation, translator comments,
   position and fuzzy state.  A header's translation is merged field by
   field.  */
#ifndef VOX_MERGE_MESSAGE_MERGE_H
#define VOX_MERGE_MESSAGE_MERGE_H

#include "catalog/check.h"
#include "catalog/message.h"
#include "merge/merge-settings.h"

/* The merged message; DEF and REF stay as they are (the result shares
   DEF's translation and REF's plural msgid).  The message is fuzzy when
   DEF is, when FORCE_FUZZY is set, or when the two disagree in their
   plural msgids, format strings or ranges.  Its mark is 1 when REF has a
   plural msgid and DEF none, 2 for the converse, else 0.  DISTRIBUTION
   serves the format checks.  */
message *message_merge (const message *def, const message *ref, bool force_fuzzy,
                        const plural_distribution *distribution,
                        const merge_settings &settings);

/* The merged header translation: DEF_HEADER's fields in a fixed order
   with their names spelled as usual, the creation date and bug address
   taken from REF_HEADER (or none), a Language field set to CATALOGNAME (or
   none) or derived from the Language-Team field; the other lines
   follow.  A new string.  */
char *merge_header_translation (const char *def_header, const char *ref_header,
                                const char *catalogname);

/* The error logger of the format checks: prints nothing.  */
void silent_error_logger (void *data, const char *format, ...);

#endif
