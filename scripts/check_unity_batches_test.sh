#!/usr/bin/env bash
# Plants sources in a throw-away tree and checks that scripts/check_unity_batches.pl lets through
# what may share a batch and fails on each thing that would break one.
set -euo pipefail
check="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/check_unity_batches.pl"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
failures=0

plant() {  # plant <file> <text>
  mkdir -p "$(dirname "$tree/$1")"
  printf '%s\n' "$2" >"$tree/$1"
}
reset_tree() {
  rm -rf "${tree:?}"/*
  plant app/modules/cidade/services/cidade_service.cpp '#include "app/modules/cidade/services/cidade_service.h"
// namespace { int texto(); }  and  using namespace X; in a comment count for nothing
namespace {
const QString kAviso = QStringLiteral("using namespace Y; namespace { int x; }");
struct Linha { int valor; };
int somaCidade(const Linha& l) { return l.valor; }
}  // namespace
CidadeService::CidadeService() : nome_(QStringLiteral("{")) {}
int CidadeService::soma() const {
    using namespace ColumnValues;
    auto f = [](int v) { return v + 1; };
    return f(somaCidade(Linha{1}));
}
QString CidadeService::texto() const { return kAviso; }'
  plant app/modules/produto/services/produto_service.cpp 'namespace produto_service_cpp {
using namespace ColumnValues;
int texto() { return 1; }
}  // namespace produto_service_cpp
namespace {
using Json = nlohmann::ordered_json;
int somaProduto() { return 2; }
}  // namespace
QString ProdutoService::texto() const { static const QString cache = QString(); return cache; }'
  plant app/modules/cidade/services/cidade_service_test.cpp 'namespace {
using Json = nlohmann::ordered_json;
int somaCidade() { return 1; }
}  // namespace
TEST(CidadeServiceTest, Soma) { EXPECT_EQ(somaCidade(), 1); }'
  plant pkg_pos/src/pos.cpp 'namespace {
int somaCidade() { return 3; }
}'
}
expect() {  # expect <pass|fail> <what> [text the report must hold]
  local want="$1" what="$2" text="${3:-}" out status=0
  out=$(perl "$check" "$tree" 2>&1) || status=$?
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
expect pass "file-local names of their own, directives inside functions and named namespaces, one alias twice, one name in another target or a test program"

reset_tree
plant app/modules/produto/services/produto_repository.cpp '#include "x.h"

using namespace ContractJson;
int ProdutoRepository::n() const { return 0; }'
expect fail "a using-directive at file scope" "app/modules/produto/services/produto_repository.cpp:3: a using-directive"

reset_tree
plant app/modules/produto/services/produto_repository.cpp 'namespace {
using namespace std::chrono_literals;
}'
expect fail "a using-directive in an anonymous namespace" "produto_repository.cpp:2: a using-directive"

reset_tree
plant app/shared/utils/soma.cpp 'namespace {
int somaCidade(int a) { return a; }
}'
expect fail "two files of one library with a helper of one name, even of other parameters" \
  "app/shared/utils/soma.cpp:2: 'somaCidade' is file-local here and in app/modules/cidade/services/cidade_service.cpp (app_core)"

reset_tree
plant app/modules/produto/services/produto_linha.cpp 'namespace { struct Linha { double preco; }; }'
expect fail "two file-local types of one name" "'Linha' is file-local here"

reset_tree
plant app/modules/produto/services/produto_aviso.cpp 'static const QString kAviso = QString();'
expect fail "a static variable beside an anonymous one" "'kAviso' is file-local here"

reset_tree
plant app/modules/produto/services/produto_limite.cpp 'constexpr int kLimite = 3;'
plant app/modules/cidade/services/cidade_limite.cpp 'const int kLimite = 4;'
expect fail "const variables of namespace scope" "'kLimite' is file-local here"

reset_tree
plant app/modules/produto/services/produto_soma.cpp 'namespace calculo { namespace { int dobro() { return 2; } } }
namespace soma { namespace { int metade() { return 2; } } }'
plant app/modules/produto/services/produto_media.cpp 'namespace calculo::media { namespace { int dobro() { return 2; } } }
namespace calculo { namespace { int dobro() { return 2; } } }
namespace media { namespace { int metade() { return 2; } } }'
expect fail "one name in the anonymous namespaces of one named namespace" "'calculo::dobro' is file-local here"

reset_tree
plant app/modules/cidade/services/cidade_json_test.cpp 'namespace { using Json = QJsonObject; }'
expect fail "two aliases of one name for other types" "'Json' is file-local here"

reset_tree
plant app/modules/cidade/stores/cidade_store_test.cpp 'static int somaCidade() { return 4; }'
expect fail "two test files of one test program" "cidade_store_test.cpp:1: 'somaCidade' is file-local here and in app/modules/cidade/services/cidade_service_test.cpp (modules_cidade_test)"

reset_tree
plant app/modules/produto/services/produto_texto.cpp 'const char* produtoTexto() { return "uma \
linha"; }
// a comment goes on past a backslash at its end \
using namespace Comentado;
int produtoTamanho() { return 0; }'
expect pass "a line comment that a backslash carries on to the next line"
plant app/modules/produto/services/produto_texto.cpp "$(cat "$tree/app/modules/produto/services/produto_texto.cpp")
using namespace ContractJson;"
expect fail "a line after a literal and a comment carried on by backslashes keeps its number" \
  "app/modules/produto/services/produto_texto.cpp:6: a using-directive"

reset_tree
plant app/modules/produto/components/produto_margem.cpp 'namespace produto_margem {
constexpr int kMargem = 10;
}  // namespace produto_margem
int ProdutoMargem::altura() const {
    using namespace produto_margem;
    return 2 * kMargem;
}'
plant app/modules/cidade/components/cidade_linha.cpp 'namespace cidade_linha {
constexpr int kMargem = 8;
}  // namespace cidade_linha
int CidadeLinha::altura() const {
    using namespace cidade_linha;
    return kMargem;
}'
expect pass "two files that each bring their own namespace into their functions"
plant app/modules/cidade/components/cidade_linha.cpp 'namespace {
constexpr int kMargem = 8;
}  // namespace
int CidadeLinha::altura() const { return kMargem; }'
expect fail "a name a function's using-directive brings in meets another file's file-local one" \
  "produto_margem.cpp:5: 'kMargem' of namespace produto_margem, which this using-directive brings into a function, is file-local at file scope in app/modules/cidade/components/cidade_linha.cpp (app_core)"

[ $failures -eq 0 ] || { echo "$failures case(s) failed"; exit 1; }
