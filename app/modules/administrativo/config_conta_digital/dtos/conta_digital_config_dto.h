#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "app/modules/administrativo/catalogo_online/enums/enum_catalogo_forma_pagamento.h"
#include "app/modules/administrativo/config_conta_digital/enums/enum_pix_pdv_titular.h"
#include "app/modules/administrativo/pix_config/enums/enum_tipo_chave.h"
#include "app/modules/integracoes/delivery/enums/enum_entregador_formas_pagamento_entrega.h"
#include "app/modules/pdv/submodules/venda/enums/enum_forma_pagamento.h"
#include "app/shared/dtos/i_base_dto.h"

// The digital-account settings (the single live row of config_conta_digital): the account's
// token, the PIX key that receives the money and its holder, and per channel the methods paid
// through the account. The token authorises every account call: it travels only as their
// bearer and through this record's sync, and is never logged or shown.
class ContaDigitalConfigDto : public IBaseDto {
public:
    // The account is in use for the online catalogue.
    bool habilitado = false;
    QString token = QStringLiteral("");
    // PIX with automatic confirmation at the counter, in the kiosk and in the driver app.
    bool habilitadoPixPdv = false;
    QString chavePix;
    // A person holder's name, or a company holder's responsible person.
    QString nomeTitular;
    // Letters and digits only.
    QString cpfTitular;
    QString razaoSocialTitular;
    QString cnpjTitular;
    std::optional<EnumPixPdvTitular> tipoTitular;
    EnumTipoChave tipoChave = EnumTipoChave::cpfOuCnpj;
    // In the order they were ticked.
    QList<EnumCatalogoFormaPagamento> catalogoFormasPagamento;
    QList<EnumEntregadorFormasPagamentoEntrega> entregadorFormasPagamento;
    QList<EnumFormaPagamento> caixaFormasPagamento;
    QList<EnumFormaPagamento> autoatendimentoFormasPagamento;

    bool pixHabilitadoCaixa() const {
        return habilitadoPixPdv && caixaFormasPagamento.contains(EnumFormaPagamento::pix);
    }
    bool pixHabilitadoAutoatendimento() const {
        return habilitadoPixPdv && autoatendimentoFormasPagamento.contains(EnumFormaPagamento::pix);
    }
    bool pixHabilitadoRovix() const {
        return habilitadoPixPdv && entregadorFormasPagamento.contains(EnumEntregadorFormasPagamentoEntrega::pix);
    }
};
