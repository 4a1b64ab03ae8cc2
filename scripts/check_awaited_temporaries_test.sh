#!/usr/bin/env bash
# Plants sources in a throw-away tree and checks that scripts/check_awaited_temporaries.pl lets
# through what GCC 12 builds right and fails on each temporary it destroys twice.
set -euo pipefail
check="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/check_awaited_temporaries.pl"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
failures=0

plant() {  # plant <file> <text>
  mkdir -p "$(dirname "$tree/$1")"
  printf '%s\n' "$2" >"$tree/$1"
}
reset_tree() {
  rm -rf "${tree:?}"/*
  plant app/modules/cidade/pages/cidade_page.cpp '// co_await OffUiThread::outcomeOf([c] { c->load(); }); in a comment counts for nothing
QCoro::Task<> CidadePage::carregar() {
    const auto c = controller_;
    std::function<void()> ler = [c] { c->load(); };
    const std::exception_ptr falha = co_await OffUiThread::outcomeOf(std::move(ler));
    co_await LoadingDialog::inProgress(this, QStringLiteral("co_await f([c] {})"), [&c, this](LoadingDialogController&) {
        c->salvar(pdf ? this : nullptr);
    });
    co_await OffUiThread::outcomeOf([] { recarregar(); });
    const QString nome = co_await nomes[indice];
    auto depois = [c]() -> QCoro::Task<> {
        co_await OffUiThread::outcomeOf(std::function<void()>(std::bind(&Controller::load, c)));
    };
}'
  plant pkg_pos/src/pos.cpp 'QCoro::Task<Resultado> Pos::ler() {
    auto tarefa = [this, &fila]() mutable { return fila.take(); };
    co_await QtConcurrent::run(std::move(tarefa));
    if (vazio_) co_return std::move(resultado_);
    if (!pronto) co_return resultado_.size();
    Resultado copia = resultado_;
    // co_return resultado_; in a comment counts for nothing
    if (copia.valor) co_return copia;
    co_return Resultado{.valor = 1, .nome = QString()};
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
expect pass "named lambdas, captures by reference or of this, none at all, a subscript, a lambda's own body and its conditional, co_return of a local, a temporary, a member moved on purpose or a member's call"

reset_tree
plant app/modules/cidade/pages/cidade_flow.cpp 'QCoro::Task<> CidadeFlow::depois() {
    co_await OffUiThread::outcomeOf([c = std::move(depois)]() -> void {}, {});
}'
expect fail "an init-capture that moves a value in" \
  "app/modules/cidade/pages/cidade_flow.cpp:2: a lambda that copies c = std::move(depois) inside the awaited expression"

reset_tree
plant app/shared/services/envio.cpp 'QCoro::Task<> Envio::enviar() {
    co_await LoadingDialog::inProgress(
        this, mensagem,
        [servico, self](LoadingDialogController& dialogo) { servico->enviar(dialogo); }, {}, true);
}'
expect fail "a lambda copying a shared pointer and a QPointer, over several lines" \
  "app/shared/services/envio.cpp:2: a lambda that copies servico, self inside"

reset_tree
plant app/shared/services/envio.cpp 'QCoro::Task<> Envio::enviar() {
    const auto r = co_await QtConcurrent::run([=]() { return servico->enviar(token); });
    co_await f(1, [&, copia = lista[0]] { usar(copia); });
}'
expect fail "a default capture by copy" "envio.cpp:2: a lambda that copies ="
expect fail "an init-capture with brackets of its own beside a default by reference" \
  "envio.cpp:3: a lambda that copies copia = lista[0]"

reset_tree
plant app/shared/services/envio.cpp 'QCoro::Task<> Envio::enviar() {
    co_await DialogRoute::showCard(context, new DefaultDialog(conteudo, DefaultDialogOptions{.key = chave}));
}'
expect fail "a designated-initializer temporary" "envio.cpp:2: a designated-initializer temporary inside"

reset_tree
plant app/shared/services/envio.cpp 'QCoro::Task<> Envio::enviar(bool pdf) {
    co_await ErrorDialog::showingFailure(this, pdf ? c->exportarParaPdf() : c->exportarParaCsv(origem));
}'
expect fail "a conditional choosing the awaited call" "envio.cpp:2: a conditional inside"

reset_tree
plant testing/stand_ins/fila.h 'inline QCoro::Generator<int> itens() { co_yield proximo([estado] { return estado->n; }); }'
expect fail "a lambda in what co_yield gives" "testing/stand_ins/fila.h:1: a lambda that copies estado"

reset_tree
plant app/modules/pdv/pages/resumo_controller.cpp 'QCoro::Task<VendaDto> ResumoController::excluir() {
    if (!s_.excluir) co_return venda_;
    co_return co_await s_.excluir(venda_);
}'
expect fail "a member given to co_return" "app/modules/pdv/pages/resumo_controller.cpp:2: co_return venda_"

reset_tree
plant testing/dialogos_gravados.h 'struct DialogosGravados {
    QCoro::Task<QString> nome() { co_return this->escolhido; }
    QCoro::Task<Venda> venda() { co_return *guardada_; }
    QCoro::Task<QString> id() {
        co_return estado_
            .venda->id;
    }
};'
expect fail "a member reached through this" "testing/dialogos_gravados.h:2: co_return this->escolhido"
expect fail "the pointee of a member" "testing/dialogos_gravados.h:3: co_return *guardada_"
expect fail "a member's field, over two lines" "testing/dialogos_gravados.h:5: co_return estado_.venda->id"

[ $failures -eq 0 ] || { echo "$failures case(s) failed"; exit 1; }
