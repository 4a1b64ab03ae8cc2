/*
 * Joins the configured tables with the number of open services placed at each and finds the table
 * that a typed text names. buscarMesa() searches only the list load() filled, so load() has to run
 * first. Both refuse by throwing AppException with the message meant for the operator.
 */
#include "app/modules/mesas_comandas/submodules/localizacao_comanda/controllers/localizacao_comanda_controller.h"

#include "pkg_utils/exceptions/app_exception.h"

LocalizacaoComandaController::LocalizacaoComandaController(std::function<bool()> temConfiguracao,
                                                           std::shared_ptr<IMesaConfigService> mesas,
                                                           std::shared_ptr<IMesaComandaService> mesasComandas)
    : temConfiguracao_(std::move(temConfiguracao)), mesaService_(std::move(mesas)), mesasComandas_(std::move(mesasComandas)) {}

void LocalizacaoComandaController::load() {
    if (!temConfiguracao_ || !temConfiguracao_())
        throw AppException(QStringLiteral("Configuração de mesas e comandas não encontrada."));
    // Keyed by the table's number as text, so load() turns each numero into a string to look it
    // up; a table absent from the hash counts 0. Both checks and this query run before any row is
    // appended.
    const QHash<QString, int> quantidades = QuantidadeAtendimentoMesaDto::porMesa(mesasComandas_->getQuantidadeMesasComLocalizacao());
    action([&] {
        for (const MesaConfigDto& mesa : mesaService_->getAll())
            mesas_ << Mesa{mesa, quantidades.value(QString::number(mesa.numero), 0)};
        notify();
    });
}

MesaConfigDto LocalizacaoComandaController::buscarMesa(const QString& texto) const {
    const auto procurar = [this](const QString& alvo) -> const Mesa* {
        for (const Mesa& m : mesas_)
            if (m.identificador().trimmed().toUpper() == alvo) return &m;
        return nullptr;
    };
    const QString normalizado = texto.trimmed().toUpper();
    const Mesa* achada = procurar(normalizado);
    if (!achada) {
        // Reached only when the exact text matched nothing: "007" parses to 7 and is searched
        // again as "7". Text that is no number is searched unchanged and stays unfound.
        bool numero = false;
        const qlonglong valor = normalizado.toLongLong(&numero);
        achada = procurar(numero ? QString::number(valor) : normalizado);
    }
    if (!achada) throw AppException(QStringLiteral("Mesa não encontrada."));
    if (achada->mesa.bloqueada) throw AppException(QStringLiteral("Não é possível acessar uma mesa bloqueada."));
    return achada->mesa;
}
