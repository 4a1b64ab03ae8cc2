#include "app/modules/entregador/services/entregador_service.h"

#include "app/shared/utils/logger.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace entregador_service {

// A link id made only of blanks is no link.
QString vinculo(const EntregadorConfigDto& entregador) { return entregador.appEntregadorIdVinculacao.trimmed(); }

}  // namespace entregador_service

EntregadorService::EntregadorService(Servicos servicos)
    : WriteThroughService(std::move(servicos.repository), std::move(servicos.sinc)),
      entregadorApi_(std::move(servicos.entregadorApi)),
      vinculacao_(std::move(servicos.vinculacao)),
      contexto_(std::move(servicos.contexto)),
      entregadoresAlterados_(std::move(servicos.entregadoresAlterados)) {}

void EntregadorService::avisarAlteracao() const {
    if (!entregadoresAlterados_) return;
    // The change is stored: a failure to read the drivers back is the poller's, not the save's.
    try {
        entregadoresAlterados_(BaseService::getAll());
    } catch (const std::exception& falha) {
        Logger::saveLogFile(falha);
    }
}

EntregadorConfigDto EntregadorService::saveOrUpdate(const EntregadorConfigDto& entregador) {
    const QString vinculo = entregador_service::vinculo(entregador);
    if (!entregador.rovixHabilitado && !vinculo.isEmpty() &&
        verificaPedidoEntregadorAbertoByIdVinculacao(entregador.appEntregadorIdVinculacao))
        throw AppException(
            QStringLiteral("Não é possível desabilitar a vinculação: existem pedidos em aberto para este entregador."));
    EntregadorConfigDto gravado = WriteThroughService::saveOrUpdate(entregador);
    avisarAlteracao();
    return gravado;
}

void EntregadorService::deleteRecord(const EntregadorConfigDto& entregador) {
    const QString vinculo = entregador_service::vinculo(entregador);
    if (!vinculo.isEmpty()) {
        if (verificaPedidoEntregadorAbertoByIdVinculacao(vinculo))
            throw AppException(QStringLiteral("Não é possível excluir o entregador, pois existem pedidos em aberto."));
        entregadorApi_->desvincularEntregador(vinculo);
    }
    WriteThroughService::deleteRecord(entregador);
    avisarAlteracao();
}

EntregadorConfigDto EntregadorService::vincular(const QString& codigo, const EntregadorConfigDto& entregador) {
    if (codigo.trimmed().isEmpty()) throw AppException(QStringLiteral("Código de vinculação não informado."));
    const ContextoVinculacaoAplicativo contexto = contexto_ ? contexto_() : ContextoVinculacaoAplicativo{};
    if (!contexto.empresa) throw AppException(QStringLiteral("Dados da empresa não encontrados."));

    nlohmann::ordered_json corpo = nlohmann::ordered_json::object();
    corpo["Codigo"] = VinculacaoAplicativo::texto(codigo.toUpper());
    corpo["Aplicativo"] = 2;
    corpo["CpfCnpj"] = VinculacaoAplicativo::texto(contexto.empresa->cpfCnpj);
    corpo["NomeEmpresa"] = VinculacaoAplicativo::texto(contexto.empresa->nome);
    corpo["IdCliente"] = contexto.idCliente;
    corpo["AplicativoVinculado"] = 4;
    corpo["Detalhes"] = {{"NomeAplicativo", VinculacaoAplicativo::texto(contexto.nomeAplicativo)}};
    const nlohmann::ordered_json resposta = vinculacao_->post(corpo);

    EntregadorConfigDto vinculado = entregador;
    const auto id = resposta.is_object() ? resposta.find("idVinculacaoAplicativo") : resposta.end();
    vinculado.appEntregadorIdVinculacao =
        id != resposta.end() && id->is_string() ? QString::fromStdString(id->get<std::string>()) : QString();
    if (std::optional<EntregadorConfigDto> armazenado = (entregador.base ? BaseService::getById(entregador.base->id) : std::nullopt)) {
        armazenado->appEntregadorIdVinculacao = vinculado.appEntregadorIdVinculacao;
        saveOrUpdate(*armazenado);
    }
    return vinculado;
}

std::optional<EntregadorConfigDto> EntregadorService::desvincular(const EntregadorConfigDto& entregador) {
    const QString idVinculacao = entregador.appEntregadorIdVinculacao.isNull() ? QStringLiteral("") : entregador.appEntregadorIdVinculacao;
    if (verificaPedidoEntregadorAbertoByIdVinculacao(idVinculacao))
        throw AppException(QStringLiteral("Existem pedidos em aberto vinculados a este entregador. \n"
                                          "Finalize-os ou altere o entregador para poder realizar a desvinculação."));
    if (BaseCentralizadaState::ativada() && !idVinculacao.trimmed().isEmpty()) sinc().desvincularRovix(entregador);
    std::optional<EntregadorConfigDto> armazenado = (entregador.base ? BaseService::getById(entregador.base->id) : std::nullopt);
    if (armazenado && !entregador.appEntregadorIdVinculacao.isNull()) {
        armazenado->appEntregadorIdVinculacao = QString();
        repository().desvincular(idVinculacao);
        avisarAlteracao();
    }
    return armazenado;
}
