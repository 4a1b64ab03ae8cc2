#pragma once

#include "app/modules/administrativo/sincronizacao/services/busca_referencia.h"
#include "app/modules/administrativo/sincronizacao/services/record_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/venda_atendimento/contracts/venda_atendimento_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/venda_atendimento/services/i_venda_atendimento_sinc_service.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_atendimento_repository.h"

// The table/tab sessions' sync. A session whose sale this device lacks brings the sale first
// (which holds the session), so its foreign key never fails and the feed moves on. Every
// session a download handled is told to the listeners of `salvos()` on the user-interface thread, without the download waiting for them. The initial
// loads leave the sessions alone: they reach the centralised base and the other devices inside
// their sales.
class VendaAtendimentoSincService
    : public RecordSincService<VendaAtendimentoDto, VendaAtendimentoContract, VendaAtendimentoRepository,
                               IVendaAtendimentoSincService> {
public:
    // `buscarVenda` brings a downloaded session's sale when this device lacks it (none: the
    // session is stored only with its sale).
    explicit VendaAtendimentoSincService(std::shared_ptr<VendaAtendimentoRepository> repository,
                                         BuscaReferencia buscarVenda = {})
        : RecordSincService(std::move(repository)), buscarVenda_(std::move(buscarVenda)) {}

    QString endPoint() const override { return QStringLiteral("vendaAtendimento"); }
    QString getDescricaoEntidade() const override { return QStringLiteral("venda com atendimento"); }

    void enviarCargaInicial(LoadingDialogController& loading) override;
    void buscarCargaInicial(LoadingDialogController& loading) override;

    bool existsAtendimentoAberto() override;
    bool existsAtendimentoAbertoEmMesaOuComanda() override;
    bool verificaIdentificadorDisponivel(const QString& identificador) override;
    QList<VendaAtendimentoDto> updatePatch(const JsonPatchDocument& documento) override;

protected:
    void antesDeSalvar(VendaAtendimentoDto& atendimento) override;
    void depoisDeSalvar(const VendaAtendimentoDto& atendimento) override;

private:
    BuscaReferencia buscarVenda_;
};
