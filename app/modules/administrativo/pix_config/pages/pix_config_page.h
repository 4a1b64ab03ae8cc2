#pragma once

#include <QCoroTask>
#include <QWidget>
#include <memory>

#include "app/modules/administrativo/pix_config/controllers/pix_config_controller.h"

class ChavePixFormFieldWidget;
class QCheckBox;
class QComboBox;
class QLabel;
class QVBoxLayout;
class ScaffoldForm;
class TextFormFieldWidget;

// "Pix": the static QR code switched on for the counter and the online catalogue, and the key,
// holder and city it carries. While both switches are off the fields are grey and inert. A
// channel the digital account's PIX takes cannot be switched on here: a warning leads to the
// setting to switch off first.
class PixConfigPage : public QWidget {
    Q_OBJECT
public:
    explicit PixConfigPage(std::shared_ptr<PixConfigController> controller, QWidget* parent = nullptr);

    PixConfigController& controller() const { return *controller_; }

private:
    void refresh();
    void rebuildChave(const QString& texto);
    QCoro::Task<> mudarCaixa(bool valor);
    QCoro::Task<> mudarCatalogo(bool valor);
    // "Atenção": the message and one button that closes the warning and then runs `acao`;
    // answers once the warning has closed, before a page `acao` opens returns.
    QCoro::Task<> avisoContaDigital(QString mensagem, QString botao, std::function<QCoro::Task<>()> acao);

    std::shared_ptr<PixConfigController> controller_;
    ScaffoldForm* scaffold_;
    QCheckBox* caixa_;
    QLabel* caixaNota_;
    QCheckBox* catalogo_;
    QLabel* catalogoNota_;
    QComboBox* tipoChave_;
    QVBoxLayout* chaveHost_;
    ChavePixFormFieldWidget* chave_ = nullptr;
    TextFormFieldWidget* titular_;
    TextFormFieldWidget* cidade_;
    TextFormFieldWidget* descricao_;
};
