#!/usr/bin/env perl
# The build compiles each library's sources, and each test program's, in batches: one
# translation unit holds many .cpp files, and the batches' boundaries move whenever a file is
# added. So nothing a .cpp file keeps to itself may clash with another file of the same target:
#   - no using-directive at file scope or in an anonymous namespace (it would reach every file
#     after it in the batch): write qualified names, or the directive inside the function or the
#     file's own named namespace that needs it;
#   - no two files of one target give the same name to something of internal linkage at the
#     same namespace: what an anonymous namespace holds, `static` functions and variables, and
#     const variables of namespace scope. Two such helpers become a redefinition, or worse an
#     overload that quietly takes the other file's calls;
#   - nor may a file-local name of a file's own namespace, which a using-directive in one of its
#     functions brings in, be the name another file keeps to itself at file scope: in that
#     function the two are one ambiguous name.
# The targets are read from the folders the way the CMake files glob them: every library's
# .cpp files, the *_test.cpp files of each test program, and the benchmarks' files. A few
# entries too many in one group only ask for a more distinct name.
# Usage: scripts/check_unity_batches.pl [repository root]
use strict;
use warnings;
use File::Find;
use FindBin;
use lib $FindBin::Bin;
use CppText qw(without_comments_and_literals);

my $root = $ARGV[0] // do { my $d = $0; $d =~ s{/[^/]*$}{}; "$d/.." };
chdir $root or die "check_unity_batches: cannot enter $root\n";

# The target a source compiles in, from its path; undef for what no batch holds.
sub target_of {
    my ($path) = @_;
    my $test = $path =~ /_test\.cpp$/;
    return undef if $path =~ m{/testdata/} || $path eq 'app/main.cpp' || $path =~ m{^app/screen_driver/}
        || $path =~ m{^testing/(fuzz|shop_walk)/}
        || $path eq 'testing/test_main.cpp' || $path =~ m{^testing/stand_ins/main\.cpp$};
    if ($path =~ m{^app/}) {
        return 'app_core' unless $test;
        return "$1_$2_test" if $path =~ m{^app/(shared|modules)/([^/]+)/};
        return 'app_test';
    }
    if ($path =~ m{^(pkg_[^/]+)/}) { return $test ? "$1_test" : $1 }
    if ($path =~ m{^testing/}) { return $test ? 'testing_test' : 'oskel_testing' }
    return 'bench_all' if $path =~ m{^bench/[^/]+\.cpp$};
    return undef;
}

