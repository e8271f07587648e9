/* The run-time lookup key of a message.  */
#include "compiler/message-key.h"

std::string
message_lookup_key (const message *mp)
{
  if (mp->msgctxt == nullptr)
    return mp->msgid;
  std::string key (mp->msgctxt);
  key += message_key_separator;
  key += mp->msgid;
  return key;
}
