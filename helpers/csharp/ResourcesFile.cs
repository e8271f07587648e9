/* Reading the strings of a .NET .resources file, for voxdecompile.net.

   The platform's ResourceReader gives a value's type without
   deserializing the value only through GetResourceData, which re-reads
   the whole name table on every call: reading a file that way takes time
   quadratic in its number of resources.  This reader goes through the file
   as that reader and GetResourceData do, with the same checks in the same
   order, so that a damaged or hostile file gives the message the platform
   gives, but it checks the name table once and then finds names through
   tables of its own.  Only strings are read: a resource of any other type
   is refused, its value never looked at.

   The layout: the resource manager header (magic number, version, its
   length, the reader and resource set type names), the reader header
   (version 1 or 2, the number of resources, the type names), padding to 8
   bytes, the name hashes, the name positions, the offset of the data
   section, the name section (each name in UTF-16 with its length, then its
   value's offset in the data section) and the data section (each value
   after its type code; a version 1 file codes the types by their index in
   the type names).  Every count, length and offset is checked against the
   file before it is used.

   Names and values may overlap in a damaged file, and through overlapping
   ones a small file could stand for a catalog of any size.  So the bytes
   of names and values read may not exceed four times the file's size (a
   file without overlaps needs three times at most: a name is read up to
   three times, a value once), and resources that share a name's place are
   one resource, read once: time and memory stay in proportion to the
   file.  */
using System;
using System.Collections;
using System.Collections.Generic;
using System.Globalization;
using System.IO;
using System.Reflection;
using System.Text;

namespace BRENX.Voxlate {

  internal sealed class ResourcesFile {

    private const int MagicNumber = unchecked ((int) 0xBEEFCACE);
    private const int TypeCodeString = 1;
    private const int StartOfUserTypes = 64;
    private const string ReaderTypeName = "System.Resources.ResourceReader";

    private const string HeaderCorrupted = "Corrupt .resources file. Unable to read resources from this file because of invalid header information. Try regenerating the .resources file.";
    private const string NegativeLength = "Corrupt .resources file. String length must be non-negative.";
    private const string NameOffsetInvalid = "Corrupt .resources file. Invalid offset '{0}' into name section.";
    private const string DataOffsetInvalid = "Corrupt .resources file. Invalid offset '{0}' into data section.";
    private const string NamePastEnd = "Corrupt .resources file. The resource name for name index {0} extends past the end of the stream.";
    private const string ResourceNamePastEnd = "Corrupt .resources file. A resource name extends past the end of the stream.";
    private const string NoSuchName = "The specified resource name \"{0}\" does not exist in the resource file.";
    private const string NoSuchType = "Corrupt .resources file.  The specified type doesn't exist.";
    private const string TypeMismatch = "Corrupt .resources file.  The specified type doesn't match the available data in the stream.";
    private const string Overlapping = "the resources overlap: the file stands for more text than it holds";

    /* BinaryReader with its 7-bit length reader in reach.  */
    private sealed class Store : BinaryReader {
      public Store (Stream stream) : base (stream, Encoding.UTF8) {}
      public int Read7Bit () { return Read7BitEncodedInt (); }
    }

    private readonly MemoryStream stream;
    private readonly Store store;
    private int version;
    private int count;
    private List<int> typeNamePositions;
    private Type[] types;               /* version 1: the types resolved so far */
    private Dictionary<int, string> userTypeNames = new Dictionary<int, string> ();
    private int[] hashes;
    private int[] namePositions;
    private long nameSectionOffset;
    private long dataSectionOffset;

    /* Known once the name table is checked: each name's data offset, the
       offsets sorted, the names' places, the runs of equal hashes and the
       indexes of each name.  */
    private bool checkedTable;
    private int[] dataPositions;
    private int[] sortedDataPositions;
    private int[] nameStarts;
    private int[] nameLengths;
    private int[] runStarts;
    private int[] runEnds;
    private Dictionary<string, List<int>> indexesOfName;

    /* The bytes of names and values that may still be read.  */
    private long textBudget;

    private ResourcesFile (MemoryStream stream) {
      this.stream = stream;
      store = new Store (stream);
      textBudget = 4 * stream.Length;
    }

    private void Spend (long bytes) {
      textBudget -= bytes;
      if (textBudget < 0)
        throw new Exception (Overlapping);
    }

    private static string Format (string format, object argument) {
      return string.Format (CultureInfo.InvariantCulture, format, argument);
    }

