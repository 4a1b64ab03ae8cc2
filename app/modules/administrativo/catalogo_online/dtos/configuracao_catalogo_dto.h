#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

#include "app/modules/administrativo/catalogo_online/dtos/catalogo_horario_atendimento_dto.h"
#include "app/modules/administrativo/catalogo_online/enums/enum_catalogo_forma_pagamento.h"
#include "app/modules/administrativo/catalogo_online/enums/enum_opcao_entrega.h"
#include "app/shared/dtos/i_base_dto.h"

// The online catalogue and digital menu configuration (the live row of config_catalogo) with
// its opening hours.
class ConfiguracaoCatalogoDto : public IBaseDto {
public:
    bool habilitado = false;
    bool menuDigitalHabilitado = false;
    // Image bytes; none when unset.
    QByteArray logo;
    QByteArray capa;
    bool darkModeHabilitado = false;
    // Hexadecimal digits without "#".
    QString corPrimariaLightMode;
    QString corPrimariaDarkMode;
    QString areasAtendidas;
    QString subdominio;
    std::optional<QList<CatalogoHorarioAtendimentoDto>> horarios;
    bool mostrarTaxasDelivery = false;
    // Orders outside the opening hours are refused.
    bool bloquearPedidosForaDoHorario = false;
    bool loginHabilitado = false;
    // The platform's last order id when the store moved to it (never sent to the centralised
    // base): the platform refuses status changes of older orders.
    QString ultimoIdPedidoMigracao;
    qint64 ultimoIdPedidoImportado = 0;
    // The device that receives the catalogue's orders.
    QString idDispositivoPolling = QStringLiteral("00000000-0000-0000-0000-000000000000");
    bool avisoSonoro = false;
    bool avisoSonoroContinuo = false;
    bool notificacaoHabilitada = false;
    bool pedidosMenuDigitalHabilitado = false;
    // In the order the store ticked them.
    QList<EnumOpcaoEntrega> opcoesEntrega{EnumOpcaoEntrega::entrega, EnumOpcaoEntrega::retirada,
                                          EnumOpcaoEntrega::consumirNoLocal};
    QList<EnumCatalogoFormaPagamento> formasPagamentoEntregaRetirada{EnumCatalogoFormaPagamento::cartao,
                                                                     EnumCatalogoFormaPagamento::dinheiro};
    QString urlFacebook;
    QString urlInstagram;
    // The channels' stock switches: the product form tells where to switch them on.
    bool controleEstoqueCatalogoOnlineHabilitado = false;
    bool ocultarProdutosSemEstoqueCatalogoOnline = false;
    bool avisoEscassezCatalogoOnlineHabilitado = false;
    double qtdEstoqueAvisoEscassezCatalogoOnline = 0;
    bool controleEstoqueMenuDigitalHabilitado = false;
    bool ocultarProdutosSemEstoqueMenuDigital = false;

    // Switches both channels at once.
    void setHabilitar(bool habilitar) {
        habilitado = habilitar;
        menuDigitalHabilitado = habilitar;
    }
};
