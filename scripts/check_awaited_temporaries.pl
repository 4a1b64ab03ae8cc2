#!/usr/bin/env perl
# GCC 12 destroys twice a lambda's closure, or a braced aggregate, that is made inside an awaited
# expression: `co_await OffUiThread::outcomeOf([controller] { ... })` releases `controller` once
# too often, so a shared_ptr frees its object while others still hold it, and a QString or a
# QPointer that shares its data with another loses a count and frees it under its owner. Clang
# builds the same source right, so the tests pass there and the program built by GCC corrupts its
# heap. A flow names such a lambda in a variable first and passes it moved:
#     std::function<void()> ler = [c] { c->load(); };
#     co_await OffUiThread::outcomeOf(std::move(ler));
# It also runs both arms of a conditional written inside an awaited expression, `co_await
# f(ok ? a() : b())` calling a() and b() both, and frees their temporaries wrongly.
# Fails on every awaited expression (after co_await or co_yield) that holds a lambda capturing
# anything by value (`this` and captures by reference copy nothing that has a destructor), a
# designated-initializer temporary or a conditional.
# It also fails on `co_return` of a member (a name ending in `_`, one reached through `this->`,
# or a field or the pointee of either): QCoro's task takes the value it is given with
# `return_value(U&&)`, which moves even from an lvalue, so `co_return venda_;` leaves the member
# empty behind the caller's copy. Copy it into a local first and return that.
# Usage: scripts/check_awaited_temporaries.pl [repository root]
use strict;
use warnings;
use File::Find;
use FindBin;
use lib $FindBin::Bin;
use CppText qw(without_comments_and_literals);

my $root = $ARGV[0] // do { my $d = $0; $d =~ s{/[^/]*$}{}; "$d/.." };
chdir $root or die "check_awaited_temporaries: cannot enter $root\n";


# The awaited operand starting at `$start`: up to the `;` or the bracket that closes around it.
sub operand_at {
    my ($code, $start) = @_;
    my $depth = 0;
    for (my $i = $start; $i < length $code; $i++) {
        my $c = substr($code, $i, 1);
        if ($c =~ /[(\[{]/) { $depth++ }
        elsif ($c =~ /[)\]}]/) { return substr($code, $start, $i - $start) if --$depth < 0 }
        elsif ($c eq ';' && $depth == 0) { return substr($code, $start, $i - $start) }
    }
    return substr($code, $start);
}

# The captures of a capture list, split at its top-level commas.
sub captures_of {
    my ($list) = @_;
    my @captures;
    my ($current, $depth) = ('', 0);
    for my $c (split //, $list) {
        $depth++ if $c =~ /[(\[{]/;
        $depth-- if $c =~ /[)\]}]/;
        if ($c eq ',' && $depth == 0) { push @captures, $current; $current = ''; next }
        $current .= $c;
    }
    push @captures, $current;
    return grep { /\S/ } map { s/^\s+|\s+$//gr } @captures;
}

# Where the body of the lambda whose capture list ends at `$at` ends: past its parameters, its
# specifiers and its braces.
sub end_of_body {
    my ($text, $at) = @_;
    my $depth = 0;
    for (my $i = $at; $i < length $text; $i++) {
        my $c = substr($text, $i, 1);
        if ($c eq '(') { $depth++ }
        elsif ($c eq ')') { $depth-- }
        elsif ($c eq '{' && $depth == 0) {
            my $braces = 0;
            for (my $j = $i; $j < length $text; $j++) {
                my $b = substr($text, $j, 1);
                $braces++ if $b eq '{';
                return $j + 1 if $b eq '}' && --$braces == 0;
            }
            return length $text;
        }
    }
    return length $text;
}

# What in one awaited operand GCC 12 would destroy twice.
sub faults_of {
    my ($operand) = @_;
    my @faults;
    my $outsideBodies = '';
    my $from = 0;
    # A capture list opens where an expression may start (not a subscript, not an attribute).
    while ($operand =~ /(?:^|[(,{=?:]|\breturn)\s*(\[((?:[^\[\]]++|(?1))*)\])\s*(?=[({]|mutable\b|constexpr\b|noexcept\b|->)/g) {
        my @copied = grep { !/^&/ && $_ ne 'this' } captures_of($2);
        push @faults, 'a lambda that copies ' . join(', ', @copied) if @copied;
        # What its body holds is made when it runs, outside the awaited expression.
        my $end = end_of_body($operand, pos $operand);
        $outsideBodies .= substr($operand, $from, $-[1] - $from);
        $from = $end;
        pos($operand) = $end;
    }
    $outsideBodies .= substr($operand, $from) if $from < length $operand;
    push @faults, 'a designated-initializer temporary' if $operand =~ /\{\s*\.\w+\s*=/;
    # Both arms run, and their temporaries are destroyed as if both had been made.
    push @faults, 'a conditional' if $outsideBodies =~ /\?/;
    return @faults;
}

my @found;
my @moved;
my @sources;
find({ no_chdir => 1, wanted => sub {
    return unless -f && /\.(?:cpp|h)$/;
    (my $p = $File::Find::name) =~ s{^\./}{};
    push @sources, $p;
} }, grep { -d } ('app', 'testing', 'bench', glob('pkg_*')));

for my $path (sort @sources) {
    open my $fh, '<', $path or die "check_awaited_temporaries: cannot read $path\n";
    my $code = without_comments_and_literals(do { local $/; <$fh> });
    close $fh;
    while ($code =~ /\bco_(?:await|yield)\b/g) {
        my $at = pos $code;
        my $line = 1 + (substr($code, 0, $at) =~ tr/\n//);
        push @found, "$path:$line: $_ inside the awaited expression" for faults_of(operand_at($code, $at));
        pos($code) = $at;
    }
    while ($code =~ /\bco_return\s+(\*\s*)?((?:this\s*->\s*\w+|\w+_)(?:\s*(?:\.|->)\s*\w+)*)\s*;/g) {
        my $line = 1 + (substr($code, 0, $-[0]) =~ tr/\n//);
        (my $member = ($1 // '') . $2) =~ s/\s+//g;
        push @moved, "$path:$line: co_return $member";
    }
}

if (@found) {
    print "Awaited expressions GCC 12 builds wrong (name the lambda, the value or the chosen call in a\n"
        . "variable before the co_await and pass it moved):\n";
    print "  $_\n" for @found;
}
if (@moved) {
    print "Members given to co_return, which moves from them (copy the member into a local and return\n"
        . "that):\n";
    print "  $_\n" for @moved;
}
exit(@found || @moved ? 1 : 0);