    /* All resources of the file in DATA (positioned at its start), name to
       string; throws on a damaged file or a value that is not a string.  */
    public static Hashtable ReadStrings (MemoryStream data) {
      ResourcesFile file = new ResourcesFile (data);
      file.ReadHeader ();
      Hashtable table = new Hashtable ();
      HashSet<int> namesRead = new HashSet<int> ();
      for (int i = 0; i < file.count; i++) {
        /* Another resource at a name's place is the same resource again.  */
        if (!namesRead.Add (file.namePositions[i]))
          continue;
        string key = file.ReadName (i);
        int found = file.checkedTable ? file.FindChecked (key) : file.FindInFile (key);
        if (found == -1)
          throw new ArgumentException (Format (NoSuchName, key));
        if (!file.checkedTable)
          file.CheckNameTable ();
        if (!file.IsString (found))
          throw new Exception ("the resource " + key + " is not a string");
        string value = file.ReadString (file.dataPositions[i]);
        if (value == null)
          throw new Exception ("the resource " + key + " is not a string");
        table[key] = value;
      }
      return table;
    }

    private void ReadHeader () {
      try {
        if (store.ReadInt32 () != MagicNumber)
          throw new ArgumentException ("Stream is not a valid resource file.");
        int managerVersion = store.ReadInt32 ();
        int managerLength = store.ReadInt32 ();
        if (managerLength < 0 || managerVersion < 0)
          throw new BadImageFormatException (HeaderCorrupted);
        if (managerVersion > 1)
          stream.Seek (managerLength, SeekOrigin.Current);
        else {
          string readerType = ReadLengthString ();
          if (!IsPlatformReader (readerType))
            throw new NotSupportedException ("This .resources file should not be read with this reader. The resource reader type is \"" + readerType + "\".");
          SkipString ();
        }
        version = store.ReadInt32 ();
        if (version != 2 && version != 1)
          throw new ArgumentException (Format ("The ResourceReader class does not know how to read this version of .resources files. Expected version: 2  This file: {0}", version));
        count = store.ReadInt32 ();
        if (count < 0)
          throw new BadImageFormatException (HeaderCorrupted);
        int typeCount = store.ReadInt32 ();
        if (typeCount < 0)
          throw new BadImageFormatException (HeaderCorrupted);
        /* Each type name takes a byte at least: a count beyond the file
           ends in reading past its end before the list grows large.  */
        typeNamePositions = new List<int> ();
        for (int i = 0; i < typeCount; i++) {
          typeNamePositions.Add ((int) stream.Position);
          SkipString ();
        }
        types = new Type[typeNamePositions.Count];
        int misalign = ((int) stream.Position) & 7;
        if (misalign != 0)
          for (int i = 0; i < 8 - misalign; i++)
            store.ReadByte ();
        /* The hashes and the name positions, four bytes each: more than
           the file holds means reading past its end.  */
        if ((long) count * 8 > stream.Length - stream.Position)
          throw new EndOfStreamException ();
        hashes = new int[count];
        for (int i = 0; i < count; i++)
          hashes[i] = store.ReadInt32 ();
        namePositions = new int[count];
        for (int i = 0; i < count; i++) {
          namePositions[i] = store.ReadInt32 ();
          if (namePositions[i] < 0)
            throw new BadImageFormatException (HeaderCorrupted);
        }
        dataSectionOffset = store.ReadInt32 ();
        if (dataSectionOffset < 0)
          throw new BadImageFormatException (HeaderCorrupted);
        nameSectionOffset = stream.Position;
        if (dataSectionOffset < nameSectionOffset)
          throw new BadImageFormatException (HeaderCorrupted);
      } catch (EndOfStreamException) {
        throw new BadImageFormatException (HeaderCorrupted);
      } catch (IndexOutOfRangeException) {
        throw new BadImageFormatException (HeaderCorrupted);
      }
    }

    /* Whether the reader type named in the header is the platform's: the
       type name, then optionally the assembly mscorlib.  */
    private static bool IsPlatformReader (string name) {
      int comma = name.IndexOf (',');
      if ((comma == -1 ? name.Length : comma) != ReaderTypeName.Length
          || string.CompareOrdinal (name, 0, ReaderTypeName, 0, ReaderTypeName.Length) != 0)
        return false;
      if (comma == -1)
        return true;
      do {
        comma++;
        if (comma >= name.Length)
          throw new IndexOutOfRangeException ();
      } while (char.IsWhiteSpace (name[comma]));
      AssemblyName assembly = new AssemblyName (name.Substring (comma));
      return string.Compare (assembly.Name, "mscorlib", StringComparison.OrdinalIgnoreCase) == 0;
    }

    /* BinaryReader.ReadString, its length checked against the file first:
       the platform's reader makes room for the length it reads before it
       finds the end of the file.  */
    private string ReadLengthString () {
      long start = stream.Position;
      int length = store.Read7Bit ();
      if (length > stream.Length - stream.Position)
        throw new EndOfStreamException ("Unable to read beyond the end of the stream.");
      stream.Position = start;
      return store.ReadString ();
    }

