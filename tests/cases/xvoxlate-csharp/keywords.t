# Keywords of the C# scanner: the resource-manager methods, dotted names
# matched whole and by their suffixes, -k, -a, and the csharp-format
# flags.

=== the default keywords, with contexts and plurals
file A.cs <<EOF
class A
{
    void F (int n)
    {
        s = catalog.GetString ("Hello");
        s = catalog.GetPluralString ("one file", "many files", n);
        s = catalog.GetParticularString ("menu", "Open");
        s = catalog.GetParticularPluralString ("menu", "one item", "many items", n);
        s = GetString ("direct call");
        s = Brenx.Voxlate.Catalog.GetString ("through the namespace");
    }
}
EOF
$ xvoxlate --omit-header -o - A.cs
> #: A.cs:5
> msgid "Hello"
> msgstr ""
>
> #: A.cs:6
> msgid "one file"
> msgid_plural "many files"
> msgstr[0] ""
> msgstr[1] ""
>
> #: A.cs:7
> msgctxt "menu"
> msgid "Open"
> msgstr ""
>
> #: A.cs:8
> msgctxt "menu"
> msgid "one item"
> msgid_plural "many items"
> msgstr[0] ""
> msgstr[1] ""
>
> #: A.cs:9
> msgid "direct call"
> msgstr ""
>
> #: A.cs:10
> msgid "through the namespace"
> msgstr ""

=== -k adds keywords, dotted ones too; -k alone drops the defaults
file B.cs <<EOF
s = T ("first");
s = Loc.Get (2, "second");
s = GetString ("default");
s = other.Get ("not Loc");
EOF
$ xvoxlate --omit-header -o - -kT -kLoc.Get:2 B.cs
> #: B.cs:1
> msgid "first"
> msgstr ""
>
> #: B.cs:2
> msgid "second"
> msgstr ""
>
> #: B.cs:3
> msgid "default"
> msgstr ""
$ xvoxlate --omit-header -o - -k -kT B.cs
> #: B.cs:1
> msgid "first"
> msgstr ""

=== -a extracts every string, verbatim ones too, and never an interpolated one
file C.cs <<EOF
// comment
x = "one";
y = F (@"two" + "three", 'c', $"{n} four");
EOF
$ xvoxlate --omit-header -o - -a -c C.cs
> #. comment
> #: C.cs:2
> msgid "one"
> msgstr ""
>
> #: C.cs:3
> msgid "twothree"
> msgstr ""

=== csharp-format: String.Format calls, the pass-through of the default keywords, --flag
file D.cs <<EOF
s = String.Format (GetString ("{0} files in {1}"), n, dir);
s = String.Format (GetString ("no placeholders"), n);
s = System.String.Format ("{0} direct", n);
s = GetString ("{0} guessed");
s = String.Format (GetString ("{0"));
s = MyFormat (GetPluralString ("no braces", "none either", n));
EOF
$ xvoxlate --omit-header -o - D.cs
2> D.cs:5: warning: Although being used in a format string position, the msgid is not a valid C# format string. Reason: The string ends in the middle of a directive.
> #: D.cs:1
> #, csharp-format
> msgid "{0} files in {1}"
> msgstr ""
>
> #: D.cs:2
> #, csharp-format
> msgid "no placeholders"
> msgstr ""
>
> #: D.cs:4
> #, csharp-format
> msgid "{0} guessed"
> msgstr ""
>
> #: D.cs:5
> msgid "{0"
> msgstr ""
>
> #: D.cs:6
> msgid "no braces"
> msgid_plural "none either"
> msgstr[0] ""
> msgstr[1] ""
$ xvoxlate --omit-header -o - --flag=MyFormat:1:csharp-format D.cs
2> D.cs:5: warning: Although being used in a format string position, the msgid is not a valid C# format string. Reason: The string ends in the middle of a directive.
> #: D.cs:1
> #, csharp-format
> msgid "{0} files in {1}"
> msgstr ""
>
> #: D.cs:2
> #, csharp-format
> msgid "no placeholders"
> msgstr ""
>
> #: D.cs:4
> #, csharp-format
> msgid "{0} guessed"
> msgstr ""
>
> #: D.cs:5
> msgid "{0"
> msgstr ""
>
> #: D.cs:6
> #, csharp-format
> msgid "no braces"
> msgid_plural "none either"
> msgstr[0] ""
> msgstr[1] ""
