/* voxcompile.net: writes a .NET .resources file for voxcompile
   --csharp-resources.  The one argument is the output file ("-": standard
   output); standard input holds msgid and translation pairs, each string
   in UTF-8 followed by a NUL byte.  The file is laid out in memory and
   written only once all input was read.  Exit status 0: written; 1:
   failure (nothing written).

   The file is laid out here rather than by the platform's ResourceWriter,
   which refuses names that differ only in case ("priority" and
   "Priority"), while the format and its readers look names up with case.
   The layout is the platform writer's, byte for byte: the resource
   manager header, the reader header, the name hashes and name positions,
   the name section (UTF-16 names, each with its value's offset) and the
   data section (the string values, type code 1 each).  */
using System;
using System.Collections.Generic;
using System.IO;
using System.Resources;
using System.Text;

internal static class WriteResource {

  private const int MagicNumber = unchecked ((int) 0xBEEFCACE);
  private const int ManagerHeaderVersion = 1;
  private const int ReaderVersion = 2;
  private const int TypeCodeString = 1;

  private static List<KeyValuePair<string, string>> ReadPairs (Stream input) {
    MemoryStream data = new MemoryStream ();
    input.CopyTo (data);
    byte[] bytes = data.ToArray ();
    UTF8Encoding utf8 = new UTF8Encoding (false, true);
    List<string> strings = new List<string> ();
    int start = 0;
    for (int i = 0; i < bytes.Length; i++)
      if (bytes[i] == 0) {
        strings.Add (utf8.GetString (bytes, start, i - start));
        start = i + 1;
      }
    if (start != bytes.Length || strings.Count % 2 != 0)
      throw new Exception ("the input does not end with a complete pair of strings");
    List<KeyValuePair<string, string>> pairs = new List<KeyValuePair<string, string>> ();
    for (int i = 0; i < strings.Count; i += 2)
      pairs.Add (new KeyValuePair<string, string> (strings[i], strings[i + 1]));
    return pairs;
  }

  /* The hash by which readers find a name; part of the format.  */
  private static int NameHash (string name) {
    uint hash = 5381;
    foreach (char c in name)
      hash = ((hash << 5) + hash) ^ c;
    return unchecked ((int) hash);
  }

  private static int Offset (long position) {
    if (position > int.MaxValue)
      throw new Exception ("the messages are too large for a .resources file");
    return (int) position;
  }

  private static byte[] Layout (List<KeyValuePair<string, string>> pairs) {
    /* Names in ordinal order, as the platform writer keeps them.  */
    pairs.Sort ((a, b) => string.CompareOrdinal (a.Key, b.Key));
    for (int i = 1; i < pairs.Count; i++)
      if (pairs[i - 1].Key == pairs[i].Key)
        throw new Exception ("the name \"" + pairs[i].Key + "\" occurs twice");

    MemoryStream nameSection = new MemoryStream ();
    BinaryWriter names = new BinaryWriter (nameSection, Encoding.Unicode);
    MemoryStream dataSection = new MemoryStream ();
    BinaryWriter data = new BinaryWriter (dataSection, new UTF8Encoding (false, true));
    int count = pairs.Count;
    int[] hashes = new int[count];
    int[] positions = new int[count];
    for (int i = 0; i < count; i++) {
      names.Flush ();
      data.Flush ();
      hashes[i] = NameHash (pairs[i].Key);
      positions[i] = Offset (nameSection.Length);
      names.Write (pairs[i].Key);
      names.Write (Offset (dataSection.Length));
      data.Write ((byte) TypeCodeString);
      data.Write (pairs[i].Value);
    }
    names.Flush ();
    data.Flush ();
    /* Hashes ascending as signed numbers, the positions alongside; names
       of equal hash in name order.  */
    int[] order = new int[count];
    for (int i = 0; i < count; i++)
      order[i] = i;
    Array.Sort (order, (a, b) => hashes[a] != hashes[b] ? hashes[a].CompareTo (hashes[b]) : a.CompareTo (b));

    MemoryStream file = new MemoryStream ();
    BinaryWriter w = new BinaryWriter (file, new UTF8Encoding (false, true));
    w.Write (MagicNumber);
    w.Write (ManagerHeaderVersion);
    MemoryStream managerHeader = new MemoryStream ();
    BinaryWriter m = new BinaryWriter (managerHeader, new UTF8Encoding (false, true));
    m.Write (typeof (ResourceReader).AssemblyQualifiedName);
    m.Write ("System.Resources.RuntimeResourceSet");
    m.Flush ();
    w.Write ((int) managerHeader.Length);
    w.Write (managerHeader.ToArray ());
    w.Write (ReaderVersion);
    w.Write (count);
    w.Write (0);  /* no type names: strings have a type code of their own */
    w.Flush ();
    /* The hashes start on an 8-byte boundary.  */
    int misalign = (int) (file.Length & 7);
    if (misalign > 0)
      for (int i = 0; i < 8 - misalign; i++)
        w.Write ((byte) "PAD"[i % 3]);
    foreach (int i in order)
      w.Write ((int) hashes[i]);
    foreach (int i in order)
      w.Write (positions[i]);
    w.Flush ();
    w.Write (Offset (file.Length + 4 + nameSection.Length));
    nameSection.WriteTo (file);
    dataSection.WriteTo (file);
    return file.ToArray ();
  }

  public static int Main (string[] args) {
    if (args.Length != 1) {
      Console.Error.WriteLine ("voxcompile.net: usage: voxcompile.net FILE");
      return 1;
    }
    try {
      byte[] bytes = Layout (ReadPairs (Console.OpenStandardInput ()));
      if (args[0] == "-") {
        using (Stream stdout = Console.OpenStandardOutput ())
          stdout.Write (bytes, 0, bytes.Length);
      } else
        File.WriteAllBytes (args[0], bytes);
    } catch (Exception e) {
      Console.Error.WriteLine ("voxcompile.net: " + e.Message);
      return 1;
    }
    return 0;
  }
}
