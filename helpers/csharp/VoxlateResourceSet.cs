/* The library BRENX.Voxlate: the base class of the satellite assemblies
   that voxcompile --csharp writes.  A generated class fills Table in its
   ReadResources override (keys: the msgid, or the context, U+0004 and the
   msgid; values: a string, or an array of plural forms) and, for plural
   messages, overrides PluralEval with the catalog's plural formula.  */
using System;
using System.Collections;
using System.Resources;

namespace BRENX.Voxlate {

  public class VoxlateResourceSet : ResourceSet {

    public VoxlateResourceSet ()
      : base () {
    }

    /* Fills Table on first use; the generated classes override it.  */
    protected override void ReadResources () {
      if (Table == null)
        Table = new Hashtable ();
    }

    /* The index of the plural form for the count n: by default the
       Germanic rule, as for a catalog without a plural formula.  */
    protected virtual long PluralEval (long n) {
      return n == 1 ? 0 : 1;
    }

    /* The value stored under the key, or null.  */
    public object LookupValue (string key) {
      ReadResources ();
      return Table[key];
    }

    /* The translation of msgid, or null when there is none; the first
       form of a plural message.  */
    public override string GetString (string msgid) {
      object value = LookupValue (msgid);
      if (value is string[])
        return ((string[]) value)[0];
      return value as string;
    }

    public override string GetString (string msgid, bool ignoreCase) {
      return GetString (msgid);
    }

    /* The translation of msgid in the context msgctxt, or null.  */
    public virtual string GetParticularString (string msgctxt, string msgid) {
      return GetString (msgctxt + "\u0004" + msgid);
    }

    /* The plural form of msgid for n, or null when there is none.  */
    public virtual string GetPluralString (string msgid, string msgidPlural, long n) {
      object value = LookupValue (msgid);
      string[] forms = value as string[];
      if (forms == null)
        return value as string;
      long index = PluralEval (n);
      if (index < 0 || index >= forms.Length)
        index = 0;
      return forms[index];
    }

    public virtual string GetParticularPluralString (string msgctxt, string msgid,
                                                     string msgidPlural, long n) {
      return GetPluralString (msgctxt + "\u0004" + msgid, msgidPlural, n);
    }

    /* The keys of all messages.  */
    public virtual ICollection Keys {
      get {
        ReadResources ();
        return Table.Keys;
      }
    }
  }
}
