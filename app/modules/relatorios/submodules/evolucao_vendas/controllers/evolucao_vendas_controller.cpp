/*
 * Runs one filter through the four groupings in turn and keeps each result beside its loading
 * flag. `filtrar` raises all the flags and awaits grouping 0, then `continuar` reads 1 to 3 in the
 * background. Both go through `consultar`, the one place that stores results, and a chain replaced
 * by a newer filtering ends there without touching the shared state.
 */
#include "app/modules/relatorios/submodules/evolucao_vendas/controllers/evolucao_vendas_controller.h"

#include <QPointer>

#include "app/modules/pdv/submodules/venda/repositories/venda_repository_local.h"
#include "pkg_utils/extensions/double_extension.h"

EvolucaoVendasController::EvolucaoVendasController(Servicos servicos, QObject* parent)
    : ObservableStore(parent), s_(std::move(servicos)), consultas_(s_.executarConsulta) {}

QCoro::Task<EvolucaoVendasController::Fim> EvolucaoVendasController::consultar(int agrupador, Filtros filtros) {
    // The closure owns a copy of the filters and a share of the repository, so the read does not
    // reach into the controller while it runs.
    std::function<QList<EvolucaoVendaDto>()> consulta = [repository = s_.repository, agrupador, f = filtros] {
        return repository->getEvolucaoVendas(f.dataHoraInicial, f.dataHoraFinal, agrupador, f.tipoIntervalo,
                                             f.intervaloInicial, f.intervaloFinal, f.idGrupo, f.idSubgrupo,
                                             f.idDispositivo, f.idOperador);
    };
    QPointer<EvolucaoVendasController> self(this);
    UltimaConsulta::Resposta<QList<EvolucaoVendaDto>> resposta = co_await consultas_.executar(std::move(consulta));
    // The controller may be destroyed during the await, so `self` is tested before any member is
    // used. A replaced answer must leave the flags alone, as they now belong to the newer
    // filtering.
    if (!self || resposta.substituida) co_return Fim{.substituida = true};
    if (resposta.falha) {
        pararEm(agrupador);
        co_return Fim{.falha = resposta.falha};
    }
    vendas_.at(std::size_t(agrupador)) = std::move(*resposta.valor);
    carregando_.at(std::size_t(agrupador)) = false;
    notify();
    co_return Fim{};
}

// The groupings after a failed one will not be read, so their flags would stay raised for good. A
// failure in 1 clears 1, 2 and 3; 0 was cleared by its own read.
void EvolucaoVendasController::pararEm(int agrupador) {
    for (int g = agrupador; g < kAgrupamentos; ++g) carregando_.at(std::size_t(g)) = false;
    notify();
}

QCoro::Task<> EvolucaoVendasController::filtrar(Filtros filtros) {
    filtrada_ = true;
    carregando_.fill(true);
    notify();
    const Fim horas = co_await consultar(0, filtros);
    // Covers a destroyed controller too, so nothing below touches members that are gone. The
    // caller's task completes without an error.
    if (horas.substituida) co_return;
    if (horas.falha) std::rethrow_exception(horas.falha);
    // Not awaited: the filtering is done once the hours are on screen.
    continuar(std::move(filtros));
}

QCoro::Task<> EvolucaoVendasController::continuar(Filtros filtros) {
    QPointer<EvolucaoVendasController> self(this);
    for (int g = 1; g < kAgrupamentos; ++g) {
        const Fim fim = co_await consultar(g, filtros);
        if (fim.substituida) co_return;
        if (fim.falha) {
            // Calling an empty std::function would throw, so a failure with no handler set ends
            // the chain silently.
            if (self && self->aoFalharDepois_) self->aoFalharDepois_(fim.falha);
            co_return;
        }
    }
}

void EvolucaoVendasController::setAgrupador(int agrupador) { set(agrupador_, agrupador); }

// `setAgrupador` does not check its number and `at` would throw on a bad one, so a grouping out of
// range counts as not loading.
bool EvolucaoVendasController::filtrando() const {
    return agrupador_ >= 0 && agrupador_ < kAgrupamentos && carregando_.at(std::size_t(agrupador_));
}

// The groupings split the same sales, so adding all four would count every sale four times. Adding
// whole cents keeps binary fractions from piling up: 0.10 and 0.20 give 10 + 20 = 30, returned as
// 0.30.
double EvolucaoVendasController::valorTotal() const {
    qint64 centavos = 0;
    for (const EvolucaoVendaDto& p : vendas_[0]) centavos += DoubleExtension::toCents(p.valor);
    return double(centavos) / 100;
}

const QStringList& EvolucaoVendasController::titulo() {
    static const QStringList titulos{QStringLiteral("Hora"), QStringLiteral("Dia do mês"), QStringLiteral("Dia da semana"),
                                     QStringLiteral("Mês")};
    return titulos;
}

// Weekday keys start at 0 (Sunday) and month keys at 1, hence the different bounds and the `chave
// - 1`. Weekday 7 or month 0 gives an empty text instead of an index out of range.
QString EvolucaoVendasController::getDescricaoAgrupador(int agrupador, int chave) {
    static const QStringList dias{QStringLiteral("Domingo"), QStringLiteral("Segunda"), QStringLiteral("Terça"),
                                  QStringLiteral("Quarta"),  QStringLiteral("Quinta"),  QStringLiteral("Sexta"),
                                  QStringLiteral("Sábado")};
    static const QStringList meses{QStringLiteral("Janeiro"), QStringLiteral("Fevereiro"), QStringLiteral("Março"),
                                   QStringLiteral("Abril"),   QStringLiteral("Maio"),      QStringLiteral("Junho"),
                                   QStringLiteral("Julho"),   QStringLiteral("Agosto"),    QStringLiteral("Setembro"),
                                   QStringLiteral("Outubro"), QStringLiteral("Novembro"),  QStringLiteral("Dezembro")};
    switch (agrupador) {
    case 0:
        return QStringLiteral("%1:00").arg(chave, 2, 10, QLatin1Char('0'));
    case 1:
        return QString::number(chave);
    case 2:
        return chave >= 0 && chave < dias.size() ? dias.at(chave) : QString();
    case 3:
        return chave >= 1 && chave <= meses.size() ? meses.at(chave - 1) : QString();
    default:
        return {};
    }
}
