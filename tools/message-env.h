/* The environment that describes one message to a program started for
   it: variables PREFIX MSGCTXT, MSGID, MSGID_PLURAL, LOCATION,
   PREV_MSGCTXT, PREV_MSGID, PREV_MSGID_PLURAL and PLURAL_FORM, where
   PREFIX names the tool (for instance "VOXEACH_").  */
#ifndef VOX_TOOLS_MESSAGE_ENV_H
#define VOX_TOOLS_MESSAGE_ENV_H

#include "catalog/message.h"

#include <cstddef>

/* Sets the variables of MP's ids and position, and removes those of the
   ids it lacks.  */
void message_env_export (const char *prefix, const message *mp);

/* Sets PREFIX PLURAL_FORM to INDEX when MP has a plural msgid, else
   removes it.  */
void message_env_export_plural_form (const char *prefix, const message *mp,
                                     size_t index);

#endif
