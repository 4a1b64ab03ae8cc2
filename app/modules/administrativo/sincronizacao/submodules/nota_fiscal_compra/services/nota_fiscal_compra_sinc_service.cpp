/*
 * Carries one DF-e query's result to the centralised base in a single POST and turns the answer
 * back into DTOs. The invoices and the query state are written and read by their own contracts, so
 * this method fixes just the envelope: its two keys and their order.
 */
#include "app/modules/administrativo/sincronizacao/submodules/nota_fiscal_compra/services/nota_fiscal_compra_sinc_service.h"

#include "app/modules/administrativo/sincronizacao/contracts/retorno_nuvem.h"
#include "app/modules/administrativo/sincronizacao/submodules/dfe_config/contracts/dfe_config_contract.h"

INotaFiscalCompraSincService::NotasConsultadas NotaFiscalCompraSincService::enviarNotasConsultadas(
    const QList<NotaFiscalCompraDto>& notasFiscais, const DfeConfigDto& dfeConfig) {
    using namespace ContractJson;
    const QString idDispositivo = BaseCentralizadaState::idDispositivo();
    Json notas = Json::array();
    for (const NotaFiscalCompraDto& nota : notasFiscais) notas.push_back(NotaFiscalCompraContract(nota, idDispositivo).toJson());
    Json corpo = objeto(2);
    anexar(corpo, "notasFiscais", std::move(notas));
    anexar(corpo, "dfeConfig", DfeConfigContract(dfeConfig, idDispositivo).toJson());
    const Json resposta = BaseCentralizadaApi::post(caminho(QStringLiteral("notasConsultadas")), corpo);
    const Leitor l(resposta, "NotasConsultadas");
    const auto lista = resposta.find("notasFiscais");
    // An empty array passes and yields an empty list; a missing key or any other JSON type fails
    // here, before an invoice is read.
    if (lista == resposta.end() || !lista->is_array()) l.falhar("notasFiscais");
    NotasConsultadas consultadas;
    // The result is a local object, so an invoice that fails its reading leaves the caller with
    // nothing partly filled.
    for (const Json& nota : *lista) consultadas.notasFiscais.append(RetornoNuvem::lido<NotaFiscalCompraContract>(nota));
    consultadas.dfeConfig = RetornoNuvem::registro<DfeConfigContract>(l, "dfeConfig");
    return consultadas;
}
