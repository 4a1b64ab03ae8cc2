#!/usr/bin/env bash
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
# Clang writes the build folder's path into a precompiled header, so hashing the header itself
# would make every compile that uses it miss in a clone in another folder. ccache hashes
# "<header>.sum" instead when it exists: written here, after the header is made, from what the
# header is made of (the compiler's version, its arguments with this clone's folder left out,
# and the preprocessed text without line markers).
export CCACHE_PCH_EXTSUM="${CCACHE_PCH_EXTSUM:-true}"
case " $* " in
  *" -emit-pch "*) ;;
  *)
    # Clang's header arguments pass through -Xclang, where ccache rewrites no path: they are
    # given relative to the build folder (the working folder) so that they read the same in
    # every clone. The header's own compile keeps its absolute paths, so that each clone makes
    # its own header rather than taking one that names another clone's files.
    args=()
    for arg in "$@"; do
      case "$arg" in
        "$PWD"/*) [ "${args[-1]:-}" = "-Xclang" ] && arg=${arg#"$PWD"/} ;;
      esac
      args+=("$arg")
    done
    exec "$ccache" "${args[@]}" ;;
esac
"$ccache" "$@" || exit $?
args=("$@")
out=""
preprocess=()
for ((i = 0; i < ${#args[@]}; i++)); do
  case "${args[i]}" in
    -o) out=${args[i + 1]}; i=$((i + 1)) ;;
    -MT|-MF) i=$((i + 1)) ;;
    -MD|-c) ;;
    -Xclang) if [ "${args[i + 1]}" = "-emit-pch" ]; then i=$((i + 1)); else preprocess+=("${args[i]}"); fi ;;
    *) preprocess+=("${args[i]}") ;;
  esac
done
[ -n "$out" ] || exit 0
{
  "${args[0]}" --version
  printf '%s\n' "${args[@]}" | sed "s#$root#.#g"
  "${preprocess[@]}" -E -P -o -
} | sha256sum > "$out.sum.tmp" && mv "$out.sum.tmp" "$out.sum"
