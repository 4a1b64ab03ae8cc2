#include "app/modules/administrativo/sincronizacao/submodules/venda_atendimento/services/venda_atendimento_sinc_service.h"

#include <QCoreApplication>
#include <QDebug>

#include "app/modules/administrativo/sincronizacao/contracts/contract_json.h"

namespace venda_atendimento_sinc_service {
namespace {

// The boolean the centralised base answered under `chave`; any other answer fails the query.
bool booleanoDaResposta(const nlohmann::ordered_json& resposta, const char* chave) {
    const auto valor = resposta.is_object() ? resposta.find(chave) : resposta.end();
    if (valor == resposta.end() || !valor->is_boolean())
        throw AppException(QStringLiteral("Resposta inválida da base centralizada ao consultar os atendimentos."));
    return valor->get<bool>();
}

}  // namespace
}  // namespace venda_atendimento_sinc_service

void VendaAtendimentoSincService::enviarCargaInicial(LoadingDialogController&) {
    qDebug().noquote() << "VENDA ATENDIMENTO IGNORADO.";
}

void VendaAtendimentoSincService::buscarCargaInicial(LoadingDialogController&) {
    qDebug().noquote() << "VENDA ATENDIMENTO IGNORADO.";
}

bool VendaAtendimentoSincService::existsAtendimentoAberto() {
    return venda_atendimento_sinc_service::booleanoDaResposta(
        BaseCentralizadaApi::get(QStringLiteral("vendaAtendimento/exists/atendimento-aberto")), "exists");
}

bool VendaAtendimentoSincService::existsAtendimentoAbertoEmMesaOuComanda() {
    return venda_atendimento_sinc_service::booleanoDaResposta(
        BaseCentralizadaApi::get(QStringLiteral("vendaAtendimento/exists/atendimento-aberto-mesa-comanda")), "exists");
}

bool VendaAtendimentoSincService::verificaIdentificadorDisponivel(const QString& identificador) {
    nlohmann::ordered_json corpo = nlohmann::ordered_json::object();
    corpo["identificador"] = ContractJson::texto(identificador);
    return venda_atendimento_sinc_service::booleanoDaResposta(
        BaseCentralizadaApi::post(QStringLiteral("vendaAtendimento/disponivel/identificador"), corpo), "disponivel");
}

QList<VendaAtendimentoDto> VendaAtendimentoSincService::updatePatch(const JsonPatchDocument& documento) {
    QList<VendaAtendimentoDto> atendimentos;
    for (const VendaAtendimentoContract& contract : BaseSincService::updatePatch(documento))
        atendimentos.append(registroRespondido(contract));
    return atendimentos;
}

void VendaAtendimentoSincService::antesDeSalvar(VendaAtendimentoDto& atendimento) {
    if (atendimento.idVenda.isEmpty() ||
        existeLocalmente(QStringLiteral("venda"), QStringLiteral("id_venda"), atendimento.idVenda))
        return;
    if (!buscarVenda_) throw AppException(QStringLiteral("Erro ao buscar dado na sincronização."));
    buscarVenda_(QStringLiteral("venda"), atendimento.idVenda, QString());
}

void VendaAtendimentoSincService::depoisDeSalvar(const VendaAtendimentoDto& atendimento) {
    salvos().savedOnThreadOf(QCoreApplication::instance(), atendimento);
}
