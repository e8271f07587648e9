/* The run-time lookup key of a message.  */
#include "compiler/message-key.h"

// Builds the key in a caller's string, cleared first so that nothing of the previous key remains;
// this overload wraps that.
std::string
message_lookup_key (const message *mp)
{
  std::string key;
  message_lookup_key (mp, key);
  return key;
}

void
message_lookup_key (const message *mp, std::string &out)
{
  out.clear ();
  if (mp->msgctxt != nullptr)
    {
      out += mp->msgctxt;
      out += message_key_separator;
    }
  out += mp->msgid;
}
