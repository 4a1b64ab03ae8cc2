# What the checks of scripts/ read of a C++ source: the text the compiler parses, with comments
# and literals blanked but every newline kept, so that line numbers still hold.
package CppText;
use strict;
use warnings;
use Exporter 'import';
our @EXPORT_OK = qw(without_comments_and_literals);

sub without_comments_and_literals {
    my ($text) = @_;
    my $keep_lines = sub { my $n = ($_[0] =~ tr/\n//); ' ' . ("\n" x $n) };
    $text =~ s{
        ( //[^\n]* )
      | ( /\*.*?\*/ )
      | ( R"([^(\s"\\]{0,16})\(.*?\)\4" )
      | ( (?<![0-9A-Fa-f])'(?:\\.|[^'\\\n])*' )
      | ( "(?:\\.|[^"\\\n])*" )
    }{ defined $1 ? ' ' : defined $5 ? "''" : defined $6 ? '""' : $keep_lines->($2 // $3) }gsex;
    return $text;
}

1;
