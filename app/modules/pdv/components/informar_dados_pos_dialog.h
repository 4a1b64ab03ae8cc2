#pragma once

#include <QCoroTask>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

#include "app/modules/administrativo/nfe_config/dtos/nfe_config_dto.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/pag/enum_bandeira_cartao.h"

class InstituicaoFinanceiraStore;
class QWidget;
class VendaFormaPagamentoStore;

// "Informações POS": the financial institution, card brand and authorisation number of a card
// payment taken on a terminal the system does not drive. Each is required when the fiscal
// settings ask for it with POS data on; nothing reaches the payment before CONFIRMAR.
class InformarDadosPosDialog {
public:
    // True when confirmed (the payment then holds the choices); false when cancelled.
    static QCoro::Task<bool> show(QWidget* context, QList<std::shared_ptr<InstituicaoFinanceiraStore>> instituicoes,
                                  std::optional<NfeConfigDto> nfeConfig,
                                  std::shared_ptr<VendaFormaPagamentoStore> pagamento);

    // The institution shown first: the payment's own (by CNPJ), else the default one.
    static std::shared_ptr<InstituicaoFinanceiraStore> instituicaoInicial(
        const QList<std::shared_ptr<InstituicaoFinanceiraStore>>& instituicoes, const VendaFormaPagamentoStore& pagamento);
    // Writes the confirmed choices: the institution only when some were offered (cleared
    // when none was picked); a blank number removes the transaction, any other always gives
    // a new one typed by hand, stamped now.
    static void aplicar(VendaFormaPagamentoStore& pagamento, bool instituicoesOferecidas,
                        const std::shared_ptr<InstituicaoFinanceiraStore>& instituicao,
                        std::optional<EnumBandeiraCartao> bandeira, const QString& numeroAutorizacao);
    // The 28 brands by their description without accents or case.
    static QList<EnumBandeiraCartao> bandeirasOrdenadas();
};
