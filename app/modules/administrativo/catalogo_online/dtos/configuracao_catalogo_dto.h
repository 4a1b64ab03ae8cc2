#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "app/modules/administrativo/catalogo_online/dtos/catalogo_horario_atendimento_dto.h"
#include "app/shared/dtos/i_base_dto.h"

// The online catalogue and digital menu configuration (the live row of config_catalogo) with
// its opening hours. Only the switches, the identity of the store page and the opening hours
// are held so far; the other columns keep what the table holds.
class ConfiguracaoCatalogoDto : public IBaseDto {
public:
    bool habilitado = false;
    bool menuDigitalHabilitado = false;
    // Hexadecimal digits without "#".
    QString corPrimariaLightMode;
    QString corPrimariaDarkMode;
    QString subdominio;
    std::optional<QList<CatalogoHorarioAtendimentoDto>> horarios;
    // The platform's last order id when the store moved to it (read only, never written back):
    // the platform refuses status changes of older orders.
    QString ultimoIdPedidoMigracao;
    // The device that receives the catalogue's orders (read only, never written back).
    QString idDispositivoPolling;
    // The channels' stock switches as the table holds them (read only, never written back):
    // the product form tells where to switch them on.
    bool controleEstoqueCatalogoOnlineHabilitado = false;
    bool avisoEscassezCatalogoOnlineHabilitado = false;
    bool controleEstoqueMenuDigitalHabilitado = false;

    // Switches both channels at once.
    void setHabilitar(bool habilitar) {
        habilitado = habilitar;
        menuDigitalHabilitado = habilitar;
    }
};
