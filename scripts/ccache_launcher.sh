#!/bin/sh
# The compiler launcher of every build (set up in CMakeLists.txt): runs the compiler through
# ccache with paths hashed relative to the source root, so that a clone of the project in another
# folder (CI's) hits this one's cache, and with the sloppiness that caching the precompiled header
# needs. Settings already in the environment win.
# Usage: ccache_launcher.sh <source-root> <ccache> <compiler> <arguments>...
root=$1
ccache=$2
shift 2
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$root}"
export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"
exec "$ccache" "$@"
