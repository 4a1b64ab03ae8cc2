#pragma once

#include <QWidget>
#include <QList>
#include <memory>

#include "app/modules/pagamento_integrado/dtos/pagamento_integrado_pos_dto.h"

class PagamentoIntegradoPOSController;
class QListWidget;
class NenhumRegistroWidget;

// The POS apps linked to this device, in the order of their names, each with its serial, searched
// by the words of their names from the bar. Opened to pick one (`returnItem`), a tap closes the
// page answering that POS; otherwise the list only shows them.
// The round "Vincular POS" button links one as the settings page does; opened to pick from an
// empty list, the page answers the POS just linked at once.
class PagamentoIntegradoPosSelecionarPage : public QWidget {
    Q_OBJECT
public:
    PagamentoIntegradoPosSelecionarPage(std::shared_ptr<PagamentoIntegradoPOSController> controller, bool returnItem,
                                        QWidget* parent = nullptr);

private:
    void atualizar();

    std::shared_ptr<PagamentoIntegradoPOSController> controller_;
    bool returnItem_;
    bool vaziaAoAbrir_ = false;
    QString busca_;
    // The rows shown, top to bottom.
    QList<PagamentoIntegradoPOSDto> mostrados_;
    QListWidget* lista_;
    NenhumRegistroWidget* vazio_;
};
