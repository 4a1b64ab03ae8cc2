/*
 * Sends a queued link to the centralised base: the row's id gives a body, an optional step runs on
 * that body, and the body is posted. The base class owns this path, and its subclasses supply the
 * names, the endpoint, the function that builds the body and the conflict setting. The supplier
 * return also supplies the step, which uploads the fiscal documents the base does not report as
 * held. An exception other than no content or conflict leaves sincToCloud for its caller.
 */
#include "app/modules/administrativo/sincronizacao/submodules/vincular_nota_fiscal/services/vinculo_sinc_service.h"

#include <QDebug>

#include "app/modules/administrativo/sincronizacao/submodules/nota_fiscal/services/nota_fiscal_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/vincular_nota_fiscal/contracts/vincular_contracts.h"
#include "app/modules/estoque/submodules/devolucao_fornecedor/repositories/i_devolucao_fornecedor_repository_local.h"
#include "app/modules/nota_fiscal/services/nota_fiscal_service.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_repository_local.h"
#include "app/shared/api/api_exception.h"
#include "app/shared/api/base_centralizada_api.h"
#include "app/shared/dtos/base_centralizada_state.h"
#include "app/shared/utils/logger.h"

void VinculoSincService::sincToCloud(const SincronizacaoDto& row) {
    const std::optional<nlohmann::ordered_json> corpo = corpo_(row.idEntidade);
    if (!corpo) return;
    qDebug().noquote() << "# >> " + row.nomeEntidade + " (" + row.operacao + ")";
    try {
        // What this step throws keeps the link from being posted. A conflict it let out would be
        // taken below for one about the link itself, so the supplier return's step catches the
        // conflict of a document upload on its own.
        if (antes_) antes_(*corpo);
        // Nothing in the reply is used, so an answer without content ends the row just as a normal
        // one does.
        BaseCentralizadaApi::post(endPoint_, *corpo);
    } catch (const NoContentException&) {
    } catch (const ConflictException& conflito) {
        qDebug().noquote() << "# >> " + row.nomeEntidade + ": " + conflito.message();
        // Sending the link again would only meet the same conflict, so it is not rethrown; the
        // voucher link is the one that also asks for the log file.
        if (registraConflito_) Logger::saveLogFile(conflito);
    }
}

VincularVendaNotaFiscalSincService::VincularVendaNotaFiscalSincService()
    : VinculoSincService(QStringLiteral("vincular_venda_nota_fiscal"), QStringLiteral("vincularVendaNotaFiscal"),
                         QStringLiteral("vínculo da venda com nota fiscal"),
                         [](const QString& idVenda) -> std::optional<nlohmann::ordered_json> {
                             // The flag brings soft-deleted sales in as well, so an empty result
                             // means the sale is gone and not merely marked as deleted.
                             const std::optional<VendaDto> venda = VendaRepositoryLocal().getById(idVenda, true);
                             if (!venda) return std::nullopt;
                             // The device id is read when a row is sent, not when the service is
                             // built.
                             return VincularContracts::vendaNotaFiscal(*venda, BaseCentralizadaState::idDispositivo());
                         },
                         false) {}

VincularDevolucaoCupomTrocaSincService::VincularDevolucaoCupomTrocaSincService()
    : VinculoSincService(QStringLiteral("vincular_devolucao_cupom_troca"), QStringLiteral("vincularDevolucaoCupomTroca"),
                         QStringLiteral("vínculo da devolução com cupom de troca"),
                         [](const QString& idDevolvido) -> std::optional<nlohmann::ordered_json> {
                             const std::optional<VendaItemDevolvidoDto> devolvido =
                                 VendaRepositoryLocal().getVendaItemDevolvidoById(idDevolvido);
                             if (!devolvido) return std::nullopt;
                             return VincularContracts::devolucaoCupomTroca(*devolvido, BaseCentralizadaState::idDispositivo());
                         },
                         true) {}

// The repository and the services are moved into the two functions the base class stores, so they
// stay alive as long as this service does.
VincularDevolucaoNotaFiscalSincService::VincularDevolucaoNotaFiscalSincService(
    std::shared_ptr<const IDevolucaoFornecedorRepositoryLocal> devolucoes, std::shared_ptr<const NotaFiscalService> notas, std::shared_ptr<NotaFiscalSincService> notasSinc)
    : VinculoSincService(
          QStringLiteral("vincular_devolucao_fornecedor_nota_fiscal"), QStringLiteral("vincularDevolucaoFornecedorNotaFiscal"),
          QStringLiteral("vínculo da devolução do fornecedor com nota fiscal"),
          [devolucoes = std::move(devolucoes)](const QString& idDevolucao) -> std::optional<nlohmann::ordered_json> {
              const std::optional<DevolucaoFornecedorDto> devolucao = devolucoes->getById(idDevolucao, true);
              if (!devolucao) return std::nullopt;
              return VincularContracts::devolucaoFornecedorNotaFiscal(*devolucao, BaseCentralizadaState::idDispositivo());
          },
          false,
          [notas = std::move(notas), notasSinc = std::move(notasSinc)](const nlohmann::ordered_json& corpo) {
              try {
                  for (const char* chave : {"idNotaFiscal", "idNotaFiscalRessarcimento"}) {
                      // The body builder writes both keys even when a document is unset, so at()
                      // finds them and a null is skipped by the string check.
                      const nlohmann::ordered_json& id = corpo.at(chave);
                      if (!id.is_string()) continue;
                      const QString idNota = QString::fromStdString(id.get<std::string>());
                      const nlohmann::ordered_json existe = BaseCentralizadaApi::get(
                          QStringLiteral("vincularDevolucaoFornecedorNotaFiscal/") + Api::pathSegment(idNota) +
                          QStringLiteral("/exists"));
                      // Only a boolean true skips the upload. An empty object or a null "existe"
                      // counts as not held, at the cost of a possible 409 that is caught below.
                      if (existe.is_object() && existe.value("existe", nlohmann::ordered_json()).is_boolean() &&
                          existe.at("existe").get<bool>())
                          continue;
                      // A document missing here is linked all the same; the base may lack it.
                      const std::optional<NotaFiscalDto> nota = notas->getById(idNota);
                      if (!nota) continue;
                      // This try covers a single document, so a conflict on the return's NF-e
                      // still lets the loop go on to the reimbursement one.
                      try {
                          notasSinc->post(*nota);
                      } catch (const ConflictException&) {
                          // Another device or an earlier cycle sent it: it is there.
                      }
                  }
              } catch (const std::exception& erro) {
                  // Logged and rethrown unchanged, so a failed check or upload stops the link from
                  // being posted.
                  qDebug().noquote() << AppException::logTextOf(erro);
                  throw;
              }
          }) {}