    /* The string value whose type code was just read.  */
    private string ReadValueString () {
      long start = stream.Position;
      int length = store.Read7Bit ();
      if (length > stream.Length - stream.Position)
        throw new EndOfStreamException ("Unable to read beyond the end of the stream.");
      if (length > 0)
        Spend (length);
      stream.Position = start;
      return store.ReadString ();
    }

    private void SkipString () {
      int length = store.Read7Bit ();
      if (length < 0)
        throw new BadImageFormatException (NegativeLength);
      stream.Seek (length, SeekOrigin.Current);
    }

    private int NamePosition (int i) {
      int position = namePositions[i];
      if (position < 0 || position > dataSectionOffset - nameSectionOffset)
        throw new FormatException (Format (NameOffsetInvalid, position));
      return position;
    }

    private void CheckDataPosition (int position) {
      if (position < 0 || position >= stream.Length - dataSectionOffset)
        throw new FormatException (Format (DataOffsetInvalid, position));
    }

    /* The name of resource I, its value's offset checked.  */
    private string ReadName (int i) {
      stream.Seek (NamePosition (i) + nameSectionOffset, SeekOrigin.Begin);
      int length = store.Read7Bit ();
      if (length < 0)
        throw new BadImageFormatException (NegativeLength);
      if (length > stream.Length - stream.Position)
        throw new EndOfStreamException (Format (NamePastEnd, i));
      Spend (length);
      byte[] bytes = store.ReadBytes (length);
      CheckDataPosition (store.ReadInt32 ());
      return Encoding.Unicode.GetString (bytes, 0, length);
    }

    /* The range of indexes where KEY's hash is looked for; false when the
       binary search does not meet the hash.  The hashes are searched as if
       sorted whatever their order, as the platform reader does.  */
    private bool HashRange (string key, out int low, out int high) {
      int hash = NameHash (key);
      low = 0;
      high = count - 1;
      int index = -1;
      bool met = false;
      while (low <= high) {
        index = (low + high) >> 1;
        if (hashes[index] == hash) {
          met = true;
          break;
        }
        if (hashes[index] < hash)
          low = index + 1;
        else
          high = index - 1;
      }
      if (!met)
        return false;
      if (low != index) {
        if (checkedTable)
          low = runStarts[index];
        else
          for (low = index; low > 0 && hashes[low - 1] == hash; low--) {}
      }
      if (high != index) {
        if (checkedTable)
          high = runEnds[index];
        else
          for (high = index; high < count - 1 && hashes[high + 1] == hash; high++) {}
      }
      return true;
    }

    /* The data offset of the first resource named KEY in its hash range, or
       -1; reads the names from the file, before the table is checked.  */
    private int FindInFile (string key) {
      int low, high;
      if (!HashRange (key, out low, out high))
        return -1;
      HashSet<int> compared = new HashSet<int> ();
      for (int j = low; j <= high; j++) {
        stream.Seek (nameSectionOffset + NamePosition (j), SeekOrigin.Begin);
        if (!compared.Add (namePositions[j]))
          continue;
        if (NameInFileEquals (key)) {
          int position = store.ReadInt32 ();
          CheckDataPosition (position);
          return position;
        }
      }
      return -1;
    }

    /* Whether the name at the file position is KEY, UTF-16 unit by unit.  */
    private bool NameInFileEquals (string key) {
      int length = store.Read7Bit ();
      if (length < 0)
        throw new BadImageFormatException (NegativeLength);
      if (length > stream.Length - stream.Position)
        throw new BadImageFormatException (ResourceNamePastEnd);
      if (length / 2 != key.Length)
        return false;
      Spend (length);
      byte[] bytes = store.ReadBytes (length);
      return RawName (bytes, 0, length) == key;
    }

    /* The UTF-16 units of a name as they are, an odd last byte left out.  */
    private static string RawName (byte[] bytes, int start, int length) {
      char[] units = new char[length / 2];
      for (int k = 0; k < units.Length; k++)
        units[k] = (char) (bytes[start + 2 * k] | bytes[start + 2 * k + 1] << 8);
      return new string (units);
    }

    /* FindInFile once the table is checked, through the tables.  */
    private int FindChecked (string key) {
      int low, high;
      List<int> indexes;
      if (!HashRange (key, out low, out high) || !indexesOfName.TryGetValue (key, out indexes))
        return -1;
      int at = indexes.BinarySearch (low);
      if (at < 0)
        at = ~at;
      if (at == indexes.Count || indexes[at] > high)
        return -1;
      return dataPositions[indexes[at]];
    }

