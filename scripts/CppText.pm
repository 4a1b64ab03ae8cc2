# What the checks of scripts/ read of a C++ source: the text the compiler parses, with comments
# and literals blanked but every newline kept, so that line numbers still hold.
package CppText;
use strict;
use warnings;
use Exporter 'import';
our @EXPORT_OK = qw(without_comments_and_literals);

# A backslash at the end of a line joins the next one to it before anything else is read, so a
# line comment or a literal may go on over several lines: each newline it spans is kept.
sub without_comments_and_literals {
    my ($text) = @_;
    $text =~ s{
        ( //(?:\\.|[^\\\n])* )
      | ( /\*.*?\*/ )
      | ( R"([^(\s"\\]{0,16})\(.*?\)\4" )
      | ( (?<![0-9A-Fa-f])'(?:\\.|[^'\\\n])*' )
      | ( "(?:\\.|[^"\\\n])*" )
    }{ (defined $5 ? "''" : defined $6 ? '""' : ' ') . ("\n" x ($& =~ tr/\n//)) }gsex;
    return $text;
}

1;
