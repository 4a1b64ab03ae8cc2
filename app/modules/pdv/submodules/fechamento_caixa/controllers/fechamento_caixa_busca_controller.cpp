/*
 * Chooses which cash-totals page to open and lists the devices to pick from. load either fills the
 * list and stays on the page, or returns a destination to go to at once; totaisEmCaixa then gives
 * the destination for a picked device. That second step relies on the list load stored, so load
 * has to run first.
 */
#include "app/modules/pdv/submodules/fechamento_caixa/controllers/fechamento_caixa_busca_controller.h"

#include <algorithm>

#include "pkg_utils/extensions/string_extension.h"

namespace fechamento_caixa_busca_controller {
// Ignores accents and case, so "Água" sorts as "agua", ahead of "Balcão". A device without a name
// has an empty key and comes first.
QString chaveOrdenacaoDispositivo(const DispositivoClienteDto& d) {
    return ::removerAcentos(d.nome.value_or(QString())).toLower();
}
}  // namespace fechamento_caixa_busca_controller

FechamentoCaixaBuscaController::FechamentoCaixaBuscaController(
    std::shared_ptr<DispositivoClienteRepositoryLocal> dispositivos, std::function<bool()> baseAtivada,
    std::function<QString()> meuDispositivo, QObject* parent)
    : ObservableStore(parent),
      repositorio_(std::move(dispositivos)),
      baseAtivada_(std::move(baseAtivada)),
      meuDispositivo_(std::move(meuDispositivo)) {}

bool FechamentoCaixaBuscaController::meuDispositivo(const DispositivoClienteDto& dispositivo) const {
    return dispositivo.idDispositivo == meuDispositivo_();
}

QString FechamentoCaixaBuscaController::nomeExibido(const DispositivoClienteDto& dispositivo) const {
    return dispositivo.nome.value_or(QString()) + QStringLiteral("  ") +
           (meuDispositivo(dispositivo) ? QStringLiteral("(Meu Dispositivo)") : QString());
}

std::optional<FechamentoCaixaBuscaController::Destino> FechamentoCaixaBuscaController::load() {
    QList<DispositivoClienteDto> todos = repositorio_->getAll();
    std::stable_sort(todos.begin(), todos.end(), [](const auto& a, const auto& b) {
        return fechamento_caixa_busca_controller::chaveOrdenacaoDispositivo(a) <
               fechamento_caixa_busca_controller::chaveOrdenacaoDispositivo(b);
    });
    // A choice makes sense only with several devices and an active base. Otherwise the list is
    // left as it was, observers aren't notified, and the caller is sent straight to this device's
    // totals.
    if (todos.size() > 1 && baseAtivada_()) {
        dispositivos_ = todos;
        notify();
        return std::nullopt;
    }
    return Destino{QStringLiteral("/pdv/fechamento_caixa/totais_caixa"),
                   {{QStringLiteral("id_dispositivo"), meuDispositivo_()}}};
}

FechamentoCaixaBuscaController::Destino FechamentoCaixaBuscaController::totaisEmCaixa(
    const QString& idDispositivo, const QString& nomeDispositivo) const {
    // Asks for the base state again instead of remembering load's answer, so a change in between
    // affects the destination.
    if (baseAtivada_() && dispositivos_.size() > 1)
        return {QStringLiteral("/pdv/fechamento_caixa/totais_caixa_dispositivos"),
                {{QStringLiteral("id_dispositivo"), idDispositivo}, {QStringLiteral("nome_dispositivo"), nomeDispositivo}}};
    // Records carry this id while no centralised base was ever activated.
    return {QStringLiteral("/pdv/fechamento_caixa/totais_caixa"),
            {{QStringLiteral("id_dispositivo"), QStringLiteral("00000000-0000-0000-0000-000000000000")},
             {QStringLiteral("nome_dispositivo"), nomeDispositivo}}};
}
