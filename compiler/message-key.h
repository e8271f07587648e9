/* The key under which the run-time catalogs (binary catalogs, Java
   resource bundles, C# satellite assemblies) look a message up: its
   context, the byte 0x04 and its msgid, or the msgid alone when it has
   no context.  One builder for every writer, so that they agree with the
   lookups of the run-time libraries.  */
#ifndef VOX_COMPILER_MESSAGE_KEY_H
#define VOX_COMPILER_MESSAGE_KEY_H

#include "catalog/message.h"

#include <string>

/* The separator between context and msgid in a key.  */
constexpr char message_key_separator = '\004';

std::string message_lookup_key (const message *mp);
/* The same into OUT, whose room is reused (for writers that build the
   keys of a whole catalog one after the other).  */
void message_lookup_key (const message *mp, std::string &out);

#endif
