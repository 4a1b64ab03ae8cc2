#!/usr/bin/env bash
# Plants includes in a throw-away tree and checks that scripts/check_layers.sh lets through
# those that follow the direction of the layers and fails on each one that breaks it.
set -euo pipefail
check="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/check_layers.sh"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
failures=0

# A small tree: two features with pages, shared code, the shell and two packages.
plant() {  # plant <file> <included...>: writes the file with those includes
  local file="$tree/$1"; shift
  mkdir -p "$(dirname "$file")"
  : >"$file"
  for inc in "$@"; do printf '#include %s\n' "$inc" >>"$file"; done
}
reset_tree() {
  rm -rf "${tree:?}"/*
  mkdir -p "$tree/scripts"
  plant app/app_controller.h '"app/shared/router/modular.h"' '"app/modules/cidade/services/cidade_service.h"'
  plant app/shared/router/modular.h '<QString>' '"pkg_utils/utils/logger.h"'
  plant app/shared/router/injector.h '"modular.h"'
  plant app/modules/cidade/pages/busca/cidade_busca_page.h '"app/shared/router/modular.h"'
  plant app/modules/cidade/services/cidade_service.h '"app/modules/produto/services/produto_service.h"'
  plant app/modules/cidade/cidade_module.cpp '"app/modules/cidade/pages/busca/cidade_busca_page.h"'
  plant app/modules/cidade/submodules/mapa/mapa_module.cpp '"app/modules/cidade/pages/busca/cidade_busca_page.h"'
  plant app/modules/produto/pages/produto_page.h '"app/shared/router/modular.h"'
  plant app/modules/produto/services/produto_service.h '"../../cidade/services/cidade_service.h"'
  plant pkg_utils/utils/logger.h '<QString>'
  plant pkg_pos/src/pos.cpp '"pkg_utils/utils/logger.h"' '"logger_local.h"'
}
expect() {  # expect <pass|fail> <what> [text the report must hold]
  local want="$1" what="$2" text="${3:-}" out status=0
  out=$("$check" "$tree" 2>&1) || status=$?
  local got=pass; [ $status -ne 0 ] && got=fail
  if [ "$got" != "$want" ] || { [ -n "$text" ] && ! grep -qF -- "$text" <<<"$out"; }; then
    echo "FAIL: $what: expected $want${text:+ reporting '$text'}, got $got:"
    sed 's/^/    /' <<<"$out"
    failures=$((failures + 1))
  else
    echo "ok: $what"
  fi
}

reset_tree
expect pass "includes that follow the direction"

reset_tree
plant app/shared/stores/endereco_store.h '"app/modules/cidade/stores/cidade_store.h"'
expect fail "shared code including a feature" \
  "app/shared/stores/endereco_store.h -> app/modules/cidade/stores/cidade_store.h"

reset_tree
plant app/shared/guards/operador_logado_guard.cpp '"app/app_controller.h"'
expect fail "shared code including the shell" "app/shared/guards/operador_logado_guard.cpp -> app/app_controller.h"

reset_tree
plant app/shared/utils/pos_utils_test.cpp '"../../modules/produto/services/produto_service.h"'
expect fail "shared code reaching a feature by a relative path" \
  "app/shared/utils/pos_utils_test.cpp -> app/modules/produto/services/produto_service.h"

reset_tree
mkdir -p "$tree/app/shared/utils"
printf '  #  include <app/modules/produto/services/produto_service.h>\n' >"$tree/app/shared/utils/pos_utils.h"
expect fail "an indented angle-bracket include" "app/shared/utils/pos_utils.h -> app/modules/produto/services/produto_service.h"

reset_tree
plant pkg_pos/src/pos_session.h '"app/shared/router/modular.h"'
expect fail "a package including the application" "pkg_pos/src/pos_session.h -> app/shared/router/modular.h"

reset_tree
plant app/modules/produto/services/produto_picker.cpp '"app/modules/cidade/pages/busca/cidade_busca_page.h"'
expect fail "a feature including another feature's pages" \
  "app/modules/produto/services/produto_picker.cpp -> app/modules/cidade/pages/busca/cidade_busca_page.h"

reset_tree
plant app/shared/stores/endereco_store.h '"app/modules/cidade/stores/cidade_store.h"'
printf '# known\napp/shared/stores/endereco_store.h -> app/modules/cidade/stores/cidade_store.h\n' \
  >"$tree/scripts/layer_exceptions.txt"
expect pass "a listed exception"
plant app/shared/stores/endereco_store.h
expect fail "a listed exception that is gone" "app/shared/stores/endereco_store.h -> app/modules/cidade/stores/cidade_store.h"

reset_tree
plant app/shared/stores/endereco_store.h
printf '# nothing is listed any more\n' >"$tree/scripts/layer_exceptions.txt"
expect pass "a list of exceptions with nothing but its comment"

[ $failures -eq 0 ] || { echo "$failures case(s) failed"; exit 1; }
