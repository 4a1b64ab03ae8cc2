/*
 * Feeds the operator list from the service, sorted and with the logged-in operator marked, and
 * opens the form for a new or existing one. Both ways into the form also tell it whether no
 * operator is stored yet, which limits the role to administrator.
 */
#include "app/modules/administrativo/operadores/controllers/operador_busca_controller.h"

#include <algorithm>

#include "app/app_controller.h"
#include "app/modules/produto/utils/busca_por_palavras.h"
#include "app/shared/router/modular.h"

OperadorBuscaController::OperadorBuscaController(std::shared_ptr<IOperadorService> service, AppController& app)
    : service_(std::move(service)), app_(app) {}

QList<OperadorDto> OperadorBuscaController::fetch() {
    QList<OperadorDto> operadores = service_->getAll();
    sort(operadores);
    const std::optional<OperadorDto>& logado = app_.operador();
    // The mark is worked out on each fetch by comparing ids. With nobody logged in, or a record
    // without a base, it is set to false.
    for (OperadorDto& operador : operadores)
        operador.logado = logado && logado->base && operador.base && logado->base->id == operador.base->id;
    return operadores;
}

bool OperadorBuscaController::listaVazia() const { return service_->getAll().isEmpty(); }

// The name is normalised here as it is in sort, so searching and ordering treat accents and
// capitals alike.
QList<OperadorDto> OperadorBuscaController::where(const QList<OperadorDto>& records, const QString& text) const {
    return BuscaPorPalavras::filtrar<OperadorDto>(records, text, [](const OperadorDto& o, const QString& palavra) {
        return BuscaPorPalavras::normalizado(o.nome).contains(palavra);
    });
}

void OperadorBuscaController::sort(QList<OperadorDto>& records) const {
    // Names that are equal once normalised keep the order the service gave them, so the list does
    // not shuffle between reads.
    std::stable_sort(records.begin(), records.end(), [](const OperadorDto& a, const OperadorDto& b) {
        return BuscaPorPalavras::normalizado(a.nome) < BuscaPorPalavras::normalizado(b.nome);
    });
}

void OperadorBuscaController::onTap(const OperadorDto& record) {
    Modular::instance().pushNamed(QStringLiteral("./atualizar"),
                                  {{QStringLiteral("operador"), QVariant::fromValue(record)},
                                   {QStringLiteral("pode_salvar_somente_administrador"), listaVazia()}});
}

// No "operador" argument is passed, unlike in onTap; that is what tells a new record from an edit.
void OperadorBuscaController::addItem() {
    Modular::instance().pushNamed(QStringLiteral("./adicionar"),
                                  {{QStringLiteral("pode_salvar_somente_administrador"), listaVazia()}});
}
