#pragma once

#include <QWidget>
#include <memory>

#include "app/modules/pagamento_integrado/services/i_pagamento_integrado_pos_service.h"

class QListWidget;
class QLabel;

// The POS apps linked to this device. Opened to pick one (`returnItem`), a tap closes the page
// answering that POS; otherwise the list only shows them. Linking and unlinking POS apps happen
// through the payment hub.
class PagamentoIntegradoPosSelecionarPage : public QWidget {
    Q_OBJECT
public:
    PagamentoIntegradoPosSelecionarPage(std::shared_ptr<IPagamentoIntegradoPOSService> service, bool returnItem,
                                        QWidget* parent = nullptr);

private:
    QList<PagamentoIntegradoPOSDto> pos_;
    QListWidget* lista_;
    QLabel* vazio_;
};
