#pragma once

#include <QWidget>
#include <memory>

#include "app/modules/administrativo/configuracoes_pendentes_nfe/controllers/configuracoes_pendentes_nfe_controller.h"

class QLabel;
class QStackedWidget;
class QVBoxLayout;

// "Pendências NFC-e": how many settings are missing, then the four items, each green when
// done and grey when missing; a tap opens the item's screen.
class ConfiguracoesPendentesNFePage : public QWidget {
    Q_OBJECT
public:
    explicit ConfiguracoesPendentesNFePage(std::shared_ptr<ConfiguracoesPendentesNFeController> controller,
                                           QWidget* parent = nullptr);

private:
    QCoro::Task<> analisar();
    void refresh();

    std::shared_ptr<ConfiguracoesPendentesNFeController> controller_;
    QStackedWidget* body_;
    QLabel* total_;
    QVBoxLayout* itens_;
};