    /* Checks every name's length and data offset, as the platform's
       GetResourceData does on each call, and builds the tables.  */
    private void CheckNameTable () {
      dataPositions = new int[count];
      nameStarts = new int[count];
      nameLengths = new int[count];
      for (int k = 0; k < count; k++) {
        stream.Position = nameSectionOffset + NamePosition (k);
        int length = store.Read7Bit ();
        if (length < 0)
          throw new FormatException (Format (NameOffsetInvalid, length));
        nameStarts[k] = (int) stream.Position;
        nameLengths[k] = length;
        stream.Position += length;
        int position = store.ReadInt32 ();
        CheckDataPosition (position);
        dataPositions[k] = position;
      }
      sortedDataPositions = (int[]) dataPositions.Clone ();
      Array.Sort (sortedDataPositions);

      runStarts = new int[count];
      runEnds = new int[count];
      for (int k = 0; k < count; k++)
        runStarts[k] = k > 0 && hashes[k - 1] == hashes[k] ? runStarts[k - 1] : k;
      for (int k = count - 1; k >= 0; k--)
        runEnds[k] = k < count - 1 && hashes[k + 1] == hashes[k] ? runEnds[k + 1] : k;

      /* Each name and the data offset after it lie inside the file: the
         offset was read.  A name's place is decoded once.  */
      byte[] bytes = stream.GetBuffer ();
      Dictionary<int, List<int>> indexesAt = new Dictionary<int, List<int>> ();
      indexesOfName = new Dictionary<string, List<int>> (StringComparer.Ordinal);
      for (int k = 0; k < count; k++) {
        List<int> indexes;
        if (!indexesAt.TryGetValue (namePositions[k], out indexes)) {
          Spend (nameLengths[k]);
          string name = RawName (bytes, nameStarts[k], nameLengths[k]);
          if (!indexesOfName.TryGetValue (name, out indexes))
            indexesOfName[name] = indexes = new List<int> ();
          indexesAt[namePositions[k]] = indexes;
        }
        indexes.Add (k);
      }
      checkedTable = true;
    }

    /* Whether the value at data offset POSITION has the type code of a
       string, its extent checked as GetResourceData does.  */
    private bool IsString (int position) {
      int index = Array.BinarySearch (sortedDataPositions, position);
      long next = index < count - 1 ? sortedDataPositions[index + 1] + dataSectionOffset : stream.Length;
      int length = (int) (next - (position + dataSectionOffset));
      stream.Position = dataSectionOffset + position;
      int typeCode = store.Read7Bit ();
      if (typeCode < 0 || typeCode >= StartOfUserTypes + typeNamePositions.Count)
        throw new BadImageFormatException (NoSuchType);
      if (typeCode >= StartOfUserTypes)
        UserTypeName (typeCode - StartOfUserTypes);
      length -= (int) (stream.Position - (dataSectionOffset + position));
      if (length < 0)
        throw new ArgumentOutOfRangeException ("count", "Non-negative number required.");
      if (length > stream.Length - stream.Position)
        throw new FormatException (ResourceNamePastEnd);
      return typeCode == TypeCodeString;
    }

    /* The name of type I of the type names, read once.  */
    private string UserTypeName (int i) {
      string name;
      if (!userTypeNames.TryGetValue (i, out name)) {
        long position = stream.Position;
        try {
          stream.Position = typeNamePositions[i];
          name = ReadLengthString ();
        } finally {
          stream.Position = position;
        }
        userTypeNames[i] = name;
      }
      return name;
    }

    /* The string at data offset POSITION, or null when the value there is
       not a string.  */
    private string ReadString (int position) {
      try {
        stream.Seek (dataSectionOffset + position, SeekOrigin.Begin);
        int typeCode = store.Read7Bit ();
        if (version == 1) {
          if (typeCode == -1 || FindType (typeCode) != typeof (string))
            return null;
        } else if (typeCode != TypeCodeString)
          return null;
        return ReadValueString ();
      } catch (EndOfStreamException e) {
        throw new BadImageFormatException (TypeMismatch, e);
      } catch (ArgumentOutOfRangeException e) {
        throw new BadImageFormatException (TypeMismatch, e);
      }
    }

    /* Version 1: the type of index I of the type names.  Resolving a type
       name runs no code of the file.  */
    private Type FindType (int i) {
      if (i < 0 || i >= types.Length)
        throw new BadImageFormatException (NoSuchType);
      if (types[i] == null) {
        long position = stream.Position;
        try {
          stream.Position = typeNamePositions[i];
          types[i] = Type.GetType (ReadLengthString (), true);
        } finally {
          stream.Position = position;
        }
      }
      return types[i];
    }

    /* The hash by which readers find a name; part of the format.  */
    private static int NameHash (string name) {
      uint hash = 5381;
      foreach (char c in name)
        hash = ((hash << 5) + hash) ^ c;
      return unchecked ((int) hash);
    }
  }
}
