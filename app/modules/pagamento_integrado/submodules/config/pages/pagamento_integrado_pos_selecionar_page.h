#pragma once

#include <QWidget>
#include <memory>

class PagamentoIntegradoPOSController;
class QListWidget;
class QLabel;

// The POS apps linked to this device, by name, each with its serial. Opened to pick one
// (`returnItem`), a tap closes the page answering that POS; otherwise the list only shows them.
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
    QListWidget* lista_;
    QLabel* vazio_;
};
