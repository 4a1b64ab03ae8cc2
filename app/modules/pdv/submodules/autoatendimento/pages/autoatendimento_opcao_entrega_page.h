#pragma once

#include <QPointer>
#include <QWidget>

#include "app/modules/integracoes/delivery/enums/enum_delivery_tipo_entrega.h"

class PdvController;

// The kiosk's delivery option: "CONSUMIR AQUI" or "RETIRAR" becomes the sale's only delivery
// kind, then the CPF/CNPJ page or the payment opens; back returns to the sale screen.
class AutoatendimentoOpcaoEntregaPage : public QWidget {
    Q_OBJECT
public:
    explicit AutoatendimentoOpcaoEntregaPage(PdvController& controller, QWidget* parent = nullptr);

private:
    void escolher(EnumDeliveryTipoEntrega tipo);

    QPointer<PdvController> controller_;
};