# The text the compiler parses, with comments, literals and preprocessor lines blanked but
# every newline kept, so that line numbers still hold.
sub code_of {
    my $text = without_comments_and_literals($_[0]);
    # Preprocessor lines, with their continuations.
    $text =~ s{^[ \t]*\#(?:[^\n]*\\\n)*[^\n]*}{ my $n = ($& =~ tr/\n//); "\n" x $n }gme;
    return $text;
}

my (@found, %names, %aliases);   # target -> scoped name -> { file -> line, or the alias's type }
my %brought;                     # target -> file -> namespace a function's using-directive names -> line

sub report { push @found, sprintf('%s:%d: %s', @_) }

# Drops a leading `template <...>` and attributes, so that the declaration itself starts the list.
sub declaration_tokens {
    my @t = @_;
    while (@t) {
        if ($t[0][0] eq 'template' && @t > 1 && $t[1][0] eq '<') {
            my $depth = 0; my $i = 1;
            for (; $i < @t; $i++) {
                $depth++ if $t[$i][0] eq '<';
                $depth-- if $t[$i][0] eq '>';
                last if $depth == 0;
            }
            splice @t, 0, $i + 1;
        } elsif ($t[0][0] eq '[' && @t > 1 && $t[1][0] eq '[') {
            my $i = 2; $i++ while $i < @t && !($t[$i][0] eq ']' && $i + 1 < @t && $t[$i + 1][0] eq ']');
            splice @t, 0, $i + 2;
        } else {
            last;
        }
    }
    return @t;
}

# The name a declaration or definition introduces, or undef when it introduces none that can
# clash (a member defined outside its class, an operator, a using-declaration, a macro).
sub declared_name {
    my @t = @_;
    return undef unless @t;
    my @words = map { $_->[0] } @t;
    return undef if $words[0] =~ /^(using|friend|static_assert|namespace|extern)$/ && !($words[0] eq 'using' && @words > 2 && $words[2] eq '=');
    return [$words[1], $t[1][1]] if $words[0] eq 'using';
    return undef if grep { $_ eq 'operator' } @words;
    if ($words[0] eq 'typedef') {
        for (my $i = $#words; $i >= 0; $i--) { return [$words[$i], $t[$i][1]] if $words[$i] =~ /^[A-Za-z_]\w*$/ }
        return undef;
    }
    for my $i (0 .. $#words) {
        my $w = $words[$i];
        last if $w eq '(' || $w eq '=';
        if ($w =~ /^(class|struct|union|enum)$/) {
            my $j = $i + 1;
            $j++ while $j < @words && $words[$j] =~ /^(class|struct|final|alignas)$/;
            return undef unless $j < @words && $words[$j] =~ /^[A-Za-z_]\w*$/;
            return undef if $j + 1 < @words && $words[$j + 1] eq '::';
            return [$words[$j], $t[$j][1]];
        }
    }
    # A function or a variable: the identifier before the first `(`, `=`, `{`, `[` or `,`.
    my $depth = 0;
    for my $i (0 .. $#words) {
        my $w = $words[$i];
        $depth++ if $w eq '<';
        $depth-- if $w eq '>' && $depth > 0;
        next if $depth > 0;
        if ($w =~ /^[(={\[,;]$/ || $i == $#words) {
            my $k = $w =~ /^[A-Za-z_]\w*$/ ? $i : $i - 1;
            return undef if $k < 0 || $words[$k] !~ /^[A-Za-z_]\w*$/;
            return undef if $k > 0 && $words[$k - 1] eq '::';
            return undef if $words[$k] =~ /^[A-Z][A-Z0-9_]*$/;   # a macro's invocation
            return [$words[$k], $t[$k][1]];
        }
    }
    return undef;
}

# Whether the declaration (namespace scope, not in an anonymous namespace) has internal
# linkage all the same: `static`, or a const variable.
sub internal_at_namespace_scope {
    my @words = map { $_->[0] } @_;
    return 0 unless @words;
    return 1 if $words[0] eq 'static';
    return 0 if grep { /^(extern|inline|typedef|using|class|struct|union|enum|operator)$/ } @words;
    my $const = 0;
    for my $w (@words) {
        return 0 if $w eq '(';    # a function, or a variable built by a call: not told apart
        $const = 1 if $w eq 'const' || $w eq 'constexpr';
        last if $w eq '=' || $w eq '{' || $w eq ';';
    }
    return $const;
}

sub scan {
    my ($path, $target) = @_;
    open my $fh, '<', $path or die "check_unity_batches: cannot read $path\n";
    local $/; my $code = code_of(<$fh>); close $fh;
    my (@tokens, $line);
    $line = 1;
    while ($code =~ /\G(?:(\n)|[ \t\r\f]+|([A-Za-z_]\w*)|(::)|(.))/gcs) {
        if (defined $1) { $line++; next }
        my $tok = $2 // $3 // $4;
        next unless defined $tok;
        push @tokens, [$tok, $line];
    }
    # Scopes: [kind, named-namespace path, statement tokens saved when a brace opened mid-way].
    my @scopes = (['namespace', '']);
    my @statement;
    my $at_namespace_scope = sub { !grep { $_->[0] !~ /^(namespace|anonymous|extern)$/ } @scopes };
    my $anonymous = sub { grep { $_->[0] eq 'anonymous' } @scopes };
    my $path_of = sub { $scopes[-1][1] };
    my $record = sub {
        my ($name, @declaration) = @_;
        return unless $name;
        my $key = ($path_of->() eq '' ? '' : $path_of->() . '::') . $name->[0];
        $names{$target}{$key}{$path} //= $name->[1];
        # Two aliases of one type may meet: the second declares the first again.
        my @words = map { $_->[0] } @declaration;
        $aliases{$target}{$key}{$path} = "@words[3 .. $#words]"
            if @words > 3 && $words[0] eq 'using' && $words[2] eq '=';
    };
    for my $tok (@tokens) {
        my $w = $tok->[0];
        if ($w eq '{') {
            my @d = declaration_tokens(@statement);
            my @words = map { $_->[0] } @d;
            if (@words && $words[0] eq 'inline') { shift @d; shift @words }
            if (@words && $words[0] eq 'namespace') {
                my @parts = grep { /^[A-Za-z_]\w*$/ } @words[1 .. $#words];
                if (@parts) {
                    my $p = join '::', grep { $_ ne '' } $path_of->(), @parts;
                    push @scopes, ['namespace', $p];
                } else {
                    push @scopes, ['anonymous', $path_of->()];
                }
                @statement = ();
                next;
            }
            if (@words >= 2 && $words[0] eq 'extern' && $words[1] eq '"') {
                push @scopes, ['extern', $path_of->()];
                @statement = ();
                next;
            }
            my $class = 0; my $assigned = 0;
            for (@words) {
                last if $_ eq '(';
                $assigned = 1 if $_ eq '=';
                $class = 1 if !$assigned && /^(class|struct|union|enum)$/;
            }
            my $function = !$class && !$assigned && grep({ $_ eq '(' } @words)
                && ($words[-1] =~ /^(\)|const|noexcept|override|final|mutable)$/ || grep({ $_ eq '->' } @words) || $words[-1] =~ /^[A-Za-z_]\w*$/ && grep({ $_ eq ')' } @words));
            $function = 0 if @words && $words[0] =~ /^[A-Z][A-Z0-9_]*$/ && !grep({ $_ eq ')' } @words[0 .. $#words]) ;
            if ($class || $function) {
                if ($at_namespace_scope->() && ($anonymous->() || ($function && @words && $words[0] eq 'static'))) {
                    $record->(declared_name(@d));
                }
                push @scopes, [$class ? 'class' : 'block', $path_of->()];
                @statement = ();
            } else {
                # An initializer, a lambda's body or a statement block: the statement goes on after it.
                push @scopes, ['block', $path_of->(), [@statement]];
                @statement = ();
            }
            next;
        }
        if ($w eq '}') {
            my $closed = @scopes > 1 ? pop @scopes : $scopes[0];
            @statement = $closed->[2] ? (@{$closed->[2]}, ['{', $tok->[1]], ['}', $tok->[1]]) : ();
            next;
        }
        if ($w eq ';') {
            if (!$at_namespace_scope->() && @statement >= 3 && $statement[0][0] eq 'using' && $statement[1][0] eq 'namespace') {
                my $namespace = join '', map { $_->[0] } @statement[2 .. $#statement];
                $brought{$target}{$path}{$namespace} //= $statement[0][1];
            }
            if ($at_namespace_scope->() && @statement) {
                my @d = declaration_tokens(@statement);
                my @words = map { $_->[0] } @d;
                if (@words >= 2 && $words[0] eq 'using' && $words[1] eq 'namespace'
                    && ($anonymous->() || $path_of->() eq '')) {
                    report($path, $d[0][1], 'a using-directive at file scope reaches the files after it in a batch: '
                        . join(' ', @words) . ';');
                } elsif ($anonymous->() || internal_at_namespace_scope(@d)) {
                    $record->(declared_name(@d), @d);
                }
            }
            @statement = ();
            next;
        }
        push @statement, $tok;
    }
}

my @sources;
find({ no_chdir => 1, wanted => sub {
    return unless -f $_ && /\.cpp$/;
    (my $p = $File::Find::name) =~ s{^\./}{};
    push @sources, $p;
} }, grep { -d } ('app', 'testing', 'bench', glob('pkg_*')));

for my $path (sort @sources) {
    my $target = target_of($path);
    scan($path, $target) if defined $target;
}

for my $target (sort keys %names) {
    for my $name (sort keys %{$names{$target}}) {
        my $files = $names{$target}{$name};
        next if keys %$files < 2;
        my $alias = $aliases{$target}{$name} // {};
        my %types = map { ($alias->{$_} // "\0$_") => 1 } keys %$files;
        next if keys %types == 1;
        for my $file (sort keys %$files) {
            my @others = grep { $_ ne $file } sort keys %$files;
            report($file, $files->{$file}, "'$name' is file-local here and in " . join(', ', @others)
                . " ($target): one batch may hold both; give each its own name");
        }
    }
}

# A using-directive in a function puts its namespace's names beside the file-scope ones for that
# function's lookup, so a file-local name there meets another file's file-local name at file
# scope (in an anonymous namespace or `static`) as an ambiguity.
for my $target (sort keys %brought) {
    for my $file (sort keys %{$brought{$target}}) {
        for my $namespace (sort keys %{$brought{$target}{$file}}) {
            for my $key (sort keys %{$names{$target}}) {
                next unless $key =~ /^\Q$namespace\E::([A-Za-z_]\w*)$/ && exists $names{$target}{$key}{$file};
                my $name = $1;
                my $alias = $aliases{$target}{$key}{$file};
                my @others = grep { $_ ne $file
                    && !(defined $alias && ($aliases{$target}{$name}{$_} // '') eq $alias) } sort keys %{$names{$target}{$name} // {}};
                next unless @others;
                report($file, $brought{$target}{$file}{$namespace}, "'$name' of namespace $namespace, which this "
                    . "using-directive brings into a function, is file-local at file scope in " . join(', ', @others)
                    . " ($target): one batch may hold both; give each its own name");
            }
        }
    }
}

if (@found) {
    print "Sources that may break a unity batch:\n";
    print "  $_\n" for @found;
    exit 1;
}
exit 0;
