#pragma once

#include <QCoroTask>
#include <QList>
#include <QWidget>
#include <memory>
#include <optional>

#include "app/modules/integracoes/delivery/submodules/ifood/configuracao/controllers/configuracao_ifood_controller.h"

class MerchantDetailWidget;
class QCheckBox;
class QLabel;
class QPushButton;
class QVBoxLayout;
class ScaffoldForm;

// "iFood": the marketplace integration switched on (through the activation) or off, the
// shop's status at the marketplace, the automatic acceptance of orders, the new-order alerts
// and, with the centralised base active, the device that polls for orders; from here the
// marketplace's menu is opened, sent or cleared.
class ConfiguracaoIFoodPage : public QWidget {
    Q_OBJECT
public:
    explicit ConfiguracaoIFoodPage(std::shared_ptr<ConfiguracaoIFoodController> controller, QWidget* parent = nullptr);

    // "Escolha o restaurante": the account's merchants by name; the id of the one tapped.
    static QCoro::Task<std::optional<QString>> escolherRestaurante(QPointer<QWidget> context, QList<MerchantIFood> restaurantes);

private:
    void refresh();
    void montarDispositivos();
    QCoro::Task<> mudarHabilitado(bool valor);
    QCoro::Task<> reautorizar();
    QCoro::Task<> sincronizarCardapio();
    QCoro::Task<> limparCardapio();

    std::shared_ptr<ConfiguracaoIFoodController> controller_;
    ScaffoldForm* scaffold_;
    QLabel* homologacao_;
    QCheckBox* habilitar_;
    QWidget* carregando_;
    MerchantDetailWidget* restaurante_;
    QPushButton* erroRestaurante_;
    QLabel* reautorizar_;
    QWidget* desabilitado_;
    QCheckBox* aceitar_;
    QLabel* textoAceitar_;
    struct EntradaMenu {
        QPushButton* botao;
        QPixmap (*icone)(int size, const QColor& color);
    };
    QList<EntradaMenu> menu_;
    QCheckBox* notificacao_;
    QCheckBox* avisoSonoro_;
    QCheckBox* avisoContinuo_;
    QList<QLabel*> textosOpcoes_;
    QLabel* textoContinuo_;
    QWidget* dispositivos_;
    QVBoxLayout* listaDispositivos_;
    bool mudando_ = false;
};
