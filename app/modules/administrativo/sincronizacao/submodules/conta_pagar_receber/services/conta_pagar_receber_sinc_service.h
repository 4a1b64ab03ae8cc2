#pragma once

#include "app/modules/administrativo/sincronizacao/services/record_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/conta_pagar_receber/contracts/conta_pagar_receber_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/conta_pagar_receber/services/i_conta_pagar_receber_sinc_service.h"
#include "app/modules/conta_pagar_receber/repositories/conta_pagar_receber_repository_local.h"

// The initial download takes only the accounts without a sale: the sales' own download, later
// in the registry, brings each sale's accounts with it. Nothing is uploaded in bulk: the
// accounts reach the centralised base through the outbox or inside their sale.
class ContaPagarReceberSincService
    : public RecordSincService<ContaPagarReceberDto, ContaPagarReceberContract, ContaPagarReceberRepositoryLocal,
                               IContaPagarReceberSincService> {
public:
    static constexpr int kContasPorPagina = 300;

    using RecordSincService::RecordSincService;

    QString endPoint() const override { return QStringLiteral("contaPagarReceber"); }
    QString getDescricaoEntidade() const override { return QStringLiteral("Contas a receber"); }

    qint64 getCountSemVenda() override;

    void enviarCargaInicial(LoadingDialogController&) override {}
    // Pages by offset through the whole listing, sale accounts and loose ones interleaved, until
    // a page comes back empty or the loose accounts kept reach the count: counting the rows seen
    // instead would stop before the loose accounts listed last. The old rows go first and each
    // page is written as it arrives, as for every other entity.
    void buscarCargaInicial(LoadingDialogController& loading) override;
};
